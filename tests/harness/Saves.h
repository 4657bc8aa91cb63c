// The saved files as they are on disk: read behind the game's back, or prepared before it starts.
#pragma once

#include <map>
#include <string>

#include "Classes/model/PackNumber.h"

namespace harness::saves {

inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kHints = "ZellDotGameLayer";

std::string pathOf(const std::string& name);

// Empty when the file or the key is missing.
std::string value(const std::string& name, const std::string& key);

// Starts from the template if there is no file yet.
void setValue(const std::string& name, const std::string& key, const std::string& text);

struct Record {
    int best;
    std::string mode;

    friend bool operator==(const Record&, const Record&) = default;
};

// By level.
using Records = std::map<int, Record>;

Records records(tessarine::PackNumber pack);
void setRecords(tessarine::PackNumber pack, const Records& levels);

// Perfect records for the levels before `level`; for the Challenge, that level is saved as the next too.
void solveUpTo(tessarine::PackNumber pack, int level);

// No tutorial and no guides, and the Challenge is open.
void skipIntroductions();

}  // namespace harness::saves
