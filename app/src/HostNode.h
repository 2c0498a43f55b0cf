// What the host's own nodes share inside the program: the render's settings they read, the
// way they save themselves, their registration tags. Each node (or small family of nodes) has
// a file of its own and a Register function that RegisterHostNodes calls.
#pragma once

#include <cstdint>

#include "quillmere/HostNodes.h"

namespace quill {

/// The base every host node adds to its operator class, so that the evaluator can hand it the
/// render's settings (SetHostContext).
class HostNode {
 public:
  virtual ~HostNode() = default;
  HostContext Context;
};

/// A host node saves itself as a tool does: its class ID word, the base class's data, the tool
/// trailer. The base class's result & 1 says whether it saved.
template <typename Base, typename Self>
uint32_t SaveHostNode(Self* self, uint32_t classId, CArchive* archive, TagList* tags) {
  archive->WriteWord(classId);
  const uint32_t result = self->Base::Save(archive, tags);
  archive->WriteToolTrailer();
  return result & 1u;
}

template <typename T>
Operator* MakeHostNode(Registry* registry, CArchive* archive, TagList* tags) {
  return new T(registry, archive, tags);
}

/// The registration tags of a host node: a tool (type 3) of the category "Host".
TagList HostTags(OperatorFactory factory, uint32_t classId, const char* display,
                 const char* shortName, const char* description);

/// The nodes that put text on pictures: Text (app/src/TextNode.cpp) and Frame
/// (app/src/FrameNode.cpp).
void RegisterTextNode();
void RegisterFrameNode();

}  // namespace quill
