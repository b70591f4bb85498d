#include "convert.h"

#include <QImage>
#include <QString>

#include <filesystem>

#include "open_image.h"

namespace kadris {

QImage ShownImage(const Screen& screen) {
  const IndexedBitmap& bitmap = ShownBitmap(screen);
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB888);
  for (int y = 0; y < bitmap.Height(); ++y) {
    uchar* row = image.scanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Rgb colour = bitmap.ColorAt(x, y);
      row[3 * x] = colour.Red;
      row[3 * x + 1] = colour.Green;
      row[3 * x + 2] = colour.Blue;
    }
  }
  return image;
}

std::string InfoLine(const std::string& fileName, const Screen& screen) {
  const IndexedBitmap& bitmap = ShownBitmap(screen);
  return fileName + ": mode " + std::to_string(screen.DisplayMode) + ", border " +
         std::to_string(screen.Border.Red) + "," + std::to_string(screen.Border.Green) + "," +
         std::to_string(screen.Border.Blue) + ", " + std::to_string(bitmap.Width()) + "x" +
         std::to_string(bitmap.Height());
}

int RunConvert(const ConvertRequest& request, std::FILE* output, std::FILE* errors) {
  Screen screen;
  int status = 0;
  for (const std::string& fileName : request.Files) {
    const OpenOutcome outcome = OpenImageFile(screen, fileName);
    std::string failure;
    if (outcome.Failure) {
      failure = *outcome.Failure;
    } else if (outcome.Decoder == DecoderId::Nothing) {
      failure = "no decoder for its extension";
    } else if (request.InfoOnly) {
      std::fprintf(output, "%s\n", InfoLine(fileName, screen).c_str());
    } else {
      const std::filesystem::path name = std::filesystem::path(fileName).filename();
      const std::filesystem::path png =
          std::filesystem::path(request.OutputDirectory) / (name.string() + ".png");
      if (!ShownImage(screen).save(QString::fromStdString(png.string()), "PNG"))
        failure = "cannot write " + png.string();
    }
    if (!failure.empty()) {
      std::fprintf(errors, "kadris-convert: %s: %s\n", fileName.c_str(), failure.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace kadris
