#include "convert.h"

#include <filesystem>
#include <map>
#include <optional>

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

// native() is the name's own bytes on this system: no conversion can merge two names.
std::string PngNameFor(const std::string& fileName) {
  return std::filesystem::path(fileName).filename().native() + ".png";
}

Status WritePng(const OutputFolder& folder, const std::string& name, const PictureRows& rows,
                std::optional<FileIdentity> input) {
  std::string png;
  if (Status encoded = EncodePalettePng(rows, png); !encoded.Ok()) return encoded;
  return folder.WriteWhole(name, png, {}, input);
}

// "FILE: mode M, border R,G,B, WxH".
std::string InfoLine(const std::string& fileName, const Screen& screen) {
  const IndexedBitmap& bitmap = ShownBitmap(screen);
  return fileName + ": mode " + std::to_string(screen.DisplayMode) + ", border " +
         std::to_string(screen.Border.Red) + "," + std::to_string(screen.Border.Green) + "," +
         std::to_string(screen.Border.Blue) + ", " + std::to_string(bitmap.Width()) + "x" +
         std::to_string(bitmap.Height());
}

// The PNG a file is written to: DIR/NAME.png, NAME the file's last path component byte
// for byte, whatever its encoding.
std::string PngPathFor(const std::string& outputDirectory, const std::string& fileName) {
  std::string path = outputDirectory;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + PngNameFor(fileName);
}

}  // namespace

int RunConvert(const ConvertRequest& request, std::FILE* output, std::FILE* errors) {
  // Opened once: every PNG of the run lands in this folder, even if it is moved meanwhile.
  std::optional<OutputFolder> folder;
  if (!request.InfoOnly) {
    Status made = CreateFolders(request.OutputDirectory);
    if (made.Ok()) made = folder.emplace(request.OutputDirectory).Error();
    if (!made.Ok()) {
      Report(errors, request.OutputDirectory, made.Reason());
      return 1;
    }
  }
  Screen screen;
  int status = 0;
  std::map<std::string, std::string> written;  // PNG path -> the file it came from
  for (const std::string& fileName : request.Files) {
    Status step = DecodePicture(screen, fileName);
    if (step.Ok() && request.InfoOnly) {
      std::fprintf(output, "%s\n", OneLine(InfoLine(fileName, screen)).c_str());
    } else if (step.Ok()) {
      const std::string png = PngPathFor(request.OutputDirectory, fileName);
      if (const auto earlier = written.find(png); earlier != written.end()) {
        step = Status::Failed(png + " is already written from " + earlier->second);
      } else {
        step = WritePng(*folder, PngNameFor(fileName), ShownPictureRows(screen), IdentityOf(fileName));
        if (step.Ok())
          written.emplace(png, fileName);
        else
          step = Status::Failed(png + ": " + step.Reason());
      }
    }
    if (!step.Ok()) {
      Report(errors, fileName, step.Reason());
      status = 1;
    }
  }
  return status;
}

}  // namespace kadris
