#include "desktop/SaveFolder.h"

#include <cerrno>
#include <cstring>

#include <sys/file.h>

namespace desktop {
namespace {

std::runtime_error cannotWrite(const std::string& path, const std::string& reason) {
    return std::runtime_error("cannot write to the save directory " + path + ": " + reason);
}

std::string created(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::create_directories(path, error); error) {
        throw cannotWrite(path, error.message());
    }
    return std::filesystem::absolute(path);
}

}  // namespace

SaveFolder::SaveFolder(const std::filesystem::path& path)
    : m_path(created(path)), m_lock(m_path + "/.lock", O_WRONLY | O_CREAT) {
    if (!m_lock.isOpen() || ::access(m_path.c_str(), W_OK) != 0) {
        throw cannotWrite(m_path, std::strerror(errno));
    }
    if (::flock(m_lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another Tessarine is already using the save directory " + m_path);
    }
}

}  // namespace desktop
