#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "extension_dispatch.h"
#include "formats.h"

namespace kadris {
namespace {

struct DispatchCase {
  const char* extension;  // as the file system spells it
  DecoderId decoder;
};

class ExtensionDispatchPaths : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ExtensionDispatchPaths, ReachTheirDecoder) {
  EXPECT_EQ(DecoderForExtension(GetParam().extension), GetParam().decoder) << GetParam().extension;
}

using D = DecoderId;

INSTANTIATE_TEST_SUITE_P(
    SupportedExtensions, ExtensionDispatchPaths,
    ::testing::Values(DispatchCase{".SCR", D::Scr}, DispatchCase{".ATR", D::Attribute},
                      DispatchCase{".MLT", D::MulticolorMlt}, DispatchCase{".IFL", D::MulticolorIfl},
                      DispatchCase{".MC", D::MulticolorMc}, DispatchCase{".MCX", D::MulticolorPair},
                      DispatchCase{".IMG", D::Gigascreen}, DispatchCase{".GSC", D::Gigascreen},
                      DispatchCase{".MG1", D::Multiblock}, DispatchCase{".MG2", D::Multiblock},
                      DispatchCase{".MG4", D::Multiblock}, DispatchCase{".MG8", D::Multiblock},
                      DispatchCase{".MGS", D::Mgs}, DispatchCase{".3", D::Tricolor},
                      DispatchCase{".RGB", D::Tricolor}, DispatchCase{".SS4", D::SixteenColor},
                      DispatchCase{".SCS4", D::SixteenColor}, DispatchCase{".HRG", D::HiResGigascreen}));

// Extensions that share the tested characters of a supported one, or fall out of a node.
INSTANTIATE_TEST_SUITE_P(
    EdgeExtensions, ExtensionDispatchPaths,
    ::testing::Values(
        DispatchCase{".scr", D::Scr}, DispatchCase{".Scr", D::Scr}, DispatchCase{".MG3", D::Mgs},
        DispatchCase{".MG5", D::Nothing}, DispatchCase{".MG6", D::Nothing}, DispatchCase{".MG7", D::Nothing},
        DispatchCase{".MG0", D::Nothing}, DispatchCase{".MG9", D::Nothing}, DispatchCase{".HGR", D::OtherHr},
        DispatchCase{".MCA", D::MulticolorPair}, DispatchCase{".MA", D::MulticolorMc},
        DispatchCase{".MB", D::MulticolorMc}, DispatchCase{".1", D::Tricolor},
        DispatchCase{".7", D::Tricolor}, DispatchCase{".9", D::Tricolor}, DispatchCase{".?", D::Tricolor},
        DispatchCase{".R", D::Tricolor}, DispatchCase{".A", D::Attribute}, DispatchCase{".ABC", D::Attribute},
        DispatchCase{".G", D::Gigascreen}, DispatchCase{".SCZ", D::Scr},
        DispatchCase{".SCT", D::SixteenColor}, DispatchCase{".SCA", D::Nothing},
        DispatchCase{".SCE", D::Nothing}, DispatchCase{".BMP", D::Nothing}, DispatchCase{".TXT", D::Nothing},
        DispatchCase{".JPG", D::Nothing}, DispatchCase{".O", D::Nothing}, DispatchCase{"", D::Nothing},
        DispatchCase{".", D::Nothing}, DispatchCase{".S", D::Nothing}, DispatchCase{".M", D::Nothing},
        DispatchCase{".I", D::Nothing}, DispatchCase{".B", D::Nothing}, DispatchCase{".HR", D::Nothing},
        DispatchCase{".BPP", D::Nothing},
        // Cyrillic letters: Windows-1251 bytes from 0xC0 give no slot.
        DispatchCase{".СКР", D::Nothing}, DispatchCase{".скр", D::Nothing},
        // No Windows-1251 form at all.
        DispatchCase{".画", D::Nothing},
        // Not valid UTF-8.
        DispatchCase{".S\xff", D::Nothing}));

// The table of formats and the dispatch agree: every row's extension, in either case,
// reaches the row's decoder (a picture's through the tree itself), and the decoder looked
// up by id is the row's.
TEST(ImageFormats, EveryRowReachesItsDecoderThroughTheDispatch) {
  for (const ImageFormat& format : ImageFormats) {
    if (!format.IsContainer()) {
      EXPECT_EQ(ExtensionDispatch(format.Extension), format.Decoder) << format.Extension;
    }
    std::string lower(format.Extension);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(DecoderForExtension(lower), format.Decoder) << lower;
    const ImageFormat* first = FormatOfDecoder(format.Decoder);
    ASSERT_NE(first, nullptr) << format.Extension;
    EXPECT_EQ(first->Decode, format.Decode) << format.Extension;
    EXPECT_EQ(first->FindScreens, format.FindScreens) << format.Extension;
    EXPECT_EQ(first->Capacity, format.Capacity) << format.Extension;
  }
  EXPECT_EQ(FormatOfDecoder(DecoderId::Nothing), nullptr);
}

// The README's tables of what the viewer shows name exactly the extensions the folder list
// shows, pictures and containers: their rows start with "| ." and list them comma separated
// in the first column, a kind in parentheses after some ("| .TRD, .SCL (TR-DOS disk
// images)").
TEST(ImageFormats, TheReadmeNamesExactlyTheListedExtensions) {
  std::ifstream readme(KADRIS_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme) << "README.md not found";
  std::multiset<std::string> named;
  for (std::string line; std::getline(readme, line);) {
    if (!line.starts_with("| .")) continue;
    const std::string column = line.substr(2, line.find('|', 2) - 2);
    std::size_t at = 0;
    while (at < column.size()) {
      const std::size_t comma = std::min(column.find(',', at), column.size());
      std::string extension = column.substr(at, comma - at);
      extension.erase(0, extension.find_first_not_of(' '));
      extension.erase(std::min(extension.find(" ("), extension.size()));
      extension.erase(extension.find_last_not_of(' ') + 1);
      named.insert(extension);
      at = comma + 1;
    }
  }
  std::multiset<std::string> listed;
  for (const ImageFormat& format : ImageFormats)
    if (!format.ListPattern.empty()) listed.insert(std::string(format.Extension));
  EXPECT_EQ(named, listed);
}

TEST(ExtensionOf, TakesTheLastDotOfTheWholeName) {
  EXPECT_EQ(ExtensionOf("/pics/a.b/PIC.SCR"), ".SCR");
  EXPECT_EQ(ExtensionOf("/pics/a.b/PIC"), ".b/PIC");  // the directory's dot counts
  EXPECT_EQ(ExtensionOf("/pics/PIC"), "");
  EXPECT_EQ(ExtensionOf("/pics/PIC."), ".");
}

TEST(UpperCaseAscii, TouchesOnlyAsciiLetters) {
  EXPECT_EQ(UpperCaseAscii(".scr"), ".SCR");
  EXPECT_EQ(UpperCaseAscii("\xe0\xff.mg1"), "\xe0\xff.MG1");
}

}  // namespace
}  // namespace kadris
