// .SZX: an 8-byte "ZXST" header, then chunks, each a 4-byte ID, a 4-byte size and that
// many bytes. RAMP chunks hold the RAM pages (a 2-byte flags word whose bit 0 means
// zlib-compressed, the page number, the bytes); SPCR holds the border and port 0x7FFD.
// Every other chunk is passed over by its size.

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include "byte_fields.h"
#include "memory_banks.h"
#include "screen_finders.h"

namespace kadris {
namespace {

using containers::Holds;

constexpr std::size_t HeaderSize = 8;
constexpr std::size_t IdAndSize = 8;
constexpr std::size_t RampHeaderSize = 3;
constexpr std::uint32_t RampCompressed = 1;
constexpr std::size_t SpcrBorderAt = 0;
constexpr std::size_t SpcrPort7ffdAt = 1;

bool IdIs(std::span<const std::uint8_t> file, std::size_t at, const char (&id)[5]) {
  return std::memcmp(file.data() + at, id, 4) == 0;
}

// The first ScreenBytes a zlib stream unpacks to: inflation writes no further than them
// and reads no further than `packed`. Nothing when the stream is broken or ends sooner.
std::optional<std::vector<std::uint8_t>> InflateScreen(std::span<const std::uint8_t> packed) {
  std::vector<std::uint8_t> screen(ScreenBytes);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  // zlib reads through a pointer to non-const but never writes the input.
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(packed.size(), UINT_MAX));
  stream.next_out = screen.data();
  stream.avail_out = static_cast<uInt>(screen.size());
  const int result = inflate(&stream, Z_SYNC_FLUSH);
  const bool full =
      stream.avail_out == 0 && (result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR);
  inflateEnd(&stream);
  if (!full) return std::nullopt;
  return screen;
}

}  // namespace

std::vector<FoundScreen> FindSzxScreens(std::span<const std::uint8_t> file) {
  if (!Holds(file, 0, HeaderSize) || !IdIs(file, 0, "ZXST")) return {};
  std::uint8_t border = 0;
  std::uint8_t port7ffd = 0;
  // The RAMP chunk bodies of the two screen banks, as they are found.
  std::span<const std::uint8_t> ramp[2];
  // Every turn moves on by at least the ID and size; a chunk cut by the file's end ends the
  // walk.
  for (std::size_t at = HeaderSize; Holds(file, at, IdAndSize);) {
    const std::size_t size = containers::LittleEndian(file, at + 4, 4);
    const std::size_t bodyAt = at + IdAndSize;
    if (!Holds(file, bodyAt, size)) break;
    const std::span<const std::uint8_t> body = file.subspan(bodyAt, size);
    if (IdIs(file, at, "SPCR") && body.size() > SpcrPort7ffdAt) {
      border = body[SpcrBorderAt] & 7;
      port7ffd = body[SpcrPort7ffdAt];
    } else if (IdIs(file, at, "RAMP") && body.size() >= RampHeaderSize) {
      const int page = body[2];
      if (page == containers::ScreenBank) ramp[0] = body;
      if (page == containers::ShadowScreenBank) ramp[1] = body;
    }
    at = bodyAt + size;
  }
  const std::span<const std::uint8_t> chunk =
      ramp[containers::ShownScreenBank(port7ffd) == containers::ShadowScreenBank ? 1 : 0];
  if (chunk.empty()) return {};
  const std::span<const std::uint8_t> bytes = chunk.subspan(RampHeaderSize);
  std::vector<FoundScreen> found;
  if (containers::LittleEndian(chunk, 0, 2) & RampCompressed) {
    if (std::optional<std::vector<std::uint8_t>> screen = InflateScreen(bytes))
      found.push_back({{}, std::move(*screen), border});
  } else if (Holds(bytes, 0, ScreenBytes)) {
    found.push_back({bytes.first(ScreenBytes), {}, border});
  }
  return found;
}

}  // namespace kadris
