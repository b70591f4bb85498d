#include "opening.h"

#include <algorithm>

#include "extension_dispatch.h"
#include "open_image.h"
#include "shown_picture.h"

namespace kadris {

bool AcceptsDrop(std::string_view fileName) {
  const std::string extension = UpperCaseAscii(ExtensionOf(fileName));
  return std::find(DropExtensions.begin(), DropExtensions.end(), extension) != DropExtensions.end();
}

std::optional<std::string> FirstAcceptedDrop(const std::vector<std::string>& fileNames) {
  const auto found = std::find_if(fileNames.begin(), fileNames.end(),
                                  [](const std::string& name) { return AcceptsDrop(name); });
  if (found == fileNames.end()) return std::nullopt;
  return *found;
}

std::string WhyNotOpened(const std::string& fileName) {
  Screen scratch;
  // The decode is the converter's own road to its reason; a file that would decode is one
  // the viewer's drops leave alone.
  const Status shown = WhyNoPicture(OpenImageFile(scratch, fileName));
  return shown.Ok() ? "no picture: the viewer opens no file of this extension" : shown.Reason();
}

std::int32_t RandomChoice(std::size_t count, std::mt19937& random) {
  if (count <= 1) return 0;
  std::uniform_int_distribution<std::int32_t> position(0, static_cast<std::int32_t>(count - 1));
  return position(random);
}

}  // namespace kadris
