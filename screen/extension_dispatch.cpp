/*
 * Chooses a decoder from an extension by walking a small tree. Each node names one character
 * position, or the extension's length, and a function that reduces that value to a slot. Each slot
 * leads to another node, a decoder or nothing. ExtensionDispatch starts at Root and stops at the
 * first decoder or dead end. DecoderForExtension first converts to Windows-1251, upper-cases ASCII
 * letters and checks the container rows before the walk.
 */
#include "extension_dispatch.h"

#include <array>
#include <cstddef>

#include "cp1251.h"
#include "formats.h"

namespace kadris {
namespace {

enum class Node { Root, AtoN, RorS, S, S4, M, MC, MG, I, H, B, BP };

// Where a slot leads: to another node, to a decoder, or to nothing.
struct Step {
  enum Kind { ToNothing, ToNode, ToDecoder } kind = ToNothing;
  Node node = Node::Root;
  DecoderId decoder = DecoderId::Nothing;
};

constexpr Step Go(Node node) { return {Step::ToNode, node, DecoderId::Nothing}; }
constexpr Step Run(DecoderId decoder) { return {Step::ToDecoder, Node::Root, decoder}; }
constexpr Step None{};

constexpr int LengthOfExtension = 0;  // the node looks at the length, not a character

struct NodeRule {
  int position;  // 1 is the dot; LengthOfExtension for the length
  // Reduces a character code, or the length, to an index into slots; values off the table land
  // below zero or at slotCount and above.
  int (*slotOf)(int value);
  std::array<Step, 16> slots;
  int slotCount;
};

using D = DecoderId;

constexpr NodeRule RuleOf(Node node) {
  switch (node) {
    case Node::Root:
      // Root splits on the character's group of sixteen codes: '3' (51) gives 51 / 16 - 2 = 1,
      // Tricolor; 'S' (83) gives 3, RorS.
      return {
          2, [](int c) { return c / 16 - 2; }, {None, Run(D::Tricolor), Go(Node::AtoN), Go(Node::RorS)}, 4};
    case Node::AtoN:
      return {2,
              [](int c) { return c - 'A'; },
              {Run(D::Attribute), Go(Node::B), None, None, None, None, Run(D::Gigascreen), Go(Node::H),
               Go(Node::I), None, None, None, Go(Node::M), None},
              14};
    case Node::RorS:
      return {2, [](int c) { return c - 'R'; }, {Run(D::Tricolor), Go(Node::S)}, 2};
    case Node::S:
      return {3, [](int c) { return (c % 16) / 4; }, {Go(Node::S4), None, None}, 3};
    case Node::S4:
      // For ".SCR", node S takes 'C' (67): 67 % 16 / 4 = 0, S4; then 'R' (82): 82 % 8 - 2 = 0,
      // Scr. '4' (52) gives 2, SixteenColor.
      return {
          4, [](int c) { return c % 8 - 2; }, {Run(D::Scr), Run(D::SixteenColor), Run(D::SixteenColor)}, 3};
    case Node::M:
      return {3,
              [](int c) { return (c % 64) / 4; },
              {Go(Node::MC), Go(Node::MG), None, Run(D::MulticolorMlt)},
              4};
    case Node::MC:
      // The only node that reads the length: ".MC" (3) reaches MulticolorMc, ".MCX" (4)
      // MulticolorPair.
      return {LengthOfExtension,
              [](int length) { return length == 3 ? 1 : 0; },
              {Run(D::MulticolorPair), Run(D::MulticolorMc)},
              2};
    case Node::MG:
      return {4,
              [](int c) { return c % 16; },
              {None, Run(D::Multiblock), Run(D::Multiblock), Run(D::Mgs), Run(D::Multiblock), None, None,
               None, Run(D::Multiblock)},
              9};
    case Node::I:
      return {3, [](int c) { return c % 2; }, {Run(D::MulticolorIfl), Run(D::Gigascreen)}, 2};
    case Node::H:
      return {4, [](int c) { return c / 16 - 4; }, {Run(D::HiResGigascreen), Run(D::OtherHr)}, 2};
    case Node::B:
      return {3, [](int c) { return c / 16 - 4; }, {None, Go(Node::BP)}, 2};
    case Node::BP:
      return {4, [](int c) { return c / 16 - 4; }, {None, None}, 2};
  }
  return {};
}

}  // namespace

DecoderId ExtensionDispatch(std::string_view extension) {
  Node node = Node::Root;
  // Every path is at most four steps; the bound only guards the walk itself.
  for (int step = 0; step < 8; ++step) {
    const NodeRule rule = RuleOf(node);
    int value = 0;
    if (rule.position == LengthOfExtension) {
      value = static_cast<int>(extension.size());
    } else {
      // Position is one-based, so ".S" of size 2 ends here at node S, which reads position 3.
      if (static_cast<std::size_t>(rule.position) > extension.size()) return DecoderId::Nothing;
      // Read as unsigned so that Windows-1251 bytes above 127 stay positive before slotOf divides
      // them.
      value = static_cast<unsigned char>(extension[rule.position - 1]);
    }
    const int slot = rule.slotOf(value);
    // Checked against slotCount, not the array's 16, because entries past slotCount are default
    // steps.
    if (slot < 0 || slot >= rule.slotCount) return DecoderId::Nothing;
    const Step next = rule.slots[slot];
    if (next.kind == Step::ToNothing) return DecoderId::Nothing;
    if (next.kind == Step::ToDecoder) return next.decoder;
    node = next.node;
  }
  return DecoderId::Nothing;
}

std::string ExtensionOf(std::string_view fileName) {
  // The last dot, so "a.b.scr" gives ".SCR" after upper-casing; a name without one gives an empty
  // extension.
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot));
}

std::string UpperCaseAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

DecoderId DecoderForExtension(std::string_view utf8Extension) {
  const std::optional<std::string> cp1251 = Utf8ToCp1251(utf8Extension);
  if (!cp1251) return DecoderId::Nothing;
  const std::string extension = UpperCaseAscii(*cp1251);
  // Before the tree: it sends .SCL, the TR-DOS disk image, to a picture decoder.
  if (const ImageFormat* container = ContainerOfExtension(extension)) return container->Decoder;
  return ExtensionDispatch(extension);
}

}  // namespace kadris
