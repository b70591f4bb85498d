#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "container_builders.h"
#include "convert.h"
#include "file_system.h"
#include "formats.h"
#include "open_image.h"
#include "png_reader.h"
#include "sample.h"
#include "temp_dir.h"

namespace kadris {
namespace {

namespace fs = std::filesystem;
using testing::ModeOf;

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

struct ConvertRun {
  int Status;
  std::string Errors;
};

ConvertRun Convert(const std::string& outputDirectory, std::vector<std::string> files) {
  ConvertRequest request;
  request.OutputDirectory = outputDirectory;
  request.Files = std::move(files);
  Capture out, errors;
  const int status = RunConvert(request, out.File(), errors.File());
  return {status, errors.Text()};
}

ConvertRun Convert(const ConvertRequest& request, std::FILE* output = nullptr) {
  Capture errors;
  const int status = RunConvert(request, output ? output : errors.File(), errors.File());
  return {status, errors.Text()};
}

// The PNG at `png` is an 8-bit palette PNG of the bitmap the viewer shows of screen `index`
// of `file`, every pixel the colour the viewer shows there.
void ExpectPngShows(const std::string& png, const std::string& file, int index = 0) {
  SCOPED_TRACE(png);
  Screen screen;
  const OpenOutcome outcome = OpenImageFile(screen, file, index);
  ASSERT_TRUE(outcome.Failure.Ok()) << outcome.Failure.Reason();
  const IndexedBitmap& shown = ShownBitmap(screen);
  const testing::PngContent content = testing::ReadPng(png);
  ASSERT_TRUE(content.Read);
  EXPECT_EQ(content.BitDepth, 8);
  EXPECT_EQ(content.ColorType, 3);
  ASSERT_EQ(content.Width, shown.Width());
  ASSERT_EQ(content.Height, shown.Height());
  for (int y = 0; y < content.Height; ++y)
    for (int x = 0; x < content.Width; ++x) ASSERT_EQ(content.At(x, y), shown.ColorAt(x, y)) << x << "," << y;
}

// Every format's sample, through the whole converter: the first screen of a tape, snapshot
// or disk image.
TEST(Convert, EverySampleBecomesAPalettePngOfTheShownPixels) {
  testing::TempDir dir;
  for (const Sample& sample : AllSamples()) {
    const std::string file = dir.Write(sample.FileName, sample.Bytes);
    ASSERT_EQ(Convert(dir / "png", {file}).Status, 0) << sample.FileName;
    ExpectPngShows(dir / ("png/" + sample.FileName + ".png"), file);
  }
}

const Sample& SampleNamed(const std::vector<Sample>& samples, const std::string& name) {
  return *std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return s.FileName == name; });
}

