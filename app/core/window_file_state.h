#pragma once
// The window's file state: the current image, its directory, the sorted list of that
// directory's image files and the position of the current image in it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kadris {

struct FileEntry {
  std::string Name;  // without the directory, as the file system spells it
  bool IsDirectory = false;
  // A link to nothing, as the listing found it: it holds no picture, and steps pass over it
  // without looking at the disk again.
  bool NoTarget = false;
  friend bool operator==(const FileEntry&, const FileEntry&) = default;
};

struct WindowFileState {
  std::string CurrentFileName;                     // full name of the current image
  std::string CurrentDirectory;                    // its directory, ending with '/'
  std::optional<std::vector<FileEntry>> FileList;  // absent until the first listing
  std::int32_t CurrentIndex = 0;
  std::string FileCountText;  // entries of the last listing, in decimal
  // The screens of the current file (a tape, snapshot or disk image may hold several, or
  // none) and the one shown, 0-based.
  int ScreenCount = 1;
  int ScreenIndex = 0;
};

}  // namespace kadris
