// The time-trial records in the file "TimeTrial": for each board size and time limit, the most boards
// solved in one run. The readers act on the size that was selected last.
#pragma once

#include <array>

#include "Classes/model/PlistStore.h"
#include "engine/core/NeverDestroyed.h"

namespace tessarine {

// "boardSize" and the four counts, all texts.
using TimeTrialRecord = engine::Dictionary;

struct StoredNumber;

class TimeTrialData final : public PlistStore {
public:
    // Null, and logged, while the file cannot be read.
    static TimeTrialData* shareInstance();

    bool init();

    // Selects the size, adding a record for it in memory if there is none.
    void updateBoardSize(int size);
    TimeTrialRecord* getRecordDic() const;
    void addRecordDic(int size);

    int halfCount() const;
    int oneCount() const;
    int twoCount() const;
    int fourCount() const;

    // Each selects the size, stores whatever count it is given, and returns whether the file was saved.
    bool updateHalfCount(int count, int size);
    bool updateOneCount(int count, int size);
    bool updateTwoCount(int count, int size);
    bool updateFourCount(int count, int size);

    bool removeAllChild();

    static inline auto& instance = engine::neverDestroyed<engine::Ref<TimeTrialData>>();

private:
    int readCount(const StoredNumber& number, const char* logName) const;
    bool saveCount(const StoredNumber& number, int count, int size);

    int m_nBoardSize = 0;
};

// A length of run, with the reader and the writer of its record.
struct TimeTrialLimit {
    int seconds;
    int (TimeTrialData::*count)() const;
    bool (TimeTrialData::*updateCount)(int count, int size);
};

inline constexpr std::array<TimeTrialLimit, 4> kTimeTrialLimits = {{
    {.seconds = 30, .count = &TimeTrialData::halfCount, .updateCount = &TimeTrialData::updateHalfCount},
    {.seconds = 60, .count = &TimeTrialData::oneCount, .updateCount = &TimeTrialData::updateOneCount},
    {.seconds = 120, .count = &TimeTrialData::twoCount, .updateCount = &TimeTrialData::updateTwoCount},
    {.seconds = 240, .count = &TimeTrialData::fourCount, .updateCount = &TimeTrialData::updateFourCount},
}};

}  // namespace tessarine
