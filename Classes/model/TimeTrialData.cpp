/*
 * Keeps four counts per board size, one for each length of run, in a single shared store.
 * updateBoardSize selects a size, and the readers and writers then look up its record through
 * getRecordDic. The writers select the size themselves and save; the readers need it selected
 * beforehand and give 0 if it has no record.
 */
#include "Classes/model/TimeTrialData.h"

#include "Classes/model/StoredNumber.h"
#include "engine/core/Log.h"

namespace tessarine {
namespace {

constexpr const char* kRecordsKey = "timetrial";
constexpr StoredNumber kBoardSize{.key = "boardSize"};
constexpr StoredNumber kHalfMinute{.key = "halfminute"};
constexpr StoredNumber kOneMinute{.key = "oneminute"};
constexpr StoredNumber kTwoMinutes{.key = "twominutes"};
constexpr StoredNumber kFourMinutes{.key = "fourminutes"};

}  // namespace

TimeTrialData* TimeTrialData::shareInstance() {
    if (!instance) {
        // The instance is set only after a successful load, so a failed one is tried again on the
        // next call.
        if (auto store = engine::makeRef<TimeTrialData>(); store->init()) {
            instance = store;
        } else {
            engine::log("Failed to TimeTrialData Initialization...");
        }
    }
    return instance;
}

bool TimeTrialData::init() {
    return load(engine::String::create("TimeTrial"));
}

void TimeTrialData::updateBoardSize(int size) {
    // The size must be set before the lookup, since getRecordDic compares the records with it.
    m_nBoardSize = size;
    if (!getRecordDic()) {
        addRecordDic(size);
    }
}

TimeTrialRecord* TimeTrialData::getRecordDic() const {
    for (TimeTrialRecord* record : recordsUnder(kRecordsKey)) {
        // The key is checked as well as the number, because a record without a size would read as
        // 0 and match the initial m_nBoardSize.
        if (record->get<engine::String>(kBoardSize.key) && kBoardSize.read(record) == m_nBoardSize) {
            return record;
        }
    }
    return nullptr;
}

void TimeTrialData::addRecordDic(int size) {
    const auto record = engine::makeRef<TimeTrialRecord>();
    kBoardSize.write(record, size);
    for (const StoredNumber& count : {kHalfMinute, kOneMinute, kTwoMinutes, kFourMinutes}) {
        count.write(record, 0);
    }
    addRecord(kRecordsKey, record);
}

// Without a record nothing is logged here, and the read from null gives 0.
int TimeTrialData::readCount(const StoredNumber& number, const char* logName) const {
    const TimeTrialRecord* record = getRecordDic();
    if (record) {
        engine::log("%s : %d", logName, number.read(record));
    }
    return number.read(record);
}

// Selecting the size first makes sure of a record to write to, provided the file was loaded;
// otherwise the write has no effect and the save returns false. A lower count replaces a higher
// one, and a negative one is stored as 0.
bool TimeTrialData::saveCount(const StoredNumber& number, int count, int size) {
    updateBoardSize(size);
    number.write(getRecordDic(), count);
    return save();
}

int TimeTrialData::halfCount() const {
    if (!getRecordDic()) {
        engine::log("No record for %dx%d", m_nBoardSize, m_nBoardSize);
    }
    return readCount(kHalfMinute, "HalfMinutes");
}

int TimeTrialData::oneCount() const {
    return readCount(kOneMinute, "OneMinute");
}

int TimeTrialData::twoCount() const {
    return readCount(kTwoMinutes, "Two Minutes");
}

int TimeTrialData::fourCount() const {
    return readCount(kFourMinutes, "Four Minutes");
}

bool TimeTrialData::updateHalfCount(int count, int size) {
    return saveCount(kHalfMinute, count, size);
}

bool TimeTrialData::updateOneCount(int count, int size) {
    return saveCount(kOneMinute, count, size);
}

bool TimeTrialData::updateTwoCount(int count, int size) {
    return saveCount(kTwoMinutes, count, size);
}

bool TimeTrialData::updateFourCount(int count, int size) {
    return saveCount(kFourMinutes, count, size);
}

// The selected size stays, but its record is gone: the readers give 0 until updateBoardSize or a
// writer adds a new one.
bool TimeTrialData::removeAllChild() {
    clearRecords(kRecordsKey);
    return save();
}

}  // namespace tessarine
