// kadris-samples DIR: writes one small picture of every supported format, and one tape,
// snapshot and disk image of each kind, into DIR.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "file_size_signal.h"
#include "file_writer.h"
#include "sample.h"

namespace {

constexpr kadris::ProgramText kProgram = {
    "kadris-samples",
    "usage: kadris-samples DIR\n"
    "Writes one small picture of every supported format, and one tape, snapshot and disk\n"
    "image of each kind (the tapes and disks with two screens), into DIR, creating it when\n"
    "missing.\n"
    "  --help     show this text\n"
    "  --version  show the version\n"};

}  // namespace

int main(int argc, char** argv) {
  kadris::LetWritesPastTheSizeLimitFail();
  std::string dirName;
  // The operand reader takes only the first operand; it returns false for any later one, so at
  // most one directory is kept.
  const kadris::ArgumentReaders readers{nullptr, [&](std::string_view operand) {
                                          if (!dirName.empty()) return false;
                                          dirName = operand;
                                          return true;
                                        }};
  // When ReadCommandLine gives back a status, main ends with it before any folder is made or
  // written.
  if (const std::optional<int> status = kadris::ReadCommandLine(argc, argv, kProgram, readers))
    return *status;
  // With no directory given, usage goes to stderr and the exit status is 2.
  if (dirName.empty()) return kadris::Usage(kProgram, stderr, 2);
  const std::filesystem::path dir = dirName;
  kadris::Status made = kadris::CreateFolders(dir);
  std::optional<kadris::OutputFolder> folder;
  // The folder is opened only after CreateFolders succeeded, and its error replaces `made`, so the
  // one message below reports either step.
  if (made.Ok()) made = folder.emplace(dir).Error();
  if (!made.Ok()) {
    std::fprintf(stderr, "kadris-samples: %s: %s\n", dir.c_str(), made.Reason().c_str());
    return 1;
  }
  for (const kadris::Sample& sample : kadris::AllSamples()) {
    // Views the unsigned sample bytes as chars without copying, as WriteWhole takes them.
    const std::string_view bytes(reinterpret_cast<const char*>(sample.Bytes.data()), sample.Bytes.size());
    // The first failed write ends the run with status 1; the files already written are left in
    // place.
    if (const kadris::Status written = folder->WriteWhole(sample.FileName, bytes); !written.Ok()) {
      std::fprintf(stderr, "kadris-samples: %s: %s\n", (dir / sample.FileName).c_str(),
                   written.Reason().c_str());
      return 1;
    }
  }
  return 0;
}
