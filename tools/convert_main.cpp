// kadris-convert: decodes picture files without a display, to PNG or to a line of facts.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "convert.h"
#include "file_size_signal.h"

namespace {

constexpr kadris::ProgramText kProgram = {
    "kadris-convert",
    "usage: kadris-convert [-o DIR] FILE...\n"
    "       kadris-convert --info FILE...\n"
    "Writes DIR/NAME.png for each FILE (DIR defaults to the current directory and is\n"
    "created when missing), or with --info prints its display mode, border colour and size.\n"
    "A file that holds no picture is named on standard error with the reason (exit 1).\n"
    "  -o DIR     where the PNG files go\n"
    "  --info     print facts, write nothing\n"
    "  --help     show this text\n"
    "  --version  show the version\n"};

}  // namespace

int main(int argc, char** argv) {
  kadris::LetWritesPastTheSizeLimitFail();
  kadris::ConvertRequest request;
  const kadris::ArgumentReaders readers{[&](std::string_view option, const kadris::NextArgument& next) {
                                          if (option == "--info") {
                                            request.InfoOnly = true;
                                            return true;
                                          }
                                          if (option != "-o") return false;
                                          const std::optional<std::string_view> directory = next();
                                          if (directory) request.OutputDirectory = std::string(*directory);
                                          return directory.has_value();
                                        },
                                        [&](std::string_view operand) {
                                          request.Files.emplace_back(operand);
                                          return true;
                                        }};
  if (const std::optional<int> status = kadris::ReadCommandLine(argc, argv, kProgram, readers))
    return *status;
  if (request.Files.empty()) return kadris::Usage(kProgram, stderr, 2);
  return kadris::RunConvert(request, stdout, stderr);
}
