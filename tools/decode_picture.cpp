#include "decode_picture.h"

#include <sys/stat.h>

#include "open_image.h"
#include "scr.h"

namespace kadris {

ToolFailure DecodePicture(Screen& screen, const std::string& fileName) {
  const OpenOutcome outcome = OpenImageFile(screen, fileName);
  if (outcome.Failure) return outcome.Failure;
  switch (outcome.Decoder) {
    case DecoderId::Nothing:
      return "no picture: no picture format has this extension";
    case DecoderId::OtherHr:
      return "no picture: a .HGR file holds no picture that can be shown";
    case DecoderId::Scr: {
      // The file has just been read, so it is a regular file whose size stat gives.
      struct stat status {};
      if (::stat(fileName.c_str(), &status) == 0 &&
          !ScrVariantOfSize(static_cast<std::uint64_t>(status.st_size)))
        return "no picture: no .SCR layout is " + std::to_string(status.st_size) + " bytes long";
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace kadris
