#pragma once
// An INI text kept as it was read, so that writing one key back keeps every other line of
// the file exactly as it was: other sections, comments, blank lines, unknown keys and their
// order. The text is held as one string and searched when asked, so the memory it takes is
// the size of the text whatever its lines are.
//
// Everything here is bytes: the caller passes section names, keys and values in the text's
// encoding. Names match as the Windows profile functions match them: blanks around a name
// do not count and case is ignored, for the ASCII letters and for the Cyrillic letters of
// Windows-1251 (so "X" finds "x" and "ВЫСОТА" finds "Высота"), in either encoding. The first
// section of a name and the first key of a name within it are the ones read and written.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kadris {

// How the names of a text are spelled: the case of the Cyrillic letters is told apart by
// their bytes in that encoding. A UTF-8 text may start with a byte order mark.
enum class TextEncoding { Windows1251, Utf8 };

class IniProfile {
 public:
  IniProfile() = default;
  // Takes any bytes: lines end at LF (a CR before it belongs to the line end); a line that
  // is neither a section header nor holds an '=' is kept and otherwise ignored.
  explicit IniProfile(std::string_view text, TextEncoding encoding = TextEncoding::Windows1251);

  TextEncoding Encoding() const { return encoding_; }

  bool HasSection(std::string_view section) const;

  // The value of `key` in `section`: the bytes after the '=' without the blanks that lead
  // them. Trailing blanks are part of the value, since a file name may end with one.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the value in place (the key as spelled in the file is kept), or adds the key at
  // the end of the section, or adds the section at the end of the text. Added lines end as
  // the text's first line does (LF when there is none). A value holding a line break or a
  // NUL cannot be one line of the text: it is refused, false, and nothing changes.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const { return text_; }

 private:
  // One line of the text, as offsets into it.
  struct Line {
    std::size_t begin;
    std::size_t bodyEnd;  // where its line end starts
    std::size_t end;      // past its line end: where the next line begins
  };
  struct Range {
    std::size_t begin;  // the first line after the section's header
    std::size_t end;    // the next section's header, or the end of the text
  };

  std::optional<Line> LineAt(std::size_t at) const;
  std::size_t LineStart(std::size_t at) const;  // of the line that holds `at`
  std::string_view Body(const Line& line) const;
  std::optional<Line> NextHeader(std::size_t from) const;
  std::optional<Line> NextKeyLine(std::size_t from, std::size_t end) const;
  std::size_t AfterLastFilledLine(std::size_t begin, std::size_t end) const;
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<Line> FindKey(Range range, std::string_view key) const;
  bool SameName(std::string_view a, std::string_view b) const;
  void Insert(std::size_t at, std::string_view body);

  std::string text_;
  std::size_t start_ = 0;  // past a UTF-8 byte order mark
  std::string newline_ = "\n";
  TextEncoding encoding_ = TextEncoding::Windows1251;
};

}  // namespace kadris
