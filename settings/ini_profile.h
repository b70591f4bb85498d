#pragma once
// An INI text held line by line, so that writing one key back keeps every other line of the
// file exactly as it was: other sections, comments, blank lines, unknown keys and their order.
//
// Everything here is bytes: the caller passes section names, keys and values in the file's
// code page. Names match as the Windows profile functions match them: blanks around a name
// do not count and case is ignored, for the ASCII letters and for the letters of
// Windows-1251 (so "X" finds "x" and "ВЫСОТА" finds "Высота"). The first section of a name
// and the first key of a name within it are the ones read and written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadris {

class IniProfile {
 public:
  IniProfile() = default;
  // Takes any bytes: lines end at LF (a CR before it belongs to the line end); a line that
  // is neither a section header nor holds an '=' is kept and otherwise ignored.
  explicit IniProfile(std::string_view text);

  // The value of `key` in `section`: the bytes after the '=' without the blanks that lead
  // them. Trailing blanks are part of the value, since a file name may end with one.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // Replaces the value in place (the key as spelled in the file is kept), or adds the key at
  // the end of the section, or adds the section at the end of the text. Added lines end as
  // the text's first line does (LF when there is none). A value holding a line break or a
  // NUL cannot be one line of the text: it is refused, false, and nothing changes.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

 private:
  enum class Ending { None, Lf, CrLf };  // None only for a last line that has no end
  struct Line {
    std::string body;  // without its line end
    Ending ending;
  };
  struct Range {
    std::size_t begin;
    std::size_t end;
  };

  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(Range range, std::string_view key) const;
  void Insert(std::size_t at, std::string body);

  std::vector<Line> lines_;
  Ending newline_ = Ending::Lf;
};

}  // namespace kadris
