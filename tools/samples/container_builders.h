#pragma once
// Builders of tapes, snapshots and disk images around given screens, written from the
// formats' public descriptions: the sample files, the tests' fixtures and the fuzzers'
// seeds. Each builds a well-formed file unless told otherwise; tests cut and bend them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kadris::build {

using Bytes = std::vector<std::uint8_t>;

// Joins byte strings.
Bytes Join(std::initializer_list<Bytes> parts);
// A little-endian number of `width` bytes.
Bytes Le(std::uint32_t value, int width);

// ---- tapes ----

// A ROM block: the flag, the data and the XOR checksum.
Bytes RomBlock(std::uint8_t flag, std::span<const std::uint8_t> data);
// A ROM header block (flag 0): type (3 for code), a 10-character name, length and start.
Bytes RomHeader(std::uint8_t type, const std::string& name, std::uint16_t length, std::uint16_t start);
// A code header for 16384 and a data block with `screen`: how a game saves its screen.
std::vector<Bytes> SavedScreen(std::span<const std::uint8_t> screen, const std::string& name);

// .TAP: each block behind its 2-byte length.
Bytes TapFile(const std::vector<Bytes>& blocks);

// .TZX version 1.20: the header, then the given blocks (each its ID and body).
Bytes TzxFile(const std::vector<Bytes>& blocks);
Bytes TzxStandard(std::span<const std::uint8_t> romBlock, std::uint16_t pause = 1000);
Bytes TzxTurbo(std::span<const std::uint8_t> romBlock);
Bytes TzxPureData(std::span<const std::uint8_t> romBlock);
// Pulse blocks whose contents are `payload`: direct recording (0x15), CSW (0x18) and
// generalized data (0x19).
Bytes TzxDirectRecording(std::span<const std::uint8_t> payload);
Bytes TzxCsw(std::span<const std::uint8_t> payload);
Bytes TzxGeneralized(std::span<const std::uint8_t> payload);
Bytes TzxText(const std::string& text);
Bytes TzxJump(std::int16_t relative);

// .PZX: the PZXT header block, then the given blocks.
Bytes PzxFile(const std::vector<Bytes>& blocks);
Bytes PzxBlock(const char (&tag)[5], std::span<const std::uint8_t> body);
// A DATA block of a ROM block's bits at the ROM's timings.
Bytes PzxData(std::span<const std::uint8_t> romBlock);

// ---- snapshots ----

// 48K memory from 16384 (49152 bytes) with `screen` at its start and a pattern after it.
Bytes Memory48(std::span<const std::uint8_t> screen);
// A 16K page with `screen` at its start.
Bytes Page(std::span<const std::uint8_t> screen);

Bytes Sna48(std::span<const std::uint8_t> screen, std::uint8_t border);
// A 128K .SNA: banks 5 and 7 hold the screens, `port7ffd` says what is paged and shown.
Bytes Sna128(std::span<const std::uint8_t> bank5, std::span<const std::uint8_t> bank7, std::uint8_t port7ffd,
             std::uint8_t border);

// The .Z80 run-length compression: ED ED n b for runs of five or more (and of any ED pair).
Bytes Z80Compress(std::span<const std::uint8_t> bytes);
Bytes Z80Version1(std::span<const std::uint8_t> screen, std::uint8_t border, bool compressed);
struct Z80Page {
  std::uint8_t Number;  // 3 + bank on a 128K machine; 8, 4, 5 on a 48K one
  Bytes Bytes16K;
};
// Version 3 (54-byte extra header) with `hardware` and port 0x7FFD, its pages compressed
// or stored as they are.
Bytes Z80Version3(std::uint8_t hardware, std::uint8_t port7ffd, std::uint8_t border,
                  const std::vector<Z80Page>& pages, bool compressed);
// A 48K version 3 snapshot with `screen` in page 8.
Bytes Z80Version3Of48K(std::span<const std::uint8_t> screen, std::uint8_t border, bool compressed);

// .SZX: the header for `machine` (1: 48K, 2: 128K), then the given chunks.
Bytes SzxFile(std::uint8_t machine, const std::vector<Bytes>& chunks);
Bytes SzxChunk(const char (&id)[5], std::span<const std::uint8_t> body);
Bytes SzxSpcr(std::uint8_t border, std::uint8_t port7ffd);
Bytes SzxRamp(std::uint8_t page, std::span<const std::uint8_t> bytes16K, bool compressed);
// The register chunk every snapshot has.
Bytes SzxZ80Regs();

// ---- TR-DOS ----

struct TrdosFile {
  std::string Name;  // up to 8 characters
  char Type = 'C';
  std::uint16_t Start = 16384;
  Bytes Data;
  bool Deleted = false;
};

// A double-sided 80-track disk image (640 KiB) with the files in its catalogue.
Bytes TrdImage(const std::vector<TrdosFile>& files);
Bytes SclFile(const std::vector<TrdosFile>& files);
Bytes HobetaFile(const TrdosFile& file);
// The 13 bytes a file header has in a catalogue, a .SCL or a Hobeta header.
Bytes TrdosHeader(const TrdosFile& file);

}  // namespace kadris::build

namespace kadris::build {

// A recognisable screen: stripes and colour bands that differ with `variant`.
Bytes ExampleScreen(int variant);

}  // namespace kadris::build
