#include "temporary_name.h"

#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <fstream>

namespace kadris {
namespace {

// How much of the target's name its temporary files carry: enough to tell whose they are,
// short enough that a name near the length limit fails on its own account.
constexpr std::size_t kNameKept = 200;

// FNV-1a: a hash that every build of every program of the project computes alike.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// What tells this machine's boot apart from every other (a random id the kernel draws at
// boot; the host's name where there is none), and which process namespace this is.
std::string MakeTag() {
  std::string where;
  std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), where);
  if (where.empty()) {
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) == 0) where = host;
  }
  char space[64] = {};
  const ssize_t length = ::readlink("/proc/self/ns/pid", space, sizeof space - 1);
  if (length > 0) where.append(":").append(space, static_cast<std::size_t>(length));
  constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t hash = Hash(where);
  std::string tag(12, '0');
  for (char& c : tag) {
    c = kDigits[hash & 15];
    hash >>= 4;
  }
  return tag;
}

const std::string& Tag() {
  static const std::string tag = MakeTag();
  return tag;
}

// "-TAG-" between the target's name and the writer.
std::string Marker() { return ".new-" + Tag() + '-'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

std::string TemporaryName(std::string_view target, pid_t writer, unsigned n) {
  return '.' + std::string(target.substr(0, kNameKept)) + Marker() + std::to_string(writer) + '-' +
         std::to_string(n);
}

std::optional<pid_t> WriterOfTemporary(std::string_view entry) {
  const std::string marker = Marker();
  const std::size_t at = entry.rfind(marker);
  if (!entry.starts_with('.') || at == std::string_view::npos || at < 2) return std::nullopt;
  entry.remove_prefix(at + marker.size());
  const std::size_t dash = entry.find('-');
  if (dash == std::string_view::npos || !AllDigits(entry.substr(0, dash)) ||
      !AllDigits(entry.substr(dash + 1)))
    return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + dash, pid);
  if (error != std::errc() || end != entry.data() + dash || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace kadris
