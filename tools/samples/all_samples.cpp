/*
 * Appends each format family's samples, in the listed order, into the one list kadris-samples
 * writes.
 */
#include "sample.h"

namespace kadris {

std::vector<Sample> AllSamples() {
  std::vector<Sample> all;
  for (auto family :
       {ScrSamples, AttributeSamples, MulticolorSamples, GigascreenSamples, MultiblockSamples,
        TricolorSamples, SixteenColorSamples, HiResGigascreenSamples, MgsSamples, ContainerSamples}) {
    std::vector<Sample> samples = family();
    all.insert(all.end(), samples.begin(), samples.end());
  }
  return all;
}

}  // namespace kadris
