// Frame: the frame number as a Number output, so that a flow can show it (through Formula's n1
// into a Text node) or compute with it (docs/text.md).
#include <cmath>

#include "HostNode.h"

namespace quill {
namespace {

class FrameNode : public ThreadedOperator, public HostNode {
 public:
  FrameNode(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    m_offset =
        AddInput("Offset", TYPE_Number, ID_FrameOffset, INP_Control, long(CTRL_Slider), INP_Integer,
                 1, INP_Default, 0.0, INP_ShownMin, -100.0, INP_ShownMax, 100.0, TAG_DONE);
    m_output = AddOutput("Frame", TYPE_Number, ID_Output1, TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }

  // The frame a request's time belongs to: fields sit at half frames and count as the frame
  // below, as the Loader counts them. An offset that is not finite (a connection) adds nothing.
  void Process(Request* request) override {
    Parameter* value = m_offset->GetValue(request, 0);
    double offset =
        value && value->DataType() == TYPE_Number ? double(*static_cast<Number*>(value)) : 0.0;
    if (!std::isfinite(offset)) offset = 0.0;
    m_output->Set(request, new Number(std::floor(request->Time) + offset));
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveHostNode<ThreadedOperator>(this, kFrameClassId, archive, tags);
  }

 private:
  Input* m_offset;
  Output* m_output;
};

}  // namespace

void RegisterFrameNode() {
  static Registry frame(&ClassRegistry, "QM_Frame",
                        HostTags(&MakeHostNode<FrameNode>, kFrameClassId, "Frame", "Frm",
                                 "The frame number, to drive a number input"));
}

}  // namespace quill
