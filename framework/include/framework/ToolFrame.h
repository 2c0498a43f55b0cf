// What the frames of image tools (framework/ImageTool.h) and source tools
// (framework/SourceTool.h) share: the identity header as the first input, the image output as
// the last declaration with the saved trailer read after it, and the save frame.
#pragma once

#include <memory>

#include "framework/Inputs.h"
#include "framework/Tool.h"

namespace fw {

/// Frees an image that a failing render made, unless it was handed on.
struct ImageDeleter {
  void operator()(Image* image) const { DeleteImage(image); }
};
using OwnedImage = std::unique_ptr<Image, ImageDeleter>;

template <class Base>
class ToolFrame : public Base {
 public:
  ToolFrame(Registry* registry, CArchive* archive, TagList* tags, const ToolIdentity& identity)
      : Base(registry, archive, tags), m_classId(identity.classId) {
    DeclareIdentityHeader(*this, identity.headerBound0);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveTool<Base>(this, m_classId, archive, tags);
  }

 protected:
  /// Declares the image output, which comes after every input, and reads the saved trailer
  /// when loading.
  void DeclareOutputAndReadTrailer(CArchive* archive) {
    m_output = this->AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    ReadTrailer(archive);
  }

  Output* m_output = nullptr;

 private:
  uint32_t m_classId;
};

}  // namespace fw
