/*
 * Loads one saved file into a private dictionary, edits arrays of records in it and writes it back
 * through XSPlistManager. Adding and clearing touch only the copy, so a subclass must call save()
 * afterwards.
 */
#include "Classes/model/PlistStore.h"

#include "Classes/model/XSPlistManager.h"

namespace tessarine {

bool PlistStore::load(engine::String* name) {
    // The name is kept even if loading fails, as a subclass may still use it as its key.
    m_pSource = name;
    m_pDictionary = XSPlistManager::getPlistManager()->workingCopy(m_pSource->text().c_str());
    return m_pDictionary != nullptr;
}

bool PlistStore::save() const {
    return m_pSource &&
           XSPlistManager::getPlistManager()->writePlist(m_pDictionary, m_pSource->text().c_str());
}

// The pointers are borrowed from the array and must not outlive their records there.
std::vector<engine::Dictionary*> PlistStore::recordsUnder(const std::string& key) const {
    std::vector<engine::Dictionary*> records;
    if (const auto* array = m_pDictionary ? m_pDictionary->get<engine::Array<>>(key) : nullptr) {
        for (engine::Object* element : *array) {
            if (auto* record = dynamic_cast<engine::Dictionary*>(element)) {
                records.push_back(record);
            }
        }
    }
    return records;
}

void PlistStore::addRecord(const std::string& key, engine::Dictionary* record) {
    if (!m_pDictionary) {
        return;
    }
    // A missing array is created first, so that the second lookup finds one to add to.
    if (!m_pDictionary->get<engine::Array<>>(key)) {
        clearRecords(key);
    }
    m_pDictionary->get<engine::Array<>>(key)->add(record);
}

void PlistStore::clearRecords(const std::string& key) {
    if (m_pDictionary) {
        m_pDictionary->set(key, engine::makeRef<engine::Array<>>());
    }
}

}  // namespace tessarine
