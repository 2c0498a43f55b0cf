// `quillmere verify`: proves that the manifests of a render's chunks cover every frame once,
// that every file is on the disk as recorded, and that all chunks were made alike.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quill {

/// Merges the manifests and checks them against the disk (relative paths are taken from the
/// current folder, as the render wrote them). `frames` is the set every frame of which must be
/// proven; null takes the frames the manifests were asked for. Prints one line per problem
/// (`missing:`, `damaged:`, `inconsistent:`, `unreadable:`), notes, a summary line, and last
/// `redo=SET`: the frames to render again ("" when none). Returns 0 only when all is well,
/// else 1.
int Verify(const std::vector<std::string>& manifests, const std::vector<long>* frames,
           std::ostream& out);

}  // namespace quill
