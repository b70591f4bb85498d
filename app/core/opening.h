#pragma once
// Which dropped files are accepted, and the random choice of an entry.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "formats.h"

namespace kadris {

// Whether the whole extension of `fileName`, upper-cased, is one of DropExtensions.
bool AcceptsDrop(std::string_view fileName);

// Of several files dropped at once, the first that is accepted.
std::optional<std::string> FirstAcceptedDrop(const std::vector<std::string>& fileNames);

// Why a name the viewer will not open shows no picture, in the converter's words: the
// file cannot be read, or its extension names no format the viewer opens.
std::string WhyNotOpened(const std::string& fileName);

// A position among `count` entries, uniform over all of them; 0 when there are none.
std::int32_t RandomChoice(std::size_t count, std::mt19937& random);

}  // namespace kadris
