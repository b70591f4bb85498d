#pragma once
// Writing files: the one way every program of the project puts a file on disk.
//
// Whole or nothing (the configuration, converted pictures, samples, generated data files):
// the bytes go to a new file in the target's folder, reach the disk, and then take the
// target's name in one rename, so that a reader, a crash or a full disk meets the old file
// or the new one, never a part of either.
//
// In place (a thumbnail whose caller holds OUTPUT open and reads it back through its own
// descriptor): the existing file is written over and cut to length, so it keeps its
// identity.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "descriptor.h"
#include "status.h"

namespace kadris {

// Why a program's own input is not written over.
inline constexpr const char* InputFileRefusal = "is the input file";

// Which file a name leads to.
struct FileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Creates `folder` and the folders above it that are missing; a folder already there is
// fine. A dangling symbolic link at its name is refused, not followed.
Status CreateFolders(const std::filesystem::path& folder);

// Asked once a new file is complete, just before it takes the target's name: false keeps
// the old file, removes the new one and fails the write with ReplacedMeanwhile.
using StillCurrent = std::function<bool()>;
inline constexpr const char* ReplacedMeanwhile = "replaced by another program meanwhile";

// A folder held open, so that everything written into it lands in that folder even when
// it is moved or renamed meanwhile, and nothing is left behind in it.
class OutputFolder {
 public:
  // How a file is written before it takes its name.
  enum class Temporaries {
    // Unnamed (O_TMPFILE) and named once complete, so a writer killed midway leaves
    // nothing; a named file where the file system has no unnamed ones (a network home).
    UnnamedWherePossible,
    // A named file from the start, always.
    Named,
  };

  explicit OutputFolder(const std::filesystem::path& folder,
                        Temporaries temporaries = Temporaries::UnnamedWherePossible);
  // A folder already open.
  explicit OutputFolder(Descriptor folder, Temporaries temporaries = Temporaries::UnnamedWherePossible);

  // Whether the folder is open, or why not.
  const Status& Error() const { return error_; }
  // The open folder, to lock it or read in it.
  int Fd() const { return fd_.Get(); }

  // Why WriteWhole would refuse the folder itself: it cannot be opened, the user may not
  // write into it, or it is marked read-only for everyone. Ok when it takes files.
  Status Refusal() const;

  // Replaces the file `name` in this folder by `bytes`, whole or not at all.
  // - A symbolic link there is refused ("is a symbolic link", or "is a dangling symbolic
  //   link"): in a folder others may write into, a link planted under an output's name
  //   would otherwise send the bytes over a file of the link's choosing. A caller that
  //   means to write through links (the settings file) resolves them first with LinkTarget.
  // - What lies there must be a regular file the user may write: a directory, FIFO, device
  //   or socket is refused, and so is a file or folder marked read-only for everyone (no
  //   write permission bit at all), even for a user whom the system would let write. So is
  //   the file `notInto` names (a program's own input), under whatever name.
  // - A new file gets the mode a created file gets under the umask; an existing file's
  //   permissions carry over.
  // - Temporary files that killed writers of this machine left in the folder are removed
  //   at the folder's first write.
  // - `stillCurrent`, when given, decides at the last moment whether the old file may
  //   still be replaced.
  // On failure the old file is untouched and no temporary file stays.
  Status WriteWhole(const std::string& name, std::string_view bytes, const StillCurrent& stillCurrent = {},
                    std::optional<FileIdentity> notInto = std::nullopt) const;

 private:
  Descriptor fd_;
  Temporaries temporaries_;
  Status error_;
  mutable bool cleaned_ = false;  // stale temporaries removed from the folder
};

// OutputFolder(the file's folder).WriteWhole(its name): a link at the name is refused.
Status WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

// Where a path leads once the symbolic links at its name are followed: the folder the
// chain ends in, held open, and the name there (which need not exist yet). A caller that
// locks, reads and replaces one file resolves it once with this, so that the three reach
// the same file however the links run.
class LinkTarget {
 public:
  explicit LinkTarget(const std::filesystem::path& file);

  // Why the links could not be followed; Ok when Folder() and Name() are the target.
  const Status& Error() const { return error_; }
  const OutputFolder& Folder() const { return folder_; }
  const std::string& Name() const { return name_; }

 private:
  OutputFolder folder_;
  std::string name_;
  Status error_;
};

// The identity of the file `file` names, links followed; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

// Opens `file` (a link is followed) or creates it with the mode the umask gives, and
// writes `bytes` over its content. What exists there must be a regular file someone may
// write: a directory, FIFO, device or socket is refused and left as it is, as is a file
// marked read-only for everyone (even for root), and the file `notInto` names (a program's
// own input). A refusal touches nothing. The content changes only once the whole write can
// succeed: a write past the file size limit, or one whose space the file system cannot
// reserve (a full disk, a quota), leaves an existing file as it was and removes a file
// this call created. Only where the file system cannot reserve space at all may a write
// still fail midway; the file is then left empty, never torn.
Status WriteFileInPlace(const std::filesystem::path& file, std::string_view bytes,
                        std::optional<FileIdentity> notInto = std::nullopt);

}  // namespace kadris
