// The parsers of a level string:
//
//     columns,rows,category,label,track count,bridges;track;track;...
//     5,5,0,11,4,16;22,23,24,19,14,9,8,7,6;13,12,11,16,21,20;10,15,16,17,18;4,3,2,1,0,5
//
// The bridges are "0" or up to four cells joined by ":". A track is its solution, from one dot to the
// other. The last ";" is optional. What a parser has written before it fails stays written.
#pragma once

#include <string_view>

#include "Classes/model/LevelInfo.h"

namespace tessarine {

// Reads the header. Returns where the tracks begin in `text`, or null when a separator is missing.
const char* getLevelType(const char* text, int* category, int* columns, int* rows, int* level, int* bridge1,
                         int* bridge2, int* bridge3, int* bridge4, int* count);

// Fills `count` couples and guides and ignores any further tracks. Returns `count`, or -1 on failure.
int getLevelInfo(const char* tracks, int count, _CoupleInfo* couples, _GuideInfo* guides);

// Reads one track. Returns 1, or 0 on failure.
int getCouple(std::string_view trackText, _CoupleInfo* couple, _GuideInfo* guide);

// The record of a level string, as far as the string can be read.
engine::Ref<LevelInfo> parseLevel(const char* text);

}  // namespace tessarine
