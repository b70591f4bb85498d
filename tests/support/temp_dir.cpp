/*
 * Gives each test a fresh directory from mkdtemp under the system temporary folder and removes it,
 * contents and all, when destroyed. Write and WriteText store bytes unchanged under a name there
 * and return its full path; ReadText and NamesIn read back what was left.
 */
#include "temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kadris::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kadris-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so the pattern needs a writable buffer; a failure throws
  // rather than leave the test without a directory.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code form keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view name, const std::vector<std::uint8_t>& bytes) const {
  const std::string full = *this / name;
  std::ofstream out(full, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return full;
}

std::string TempDir::WriteText(std::string_view name, std::string_view text) const {
  const std::string full = *this / name;
  std::ofstream out(full, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return full;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  // Directory iteration order is unspecified; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kadris::testing
