// The one door to the saved files: XML property lists named "<name>.plist" in the writable directory,
// each made from the template of the same name when it is first read.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/NeverDestroyed.h"

namespace tessarine {

class XSPlistManager final : public engine::Object {
public:
    static XSPlistManager* getPlistManager();

    // The text changes with the next call.
    const std::string& getfullPathOfFile(const char* name);

    // The whole file, autoreleased, or null. A file that cannot be parsed is kept under another name and
    // made anew; one that cannot be read is left alone.
    engine::Dictionary* readPlist(const char* name);
    engine::Dictionary* getDictionary(const char* name) { return readPlist(name); }

    // A deep copy of the file for a store to keep, in which a key that is missing or of the wrong type has
    // the template's value. Null when the file cannot be read.
    engine::Ref<engine::Dictionary> workingCopy(const char* name);

    bool writePlist(const engine::Dictionary* dictionary, const char* name);
    bool copyPlistFile(const char* name);

    static inline auto& plistManager = engine::neverDestroyed<engine::Ref<XSPlistManager>>();

private:
    engine::Ref<engine::Dictionary> readSavedFile(const char* name);

    std::string m_sFullPath;
    engine::Dictionary* m_pDictionary = nullptr;  // of the last read, good until the frame ends
};

}  // namespace tessarine
