/*
 * Checks the reading of level text from its pieces up: getLevelType() takes the header and returns
 * the place where the tracks begin, getLevelInfo() reads tracks into couples and guides, and
 * parseLevel() turns a whole string into a record. The tests share no state, and the first two run
 * tables that mix sound and malformed input.
 */
#include <climits>

#include <gmock/gmock.h>

#include "Classes/model/LevelString.h"

namespace tessarine {
namespace {

using namespace testing;

struct Header {
    explicit Header(const std::string& text) {
        auto& [columns, rows, category, level, count, b1, b2, b3, b4] = fields;
        if (const char* end =
                getLevelType(text.c_str(), &category, &columns, &rows, &level, &b1, &b2, &b3, &b4, &count)) {
            rest = end;
        }
    }

    // -1 survives wherever getLevelType() wrote nothing, which tells an unread field from one read
    // as 0.
    std::array<int, 9> fields = {-1, -1, -1, -1, -1, -1, -1, -1, -1};  // in the string's order
    std::optional<std::string> rest;
};

// A number counts only once its separator has been seen: "5,5,0,1,3" leaves the count at -1, and
// "5,5,0,1,3,16" reads the count but not the bridge.
TEST(LevelStringTest, ReadsTheHeaderAsFarAsItsSeparatorsGo) {
    const struct {
        std::string text;
        std::array<int, 9> fields;
        std::optional<std::string> rest;
    } cases[] = {
        {"7,9,0,24,3,0;1,2;", {7, 9, 0, 24, 3, 0, 0, 0, 0}, "1,2;"},
        {"7,7,0,1,3,29:40;", {7, 7, 0, 1, 3, 29, 40, 0, 0}, ""},
        {"7,7,0,1,3,1:2:3:4:5;", {7, 7, 0, 1, 3, 1, 2, 3, 4}, ""},
        {" +7x,,0,1,3,none;", {7, 0, 0, 1, 3, 0, 0, 0, 0}, ""},
        {std::string(5000, '9') + ",5,0,1,3,0;", {INT_MAX, 5, 0, 1, 3, 0, 0, 0, 0}, ""},
        {"5,5,0,1,3", {5, 5, 0, 1, -1, -1, -1, -1, -1}, std::nullopt},
        {"5,5,0,1,3,16", {5, 5, 0, 1, 3, -1, -1, -1, -1}, std::nullopt},
    };
    for (const auto& [text, fields, rest] : cases) {
        const Header header(text);
        EXPECT_EQ(header.fields, fields) << text.substr(0, 40);
        EXPECT_EQ(header.rest, rest) << text.substr(0, 40);
    }
}

// The result is the number of tracks asked for, or -1 as soon as one part falls short; the last
// semicolon may be left out.
TEST(LevelStringTest, ReportsEveryTrackPartThatFallsShort) {
    const struct {
        const char* tracks;
        int result;
    } cases[] = {
        {"0,1;2,3;4,5;", 3},
        {"0,1;2,3;4,5", 3},
        {"0,1;2,3;4,5;surplus", 3},
        {"0,1;2,3;", -1},
        {"0,1;", -1},
        {"0,1", -1},
        {"", -1},
        {"0,1;7;4,5;", -1},
        {"0,1;2,3;10,-1;", -1},
        {nullptr, -1},
    };
    for (const auto& [tracks, result] : cases) {
        std::array<_CoupleInfo, 3> couples{};
        std::array<_GuideInfo, 3> guides;
        EXPECT_EQ(getLevelInfo(tracks, 3, couples.data(), guides.data()), result)
            << (tracks ? tracks : "null");
    }
}

TEST(LevelStringTest, ARecordHoldsSizeBridgesDotsAndSolutions) {
    const auto level = parseLevel("7,8,0,24,2,29:40;16,15,8,7,0;9,100");
    EXPECT_THAT((std::array{level->getGridNumber(), level->getGridRow(), level->getCount(), level->getLevel(),
                            level->getBridge(), level->getBridgeSecond(), level->getBridgeThird()}),
                ElementsAre(7, 8, 2, 0, 29, 40, 0));
    // A track's dots are the two ends of its solution, so 16,15,8,7,0 gives 16 and 0. The 100 is
    // kept although 7 by 8 cells end at 55.
    EXPECT_THAT(level->getLpInfo()[0], FieldsAre(16, 0));
    EXPECT_THAT(level->getLpInfo()[1], FieldsAre(9, 100));
    EXPECT_EQ(level->getGuideInfo()[0].cells->at(2)->value(), 8);
}

}  // namespace
}  // namespace tessarine
