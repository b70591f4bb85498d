// kadris-thumbnailer: the file manager's preview of a picture file, as a PNG. It opens no
// display and writes nothing but OUTPUT, so it runs inside a desktop's thumbnail sandbox.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "file_size_signal.h"
#include "file_writer.h"
#include "one_line.h"
#include "png_writer.h"
#include "preview.h"
#include "thumbnail.h"

namespace {

constexpr kadris::ProgramText kProgram = {
    "kadris-thumbnailer",
    "usage: kadris-thumbnailer -s SIZE INPUT OUTPUT\n"
    "Writes OUTPUT, a PNG of the picture in INPUT in the 4:3 shape the viewer shows, SIZE\n"
    "pixels wide (1 to 4096), writing into OUTPUT in place. Exits 1, leaving OUTPUT as it\n"
    "was, when INPUT holds no picture or OUTPUT is INPUT itself or no regular file.\n"
    "  --help     show this text\n"
    "  --version  show the version\n"};

// A whole number of pixels within the limits, and nothing else.
int SizeOf(std::string_view text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int size = std::atoi(std::string(text).c_str());
  return size <= kadris::LargestThumbnailSide ? size : 0;
}

// Names the argument that is wrong and what it may be, before the usage.
void ReportSize(std::string_view text) {
  std::fprintf(stderr, "kadris-thumbnailer: -s %s: SIZE is a whole number of pixels from 1 to %d\n",
               kadris::OneLine(text).c_str(), kadris::LargestThumbnailSide);
}

}  // namespace

int main(int argc, char** argv) {
  kadris::LetWritesPastTheSizeLimitFail();
  int size = 0;
  std::string files[2];
  int fileCount = 0;
  const kadris::ArgumentReaders readers{[&](std::string_view option, const kadris::NextArgument& next) {
                                          if (option != "-s") return false;
                                          const std::optional<std::string_view> value = next();
                                          size = value ? SizeOf(*value) : 0;
                                          if (value && size == 0) ReportSize(*value);
                                          return size != 0;
                                        },
                                        [&](std::string_view operand) {
                                          if (fileCount == 2) return false;
                                          files[fileCount++] = operand;
                                          return true;
                                        }};
  if (const std::optional<int> status = kadris::ReadCommandLine(argc, argv, kProgram, readers))
    return *status;
  if (size == 0 || fileCount != 2) return kadris::Usage(kProgram, stderr, 2);

  const std::string& input = files[0];
  const std::string& output = files[1];
  kadris::RgbImage thumbnail;
  std::string png;
  kadris::Status made = kadris::MakePreview(input, size, thumbnail);
  if (made.Ok()) made = kadris::EncodeRgbPng(thumbnail, png);
  if (!made.Ok()) {
    std::fprintf(stderr, "kadris-thumbnailer: %s: %s\n", kadris::OneLine(input).c_str(),
                 kadris::OneLine(made.Reason()).c_str());
    return 1;
  }
  // In place, not renamed over: a caller that created OUTPUT and holds it open (Xfce's
  // tumbler) reads the picture back through its own descriptor.
  if (const kadris::Status written = kadris::WriteFileInPlace(output, png, kadris::IdentityOf(input));
      !written.Ok()) {
    std::fprintf(stderr, "kadris-thumbnailer: %s: %s\n", kadris::OneLine(output).c_str(),
                 kadris::OneLine(written.Reason()).c_str());
    return 1;
  }
  return 0;
}
