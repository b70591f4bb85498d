#pragma once
// A directory of its own for each test, removed with everything in it afterwards.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kadris::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

  // Writes `bytes` to `name` in the directory and returns its full path.
  std::string Write(std::string_view name, const std::vector<std::uint8_t>& bytes) const;
  std::string WriteText(std::string_view name, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

std::string ReadText(const std::string& path);

// The names in `folder`, sorted: what a writer left there.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace kadris::testing
