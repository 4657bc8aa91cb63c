/*
 * Turns the title of a pack or of a level page into the file name of the picture that shows it.
 * Two constant tables hold the pairs, and each public function hands its own table to one shared
 * search. Nothing here changes at run time, so the calls can come in any order.
 */
#include "Classes/Layer/TitlePictures.h"

#include <algorithm>
#include <array>
#include <span>

namespace tessarine {
namespace {

struct TitlePicture {
    std::string_view title;
    const char* picture;
};

// The size is written out, so a new row needs it raised. If it exceeds the number of rows, the
// spare ones have an empty title and a null picture, and lookUp would return that null for an
// empty title.
constexpr std::array<TitlePicture, 7> kPackTitles = {{
    {.title = "Regular Pack", .picture = "regular_pack_title.png"},
    {.title = "Bonus Pack", .picture = "bonus_pack_title.png"},
    {.title = "7x7 Mania", .picture = "7x7_mania_title.png"},
    {.title = "8x8 Mania", .picture = "8x8_mania_title.png"},
    {.title = "9x9 Mania", .picture = "9x9_mania_title.png"},
    {.title = "Jumbo Pack", .picture = "jumbo_pack_title.png"},
    {.title = "Challenge", .picture = "challenge_pack_title.png"},
}};

// Titles must match character for character. Some ranges have a tilde where the file name has a
// hyphen, as in "7x7(61~90)" and "7x7_(61-90).png".
constexpr std::array<TitlePicture, 27> kSectionTitles = {{
    {.title = "5x5 - easy", .picture = "5x5_easy.png"},
    {.title = "6x6", .picture = "6x6.png"},
    {.title = "7x7 - medium", .picture = "7x7_medium.png"},
    {.title = "8x8", .picture = "8x8.png"},
    {.title = "9x9 - hard", .picture = "9x9_hard.png"},
    {.title = "7x7", .picture = "7x7.png"},
    {.title = "9x9", .picture = "9x9_hard.png"},
    {.title = "7x7(1-30)", .picture = "7x7_(1-30).png"},
    {.title = "7x7(31-60)", .picture = "7x7_(31-60).png"},
    {.title = "7x7(61~90)", .picture = "7x7_(61-90).png"},
    {.title = "7x7(91~120)", .picture = "7x7_(91-120).png"},
    {.title = "7x7(121~150)", .picture = "7x7_(121-150).png"},
    {.title = "8x8(1-30)", .picture = "8x8_(1-30).png"},
    {.title = "8x8(31-60)", .picture = "8x8_(31-60).png"},
    {.title = "8x8(61~90)", .picture = "8x8_(61-90).png"},
    {.title = "8x8(91~120)", .picture = "8x8_(91-120).png"},
    {.title = "8x8(121~150)", .picture = "8x8_(121-150).png"},
    {.title = "9x9(1-30)", .picture = "9x9_(1-30).png"},
    {.title = "9x9(31-60)", .picture = "9x9_(31-60).png"},
    {.title = "9x9(61~90)", .picture = "9x9_(61-90).png"},
    {.title = "9x9(91~120)", .picture = "9x9_(91-120).png"},
    {.title = "9x9(121~150)", .picture = "9x9_(121-150).png"},
    {.title = "10x10", .picture = "10x10.png"},
    {.title = "11x11", .picture = "11x11.png"},
    {.title = "12x12", .picture = "12x12.png"},
    {.title = "13x13(1-30)", .picture = "13x13(1-30).png"},
    {.title = "13x13(31-60)", .picture = "13x13(31-60).png"},
}};

// Compares whole titles in table order, so "7x7" does not match "7x7(1-30)". The result points to
// a string literal and stays valid for the whole run.
const char* lookUp(std::span<const TitlePicture> table, std::string_view title) {
    const auto row = std::ranges::find(table, title, &TitlePicture::title);
    return row == table.end() ? "" : row->picture;
}

}  // namespace

const char* packTitlePicture(std::string_view title) {
    return lookUp(kPackTitles, title);
}

const char* sectionTitlePicture(std::string_view title) {
    return lookUp(kSectionTitles, title);
}

}  // namespace tessarine
