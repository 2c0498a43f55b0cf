// The colour-space drop-down shared by the tools that work in another space than RGB: its
// numbering (the host's CSConvert code), the channel names that relabel a tool's three colour
// inputs, and the conversion of two colours into the chosen space.
#pragma once

#include <cstdint>

#include "hostkit/HostKit.h"

namespace fw {

/// Number of colour spaces in the drop-down (codes 0..7, the ColourSpace values).
constexpr int32_t kSpaceCount = 8;

/// The drop-down items, in code order: "RGB", "HLS", "YUV", "YIQ", "CMY", "HSV", "XYZ", "LAB".
extern const char* const kSpaceItems[kSpaceCount];

/// The drop-down value truncated toward zero. Only 0..7 are codes (see IsSpaceCode); callers
/// leave everything as it was for any other result.
int32_t SpaceCode(double value);
inline bool IsSpaceCode(int32_t code) { return code >= 0 && code < kSpaceCount; }

/// The three channel names of a space, in channel order.
struct SpaceChannelNames {
  const char* names[3];
};
/// The names for `code`; null for a value that is not a code.
const SpaceChannelNames* ChannelNames(int32_t code);
/// Whether channel 0..2 of `code` is an angle (0 and 65535 neighbours): channel 1 of HLS and
/// HSV only.
bool IsCyclicChannel(int32_t code, int channel);

/// Relabels three inputs after the channels of `code`. Returns false, changing nothing, for a
/// value that is not a code.
bool RelabelChannels(int32_t code, Input* one, Input* two, Input* three);

/// What a tool keeps of its chosen space between requests.
struct ChannelState {
  static constexpr int kNameSize = 10;  // enough for "Green" and its terminator
  int32_t code = 0;
  char names[3][kNameSize] = {"Red", "Green", "Blue"};
  bool cyclic[3] = {false, false, false};
};

/// Copies the names and cyclic flags of `code` into the state and stores the code. Returns
/// false, leaving the state unchanged, for a value that is not a code.
bool SelectSpace(ChannelState& state, int32_t code);

/// Converts two RGB colours (channels 0..65535, clamped) into the state's space, in place:
/// channels 1, 2, 3 of the space land in the red, green and blue members. Alpha is never
/// converted. Code 0 leaves both colours unchanged. `owner` is the tool (the owner reference
/// of the temporary image the conversion uses).
void ConvertColours(const ChannelState& state, const void* owner, Pixel& a, Pixel& b);

}  // namespace fw
