// The writable directory, created if need be and held by this process alone for as long as the object
// lives. The hold goes with the process however that ends.
#pragma once

#include <filesystem>

#include "engine/files/FileDescriptor.h"

namespace desktop {

class SaveFolder {
public:
    // Throws std::runtime_error when the folder cannot be written or another process holds it.
    explicit SaveFolder(const std::filesystem::path& path);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    engine::FileDescriptor m_lock;
};

}  // namespace desktop
