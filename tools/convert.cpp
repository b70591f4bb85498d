#include "convert.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "decode_picture.h"
#include "file_writer.h"
#include "one_line.h"
#include "picture_rows.h"
#include "png_writer.h"

namespace kadris {
namespace {

void Report(std::FILE* errors, const std::string& name, const std::string& failure) {
  std::fprintf(errors, "kadris-convert: %s: %s\n", OneLine(name).c_str(), OneLine(failure).c_str());
}

// The PNG a screen is written to: NAME.png, NAME the file's last path component byte for
// byte (native() is the name's own bytes on this system: no conversion can merge two
// names); NAME.K.png for screen K of a tape, snapshot or disk image picked by number or
// written with all the others, so that NAME.png is always the first screen and no screen
// is ever written under two names.
std::string PngNameFor(const std::string& fileName, const ConvertRequest& request,
                       const ScreensOfFile& screens, int index) {
  std::string name = std::filesystem::path(fileName).filename().native();
  if (screens.Container && request.Screens != ScreenChoice::First)
    name.append(".").append(std::to_string(index + 1));
  return name.append(".png");
}

// The last screen (0-based) a request takes from a file, when it starts at `first`.
int LastScreen(const ConvertRequest& request, const ScreensOfFile& screens, int first) {
  const bool every =
      request.Screens == ScreenChoice::All || (request.InfoOnly && request.Screens == ScreenChoice::First);
  return screens.Container && every ? screens.Count - 1 : first;
}

Status WritePng(const OutputFolder& folder, const std::string& name, const PictureRows& rows,
                std::optional<FileIdentity> input) {
  std::string png;
  if (Status encoded = EncodePalettePng(rows, png); !encoded.Ok()) return encoded;
  return folder.WriteWhole(name, png, {}, input);
}

// "FILE: mode M, border R,G,B, WxH" for a picture file; "FILE: screen K/N: mode ..." for
// each screen of a tape, snapshot or disk image.
std::string InfoLine(const std::string& fileName, const ScreensOfFile& screens, int index,
                     const Screen& screen) {
  const IndexedBitmap& bitmap = ShownBitmap(screen);
  std::string line = fileName;
  if (screens.Container)
    line.append(": screen ")
        .append(std::to_string(index + 1))
        .append("/")
        .append(std::to_string(screens.Count));
  return line.append(": mode ")
      .append(std::to_string(screen.DisplayMode))
      .append(", border ")
      .append(std::to_string(screen.Border.Red) + "," + std::to_string(screen.Border.Green) + "," +
              std::to_string(screen.Border.Blue))
      .append(", ")
      .append(std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height()));
}

// Where the PNGs of a run go, and which file each was written from: a PNG another file of
// the run has written is not overwritten.
class PngOutput {
 public:
  PngOutput(const OutputFolder& folder, std::string directory)
      : folder_(folder), directory_(std::move(directory)) {
    if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
  }

  // Writes the screen shown, from `fileName`, to `name` in the folder.
  Status Write(const std::string& fileName, const std::string& name, const Screen& screen) {
    const std::string path = directory_ + name;
    if (const auto earlier = written_.find(path); earlier != written_.end())
      return Status::Failed(path + " is already written from " + earlier->second);
    if (const Status step = WritePng(folder_, name, ShownPictureRows(screen), IdentityOf(fileName));
        !step.Ok())
      return Status::Failed(path + ": " + step.Reason());
    written_.emplace(path, fileName);
    return Status::Success();
  }

 private:
  const OutputFolder& folder_;
  std::string directory_;
  std::map<std::string, std::string> written_;  // PNG path -> the file it came from
};

}  // namespace

int RunConvert(const ConvertRequest& request, std::FILE* output, std::FILE* errors) {
  // Opened once: every PNG of the run lands in this folder, even if it is moved meanwhile.
  std::optional<OutputFolder> folder;
  std::optional<PngOutput> pngs;
  if (!request.InfoOnly) {
    Status made = CreateFolders(request.OutputDirectory);
    if (made.Ok()) made = folder.emplace(request.OutputDirectory).Error();
    if (!made.Ok()) {
      Report(errors, request.OutputDirectory, made.Reason());
      return 1;
    }
    pngs.emplace(*folder, request.OutputDirectory);
  }
  Screen screen;
  int status = 0;
  const auto report = [&](const std::string& fileName, const Status& step) {
    if (step.Ok()) return;
    Report(errors, fileName, step.Reason());
    status = 1;
  };
  for (const std::string& fileName : request.Files) {
    const int first = request.Screens == ScreenChoice::One ? request.Screen - 1 : 0;
    ScreensOfFile screens;
    Status decoded = DecodeScreen(screen, fileName, first, screens);
    // A screen that cannot be written is reported and the next one still tried; one that
    // cannot be decoded (the file changed meanwhile) ends the file.
    for (int index = first; decoded.Ok();) {
      if (request.InfoOnly)
        std::fprintf(output, "%s\n", OneLine(InfoLine(fileName, screens, index, screen)).c_str());
      else
        report(fileName, pngs->Write(fileName, PngNameFor(fileName, request, screens, index), screen));
      if (++index > LastScreen(request, screens, first)) break;
      decoded = DecodeScreen(screen, fileName, index, screens);
    }
    report(fileName, decoded);
  }
  return status;
}

}  // namespace kadris
