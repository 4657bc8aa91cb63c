/*
 * Runs the stores that keep settings, pack results and time trial records against real files in
 * the save folder. A typical test puts a file in place, has the store load it, changes something
 * through the store and then compares the file, the log or the answers. The stores are reached
 * through shared instances, so a test that needs a fresh reading has to force one. The last test
 * turns to ZellManager and the level numbers it accepts.
 */
#include <climits>

#include "Classes/model/TimeTrialData.h"
#include "Classes/model/XSPlistManager.h"
#include "engine/files/Files.h"
#include "tests/GameTest.h"
#include "tests/harness/FullDisk.h"

namespace tessarine {
namespace {

using engine::String;

class StoresTest : public GameTest {
protected:
    // Calls init() on the shared instance each time, so that settings already in memory give way
    // to what the file holds now.
    static GameSettingData& loadSettings() {
        GameSettingData::shareInstance()->init();
        return *GameSettingData::shareInstance();
    }

    // The contents go in unchecked, which lets a test plant damaged text or bytes as easily as a
    // proper plist.
    static void writeFile(const std::string& name, const std::string& contents) {
        engine::files::writeAtomically(saves::pathOf(name), contents);
    }

    static std::string plistOf(const std::string& entries) {
        return "<plist><dict>" + entries + "</dict></plist>";
    }