// What each choice of screens writes of a container and of a picture file, each PNG the
// screen of its number; a screen a file lacks is an error naming its count, and the file
// after it is still converted.
TEST(Convert, ScreensAreWrittenToTheNamesTheChoiceGives) {
  std::vector<Sample> samples = AllSamples();
  samples.push_back({"three.tap", build::TapFile({build::RomBlock(0xFF, build::ExampleScreen(2)),
                                                  build::RomBlock(0xFF, build::ExampleScreen(3)),
                                                  build::RomBlock(0xFF, build::ExampleScreen(4))})});
  struct Written {
    std::string png, file;
    int index;  // 0-based
  };
  struct Case {
    ScreenChoice choice;
    int screen;
    std::vector<std::string> files;
    std::vector<Written> written;
    std::string error;  // FILE as its name alone; empty: none
  };
  using C = ScreenChoice;
  const std::vector<Case> cases = {
      {C::First, 1, {"game.tap"}, {{"game.tap.png", "game.tap", 0}}, ""},
      {C::All, 1, {"game.tap"}, {{"game.tap.1.png", "game.tap", 0}, {"game.tap.2.png", "game.tap", 1}}, ""},
      {C::All, 1, {"disk.trd"}, {{"disk.trd.1.png", "disk.trd", 0}, {"disk.trd.2.png", "disk.trd", 1}}, ""},
      {C::All,
       1,
       {"game.sna", "bars.scr"},
       {{"game.sna.1.png", "game.sna", 0}, {"bars.scr.png", "bars.scr", 0}},
       ""},
      {C::One, 2, {"game.tzx"}, {{"game.tzx.2.png", "game.tzx", 1}}, ""},
      {C::One,
       1,
       {"game.pzx", "bars.scr"},
       {{"game.pzx.1.png", "game.pzx", 0}, {"bars.scr.png", "bars.scr", 0}},
       ""},
      {C::One,
       3,
       {"game.tap", "three.tap"},
       {{"three.tap.3.png", "three.tap", 2}},
       "game.tap: holds no screen 3, only 2"},
      {C::One,
       2,
       {"game.z80", "three.tap"},
       {{"three.tap.2.png", "three.tap", 1}},
       "game.z80: holds no screen 2, only 1"},
      {C::One,
       2,
       {"bars.scr", "three.tap"},
       {{"three.tap.2.png", "three.tap", 1}},
       "bars.scr: holds no screen 2, only 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files[0] + " screen " + std::to_string(c.screen));
    testing::TempDir dir;
    ConvertRequest request;
    request.Screens = c.choice;
    request.Screen = c.screen;
    request.OutputDirectory = dir / "out";
    for (const std::string& name : c.files)
      request.Files.push_back(dir.Write(name, SampleNamed(samples, name).Bytes));
    const ConvertRun run = Convert(request);
    EXPECT_EQ(run.Status, c.error.empty() ? 0 : 1);
    EXPECT_EQ(run.Errors, c.error.empty() ? "" : "kadris-convert: " + dir / c.error + "\n");
    std::vector<std::string> names;
    for (const Written& w : c.written) {
      names.push_back(w.png);
      ExpectPngShows(dir / ("out/" + w.png), dir / w.file, w.index);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(testing::NamesIn(dir / "out"), names);
  }
}

// A screen's PNG that cannot be written is refused as any other (a link at its name is
// never followed), and the file's other screens are still written.
TEST(Convert, AScreenThatCannotBeWrittenLeavesTheOthers) {
  testing::TempDir dir;
  const std::vector<Sample> samples = AllSamples();
  const std::string file = dir.Write("game.tap", SampleNamed(samples, "game.tap").Bytes);
  fs::create_directory(dir / "out");
  dir.WriteText("target.png", "mine");
  fs::create_symlink(dir / "target.png", dir / "out/game.tap.1.png");
  ConvertRequest request;
  request.Screens = ScreenChoice::All;
  request.OutputDirectory = dir / "out";
  request.Files = {file};
  const ConvertRun run = Convert(request);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Errors,
            "kadris-convert: " + file + ": " + dir / "out/game.tap.1.png" + ": is a symbolic link\n");
  EXPECT_EQ(testing::ReadText(dir / "target.png"), "mine");
  ExpectPngShows(dir / "out/game.tap.2.png", file, 1);
}

// The samples are the demo pictures and the fixtures: every extension the folder lists has one.
TEST(Convert, SamplesCoverEveryListedExtension) {
  const std::vector<Sample> samples = AllSamples();
  for (const ImageFormat& format : ImageFormats) {
    if (format.ListPattern.empty()) continue;
    const bool covered = std::any_of(samples.begin(), samples.end(), [&](const Sample& sample) {
      std::string extension = fs::path(sample.FileName).extension().string();
      std::transform(extension.begin(), extension.end(), extension.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      return extension == format.Extension;
    });
    EXPECT_TRUE(covered) << format.Extension;
  }
}

TEST(Convert, WritesTheColorsOfAWidePicture) {
  testing::TempDir dir;
  std::vector<std::uint8_t> bytes(12289, 0);
  bytes[0] = 0x80;
  bytes[12288] = 1 << 3;  // bright blue on bright yellow
  ASSERT_EQ(Convert(dir.Path().string(), {dir.Write("wide.scr", bytes)}).Errors, "");
  const testing::PngContent png = testing::ReadPng(dir / "wide.scr.png");
  ASSERT_EQ(png.Width, 512);
  EXPECT_EQ(png.At(0, 0), (Rgb{0, 0, 254}));
  EXPECT_EQ(png.At(1, 0), (Rgb{254, 254, 0}));
  EXPECT_EQ(png.At(511, 191), (Rgb{254, 254, 0}));
}

// A picture file keeps its one line; a tape, snapshot or disk image has one for each
// screen, with the border its screen shows, or only screen N's.
TEST(Convert, InfoListsEachScreenOfAContainer) {
  const std::vector<Sample> samples = AllSamples();
  struct Case {
    ScreenChoice choice;
    int screen;
    std::vector<std::string> files;
    std::string lines;  // each FILE as its name alone
  };
  using C = ScreenChoice;
  const std::vector<Case> cases = {
      {C::First,
       1,
       {"game.tap", "game.z80", "bars.scr"},
       "game.tap: screen 1/2: mode 0, border 0,0,0, 256x192\n"
       "game.tap: screen 2/2: mode 0, border 0,0,0, 256x192\n"
       "game.z80: screen 1/1: mode 0, border 0,0,202, 256x192\n"
       "bars.scr: mode 0, border 0,0,0, 256x192\n"},
      {C::All,
       1,
       {"game.sna", "disk.scl"},
       "game.sna: screen 1/1: mode 0, border 202,0,202, 256x192\n"
       "disk.scl: screen 1/2: mode 0, border 0,0,0, 256x192\n"
       "disk.scl: screen 2/2: mode 0, border 0,0,0, 256x192\n"},
      {C::One, 2, {"game.pzx", "game.szx"}, "game.pzx: screen 2/2: mode 0, border 0,0,0, 256x192\n"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    ConvertRequest request;
    request.InfoOnly = true;
    request.Screens = c.choice;
    request.Screen = c.screen;
    for (const std::string& name : c.files)
      request.Files.push_back(dir.Write(name, SampleNamed(samples, name).Bytes));
    Capture out;
    const ConvertRun run = Convert(request, out.File());
    std::string lines = out.Text();
    for (std::size_t at; (at = lines.find(dir.Path().string() + "/")) != std::string::npos;)
      lines.erase(at, dir.Path().string().size() + 1);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(run.Status, c.choice == C::One ? 1 : 0) << run.Errors;
  }
}

TEST(Convert, InfoLineGivesModeBorderAndSize) {
  testing::TempDir dir;
  ConvertRequest request;
  request.InfoOnly = true;
  request.OutputDirectory = dir / "never-made";
  request.Files = {dir.Write("a.scr", std::vector<std::uint8_t>(6976, 0)),
                   dir.Write("b.scr", std::vector<std::uint8_t>(6912, 0))};
  Capture out, errors;
  EXPECT_EQ(RunConvert(request, out.File(), errors.File()), 0);
  EXPECT_EQ(out.Text(), request.Files[0] + ": mode 3, border 0,0,0, 256x192\n" + request.Files[1] +
                            ": mode 0, border 0,0,0, 256x192\n");
  EXPECT_FALSE(fs::exists(request.OutputDirectory));
}

// Each file that gives no picture fails with its own reason, writes nothing, and the good
// file after them is still converted.
TEST(Convert, EveryFileWithoutAPictureFailsWithItsReason) {
  testing::TempDir dir;
  const std::string fifo = dir / "pipe.scr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir((dir / "folder.scr").c_str(), 0700), 0);
  struct Case {
    std::string File;
    std::string Reason;
  };
  const std::vector<Case> cases = {
      {fifo, "not a regular file"},
      {dir / "folder.scr", "is a directory"},
      {dir / "missing.scr", "No such file or directory"},
      {dir.Write("notes.txt", {1}), "no picture format has this extension"},
      {dir.Write("big.scr", std::vector<std::uint8_t>(65536, 0)), "no .SCR layout is 65536 bytes long"},
      {dir.Write("odd.scr", std::vector<std::uint8_t>(6915, 0)), "no .SCR layout is 6915 bytes long"},
      {dir.Write("wide.hgr", std::vector<std::uint8_t>(12289, 0)), "a .HGR file holds no picture"},
      // A tape whose one block is a byte longer than a screen.
      {dir.Write("program.tap", build::TapFile({build::RomBlock(0xFF, build::Bytes(6913, 0x38))})),
       "holds no screen"},
  };
  std::vector<std::string> files;
  for (const Case& c : cases) files.push_back(c.File);
  files.push_back(dir.Write("good.scr", std::vector<std::uint8_t>(6912, 0)));
  const ConvertRun run = Convert(dir / "out", files);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), static_cast<long>(cases.size()))
      << run.Errors;
  for (const Case& c : cases) {
    EXPECT_NE(run.Errors.find("kadris-convert: " + c.File + ": "), std::string::npos) << run.Errors;
    EXPECT_NE(run.Errors.find(c.Reason), std::string::npos) << c.Reason << "\n" << run.Errors;
  }
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(dir / "out")) written.push_back(entry.path().filename());
  EXPECT_EQ(written, std::vector<std::string>{"good.scr.png"});
}

