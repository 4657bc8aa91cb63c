/*
 * Looks assets up under the configured folders, and reads, replaces and renames whole files
 * through system calls. The setters fill one shared Folders object, which findAsset and
 * writablePath consult. writeAtomically has writeAndFlush bring the contents to the disk under a
 * temporary name, and then renames that over the target.
 */
#include "engine/files/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/NeverDestroyed.h"
#include "engine/files/FileDescriptor.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path assetRoot;
    std::string writable;
    std::vector<std::string> searched;
};

Folders& folders() {
    static auto& instance = neverDestroyed<Folders>();
    return instance;
}

bool writeAndFlush(const std::string& path, std::string_view contents) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) {
        return false;
    }
    // write may take just part of the bytes, so the loop drops what was taken and offers the rest;
    // a call interrupted by a signal is repeated.
    while (!contents.empty()) {
        const ssize_t written = ::write(file.get(), contents.data(), contents.size());
        if (written >= 0) {
            contents.remove_prefix(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return ::fsync(file.get()) == 0;
}

}  // namespace

void setFolders(const std::string& assetRoot, const std::string& writableFolder) {
    folders().assetRoot = assetRoot;
    // Joining an empty name adds the separator: "/data/save" becomes "/data/save/".
    folders().writable = fs::path(writableFolder) / "";
}

const std::string& writablePath() {
    return folders().writable;
}

void setSearchPaths(std::vector<std::string> searchedFolders) {
    folders().searched = std::move(searchedFolders);
}

std::optional<std::string> findAsset(const std::string& name) {
    std::error_code ignored;
    for (const std::string& folder : folders().searched) {
        // With an error code to fill, a failed check counts as no match instead of throwing, and
        // the search goes on.
        if (const auto path = folders().assetRoot / folder / name; fs::is_regular_file(path, ignored)) {
            return path;
        }
    }
    if (const auto path = folders().assetRoot / name; fs::is_regular_file(path, ignored)) {
        return path;
    }
    return std::nullopt;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    // Links are not followed, so a dangling one counts as there. An error other than absence gives
    // a different type, and so true.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> read(const std::string& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 16384> buffer{};
    // Zero is the end of the file and ends the loop; -1 enters the body, where an interrupted read
    // is tried again.
    while (const ssize_t count = ::read(file.get(), buffer.data(), buffer.size())) {
        if (count > 0) {
            contents.append(buffer.data(), count);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return contents;
}

bool writeAtomically(const std::string& path, std::string_view contents) {
    // Beside the target, since a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    if (!writeAndFlush(temporary, contents) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, which the caller reads for the cause.
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    // The rename is the commit point; flushing the folder only hastens it to the disk.
    const FileDescriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    // A bare file name has an empty parent path, which does not open; the result is still true.
    if (folder.isOpen()) {
        ::fsync(folder.get());
    }
    return true;
}

std::optional<std::string> setAside(const std::string& path) {
    constexpr int kMostCopies = 10000;
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const std::string kept = path + ".damaged-" + std::to_string(copy);
        // rename would silently replace an existing file, so a name that exists cannot rule out is
        // passed over.
        if (!exists(kept)) {
            return std::rename(path.c_str(), kept.c_str()) == 0 ? std::optional(kept) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace engine::files
