// Where assets are found and saves are kept, and whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The host names both folders before the application runs.
void setFolders(const std::string& assetRoot, const std::string& writableFolder);

// Ends in a separator.
const std::string& writablePath();

// Folders relative to the asset root, searched in order; the asset root itself comes last.
void setSearchPaths(std::vector<std::string> searchedFolders);

// The full path of the first asset of that name.
std::optional<std::string> findAsset(const std::string& name);

// False only when nothing is there for certain, so that a passing error never looks like a fresh install.
bool exists(const std::string& path);

std::optional<std::string> read(const std::string& path);

// Whatever happens meanwhile, the path holds either the old or the new contents, whole. After a failure,
// errno says why.
bool writeAtomically(const std::string& path, std::string_view contents);

// Renames the file to the first free name of "<path>.damaged-1", "-2" and so on, and returns that.
std::optional<std::string> setAside(const std::string& path);

}  // namespace engine::files
