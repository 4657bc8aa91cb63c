// The pictures that the level grid shows for a pack's title and for the titles of its pages.
#pragma once

#include <string_view>

namespace tessarine {

// Each gives an empty name for a title that has no picture.
const char* packTitlePicture(std::string_view title);
const char* sectionTitlePicture(std::string_view title);

}  // namespace tessarine
