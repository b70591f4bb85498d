// The one preview path of the thumbnailer and the KDE plugin: previews only of pictures,
// and the same preview of a file whether it is read from disk or handed over in memory.

#include "preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "container_builders.h"
#include "convert.h"
#include "open_image.h"
#include "picture_rows.h"
#include "sample.h"
#include "temp_dir.h"
#include "thumbnail.h"
#include "worked.h"

namespace kadris {
namespace {

// A file that starts like a Windows program, of `size` bytes.
std::vector<std::uint8_t> ProgramBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 0x38);
  const char start[] = {'M', 'Z'};
  std::copy(start, start + std::min<std::size_t>(size, 2), bytes.begin());
  return bytes;
}

// File managers ask for a preview of every file named .scr, Windows screensavers too: a
// .SCR file gets one only at one of its layouts' own sizes.
TEST(Preview, AScrFileGetsOneOnlyAtALayoutsOwnSize) {
  testing::TempDir dir;
  struct Case {
    std::size_t size;
    bool preview;
  };
  for (const Case c : {Case{6144, true}, Case{6912, true}, Case{6976, true}, Case{12288, true},
                       Case{12289, true}, Case{40960, false}, Case{6145, false}, Case{6913, false},
                       Case{12290, false}, Case{6143, false}, Case{1, false}, Case{0, false}}) {
    SCOPED_TRACE(c.size);
    const std::vector<std::uint8_t> bytes = ProgramBytes(c.size);
    const std::string file = dir.Write("picture.scr", bytes);
    RgbImage fromFile, fromBytes;
    const Status onDisk = MakePreview(file, 128, fromFile);
    const Status inMemory = MakePreviewOfBytes(bytes, ".scr", 128, fromBytes);
    EXPECT_EQ(onDisk.Ok(), c.preview) << onDisk.Reason();
    EXPECT_EQ(onDisk.Ok(), inMemory.Ok());
    EXPECT_EQ(onDisk.Reason(), inMemory.Reason());
    if (!c.preview) {
      EXPECT_EQ(onDisk.Reason(), "no picture: no .SCR layout is " + std::to_string(c.size) + " bytes long");
    }
    EXPECT_EQ(fromFile.Width, c.preview ? 128 : 0);
  }
}

// The viewer and the converter keep the layout rule: the screensaver's size picks a layout.
TEST(Preview, TheConverterStillTakesWhatTheLayoutRuleTakes) {
  testing::TempDir dir;
  ConvertRequest request;
  request.OutputDirectory = dir.Path().string();
  request.Files = {dir.Write("screensaver.scr", ProgramBytes(40960))};
  EXPECT_EQ(RunConvert(request, stdout, stderr), 0);
}

// A tape, snapshot or disk image's preview is its first screen; one without a screen gets
// none, and the preview is left as it was.
TEST(Preview, AContainerShowsItsFirstScreenOrNone) {
  testing::TempDir dir;
  for (const Sample& sample : ContainerSamples()) {
    SCOPED_TRACE(sample.FileName);
    const std::string file = dir.Write(sample.FileName, sample.Bytes);
    RgbImage preview;
    ASSERT_TRUE(Worked(MakePreview(file, 256, preview)));
    Screen screen;
    ASSERT_TRUE(OpenImageFile(screen, file, 0).Failure.Ok());
    EXPECT_TRUE(preview.Bytes == ScaleToThumbnail(ShownPictureRows(screen), 256).Bytes);
  }
  const std::vector<std::uint8_t> noScreen = build::TapFile({build::RomBlock(0xFF, build::Bytes(6913, 0))});
  RgbImage untouched;
  untouched.Width = 7;
  const Status failed = MakePreview(dir.Write("program.tap", noScreen), 256, untouched);
  EXPECT_EQ(failed.Reason(), "holds no screen");
  EXPECT_EQ(untouched.Width, 7);
}

// Read from disk or handed over in memory, every sample gives the same preview.
TEST(Preview, AFileAndItsBytesGiveTheSamePreview) {
  testing::TempDir dir;
  for (const Sample& sample : AllSamples()) {
    SCOPED_TRACE(sample.FileName);
    RgbImage fromFile, fromBytes;
    ASSERT_TRUE(Worked(MakePreview(dir.Write(sample.FileName, sample.Bytes), 200, fromFile)));
    const std::string name = sample.FileName;
    ASSERT_TRUE(Worked(MakePreviewOfBytes(sample.Bytes, name.substr(name.rfind('.')), 200, fromBytes)));
    EXPECT_EQ(fromFile.Width, 200);
    EXPECT_EQ(fromFile.Height, 150);
    EXPECT_TRUE(fromFile.Bytes == fromBytes.Bytes);
  }
}

}  // namespace
}  // namespace kadris
