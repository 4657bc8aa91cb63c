// An open file or folder that closes itself.
#pragma once

#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Opens a path on construction and closes it on destruction, with a negative number standing for
// nothing open. Moving leaves -1 behind, so that one descriptor is not closed twice.
class FileDescriptor {
public:
    // The mode matters only when the flags create a file, and the process's umask narrows it.
    FileDescriptor(const std::string& path, int flags)
        : m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    ~FileDescriptor() {
        if (isOpen()) {
            ::close(m_descriptor);
        }
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

}  // namespace engine
