// What the stores share: a working copy of one saved file, written back whole. A store whose file could
// not be read has no copy; it answers neutrally and writes nothing.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace tessarine {

class PlistStore : public engine::Object {
public:
    // After a failure the change stays in the copy, and goes out with the next save.
    bool save() const;

protected:
    bool load(engine::String* name);

    // The dictionaries in the array under the key, in order.
    std::vector<engine::Dictionary*> recordsUnder(const std::string& key) const;
    void addRecord(const std::string& key, engine::Dictionary* record);
    void clearRecords(const std::string& key);

    engine::Ref<engine::Dictionary> m_pDictionary;
    engine::Ref<engine::String> m_pSource;  // the file's name
};

}  // namespace tessarine
