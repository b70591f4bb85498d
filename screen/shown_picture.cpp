#include "shown_picture.h"

#include "scr.h"

namespace kadris {

ReadFailure WhyNoPicture(const OpenOutcome& outcome, ScrSizes sizes) {
  if (outcome.Failure) return outcome.Failure;
  switch (outcome.Decoder) {
    case DecoderId::Nothing:
      return "no picture: no picture format has this extension";
    case DecoderId::OtherHr:
      return "no picture: a .HGR file holds no picture that can be shown";
    case DecoderId::Scr:
      if (sizes == ScrSizes::LayoutsOnly ? !IsScrLayoutSize(outcome.FileSize)
                                         : !ScrVariantOfSize(outcome.FileSize))
        return "no picture: no .SCR layout is " + std::to_string(outcome.FileSize) + " bytes long";
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace kadris
