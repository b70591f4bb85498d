/*
 * These tests check that IniProfile finds values by section and key, and sets one key while giving
 * back every other byte of the text unchanged. Lookup and Set cases run as parameterized suites
 * named by each case's name field, and each Set case compares the whole resulting text. The
 * default reading is checked with Windows-1251 texts made with Cp, the UTF-8 reading with raw
 * UTF-8 texts. Case matching covers ASCII and Cyrillic letters, including letters outside the main
 * alphabet.
 */
#include "ini_profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "configuration_text.h"
#include "cp1251.h"

namespace kadris {
namespace {

using testing::Cp;

struct LookupCase {
  const char* name;
  std::string text;
  std::string section, key;
  std::optional<std::string> value;
};

// This makes gtest print a parameter as its case name rather than as a dump of the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class IniLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookupTest, FindsTheValueAsTheProfileFunctionsWould) {
  const LookupCase& c = GetParam();
  // An empty optional means the key was not found in that section.
  const auto value = IniProfile(c.text).Value(c.section, c.key);
  ASSERT_EQ(value.has_value(), c.value.has_value());
  if (value) {
    EXPECT_EQ(*value, *c.value);
  }
}

// The last argument names each test after its case, so case names must be unique and usable as
// identifiers. Among the cases, blanks around a key and before a value are trimmed while trailing
// blanks are kept. A line without "=" is no key, and the first matching section and key win.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookupTest,
    ::testing::Values(
        LookupCase{"Plain", "[S]\nk=v\n", "S", "k", "v"},
        LookupCase{"AsciiCaseBlanksAndCrlf", "[s]\r\n  K = v w \r\n", "S", "k", "v w "},
        LookupCase{"CyrillicCase", Cp("[настройки]\nВЫСОТА=5\n"), Cp("Настройки"), Cp("Высота"), "5"},
        LookupCase{"LettersOutsideTheMainRun", Cp("[Ёж]\nЇї=1\n"), Cp("ёЖ"), Cp("їЇ"), "1"},
        LookupCase{"BeforeAnySection", "k=v\n[S]\n", "S", "k", std::nullopt},
        LookupCase{"InAnotherSection", "[T]\nk=v\n[S]\nj=1\n", "S", "k", std::nullopt},
        LookupCase{"FirstSectionAndKeyWin", "[S]\nk=1\nk=2\n[S]\nk=3\n", "S", "k", "1"},
        LookupCase{"CommentIsNoKey", "[S]\n;k=1\nk\n", "S", "k", std::nullopt},
        LookupCase{"EqualsInValue", "[S]\nk=a=b", "S", "k", "a=b"},
        LookupCase{"TextAfterHeader", "[ S ] note\nk=v", "S", "k", "v"},
        LookupCase{"UnclosedHeader", "[S\nk=v", "S", "k", std::nullopt},
        LookupCase{"BracketInAValueIsNoHeader", "[T]\nk=[S]\nj=[S]=1\n[S]\nk=v\n", "S", "k", "v"},
        LookupCase{"IndentedHeaderAndKey", "x=1\n \t[S]\n\n\n  k=v", "S", "k", "v"},
        LookupCase{"KeyOfTheNextSectionIsNotOurs", "[S]\n\n[T]\nk=v\n", "S", "k", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniProfileTest, Utf8NamesMatchAsTheirWindows1251FormsWould) {
  struct Case {
    std::string text, section, key;
    std::optional<std::string> value;
  };
  // A byte order mark is skipped before the first header. A Latin "a" inside a Cyrillic name stops
  // the match, and "я" matches "Я" but not "ъ".
  for (const Case& c :
       {Case{"[настройки]\nВЫСОТА=5\n", "Настройки", "Высота", "5"}, Case{"[Ёж]\nЇї=1\n", "ёЖ", "їЇ", "1"},
        Case{"[Ґ]\nK=2\n", "ґ", "k", "2"}, Case{"\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        Case{"[Нaстройки]\nk=1\n", "Настройки", "k", std::nullopt},  // a Latin "a"
        Case{"[S]\nя=1\n", "S", "Я", "1"}, Case{"[S]\nя=1\n", "S", "ъ", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IniProfile(c.text, TextEncoding::Utf8).Value(c.section, c.key), c.value);
  }
  // For a text holding only a byte order mark, Set keeps the mark first and writes the new section
  // after it.
  IniProfile marked("\xEF\xBB\xBF", TextEncoding::Utf8);
  ASSERT_TRUE(marked.Set("S", "k", "1"));
  EXPECT_EQ(marked.Text(), "\xEF\xBB\xBF[S]\nk=1\n");
}

struct SetCase {
  const char* name;
  std::string text, key, value, expected;
};

void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

class IniSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(IniSetTest, ChangesOnlyTheOneKey) {
  const SetCase& c = GetParam();
  IniProfile profile(c.text);
  ASSERT_TRUE(profile.Set("S", c.key, c.value));
  EXPECT_EQ(profile.Text(), c.expected);
}

// A new key goes after the section's last filled line, ahead of any blank lines. Line ends follow
// the text's own style. A new section gets one blank line before it unless the text already ends
// in a blank line.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniSetTest,
    ::testing::Values(SetCase{"ReplacesInPlace", "; c\r\n[S]\r\nk = old\r\nz=1", "k", "new",
                              "; c\r\n[S]\r\nk = new\r\nz=1"},
                      SetCase{"KeepsTheFileSpelling", "[s]\nK=1\n", "k", "2", "[s]\nK=2\n"},
                      SetCase{"AppendsBeforeBlankAndNextSection", "[S]\nk=1\n\n[T]\nm=2\n", "n", "3",
                              "[S]\nk=1\nn=3\n\n[T]\nm=2\n"},
                      SetCase{"EmptySectionWithoutLineEnd", "[S]", "k", "1", "[S]\nk=1\n"},
                      SetCase{"NewSectionAfterBlankLineInCrlf", "[T]\r\nm=2", "k", "1",
                              "[T]\r\nm=2\r\n\r\n[S]\r\nk=1\r\n"},
                      SetCase{"EmptyText", "", "k", "", "[S]\nk=\n"},
                      SetCase{"AfterTheLastFilledLineWhateverBlanksFollow", "[S]\nk=1\n \t\r\n\n[T]\n", "n",
                              "3", "[S]\nk=1\nn=3\n \t\r\n\n[T]\n"},
                      SetCase{"NoSecondBlankLineBeforeANewSection", "[T]\r\nm=2\r\n\t\r\n", "k", "1",
                              "[T]\r\nm=2\r\n\t\r\n[S]\r\nk=1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniProfileTest, RefusesAValueThatWouldBreakTheLine) {
  // The three-argument constructor keeps the NUL inside the third value. Each value is refused for
  // both an existing and a new key, and the text stays as it was.
  for (const std::string& value : {std::string("a\nb=1"), std::string("a\r"), std::string("a\0b", 3)}) {
    IniProfile profile("[S]\nk=old\n");
    EXPECT_FALSE(profile.Set("S", "k", value));
    EXPECT_FALSE(profile.Set("S", "new", value));
    EXPECT_EQ(profile.Text(), "[S]\nk=old\n");
  }
}

TEST(IniProfileTest, AnyBytesComeBackUnchanged) {
  std::string junk;
  for (int i = 0; i < 70000; ++i) junk += static_cast<char>((i * 7919 + i / 13) & 0xFF);
  // The cases cover 70000 bytes from a fixed formula, a 5 << 20 = 5242880-byte line, stray CRs, a
  // text with no final line end, and embedded NULs. Each must round-trip byte for byte, and none
  // may yield a key in a missing section.
  const std::string texts[] = {junk, std::string(5 << 20, 'x') + "=1", "\r\r\n\n[S]\r",
                               "[S]\nk=v\r\n\r\nno end", std::string("[S]\0\nk=\0v\n", 10)};
  for (const std::string& text : texts) {
    const IniProfile profile(text);
    EXPECT_EQ(profile.Text(), text);
    EXPECT_FALSE(profile.Value("T", "k"));
  }
}

}  // namespace
}  // namespace kadris
