// One level string in parsed form: the board's size, its bridges, and each track's dots and solution.
// Cells are indexes: column + row x columns. A record never changes once the loader has filled it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Integer.h"

namespace tessarine {

// A track's two dots.
struct _CoupleInfo {
    int start;
    int end;
};

// A track's solution, from `start` to `end`.
struct _GuideInfo {
    engine::Ref<engine::Array<engine::Integer>> cells;
    std::string text;
};

class LevelInfo final : public engine::Object {
public:
    int getCategory() const { return m_nCategory; }
    void setCategory(int category) { m_nCategory = category; }

    // Columns.
    int getGridNumber() const { return m_nGridNumber; }
    void setGridNumber(int columns) { m_nGridNumber = columns; }

    int getGridRow() const { return m_nGridRow; }
    void setGridRow(int rows) { m_nGridRow = rows; }

    // The loader leaves this 0: a level's number is its place in its pack.
    int getLevel() const { return m_nLevel; }
    void setLevel(int level) { m_nLevel = level; }

    // Tracks.
    int getCount() const { return m_nCount; }
    void setCount(int count) { m_nCount = count; }

    // 0 stands for no bridge.
    int getBridge() const { return m_nBridge; }
    void setBridge(int cell) { m_nBridge = cell; }
    int getBridgeSecond() const { return m_nBridgeSecond; }
    void setBridgeSecond(int cell) { m_nBridgeSecond = cell; }
    int getBridgeThird() const { return m_nBridgeThird; }
    void setBridgeThird(int cell) { m_nBridgeThird = cell; }
    int getBridgeFour() const { return m_nBridgeFour; }
    void setBridgeFour(int cell) { m_nBridgeFour = cell; }

    // One entry a track, or null while unset.
    const _CoupleInfo* getLpInfo() const { return m_lpInfo.data(); }
    void setLpInfo(std::vector<_CoupleInfo> couples) { m_lpInfo = std::move(couples); }
    const _GuideInfo* getGuideInfo() const { return m_guideInfo.data(); }
    void setGuideInfo(std::vector<_GuideInfo> guides) { m_guideInfo = std::move(guides); }

private:
    int m_nCategory = 0;
    int m_nGridNumber = 0;
    int m_nLevel = 0;
    int m_nCount = 0;
    int m_nBridge = 0;
    int m_nBridgeSecond = 0;
    int m_nBridgeThird = 0;
    int m_nBridgeFour = 0;
    int m_nGridRow = 0;
    std::vector<_CoupleInfo> m_lpInfo;
    std::vector<_GuideInfo> m_guideInfo;
};

}  // namespace tessarine
