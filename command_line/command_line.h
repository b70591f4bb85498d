#pragma once
// The command line every program reads the same way, the viewer and its companions: options
// until "--", "--help" and "--version" answered at once, any other option the program does
// not know a usage error (exit 2), and the rest operands.

#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

namespace kadris {

struct ProgramText {
  const char* name;   // as --version prints it
  const char* usage;  // the whole --help text
};

// Takes an option's value: the next argument, or nothing when the line ends.
using NextArgument = std::function<std::optional<std::string_view>()>;

// What a program makes of one argument: an option it knows (with `next` for its value) and
// an operand. Either returns false for what it refuses, which is a usage error.
struct ArgumentReaders {
  std::function<bool(std::string_view option, const NextArgument& next)> option;
  std::function<bool(std::string_view operand)> operand;
};

// Prints the usage on `stream` and gives `status` back, for `return Usage(...)`.
inline int Usage(const ProgramText& program, std::FILE* stream, int status) {
  std::fputs(program.usage, stream);
  return status;
}

// Reads argv[1..]: the exit status when the program is to end here (0 after --help or
// --version, 2 after a usage error), nothing when it goes on with what `readers` took.
inline std::optional<int> ReadCommandLine(int argc, char** argv, const ProgramText& program,
                                          const ArgumentReaders& readers) {
  bool optionsEnded = false;
  int i = 1;
  const NextArgument next = [&]() -> std::optional<std::string_view> {
    if (i + 1 >= argc) return std::nullopt;
    return std::string_view(argv[++i]);
  };
  for (; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--help") {
      return Usage(program, stdout, 0);
    } else if (!optionsEnded && arg == "--version") {
      std::printf("%s %s\n", program.name, KADRIS_VERSION);
      return 0;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (!readers.option || !readers.option(arg, next)) return Usage(program, stderr, 2);
    } else if (!readers.operand(arg)) {
      return Usage(program, stderr, 2);
    }
  }
  return std::nullopt;
}

}  // namespace kadris
