/*
 * Turns a colour space code into channel names, puts those names on a tool's three channel inputs,
 * and converts pairs of colours out of RGB. The code is the index into the name table, so lookups
 * go through ChannelNames, which gives null for a code out of range. ConvertColours takes its
 * target space from the ChannelState that SelectSpace fills.
 */
#include "framework/ColourSpace.h"

#include <cstring>

namespace fw {

// Keep this in the same order as kNames, which is indexed by the code.
const char* const kSpaceItems[kSpaceCount] = {"RGB", "HLS", "YUV", "YIQ",
                                              "CMY", "HSV", "XYZ", "LAB"};

namespace {
const SpaceChannelNames kNames[kSpaceCount] = {
    {{"Red", "Green", "Blue"}}, {{"H", "L", "S"}}, {{"Y", "U", "V"}}, {{"Y", "I", "Q"}},
    {{"C", "M", "Y"}},          {{"H", "S", "V"}}, {{"X", "Y", "Z"}}, {{"L", "A", "B"}},
};
}  // namespace

int32_t SpaceCode(double value) { return TruncToInt(value); }

const SpaceChannelNames* ChannelNames(int32_t code) {
  return IsSpaceCode(code) ? &kNames[code] : nullptr;
}

// Hue comes first in both HLS and HSV and wraps round; no other channel does.
bool IsCyclicChannel(int32_t code, int channel) {
  return channel == 0 && (code == CS_HLS || code == CS_HSV);
}

// An unknown code returns false before any label changes; null inputs are skipped.
bool RelabelChannels(int32_t code, Input* one, Input* two, Input* three) {
  const SpaceChannelNames* names = ChannelNames(code);
  if (!names) return false;
  Input* inputs[3] = {one, two, three};
  for (int i = 0; i < 3; ++i) {
    if (inputs[i]) inputs[i]->SetAttrs(INP_Label, names->names[i], TAG_DONE);
  }
  return true;
}

bool SelectSpace(ChannelState& state, int32_t code) {
  const SpaceChannelNames* names = ChannelNames(code);
  if (!names) return false;
  for (int i = 0; i < 3; ++i) {
    std::strncpy(state.names[i], names->names[i], ChannelState::kNameSize - 1);
    // strncpy writes no terminator when a name fills the buffer.
    state.names[i][ChannelState::kNameSize - 1] = '\0';
    state.cyclic[i] = IsCyclicChannel(code, i);
  }
  state.code = code;
  return true;
}

void ConvertColours(const ChannelState& state, const void* owner, Pixel& a, Pixel& b) {
  if (state.code == CS_RGB || !IsSpaceCode(state.code)) return;
  Image* image =
      NewImage(IMG_Owner, owner, IMG_Width, 2, IMG_Height, 1, IMG_Channel, 2, IMG_Channel, 1,
               IMG_Channel, 0, IMG_Channel, 3, IMG_XAspect, 1.0, IMG_YAspect, 1.0, TAG_DONE);
  // Alpha goes in as 0 and is not copied back, so a and b keep their own.
  const Pixel first{a.Blue, a.Green, a.Red, 0};
  const Pixel second{b.Blue, b.Green, b.Red, 0};
  image->PutPixel(0, 0, first);
  image->PutPixel(1, 0, second);
  image->CSConvert(CS_RGB, state.code);
  Pixel converted;
  image->GetPixel(0, 0, converted);
  a.Red = converted.Red;
  a.Green = converted.Green;
  a.Blue = converted.Blue;
  image->GetPixel(1, 0, converted);
  b.Red = converted.Red;
  b.Green = converted.Green;
  b.Blue = converted.Blue;
  DeleteImage(image);
}

}  // namespace fw
