// The page's files, compiled into the program from app/preview/ (app/preview/embed.cmake), so
// that the server reads nothing from the disk to serve them.
#pragma once

#include <cstddef>

namespace quill {

struct PreviewAsset {
  const char* path;  // as requested: "/", "/app.js", ...
  const char* type;  // the Content-Type
  const unsigned char* data;
  size_t size;
};

extern const PreviewAsset kPreviewAssets[];
extern const size_t kPreviewAssetCount;

}  // namespace quill
