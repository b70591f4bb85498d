#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QString>

#include <cstdio>

#include "convert.h"
#include "open_image.h"
#include "sample.h"
#include "temp_dir.h"

namespace kadris {
namespace {

// Everything a FILE* received, for checking what the converter printed.
class Capture {
 public:
  Capture() : file_(std::tmpfile()) {}
  ~Capture() { std::fclose(file_); }
  std::FILE* File() { return file_; }
  std::string Text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
  }

 private:
  std::FILE* file_;
};

TEST(Samples, EverySampleReachesADecoderAndReadsWell) {
  testing::TempDir dir;
  Screen screen;
  for (const Sample& sample : AllSamples()) {
    const OpenOutcome outcome = OpenImageFile(screen, dir.Write(sample.FileName, sample.Bytes));
    EXPECT_NE(outcome.Decoder, DecoderId::Nothing) << sample.FileName;
    EXPECT_FALSE(outcome.Failure) << sample.FileName;
  }
}

TEST(Convert, WritesThePngOfTheShownBitmapWithPaletteColours) {
  testing::TempDir dir;
  std::vector<std::uint8_t> bytes(12289, 0);
  bytes[0] = 0x80;
  bytes[12288] = 1 << 3;  // bright blue on bright yellow
  const std::string file = dir.Write("wide.scr", bytes);
  ConvertRequest request;
  request.OutputDirectory = dir.Path().string();
  request.Files = {file};
  Capture out, errors;
  EXPECT_EQ(RunConvert(request, out.File(), errors.File()), 0);
  EXPECT_EQ(errors.Text(), "");
  const QImage png(QString::fromStdString(dir / "wide.scr.png"));
  ASSERT_EQ(png.size(), QSize(512, 192));
  EXPECT_EQ(png.pixel(0, 0), qRgb(0, 0, 254));
  EXPECT_EQ(png.pixel(1, 0), qRgb(254, 254, 0));
}

TEST(Convert, InfoLineGivesModeBorderAndSize) {
  testing::TempDir dir;
  ConvertRequest request;
  request.InfoOnly = true;
  request.Files = {dir.Write("a.scr", std::vector<std::uint8_t>(6976, 0)),
                   dir.Write("b.scr", std::vector<std::uint8_t>(6912, 0))};
  Capture out, errors;
  EXPECT_EQ(RunConvert(request, out.File(), errors.File()), 0);
  EXPECT_EQ(out.Text(), request.Files[0] + ": mode 3, border 0,0,0, 256x192\n" + request.Files[1] +
                            ": mode 0, border 0,0,0, 256x192\n");
}

TEST(Convert, ReportsEachBadFileAndConvertsTheRest) {
  testing::TempDir dir;
  const std::string fifo = dir / "pipe.scr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir / "folder.scr";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string good = dir.Write("good.scr", std::vector<std::uint8_t>(6912, 0));
  ConvertRequest request;
  request.OutputDirectory = dir.Path().string();
  request.Files = {fifo, folder, dir / "missing.scr", dir.Write("notes.txt", {1}), good};
  Capture out, errors;
  EXPECT_EQ(RunConvert(request, out.File(), errors.File()), 1);
  const std::string report = errors.Text();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 4) << report;
  for (const std::string& name : {fifo, folder, dir / "missing.scr", dir / "notes.txt"})
    EXPECT_NE(report.find("kadris-convert: " + name + ": "), std::string::npos) << report;
  EXPECT_TRUE(QImage(QString::fromStdString(dir / "good.scr.png")).size() == QSize(256, 192));
}

TEST(Convert, ReportsAPngThatCannotBeWritten) {
  testing::TempDir dir;
  ConvertRequest request;
  request.OutputDirectory = dir / "no-such-directory";
  request.Files = {dir.Write("good.scr", std::vector<std::uint8_t>(6912, 0))};
  Capture out, errors;
  EXPECT_EQ(RunConvert(request, out.File(), errors.File()), 1);
  EXPECT_NE(errors.Text().find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace kadris
