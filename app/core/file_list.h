#pragma once
// Listing a directory's image files in the order the user's locale sorts words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_file_state.h"

namespace kadris {

// The entries of `directory` (not of its subdirectories) whose names match the image file
// mask or the containers' mask whatever their letter case; "." and ".." never. Sorted: subdirectories first,
// then by name in the user's locale collation letter case aside, then with letter case, then by size and
// creation time. A directory that cannot be read gives an empty list.
std::vector<FileEntry> ListImageFiles(const std::string& directory);

// Whether `path` names something that exists and is not a directory.
bool IsExistingFile(const std::string& path);

// Whether the folder still has an entry of that name, whatever it is (a link to nothing too).
bool IsListedEntry(const std::string& path);

// `path` as a folder ("/a/b/./" and "/a/b" both "/a/b/") when it names an existing
// directory; nothing otherwise.
std::optional<std::string> FolderNamed(const std::string& path);

// Everything up to and including the last '/'; empty without one.
std::string PathPartOf(std::string_view fileName);
// Everything after the last '/'.
std::string NamePartOf(std::string_view fileName);
// `directory` and `name` with one '/' between them.
std::string JoinPath(std::string_view directory, std::string_view name);

}  // namespace kadris