// Names are bytes: two names that differ only in bytes that are not UTF-8 stay two PNGs.
TEST(Convert, NamesThatAreNotUtf8KeepTheirOwnBytes) {
  testing::TempDir dir;
  std::vector<std::uint8_t> white(6912, 0);
  std::fill(white.begin() + 6144, white.end(), 0x38);  // white paper: a picture unlike the other
  const ConvertRun run = Convert(dir / "out", {dir.Write("a\xff.scr", std::vector<std::uint8_t>(6912, 0)),
                                               dir.Write("a\xfe.scr", white)});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_EQ(testing::ReadPng(dir / "out/a\xff.scr.png").At(0, 0), Black);
  EXPECT_EQ(testing::ReadPng(dir / "out/a\xfe.scr.png").At(0, 0), (Rgb{202, 202, 202}));
}

// Two inputs of one name from two folders: the first PNG stays, the second is an error.
TEST(Convert, ASecondFileForTheSamePngFailsAndOverwritesNothing) {
  testing::TempDir dir;
  ASSERT_TRUE(fs::create_directories(dir / "one") && fs::create_directories(dir / "two"));
  std::vector<std::uint8_t> white(6912, 0);
  std::fill(white.begin() + 6144, white.end(), 0x38);
  const std::string first = dir.Write("one/pic.scr", std::vector<std::uint8_t>(6912, 0));
  const std::string second = dir.Write("two/pic.scr", white);
  const ConvertRun run = Convert(dir / "out", {first, second});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Errors.find("kadris-convert: " + second + ": "), std::string::npos) << run.Errors;
  EXPECT_NE(run.Errors.find(first), std::string::npos) << run.Errors;
  EXPECT_EQ(testing::ReadPng(dir / "out/pic.scr.png").At(0, 0), Black);
}

