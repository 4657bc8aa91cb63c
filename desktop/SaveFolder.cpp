/*
 * Claims a directory for saving in three steps: create it, lock a file in it, then write a trial
 * file with real content. A failure at any step throws from the constructor, so an object that
 * exists has passed them all.
 */
#include "desktop/SaveFolder.h"

#include <cerrno>
#include <cstring>

#include <sys/file.h>

#include "engine/files/Files.h"

namespace desktop {
namespace {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason) {
    return std::runtime_error("cannot write to the save directory " + path + ": " + reason);
}

std::string created(const std::filesystem::path& path) {
    std::error_code error;
    // The error code is tested, not the result, which is also false for a directory that already
    // exists.
    if (std::filesystem::create_directories(path, error); error) {
        throw cannotWrite(path, error.message());
    }
    // An absolute path keeps its meaning if the working directory changes.
    return std::filesystem::absolute(path);
}

}  // namespace

SaveFolder::SaveFolder(const std::filesystem::path& path)
    : m_path(created(path)), m_lock(m_path + "/.lock", O_WRONLY | O_CREAT) {
    if (!m_lock.isOpen()) {
        throw cannotWrite(m_path, std::strerror(errno));
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for its
    // holder.
    if (::flock(m_lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another Tessarine is already using the save directory " + m_path);
    }
    // A full disk still has room for an empty file, such as the lock.
    const std::string trial = m_path + "/.trial";
    if (!engine::files::writeAtomically(trial, "Can progress be saved here?\n")) {
        throw cannotWrite(m_path, std::strerror(errno));
    }
    ::unlink(trial.c_str());
}

}  // namespace desktop