    static std::string entry(const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>";
    }
};

// The settings are loaded twice but the copy may be logged once: the second load has to find the
// file that the first one made.
TEST_F(StoresTest, AFreshInstallStartsFromTheTemplatesAndCopiesEachOnce) {
    loadSettings();
    const GameSettingData& settings = loadSettings();
    EXPECT_EQ(game.timesLogged("Done copying : " + saves::pathOf("Settings")), 1);
    EXPECT_EQ(settings.m_fVolume, 7);
    EXPECT_EQ(settings.m_nChallengeLevel, 1);
    EXPECT_TRUE(settings.isShowTutorial());
    EXPECT_FALSE(settings.m_bMute);
}

TEST_F(StoresTest, TheGatewayReportsWhatItCannotDo) {
    XSPlistManager& gateway = *XSPlistManager::getPlistManager();
    EXPECT_EQ(gateway.readPlist("Unknown"), nullptr);
    EXPECT_EQ(gateway.readPlist(nullptr), nullptr);
    EXPECT_FALSE(gateway.writePlist(nullptr, "Settings"));
    EXPECT_FALSE(gateway.writePlist(nullptr, nullptr));
    // The order of the lines matters. An unknown name logs two lines, a null name one, and when
    // data and name are both null it is the name that gets reported. The spelling has to match the
    // logged text exactly.
    EXPECT_THAT(
        game.log,
        ElementsAre("Failed to Create the plist File : Unknown", "Error reading plist from file : Unknown",
                    "Failed to open the file : (null) for Reading.", "No data to be written.",
                    "Failed to open the file : (null) for Writting."));
    EXPECT_TRUE(std::filesystem::is_empty(game.saveFolder()));
}

TEST_F(StoresTest, AFileThatCannotBeParsedIsKeptAsideAndMadeAnew) {
    // The explicit length 3 keeps the bytes after the leading NUL; without it the string would be
    // empty and repeat the first entry. The last entry is well formed, but its root is an array
    // and not a dictionary.
    const std::vector<std::string> damages = {"", "<plist><dict><key>mutev", std::string("\0\xff\0", 3),
                                              "<plist><array/></plist>"};
    // Each round overwrites the file that the round before made anew, and the volume has to come
    // back as the template's 7 every time.
    for (const std::string& damage : damages) {
        writeFile("Settings", damage);
        EXPECT_EQ(loadSettings().volume(), 7);
    }
    // The copies are numbered from 1 in the order of the damage, so a later one must not replace
    // an earlier one.
    for (std::size_t i = 0; i < damages.size(); ++i) {
        EXPECT_EQ(engine::files::read(saves::pathOf("Settings") + ".damaged-" + std::to_string(i + 1)),
                  damages[i]);
    }
    EXPECT_EQ(game.timesLogged("Damaged plist file : Settings"), 4);
}

TEST_F(StoresTest, OddSettingsReadAsTheTemplatesOrAreHeldToTheirRange) {
    const struct {
        std::string entries;
        int volume;
        int level;
        int solvedAfterOneMore;
        bool tutorial;
    } cases[] = {
        {"", 7, 1, 1, true},
        {"<key>volumevalue</key><integer>2</integer><key>isshowtutorial</key><array/>", 7, 1, 1, true},
        {entry("volumevalue", "99") + entry("currentlevel", "151") + entry("isshowtutorial", "yes"), 10, 150,
         1, false},
        {entry("volumevalue", "-1") + entry("currentlevel", "0") + entry("totalsolved", "-5"), 0, 1, 1, true},
        {entry("totalsolved", "99999999999999999999999"), 7, 1, INT_MAX, true},
    };
    // Absent entries and entries of the wrong type read as the template's, so the integer 2 still
    // gives volume 7. Numbers are held to their range: volume 99 becomes 10 and -1 becomes 0,
    // level 151 becomes 150 and 0 becomes 1.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.entries);
        writeFile("Settings", plistOf(test.entries));
        GameSettingData& settings = loadSettings();
        // One more solve shows both ends of the total: -5 was read as 0 and gives 1, while a total
        // already at INT_MAX stays there instead of overflowing.
        settings.addSolved();
        EXPECT_EQ(settings.m_fVolume, test.volume);
        EXPECT_EQ(settings.m_nChallengeLevel, test.level);
        EXPECT_EQ(settings.totalSolved(), test.solvedAfterOneMore);
        EXPECT_EQ(settings.isShowTutorial(), test.tutorial);
    }
}

TEST_F(StoresTest, APackSkipsMalformedRecordsAndDoesWithoutItsArray) {
    // The best result is fixed at 4, since only the level and the mode decide whether a record
    // earns stars here.
    const auto record = [](const std::string& level, const std::string& mode) {
        return "<dict>" + entry("levelNumber", level) + entry("best", "4") + entry("levelMode", mode) +
               "</dict>";
    };
    const struct {
        std::string entries;
        int starsAfterOneMore;
    } cases[] = {
        {"", 1},
        {entry("Bonus", "no array"), 1},
        {"<key>Bonus</key><array><string>stray</string><dict>" + entry("levelNumber", "9") + "</dict>" +
             record("0", "star") + record("151", "star") + record("2", "STAR") + record("3", "2star") +
             "</array>",
         3},
    };
    // In the last entry only level 3 earns stars, two for "2star"; levels 0 and 151 are out of
    // range and "STAR" is no known mode. The "check" added for level 9 brings one more, which
    // makes 3.
    for (const auto& [entries, stars] : cases) {
        writeFile("Bonus", plistOf(entries));
        RegularPackData::forPack(PackBonus)->addItem(9, 6, String::create("check"));

        const auto store = RegularPackData::forPack(PackBonus);
        // best() answers for the level in m_nCurLevel, so this has to name the level just added.
        store->m_nCurLevel = 9;
        EXPECT_EQ(store->best(), 6) << entries;
        EXPECT_EQ(store->starCount(), stars) << entries;
    }
}

TEST_F(StoresTest, AStoreThatCannotReadItsFileAnswersNeutrallyAndLeavesItAlone) {
    // A link to itself cannot be read even by root, but a rename would replace it.
    const std::array names = {"Settings", "Jumbo", "TimeTrial"};
    // create_symlink() throws when the name is taken, so the links must be laid before a store
    // creates its file.
    for (const char* name : names) {
        std::filesystem::create_symlink(saves::pathOf(name), saves::pathOf(name));
    }
    GameSettingData& settings = *GameSettingData::shareInstance();
    EXPECT_FALSE(settings.init());
    EXPECT_FALSE(settings.updateMute(true));
    // Neither a change nor an explicit save may count while the file is unreadable: the total
    // stays 0 and nothing is written over the link.
    settings.addSolved();
    settings.SaveParam();
    EXPECT_EQ(settings.totalSolved(), 0);

    const auto pack = RegularPackData::forPack(PackJumbo);
    pack->addItem(1, 8, String::create("star"));
    EXPECT_EQ(pack->itemCount(), 0);
    EXPECT_FALSE(pack->removeAllChild());
    EXPECT_EQ(TimeTrialData::shareInstance(), nullptr);

    // A save that went through would have put a regular file in the link's place.
    for (const char* name : names) {
        EXPECT_TRUE(std::filesystem::is_symlink(saves::pathOf(name))) << name;
    }
}

TEST_F(StoresTest, AFailedSaveKeepsTheOldFileAndTheNextSaveCarriesTheChange) {
    GameSettingData& settings = loadSettings();
    {
        // The disk is full only within this block, so the save further down can succeed.
        const harness::FullDisk full;
        EXPECT_FALSE(settings.updateMute(true));
    }
    EXPECT_EQ(game.timesLogged("Failed to write in file"), 1);
    EXPECT_EQ(saves::value("Settings", "mutevalue"), "NO");

    // Saving the volume writes the mute setting too: the failed update returned false but left its
    // new value in memory.
    settings.updateVolume(3);
    EXPECT_EQ(saves::value("Settings", "mutevalue"), "YES");
    EXPECT_EQ(saves::value("Settings", "volumevalue"), "3");
}

TEST_F(StoresTest, APackRecordsCountsAndForgetsResults) {
    const auto store = RegularPackData::forPack(PackMania7);
    // Selecting a level creates no record for it, so until addItem() runs the store answers -1 and
    // "none" and refuses an update.
    store->m_nCurLevel = 5;
    EXPECT_EQ(store->levelNumber(), -1);
    EXPECT_EQ(store->levelMode()->text(), "none");
    EXPECT_FALSE(store->updateBest(3));

    store->addItem(2, 4, String::create("star"));
    store->addItem(5, 7, String::create("check"));
    // Both updates touch the selected level 5 only; level 2 keeps its 4 moves. The star count is
    // then 3 for "star" plus 2 for "2star".
    EXPECT_TRUE(store->updateBest(6));
    EXPECT_TRUE(store->updateLevelMode(String::create("2star")));
    EXPECT_EQ(saves::records(PackMania7), (saves::Records{{2, {4, "star"}}, {5, {6, "2star"}}}));
    EXPECT_EQ(store->itemCount(), 2);
    EXPECT_EQ(store->starCount(), 5);

    EXPECT_TRUE(store->removeAllChild());
    EXPECT_THAT(saves::records(PackMania7), IsEmpty());
}

TEST_F(StoresTest, TimeTrialRecordsAreKeptApartBySizeAndLimit) {
    for (const TimeTrialLimit& limit : kTimeTrialLimits) {
        // Storing a tenth of each limit makes the four counts differ (3, 6, 12 and 24), so a count
        // filed under the wrong limit would show.
        EXPECT_TRUE((TimeTrialData::shareInstance()->*limit.updateCount)(limit.seconds / 10, 6));
    }
    // Dropping the instance makes the counts come from the saved file and not from the object that
    // recorded them.
    TimeTrialData::instance = nullptr;
    TimeTrialData& records = *TimeTrialData::shareInstance();
    const auto counts = [&](int size) {
        records.updateBoardSize(size);
        return std::array{records.halfCount(), records.oneCount(), records.twoCount(), records.fourCount()};
    };
    // Size 7 is asked first and must be empty. Size 6 comes last and stays selected, so the
    // removal and the log line below concern 6x6.
    EXPECT_THAT(counts(7), Each(0));
    EXPECT_THAT(counts(6), ElementsAre(3, 6, 12, 24));

    records.removeAllChild();
    EXPECT_EQ(records.halfCount(), 0);
    EXPECT_EQ(game.log.back(), "No record for 6x6");
}

// initGrid() counts levels from 1 and initGridFree() from 0. With 30, the first builds the
// thirtieth level, 5 wide, and the second the thirty-first, 6 wide; hence 0 fails for one and 150
// for the other.
TEST_F(StoresTest, TheManagerKeepsItsBoardForALevelOrPackOutOfRange) {
    const auto manager = engine::makeRef<ZellManager>();
    EXPECT_FALSE(manager->initGridFree());
    manager->readData(PackRegular);
    manager->m_nCurrentLevel = 30;
    EXPECT_TRUE(manager->initGrid());
    EXPECT_EQ(manager->m_pGrid->m_nGridNumber, 5);
    EXPECT_TRUE(manager->initGridFree());

    manager->m_nCurrentLevel = 150;
    EXPECT_FALSE(manager->initGridFree());
    manager->m_nCurrentLevel = 0;
    EXPECT_FALSE(manager->initGrid());
    manager->readData(8);
    EXPECT_FALSE(manager->initGridFree());
    // The board is still the one from the last call that succeeded; the refused calls after it
    // left it in place.
    EXPECT_EQ(manager->m_pGrid->m_pLevelInfo->getGridNumber(), 6);
}

}  // namespace
}  // namespace tessarine
