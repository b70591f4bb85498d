#pragma once
// Small pictures of every supported format, and containers of them, made by code: the viewer's demo pictures
// and the tests' fixtures.

#include <cstdint>
#include <string>
#include <vector>

namespace kadris {

struct Sample {
  std::string FileName;  // name only, with the format's extension
  std::vector<std::uint8_t> Bytes;
};

// One list per decoder family.
std::vector<Sample> ScrSamples();
std::vector<Sample> AttributeSamples();
std::vector<Sample> GigascreenSamples();
std::vector<Sample> MultiblockSamples();
std::vector<Sample> MulticolorSamples();
std::vector<Sample> TricolorSamples();
std::vector<Sample> SixteenColorSamples();
std::vector<Sample> HiResGigascreenSamples();
std::vector<Sample> MgsSamples();
// Tapes, snapshots and disk images around example screens.
std::vector<Sample> ContainerSamples();

// Every sample, in a stable order.
std::vector<Sample> AllSamples();

}  // namespace kadris
