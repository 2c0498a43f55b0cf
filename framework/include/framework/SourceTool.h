// The frame of a tool that makes its image from nothing (a SourceOperator: no image input, the
// frame made at the flow's size, proxy and field settings):
//
//   class OW_Lines : public fw::SourceTool<OW_Lines, LinesParams> {
//    public:
//     OW_Lines(Registry* r, CArchive* a, TagList* t) : SourceTool(r, a, t, kIdentity) {
//       ...declare the tool's inputs...
//       EndDeclarations(a);            // the image output last, then the saved trailer
//     }
//     LinesParams ReadParams(Request* request, const Image& frame) const;  // the snapshot
//     void Row(const LinesParams& p, Image& frame, int32_t y) const;
//   };
//
// The process entry makes the frame (the base's width and height truncated toward zero, then
// the proxy division and the field halving), reads every input once into the tool's `Params`
// (which may depend on the frame's size), lets `Render` fill it (by default `Row` on the row
// threads for every row), marks a field frame as such and publishes it. A tool that makes an
// image of its own size from an image input gives its own `MakeFrame`. The base's field flag
// holds for one request only, also one that fails. A tool whose work is not one pass over rows
// overrides `Render` and runs its passes with `DoMultiProcess(request, count, callable)`.
#pragma once

#include <algorithm>

#include "framework/ToolFrame.h"

namespace fw {

template <class Self, class Params>
class SourceTool : public ToolFrame<SourceOperator> {
 public:
  SourceTool(Registry* registry, CArchive* archive, TagList* tags, const ToolIdentity& identity)
      : ToolFrame(registry, archive, tags, identity) {}

  void Process(Request* request) final {
    struct ClearField {
      int& flag;
      ~ClearField() { flag = 0; }
    } clearField{FieldFlag};
    Self& self = static_cast<Self&>(*this);
    OwnedImage frame = self.MakeFrame(request);
    if (!frame) return;
    const Params params = self.ReadParams(request, *frame);
    self.Render(request, params, *frame);
    if (FieldFlag && Self::kFollowsFields) MarkField(*frame, m_heightValue);
    m_output->Set(request, frame.release());
  }

  /// The frame a request fills: the base's width and height truncated toward zero, then the
  /// proxy division and the field halving. A tool that sizes its own image defines its own
  /// `MakeFrame` (and `kFollowsFields` false: its image takes no part in field rendering);
  /// giving none sets no output.
  OwnedImage MakeFrame(Request* request) {
    m_heightValue = TruncToInt(ReadNumber(HeightInput, request));
    return OwnedImage(MakeSourceImage(TruncToInt(ReadNumber(WidthInput, request)), m_heightValue));
  }
  static constexpr bool kFollowsFields = true;

  /// Fills the frame: every row written by `Self::Row` on the row threads.
  void Render(Request* request, const Params& params, Image& frame) {
    const Self& self = static_cast<const Self&>(*this);
    DoMultiProcess(request, frame.Height(), [&](long y) { self.Row(params, frame, int32_t(y)); });
  }

 protected:
  /// Declares the image output, which comes after every other input, and reads the saved
  /// trailer when loading.
  void EndDeclarations(CArchive* archive) { DeclareOutputAndReadTrailer(archive); }

 private:
  // A field frame carries the dominance and twice the vertical scale; the second field lies
  // half of one of its lines lower.
  void MarkField(Image& frame, int32_t heightValue) const {
    frame.Attributes.Set(IMG_FieldDominance, FieldDominance, 1);
    frame.YAspect *= 2.0;
    if (FieldDominance != 0) {
      // The field's own full height; a one-line frame has a field of at least one line.
      const int32_t fieldHeight = std::max(std::max(heightValue, 0) / 2, 1);
      frame.YOffset += 1.0 / (2.0 * fieldHeight);
    }
  }

  int32_t m_heightValue = 0;
};

}  // namespace fw
