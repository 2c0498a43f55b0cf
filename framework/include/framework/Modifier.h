// The frame of a modifier: an operator that gives one Number or Text value instead of an image,
// so that a flow can drive a parameter of another tool with it.
//
//   class OW_TextWrite : public fw::ModifierTool<OW_TextWrite> {
//    public:
//     OW_TextWrite(Registry* r, CArchive* a, TagList* t) : ModifierTool(r, a, t, kIdentity) {
//       ...declare the modifier's inputs...
//       EndDeclarations(a, "Text");    // the value's output last, then the saved trailer
//     }
//     std::string Evaluate(Request* request) const;   // double for a Number modifier
//   };
//   fw::ModifierRegistration<OW_TextWrite> gRegistration(kIdentity);
//
// The process entry publishes a new Text (or Number) holding what `Evaluate` gives for the
// request. The identity header, the output, saving and the trailer come from the frame; a
// modifier has no row function and no bitmap.
#pragma once

#include <string>
#include <type_traits>

#include "framework/Tool.h"

namespace fw {

template <class Self>
class ModifierTool : public ThreadedOperator {
 public:
  ModifierTool(Registry* registry, CArchive* archive, TagList* tags,
               const ModifierIdentity& identity)
      : ThreadedOperator(registry, archive, tags),
        m_classId(identity.classId),
        m_outputType(identity.outputType) {
    DeclareIdentityHeader(*this);
  }

  void Process(Request* request) final {
    auto value = static_cast<const Self&>(*this).Evaluate(request);
    if constexpr (std::is_same_v<decltype(value), std::string>)
      m_output->Set(request, new Text(std::move(value)));
    else
      m_output->Set(request, new Number(double(value)));
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveTool<ThreadedOperator>(this, m_classId, archive, tags);
  }

 protected:
  /// Declares the value's output (of the identity's output type), which comes after every
  /// input, and reads the saved trailer when loading.
  void EndDeclarations(CArchive* archive, const char* outputLabel) {
    m_output = AddOutput(outputLabel, m_outputType, ID_Output1, TAG_DONE);
    ReadTrailer(archive);
  }

 private:
  uint32_t m_classId;
  uint32_t m_outputType;
  Output* m_output = nullptr;
};

/// The static registration of a modifier class: the class record in the host's class list for
/// as long as the file is loaded. Modifiers have no bitmap. `outputTypeTwice` gives the output
/// type a second time, right after the type (as the number probe does).
template <class T>
class ModifierRegistration {
 public:
  explicit ModifierRegistration(const ModifierIdentity& identity, bool outputTypeTwice = false,
                                uint32_t flags = 0)
      : m_registry(&ClassRegistry, identity.className,
                   ModifierTags(&Factory<T>, identity, outputTypeTwice, flags)) {}

 private:
  Registry m_registry;
};

}  // namespace fw
