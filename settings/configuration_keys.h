#pragma once
// The keys of "Кадрис.кфг" and how each is stored: the sixteen names in one section
// "Настройки", Windows-1251 text (or UTF-8, for a file a Linux editor saved in it), numbers
// in decimal, flags as "0" and "1". Reading keys and writing keys are separate calls over
// an INI text in memory; the file itself is the store's. Plain C++: no Qt.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ini_profile.h"
#include "settings_record.h"

namespace kadris {

// A stored "Высота" below it is no geometry: the other three keys are neither read nor
// applied.
inline constexpr int kShortestHeight = 20;

// Whether the file's geometry is the window's: saved on close, or frozen.
bool StoresGeometry(const Settings& settings);

// `value` within the limits of 32 bits.
std::int32_t Saturated(std::int64_t value);

// The number a text starts with, as integer values are read: an optional sign, then
// decimal digits up to the first other character; no digits read as 0. Saturates at the
// limits of 32 bits, so no stored or pasted number can overflow.
std::int32_t ParseLeadingInteger(std::string_view text);

// The file's text with the encoding of its names: UTF-8 when it holds the section in UTF-8
// and not in Windows-1251, as a file saved by a Linux editor does; Windows-1251 otherwise.
IniProfile ParseProfile(std::string_view bytes);

// What a start-up reads into `settings`: the twelve keys that are not geometry, then, when
// saving or freezing the geometry is on, "Высота" and, when that is 20 or more, "x", "y"
// and "Ширина". A missing key leaves its field as it is; booleans read as 1 when non-zero,
// "Интервал слайдов" keeps its low 8 bits, strings are cut at 4095 characters.
void ReadKeys(const IniProfile& profile, Settings& settings);

// The keys ReadKeys would read, written from `settings`: a file made of them reads back as
// memory holds it. What a start-up that finds no file creates.
void WriteKeys(IniProfile& profile, const Settings& settings);

// A choice among the twelve keys that are not geometry, in the order they are read and
// written.
using OptionKeys = std::bitset<12>;
inline const OptionKeys EveryOptionKey = OptionKeys().set();

// Those of the twelve whose value in `settings` differs from `before`. Both start-up choices
// on is a state "Применить" never stores: the recent directory's, switched on, brings the
// recent file's (off) with it, whatever another viewer put in the file.
OptionKeys ChangedOptionKeys(const Settings& settings, const Settings& before);

// Writes those of the twelve in `which`, from `settings`. A string with no form in the
// file's encoding (a path outside Windows-1251) is not written: its key keeps its old value,
// since a mangled path is worse than the old one.
void WriteOptionKeys(IniProfile& profile, const Settings& settings, const OptionKeys& which = EveryOptionKey);

enum class RecentKey { File, Directory };  // "Недавний файл", "Недавняя директория"

// Writes `value` under the key when the stored string differs (a missing key differs from
// every value, so that the option being on always leaves the key behind). A string with no
// form in the file's encoding is not written.
void WriteRecent(IniProfile& profile, RecentKey key, const std::string& value);

// A window's outer frame as the four geometry keys store it.
struct StoredGeometry {
  std::int32_t x, y, height, width;
};

// "Высота" is the outer height less HeightAllowance; the others are stored as they are.
StoredGeometry StoredFormOf(int left, int top, int width, int height);

// Writes those of "x", "y", "Высота" and "Ширина" whose stored value differs from
// `geometry`; a key that is missing or no number differs from every value.
void WriteGeometry(IniProfile& profile, const StoredGeometry& geometry);

}  // namespace kadris
