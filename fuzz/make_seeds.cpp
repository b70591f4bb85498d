// kadris-fuzz-seeds DIR: the fuzz targets' seed corpora and dictionaries, made from the
// sample pictures, the formats table and a configuration file as the viewer writes it.
//   DIR/<target>/...   one seed per file
//   DIR/<target>.dict  libFuzzer's dictionary, where one helps

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "configuration.h"
#include "cp1251.h"
#include "file_writer.h"
#include "formats.h"
#include "profile_file.h"
#include "sample.h"

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& file, std::string_view bytes) {
  const kadris::Status written = kadris::WriteFileWhole(file, bytes);
  if (!written.Ok())
    std::fprintf(stderr, "kadris-fuzz-seeds: %s: %s\n", file.c_str(), written.Reason().c_str());
  return written.Ok();
}

// One dictionary entry: printable ASCII as it is, every other byte as \xNN.
std::string DictionaryEntry(std::string_view bytes) {
  std::string entry = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      entry += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      entry += escaped;
    }
  }
  return entry + "\"\n";
}

bool WriteDictionary(const fs::path& file, const std::set<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += DictionaryEntry(entry);
  return Write(file, text);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A window that never moves, at the original's start-up place and size.
constexpr kadris::WindowFrame StillWindow{321, 248, 304, 349};

// A configuration file written by the viewer's own writers, every key in it.
std::string WrittenConfiguration(const fs::path& dir) {
  const fs::path file = dir / "configuration";
  kadris::Settings settings;
  settings.RefreshInterval = 5;
  settings.SlideInterval = 2;
  settings.SlideShow = 1;
  settings.OpenRecentFile = 1;
  settings.RecentDirectory = "/home/user/Картинки/";
  settings.RecentFile = "/home/user/Картинки/ZX.SCR";
  kadris::Status saved = kadris::SaveConfiguration(settings, file);
  if (saved.Ok()) saved = kadris::SaveWindowGeometry(settings, file, StillWindow);
  if (!saved.Ok()) {
    std::fprintf(stderr, "kadris-fuzz-seeds: %s: %s\n", file.c_str(), saved.Reason().c_str());
    std::exit(1);
  }
  const std::string text = kadris::ReadFileText(file).bytes;
  fs::remove(file);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kadris-fuzz-seeds DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  for (const char* target :
       {"open_image", "containers", "preview", "dispatch", "ini_profile", "cp1251", "image_file_mask"})
    fs::create_directories(dir / target);
  bool ok = true;

  // open_image: the row's index, then a sample of that extension or no bytes at all.
  // preview: the same with the width between them, as file managers ask (128 and 256).
  std::set<std::string> extensions;
  for (std::size_t row = 0; row < kadris::ImageFormats.size(); ++row) {
    const std::string_view extension = kadris::ImageFormats[row].Extension;
    extensions.insert(std::string(extension));
    extensions.insert(Lower(extension));
    const std::string index(1, static_cast<char>(row));
    ok &= Write(dir / "open_image" / ("empty" + Lower(extension)), index);
    for (const kadris::Sample& sample : kadris::AllSamples()) {
      const std::string name = Lower(sample.FileName);
      if (!name.ends_with(Lower(extension))) continue;
      const std::string bytes(sample.Bytes.begin(), sample.Bytes.end());
      ok &= Write(dir / "open_image" / name, index + bytes);
      for (const int width : {128, 256}) {
        const std::string widthBytes = {static_cast<char>((width - 1) >> 8),
                                        static_cast<char>((width - 1) & 0xFF)};
        ok &= Write(dir / "preview" / (std::to_string(width) + "-" + name), index + widthBytes + bytes);
      }
    }
  }

  // containers: the container row's index among the containers, a screen index (the first
  // and the second), then a sample of that extension.
  std::size_t container = 0;
  for (const kadris::ImageFormat& format : kadris::ImageFormats) {
    if (!format.IsContainer()) continue;
    for (const kadris::Sample& sample : kadris::AllSamples()) {
      const std::string name = Lower(sample.FileName);
      if (!name.ends_with(Lower(format.Extension))) continue;
      const std::string bytes(sample.Bytes.begin(), sample.Bytes.end());
      for (const char screen : {0, 1})
        ok &= Write(dir / "containers" / (std::to_string(int{screen}) + "-" + name),
                    std::string{static_cast<char>(container), screen} + bytes);
    }
    ++container;
  }

  std::set<std::string> names;
  for (const kadris::Sample& sample : kadris::AllSamples()) names.insert(sample.FileName);
  for (const std::string& name : names) {
    ok &= Write(dir / "dispatch" / name, name.substr(name.rfind('.')));
    ok &= Write(dir / "image_file_mask" / name, name);
  }
  ok &= WriteDictionary(dir / "dispatch.dict", extensions);
  ok &= WriteDictionary(dir / "image_file_mask.dict", extensions);

  // ini_profile and cp1251: the written file, a copy with LF ends and foreign lines, and
  // its UTF-8 text; the dictionary holds every key and the section's header.
  const std::string written = WrittenConfiguration(dir);
  std::string foreign = "; kept by hand\n[other]\nkey=value\n\n";
  for (const char c : written)
    if (c != '\r') foreign += c;
  ok &= Write(dir / "ini_profile" / "written", written);
  ok &= Write(dir / "ini_profile" / "foreign", foreign);
  ok &= Write(dir / "cp1251" / "written", written);
  ok &= Write(dir / "cp1251" / "utf8", kadris::Cp1251ToUtf8(written).value_or(""));
  std::set<std::string> words = {"[", "]", "=", "\r\n", "\n", " ", "\t"};
  for (std::size_t start = 0; start < written.size();) {
    std::size_t end = written.find('\n', start);
    if (end == std::string::npos) end = written.size();
    const std::string line = written.substr(start, end - start);
    const std::size_t equals = line.find('=');
    words.insert(equals == std::string::npos ? line : line.substr(0, equals + 1));
    start = end + 1;
  }
  ok &= WriteDictionary(dir / "ini_profile.dict", words);
  return ok ? 0 : 1;
}