TEST(Convert, OutputFolderIsCreatedWhenMissing) {
  testing::TempDir dir;
  const ConvertRun run = Convert(dir / "a/b/c", {dir.Write("good.scr", std::vector<std::uint8_t>(6912, 0))});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_TRUE(testing::ReadPng(dir / "a/b/c/good.scr.png").Read);
}

// A failed write names its cause and leaves no temporary file behind.
TEST(Convert, AFailedWriteNamesItsCause) {
  testing::TempDir dir;
  const std::string longName = std::string(251, 'n') + ".scr";  // 255 bytes; its PNG name is 259
  const ConvertRun tooLong = Convert(dir / "out", {dir.Write(longName, std::vector<std::uint8_t>(6912, 0))});
  EXPECT_EQ(tooLong.Status, 1);
  EXPECT_NE(tooLong.Errors.find("File name too long"), std::string::npos) << tooLong.Errors;
  EXPECT_TRUE(fs::is_empty(dir / "out"));

  dir.Write("file", {1});
  const ConvertRun notAFolder =
      Convert(dir / "file", {dir.Write("good.scr", std::vector<std::uint8_t>(6912, 0))});
  EXPECT_EQ(notAFolder.Status, 1);
  EXPECT_NE(notAFolder.Errors.find(dir / "file"), std::string::npos) << notAFolder.Errors;
}

