/*
 * Turns an OpenOutcome into a reason. A read failure is passed on unchanged; after that, only an
 * unknown extension, a .HGR or a refused .SCR size fail.
 */
#include "shown_picture.h"

#include "scr.h"

namespace kadris {

Status WhyNoPicture(const OpenOutcome& outcome, ScrSizes sizes) {
  if (!outcome.Failure.Ok()) return outcome.Failure;
  switch (outcome.Decoder) {
    case DecoderId::Nothing:
      return Status::Failed("no picture: no picture format has this extension");
    case DecoderId::OtherHr:
      return Status::Failed("no picture: a .HGR file holds no picture that can be shown");
    case DecoderId::Scr:
      // Example: 6912 gives index 0 + 1 + 1 - 0 = 2, Standard, which both rules accept.
      if (sizes == ScrSizes::LayoutsOnly ? !IsScrLayoutSize(outcome.FileSize)
                                         : !ScrVariantOfSize(outcome.FileSize))
        return Status::Failed("no picture: no .SCR layout is " + std::to_string(outcome.FileSize) +
                              " bytes long");
      return Status::Success();
    default:
      return Status::Success();
  }
}

}  // namespace kadris
