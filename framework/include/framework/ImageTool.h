// The frame every image tool shares, so that a tool file holds only its own inputs and
// arithmetic:
//
//   class OW_Color : public fw::ImageTool<OW_Color, ColorParams> {
//    public:
//     OW_Color(Registry* r, CArchive* a, TagList* t) : ImageTool(r, a, t, kIdentity) {
//       ...declare the tool's inputs...
//       EndDeclarations(a);            // image input and output last, then the saved trailer
//     }
//     ColorParams ReadParams(Request* request) const;             // the request's snapshot
//     bool IsIdentity(const ColorParams& p) const;                // optional short-cut
//     void Row(const ColorParams& p, const Image& in, Image& out, int32_t y) const;
//   };
//   fw::ToolRegistration<OW_Color> gRegistration(kIdentity);
//
// The process entry reads every input once into the tool's `Params` (validated there), then:
// no image gives no output; a snapshot that `IsIdentity` calls neutral gives a copy of the
// input; otherwise `Render` makes the output (by default an image of the input's shape whose
// rows `Row` writes on the host's row threads) and the result is published. Rows see only
// the immutable snapshot and the images, so they are safe on any thread.
//
// A tool whose work is not one pass over rows overrides `Render` (several passes, host
// services, tables built on the row threads first) and runs its passes with
// `DoMultiProcess(request, count, callable)`.
#pragma once

#include "framework/ToolFrame.h"

namespace fw {

template <class Self, class Params, class Base = ThreadedOperator>
class ImageTool : public ToolFrame<Base> {
 public:
  ImageTool(Registry* registry, CArchive* archive, TagList* tags, const ToolIdentity& identity)
      : ToolFrame<Base>(registry, archive, tags, identity) {}

  void Process(Request* request) final {
    Self& self = static_cast<Self&>(*this);
    const Params params = self.ReadParams(request);
    Image* source = ReadImage(m_image, request);
    if (!source) return;
    if (self.IsIdentity(params)) {
      this->m_output->Set(request, source->CopyOfImage());
      return;
    }
    this->m_output->Set(request, self.Render(request, params, *source).release());
  }

  /// Parameters that leave the image unchanged; the default is none.
  bool IsIdentity(const Params&) const { return false; }

  /// The output for a snapshot: a new image of the source's shape with every row written by
  /// `Self::Row` on the row threads.
  OwnedImage Render(Request* request, const Params& params, const Image& source) {
    OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    Image& out = *result;
    const Self& self = static_cast<const Self&>(*this);
    this->DoMultiProcess(request, source.Height(),
                         [&](long y) { self.Row(params, source, out, int32_t(y)); });
    return result;
  }

 protected:
  /// Declares the image input and the image output, which come after every other input, and
  /// reads the saved trailer when loading. `moreImages` declares further image inputs between
  /// the two.
  void EndDeclarations(CArchive* archive) {
    EndDeclarations(archive, [] {});
  }
  template <class F>
  void EndDeclarations(CArchive* archive, F&& moreImages) {
    m_image = ImageInput(*this, "Image", ID_Image1);
    moreImages();
    this->DeclareOutputAndReadTrailer(archive);
  }
  /// As EndDeclarations, with `imageTags(Declaration&)` adding the tags the image input carries
  /// besides INP_MainImage (time slots, optional).
  template <class F>
  void EndDeclarationsWithImageTags(CArchive* archive, F&& imageTags) {
    Declaration image = ImageInput(*this, "Image", ID_Image1);
    imageTags(image);
    m_image = image;
    this->DeclareOutputAndReadTrailer(archive);
  }

  Input* m_image = nullptr;
};

}  // namespace fw
