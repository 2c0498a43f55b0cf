// The frame of a modifier: an operator that gives one Number or Text value instead of an image,
// so that it can drive a parameter of another tool.
//
//   class OW_Probe : public fw::ModifierTool<OW_Probe> {
//    public:
//     OW_Probe(Registry* r, CArchive* a, TagList* t) : ModifierTool(r, a, t, kIdentity) {
//       ...declare the modifier's inputs...
//       EndDeclarations(a, "Number");    // the value's output last, then the saved trailer
//     }
//     double Evaluate(Request* request) const;   // or std::string for a Text modifier
//   };
//   fw::ModifierRegistration<OW_Probe> gRegistration(kIdentity);
//
// The process entry publishes a new Number (or Text) holding what `Evaluate` gives for the
// request. The identity header, the output, saving and the trailer come from the frame; a
// modifier has no row function and no bitmap.
#pragma once

#include <string>
#include <type_traits>

#include "framework/ToolFrame.h"

namespace fw {

template <class Self>
class ModifierTool : public ToolFrame<ThreadedOperator> {
 public:
  ModifierTool(Registry* registry, CArchive* archive, TagList* tags,
               const ModifierIdentity& identity)
      : ToolFrame(registry, archive, tags, identity.classId), m_outputType(identity.outputType) {}

  void Process(Request* request) final {
    const auto value = static_cast<const Self&>(*this).Evaluate(request);
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
      m_output->Set(request, new Text(value));
    else
      m_output->Set(request, new Number(double(value)));
  }

 protected:
  /// Declares the value's output (of the identity's output type), which comes after every
  /// input, and reads the saved trailer when loading.
  void EndDeclarations(CArchive* archive, const char* outputLabel) {
    m_output = AddOutput(outputLabel, m_outputType, ID_Output1, TAG_DONE);
    ReadTrailer(archive);
  }

 private:
  uint32_t m_outputType;
};

}  // namespace fw
