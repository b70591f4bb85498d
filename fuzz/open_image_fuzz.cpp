// libFuzzer target: any bytes, under every supported extension, decode without a fault.
// The first input byte picks the extension; the rest is the file.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "open_image.h"

namespace {

constexpr std::array<const char*, 20> Extensions = {
    ".scr", ".atr", ".mlt", ".ifl", ".mc", ".mcx", ".img", ".gsc", ".mg1", ".mg2",
    ".mg4", ".mg8", ".mgs", ".3",   ".rgb", ".ss4", ".scs4", ".hrg", ".hgr", ".bin"};

const std::filesystem::path& WorkDirectory() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kadris-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static auto screen = std::make_unique<kadris::Screen>();
  const std::string file = (WorkDirectory() / (std::string("input") + Extensions[data[0] % Extensions.size()])).string();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  kadris::OpenImageFile(*screen, file);
  std::filesystem::remove(file);
  return 0;
}
