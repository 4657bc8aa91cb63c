/*
 * Reads and writes the saved property lists directly on disk, so that a test can prepare a state
 * before the game starts or check what it stored. Single keys go through value and setValue, the
 * results of a pack through records and setRecords, and the two presets are built on these.
 * Nothing is kept in memory between calls: each one opens or replaces a file.
 */
#include "tests/harness/Saves.h"

#include "engine/core/Array.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace harness::saves {

using engine::Dictionary;
using tessarine::PackNumber;

std::string pathOf(const std::string& name) {
    return engine::files::writablePath() + name + ".plist";
}

std::string value(const std::string& name, const std::string& key) {
    const auto file = engine::plist::readFile(pathOf(name));
    return file ? file->text(key) : "";
}

void setValue(const std::string& name, const std::string& key, const std::string& text) {
    const bool exists = engine::files::exists(pathOf(name));
    // The whole dictionary is written back, so a first write also puts the template's other keys
    // into the new file.
    const auto file =
        engine::plist::readFile(exists ? pathOf(name) : engine::files::findAsset(name + ".plist").value());
    file->setText(key, text);
    engine::plist::writeFile(*file, pathOf(name));
}

Records records(PackNumber pack) {
    Records levels;
    // A pack whose file can't be read gives an empty map, the same as a pack with no solved level.
    if (const auto file = engine::plist::readFile(pathOf(packStoreName(pack)))) {
        for (const engine::Object* element : *file->get<engine::Array<>>(packStoreName(pack))) {
            const auto& record = dynamic_cast<const Dictionary&>(*element);
            // If a level number occurs twice, try_emplace keeps the first record.
            levels.try_emplace(engine::parseInt(record.text("levelNumber")),
                               Record{engine::parseInt(record.text("best")), record.text("levelMode")});
        }
    }
    return levels;
}

// Replaces the whole file, so levels left out of the map lose their records. Numbers are stored as
// text, which is what records() parses.
void setRecords(PackNumber pack, const Records& levels) {
    const auto array = engine::makeRef<engine::Array<>>();
    for (const auto& [level, result] : levels) {
        const auto record = engine::makeRef<Dictionary>();
        record->setText("levelNumber", std::to_string(level));
        record->setText("best", std::to_string(result.best));
        record->setText("levelMode", result.mode);
        array->add(record);
    }
    Dictionary file;
    file.set(packStoreName(pack), array);
    engine::plist::writeFile(file, pathOf(packStoreName(pack)));
}

void solveUpTo(PackNumber pack, int level) {
    Records levels;
    // The level itself stays unsolved: level 4 gives records for 1, 2 and 3, and level 1 gives an
    // empty list.
    for (int solved = 1; solved < level; ++solved) {
        levels[solved] = {5, "star"};
    }
    setRecords(pack, levels);
    if (pack == tessarine::PackChallenge) {
        setValue(kSettings, "currentlevel", std::to_string(level));
    }
}

void skipIntroductions() {
    for (const char* flag :
         {"isshowguidebridge", "isshowguideresize", "isshowguidehint", "isshowunlockchallenge"}) {
        setValue(kSettings, flag, "YES");
    }
    // This flag works the other way round from the four above: NO keeps the tutorial away.
    setValue(kSettings, "isshowtutorial", "NO");
    setValue(kSettings, "totalsolved", "20");
}

}  // namespace harness::saves