// A converted PNG is created as any new file is: 0666 less the umask.
TEST(Convert, APngTakesItsModeFromTheUmask) {
  struct Case {
    mode_t mask, mode;
  };
  for (const Case c : {Case{022, 0644}, Case{077, 0600}}) {
    SCOPED_TRACE(c.mask);
    testing::TempDir dir;
    const testing::Umask mask(c.mask);
    ASSERT_EQ(
        Convert(dir.Path().string(), {dir.Write("good.scr", std::vector<std::uint8_t>(6912, 0))}).Status, 0);
    EXPECT_EQ(ModeOf(dir / "good.scr.png") & 07777, c.mode);
  }
}

// What lies under a PNG's name before the run. The converter replaces its own kind of
// output; anything else is refused with its reason and left as it is, while the other
// files are still converted. A link planted under the name (in a folder others may write
// into) leaves its target alone, and so does the input under a second name.
TEST(Convert, ReplacesOnlyAPngAndRefusesWhatIsNotOne) {
  testing::TempDir dir;
  const auto text = [](const std::string& bytes) {
    return [bytes](const fs::path& f) { std::ofstream(f, std::ios::binary) << bytes; };
  };
  struct Case {
    std::string name;  // the picture's; its PNG is NAME.png
    std::function<void(const fs::path& png)> make;
    std::string reason;  // empty: written
  };
  const std::vector<Case> cases = {
      {"old.scr", text("an old PNG"), ""},
      {"linked.scr",
       [&](const fs::path& png) {
         text("someone else's")(dir / "target");
         fs::create_symlink("target", png);
       },
       "is a symbolic link"},
      {"dangling.scr", [](const fs::path& png) { fs::create_symlink("made-by-the-link", png); },
       "is a dangling symbolic link"},
      {"itself.scr", [](const fs::path& png) { fs::create_symlink("itself.scr", png); },
       "is a symbolic link"},
      {"hard.scr", [&](const fs::path& png) { fs::create_hard_link(dir / "hard.scr", png); },
       "is the input file"},
      {"readonly.scr",
       [&](const fs::path& png) {
         text("mine")(png);
         fs::permissions(png, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "read-only"},
      {"folder.scr", [](const fs::path& png) { fs::create_directory(png); }, "is a directory"},
      {"pipe.scr", [](const fs::path& png) { ASSERT_EQ(::mkfifo(png.c_str(), 0644), 0); },
       "not a regular file"},
      {"device.scr", [](const fs::path& png) { ASSERT_TRUE(testing::MakeDevice(png)); },
       ::geteuid() == 0 ? "not a regular file" : "is a symbolic link"},  // a link to /dev/null otherwise
  };
  std::vector<std::string> files;
  for (const Case& c : cases) {
    files.push_back(dir.Write(c.name, std::vector<std::uint8_t>(6912, 0)));
    c.make(dir / (c.name + ".png"));
  }
  std::vector<mode_t> modes;
  for (const Case& c : cases) modes.push_back(ModeOf(dir / (c.name + ".png")));
  const ConvertRun run = Convert(dir.Path().string(), files);
  EXPECT_EQ(run.Status, 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string png = dir / (c.name + ".png");
    EXPECT_EQ(ModeOf(png), modes[i]) << "the same kind of file, with the same permissions";
    if (c.reason.empty()) {
      EXPECT_TRUE(testing::ReadPng(png).Read);
      EXPECT_EQ(run.Errors.find(c.name), std::string::npos) << run.Errors;
    } else {
      EXPECT_NE(run.Errors.find("kadris-convert: " + files[i] + ": " + png + ": " + c.reason),
                std::string::npos)
          << run.Errors;
    }
  }
  EXPECT_EQ(testing::ReadText(dir / "readonly.scr.png"), "mine");
  EXPECT_EQ(testing::ReadText(dir / "target"), "someone else's");
  EXPECT_FALSE(fs::exists(dir / "made-by-the-link"));
  for (const char* input : {"itself.scr", "hard.scr"}) EXPECT_EQ(fs::file_size(dir / input), 6912u);
  EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), static_cast<long>(cases.size()) - 1)
      << run.Errors;
}

}  // namespace
}  // namespace kadris
