// kadris-convert: decodes picture files without a display, to PNG or to a line of facts.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "convert.h"
#include "file_size_signal.h"

namespace {

// The name and usage text, handed both to ReadCommandLine and to Usage when no file is given.
constexpr kadris::ProgramText kProgram = {
    "kadris-convert",
    "usage: kadris-convert [-o DIR] [-a | -n N] FILE...\n"
    "       kadris-convert --info [-n N] FILE...\n"
    "Writes DIR/NAME.png for each FILE (DIR defaults to the current directory and is\n"
    "created when missing), or with --info prints its display mode, border colour and size.\n"
    "Of a tape, snapshot or disk image it writes the first screen to NAME.png; --info\n"
    "prints one line for each screen, \"FILE: screen K/COUNT: ...\".\n"
    "A file that holds no picture is named on standard error with the reason (exit 1).\n"
    "  -o DIR              where the PNG files go\n"
    "  -a, --all-screens   write each screen K of a tape, snapshot or disk image to\n"
    "                      NAME.K.png (K from 1); a picture file still to NAME.png\n"
    "  -n, --screen N      write only screen N (from 1) of a tape, snapshot or disk image,\n"
    "                      to NAME.N.png, or with --info print only its line; a file\n"
    "                      with fewer screens is an error naming its count\n"
    "  --info              print facts, write nothing\n"
    "  --help              show this text\n"
    "  --version           show the version\n"};

// A screen's number as a user counts them: 1, 2, ... and nothing else.
std::optional<int> ScreenNumberOf(std::string_view text) {
  int number = 0;
  // from_chars takes no leading space or plus sign and must consume all of the text, so "3x"
  // fails. "0" and "-2" parse but fall below 1, and a number past the int range sets an error.
  // Each of these gives nullopt.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
  return number;
}

}  // namespace

int main(int argc, char** argv) {
  kadris::LetWritesPastTheSizeLimitFail();
  kadris::ConvertRequest request;
  bool screensChosen = false;  // -a and -n exclude each other, and each is given once
  // This records -a or -n. A second choice returns false, the same answer given below for an
  // unknown option, so "-a -n 2" and "-n 1 -n 2" are both refused.
  const auto choose = [&](kadris::ScreenChoice choice) {
    if (screensChosen) return false;
    screensChosen = true;
    request.Screens = choice;
    return true;
  };
  // The first lambda is given options and answers whether each was taken, pulling a value through
  // next() when the option has one. The second keeps every other argument as a file, in the order
  // given.
  const kadris::ArgumentReaders readers{[&](std::string_view option, const kadris::NextArgument& next) {
                                          if (option == "--info") {
                                            request.InfoOnly = true;
                                            return true;
                                          }
                                          if (option == "-a" || option == "--all-screens")
                                            return choose(kadris::ScreenChoice::All);
                                          if (option == "-n" || option == "--screen") {
                                            const std::optional<std::string_view> value = next();
                                            const std::optional<int> number =
                                                value ? ScreenNumberOf(*value) : std::nullopt;
                                            if (number) request.Screen = *number;
                                            // A missing or bad value fails the option before
                                            // choose is reached, so it does not use up the one
                                            // choice.
                                            return number && choose(kadris::ScreenChoice::One);
                                          }
                                          // Any other option is refused. -o takes the next
                                          // argument as it stands, and a later -o replaces an
                                          // earlier one.
                                          if (option != "-o") return false;
                                          const std::optional<std::string_view> directory = next();
                                          if (directory) request.OutputDirectory = std::string(*directory);
                                          return directory.has_value();
                                        },
                                        [&](std::string_view operand) {
                                          request.Files.emplace_back(operand);
                                          return true;
                                        }};
  // A status from ReadCommandLine ends the program with that status before anything is converted.
  if (const std::optional<int> status = kadris::ReadCommandLine(argc, argv, kProgram, readers))
    return *status;
  // Options alone, or no arguments at all, print the usage on standard error with exit status 2.
  if (request.Files.empty()) return kadris::Usage(kProgram, stderr, 2);
  return kadris::RunConvert(request, stdout, stderr);
}
