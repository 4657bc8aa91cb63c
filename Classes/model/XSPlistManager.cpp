/*
 * Reads and writes the saved property lists, falling back on templates among the assets. readPlist
 * goes through readSavedFile, which creates the file from its template if it is missing or
 * damaged. workingCopy builds on that, giving a store its own dictionary with gaps filled in, and
 * writePlist replaces the file with it later.
 */
#include "Classes/model/XSPlistManager.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace tessarine {
namespace {

constexpr const char* kNoName = "(null)";

std::string fileNameOf(const char* name) {
    return engine::format("%s.plist", name ? name : kNoName);
}

engine::Ref<engine::Dictionary> readTemplate(const char* name) {
    const auto path = engine::files::findAsset(fileNameOf(name));
    return path ? engine::plist::readFile(*path) : nullptr;
}

bool isSameType(const engine::Object& a, const engine::Object& b) {
    return typeid(a) == typeid(b);
}

}  // namespace

XSPlistManager* XSPlistManager::getPlistManager() {
    if (!plistManager) {
        plistManager = new (std::nothrow) XSPlistManager;
    }
    return plistManager;
}

// The result refers to m_sFullPath, so a caller that needs the path for longer must copy it.
const std::string& XSPlistManager::getfullPathOfFile(const char* name) {
    m_sFullPath = engine::files::writablePath() + fileNameOf(name);
    return m_sFullPath;
}

engine::Dictionary* XSPlistManager::readPlist(const char* name) {
    if (!name) {
        engine::log("Failed to open the file : %s for Reading.", kNoName);
        return nullptr;
    }
    // The autorelease pool owns the dictionary from here on; m_pDictionary only points to it.
    m_pDictionary = engine::autorelease(readSavedFile(name));
    if (!m_pDictionary) {
        engine::log("Error reading plist from file : %s", name);
    }
    return m_pDictionary;
}

engine::Ref<engine::Dictionary> XSPlistManager::readSavedFile(const char* name) {
    // A copy, because copyPlistFile rewrites m_sFullPath.
    const std::string path = getfullPathOfFile(name);
    if (engine::files::exists(path)) {
        const auto xml = engine::files::read(path);
        // A file that exists but cannot be read may still be intact, so it is not replaced by the
        // template.
        if (!xml) {
            return nullptr;
        }
        if (auto dictionary = engine::plist::parse(*xml)) {
            return dictionary;
        }
        const auto kept = engine::files::setAside(path);
        // If the damaged file could not be moved away, going on would overwrite it with the
        // template.
        if (!kept) {
            return nullptr;
        }
        engine::log("Damaged plist file : %s, kept as %s", name, kept->c_str());
    }
    copyPlistFile(name);
    return engine::plist::readFile(path);
}

engine::Ref<engine::Dictionary> XSPlistManager::workingCopy(const char* name) {
    const engine::Dictionary* saved = getDictionary(name);
    if (!saved) {
        return nullptr;
    }
    // The store edits its dictionary and keeps it past the frame, so it cannot use the
    // autoreleased one.
    auto copy = saved->deepCopy();
    if (const auto defaults = readTemplate(name)) {
        // Only top-level keys are compared. If the template has an array under a key and the file
        // has a text there, the array replaces it; keys that only the file has are kept.
        for (const auto& [key, standard] : *defaults) {
            if (const engine::Object* value = copy->get(key); !value || !isSameType(*value, *standard)) {
                copy->set(key, standard);
            }
        }
    }
    return copy;
}

// This overwrites a file that is already there, so readSavedFile calls it only when there is none
// or the damaged one has been set aside.
bool XSPlistManager::copyPlistFile(const char* name) {
    const auto defaults = readTemplate(name);
    if (!defaults || !engine::plist::writeFile(*defaults, getfullPathOfFile(name))) {
        engine::log("Failed to Create the plist File : %s", name ? name : kNoName);
        return false;
    }
    engine::log("Done copying : %s", getfullPathOfFile(name).c_str());
    return true;
}

bool XSPlistManager::writePlist(const engine::Dictionary* dictionary, const char* name) {
    if (!name) {
        engine::log("Failed to open the file : %s for Writting.", kNoName);
        return false;
    }
    if (!dictionary) {
        engine::log("No data to be written.");
        return false;
    }
    if (!engine::plist::writeFile(*dictionary, getfullPathOfFile(name))) {
        engine::log("Failed to write in file");
        return false;
    }
    return true;
}

}  // namespace tessarine
