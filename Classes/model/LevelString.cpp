/*
 * Turns a level string into a LevelInfo, reading from left to right. parseLevel runs the chain:
 * getLevelType reads the header and returns where the tracks begin, then getLevelInfo splits the
 * rest at ";" and hands the pieces to getCouple, which fills a couple and its guide. A bad header
 * leaves a record without tracks; a bad track ends the reading but keeps the tracks before it.
 */
#include "Classes/model/LevelString.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/core/Text.h"

namespace tessarine {
namespace {

// The text up to the separator; `cursor` moves past it.
std::optional<std::string_view> takeField(const char*& cursor, char separator) {
    const char* end = std::strchr(cursor, separator);
    if (!end) {
        return std::nullopt;
    }
    // The old cursor is the start of the field, and the new one lies after the separator: "4,16;"
    // gives "4" and leaves "16;".
    return std::string_view(std::exchange(cursor, end + 1), end);
}

}  // namespace

const char* getLevelType(const char* text, int* category, int* columns, int* rows, int* level, int* bridge1,
                         int* bridge2, int* bridge3, int* bridge4, int* count) {
    if (!text) {
        return nullptr;
    }
    // The list follows the order of the text, not that of the parameters: "5,5,0,11,4," gives
    // columns 5, rows 5, category 0, level 11 and count 4.
    for (int* output : {columns, rows, category, level, count}) {
        const auto field = takeField(text, ',');
        if (!field) {
            return nullptr;
        }
        *output = engine::parseInt(*field);
    }

    const auto bridgeField = takeField(text, ';');
    if (!bridgeField) {
        return nullptr;
    }
    const auto cells = engine::split(*bridgeField, ':');
    const std::array bridges = {bridge1, bridge2, bridge3, bridge4};
    // Slots without a cell are set to 0, so "16" gives 16, 0, 0, 0.
    for (std::size_t i = 0; i < bridges.size(); ++i) {
        *bridges[i] = i < cells.size() ? engine::parseInt(cells[i]) : 0;
    }
    return text;
}

int getLevelInfo(const char* tracks, int count, _CoupleInfo* couples, _GuideInfo* guides) {
    if (!tracks || count < 0) {
        return -1;
    }
    const auto pieces = engine::split(tracks, ';');
    for (int k = 0; k < count; ++k) {
        // The bound is tested first, because pieces[k] must exist before it is read. A count above
        // the number of pieces therefore fails.
        if (k >= std::ssize(pieces) || getCouple(pieces[k], &couples[k], &guides[k]) == 0) {
            return -1;
        }
    }
    return count;
}

int getCouple(std::string_view trackText, _CoupleInfo* couple, _GuideInfo* guide) {
    if (!couple || !guide) {
        return 0;
    }
    guide->text = trackText;
    const auto numbers = engine::split(trackText, ',');
    if (numbers.size() < 2) {
        return 0;
    }
    guide->cells = engine::makeRef<engine::Array<engine::Integer>>();
    for (const std::string_view number : numbers) {
        guide->cells->add(engine::makeRef<engine::Integer>(engine::parseInt(number)));
    }
    // The dots are the two ends of the solution: "22,23,24,19,14,9,8,7,6" gives 22 and 6.
    couple->start = guide->cells->at(0)->value();
    couple->end = guide->cells->last()->value();
    return couple->start >= 0 && couple->end >= 0 ? 1 : 0;
}

engine::Ref<LevelInfo> parseLevel(const char* text) {
    int category = 0;
    int columns = 0;
    int rows = 0;
    int label = 0;
    int count = 0;
    std::array<int, 4> bridges{};
    auto& [bridge1, bridge2, bridge3, bridge4] = bridges;
    const char* tracks = getLevelType(text, &category, &columns, &rows, &label, &bridge1, &bridge2, &bridge3,
                                      &bridge4, &count);

    // A string cannot hold more tracks than characters, whatever its header says.
    count = tracks ? std::clamp(count, 0, static_cast<int>(std::strlen(tracks))) : 0;
    std::vector<_CoupleInfo> couples(count);
    std::vector<_GuideInfo> guides(count);
    // The result is not needed: after a failure the later entries keep their initial values, and
    // both vectors still match the count set below.
    getLevelInfo(tracks, count, couples.data(), guides.data());

    auto info = engine::makeRef<LevelInfo>();
    info->setCategory(category);
    info->setCount(count);
    info->setGridNumber(columns);
    info->setGridRow(rows);
    info->setLpInfo(std::move(couples));
    info->setGuideInfo(std::move(guides));
    info->setBridge(bridge1);
    info->setBridgeSecond(bridge2);
    info->setBridgeThird(bridge3);
    info->setBridgeFour(bridge4);
    return info;
}

}  // namespace tessarine
