#pragma once
// What the configuration tests say of files: Windows-1251 text written from UTF-8 literals,
// and which file a name stands for, to tell a replaced file from one written in place.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "cp1251.h"

namespace kadris::testing {

inline std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8).value(); }

inline ino_t Inode(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_ino;
}

}  // namespace kadris::testing
