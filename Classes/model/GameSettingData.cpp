/*
 * Keeps the settings under fixed keys in a dictionary, with copies of some of them in public
 * members. shareInstance makes the shared object, and init then loads the file and fills the
 * members. After that a setter changes the dictionary and its member, where there is one, and
 * saves the file. Flags pass through readFlag and saveFlag, numbers through the StoredNumber
 * constants, which also carry their limits.
 */
#include "Classes/model/GameSettingData.h"

#include <cstdio>

#include "Classes/model/LevelCatalogue.h"
#include "Classes/model/StoredNumber.h"
#include "Classes/model/XSPlistManager.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

// These are the names used in the saved file, so after renaming one the value stored under the old
// name would no longer be found.
struct SettingsKey {
    static constexpr const char* kMute = "mutevalue";
    static constexpr const char* kZellLabel = "zelllabel";
    static constexpr const char* kGuideBridge = "isshowguidebridge";
    static constexpr const char* kGuideResize = "isshowguideresize";
    static constexpr const char* kGuidePlay = "isshowguideplay";
    static constexpr const char* kGuideHint = "isshowguidehint";
    static constexpr const char* kUnlockChallenge = "isshowunlockchallenge";
    static constexpr const char* kTutorial = "isshowtutorial";

    static constexpr StoredNumber kVolume{.key = "volumevalue", .highest = GameSettingData::kMaxVolume};
    static constexpr StoredNumber kCurrentLevel{
        .key = "currentlevel", .lowest = 1, .highest = kLevelsPerPack};
    static constexpr StoredNumber kTotalSolved{.key = "totalsolved"};
};

}  // namespace

GameSettingData* GameSettingData::shareInstance() {
    if (!settingMgr) {
        settingMgr = engine::makeRef<GameSettingData>();
    }
    return settingMgr;
}

bool GameSettingData::init() {
    if (!XSPlistManager::getPlistManager()) {
        engine::log("GameSettingData : Failed to getting PlistManager...");
        return false;
    }
    if (!load(engine::String::create("Settings"))) {
        engine::log("GameSettingData : Faild to loading GameSettingData...");
        return false;
    }
    // The members can be filled only now that the file is loaded. The unlock and tutorial flags
    // have no member, so their readers go to the dictionary each time.
    LoadParam();
    m_bShowGuideBridge = isShowGuideBridge();
    m_bShowGuideResize = isShowGuideResize();
    m_bShowGuidePlay = isShowGuidePlay();
    m_bShowGuideHint = isShowGuideHint();
    m_nTotalSolved = totalSolved();
    return true;
}

void GameSettingData::LoadParam() {
    // Without this return the readers would find no dictionary and put false into the cached
    // flags.
    if (!m_pDictionary) {
        return;
    }
    m_bMute = mute();
    m_bZellLabel = zellLabel();
    m_fVolume = static_cast<float>(volume());
    m_nChallengeLevel = currentlevel();
}

void GameSettingData::SaveParam() {
    updateMute(m_bMute);
    // The cast drops the fraction, so 7.9 is passed on as 7, and updateVolume then overwrites
    // m_fVolume with the whole number. Each of the three calls here saves the file.
    updateVolume(static_cast<int>(m_fVolume));
    updateZellLabel(m_bZellLabel);
}

// Only the text YES counts as true; a missing dictionary or any other text reads as false.
bool GameSettingData::readFlag(const char* key) const {
    return m_pDictionary && m_pDictionary->text(key) == "YES";
}

// The save is attempted even without a dictionary, and its result is what the caller gets.
bool GameSettingData::saveFlag(const char* key, bool flag) {
    if (m_pDictionary) {
        m_pDictionary->setText(key, flag ? "YES" : "NO");
    }
    return save();
}

bool GameSettingData::announceAndSaveFlag(const char* key, bool flag) {
    std::puts(flag ? "update is true" : "update is false");
    return saveFlag(key, flag);
}

bool GameSettingData::mute() const {
    return readFlag(SettingsKey::kMute);
}

bool GameSettingData::zellLabel() const {
    return readFlag(SettingsKey::kZellLabel);
}

bool GameSettingData::isShowGuideBridge() const {
    return readFlag(SettingsKey::kGuideBridge);
}

bool GameSettingData::isShowGuideResize() const {
    return readFlag(SettingsKey::kGuideResize);
}

bool GameSettingData::isShowGuidePlay() const {
    return readFlag(SettingsKey::kGuidePlay);
}

bool GameSettingData::isShowGuideHint() const {
    return readFlag(SettingsKey::kGuideHint);
}

bool GameSettingData::isShowUnlockChallenge() const {
    return readFlag(SettingsKey::kUnlockChallenge);
}

bool GameSettingData::isShowTutorial() const {
    return readFlag(SettingsKey::kTutorial);
}

// The member takes the flag before the save, so it keeps the new value even when false comes back.
// The other flag setters that have a member do the same.
bool GameSettingData::updateMute(bool flag) {
    m_bMute = flag;
    return announceAndSaveFlag(SettingsKey::kMute, flag);
}

bool GameSettingData::updateZellLabel(bool flag) {
    m_bZellLabel = flag;
    return saveFlag(SettingsKey::kZellLabel, flag);
}

bool GameSettingData::updateShowGuideBridge(bool flag) {
    m_bShowGuideBridge = flag;
    return announceAndSaveFlag(SettingsKey::kGuideBridge, flag);
}

bool GameSettingData::updateShowGuideResize(bool flag) {
    m_bShowGuideResize = flag;
    return announceAndSaveFlag(SettingsKey::kGuideResize, flag);
}

bool GameSettingData::updateShowGuideHint(bool flag) {
    m_bShowGuideHint = flag;
    return announceAndSaveFlag(SettingsKey::kGuideHint, flag);
}

bool GameSettingData::updateShowUnlockChallenge(bool flag) {
    return announceAndSaveFlag(SettingsKey::kUnlockChallenge, flag);
}

bool GameSettingData::updateShowTutorial(bool flag) {
    return announceAndSaveFlag(SettingsKey::kTutorial, flag);
}

int GameSettingData::volume() const {
    return SettingsKey::kVolume.read(m_pDictionary);
}

int GameSettingData::currentlevel() const {
    const int level = SettingsKey::kCurrentLevel.read(m_pDictionary);
    std::printf("Get Current Level %i\n", level);
    return level;
}

int GameSettingData::totalSolved() const {
    const int total = SettingsKey::kTotalSolved.read(m_pDictionary);
    std::printf("Get Total Solved %i\n", total);
    return total;
}

void GameSettingData::updateVolume(int newVolume) {
    m_fVolume = static_cast<float>(SettingsKey::kVolume.write(m_pDictionary, newVolume));
    save();
}

void GameSettingData::changeCurrentLevel(int level) {
    // The member takes what write returns, not the argument, because kCurrentLevel carries limits
    // of 1 and kLevelsPerPack.
    m_nChallengeLevel = SettingsKey::kCurrentLevel.write(m_pDictionary, level);
    save();
    std::printf("save current level %i\n", m_nChallengeLevel);
}

void GameSettingData::addSolved() {
    // Held in a long long so that adding 1 to the largest int, 2147483647, gives 2147483648 and
    // does not overflow before write gets it. Without a dictionary the count goes on from the
    // member.
    const long long before = m_pDictionary ? totalSolved() : m_nTotalSolved;
    m_nTotalSolved = SettingsKey::kTotalSolved.write(m_pDictionary, before + 1);
    save();
    std::printf("save total solved %i\n", m_nTotalSolved);
}

}  // namespace tessarine
