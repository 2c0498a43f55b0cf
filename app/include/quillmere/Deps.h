// What a flow needs and makes, found without rendering: `quillmere check` (the render's checks
// made before its first file is written) and `quillmere deps` (every file it reads and writes).
#pragma once

#include <iosfwd>

#include "quillmere/Render.h"

namespace quill {

/// Makes every check a render of `options.frames` makes before it writes its first file, and
/// writes nothing. Prints the render's warnings and errors (the same lines) on `err` and, when
/// all is well, `checked frames=N files=N inputs=N` on `out`. Returns the status a render
/// would have ended with before writing: 0, 2 or 3.
int CheckFlow(Flow& flow, const RenderOptions& options, std::ostream& out, std::ostream& err);

/// After the same checks, lists the flow file, every file its Loaders read over the frames
/// and every file its Savers write: one `flow=`, `input=` or `output=` line each (paths as in
/// the render's log), or with `json` one JSON object with the nodes and frames. Returns the
/// status CheckFlow would.
int ListDependencies(Flow& flow, const RenderOptions& options, bool json, std::ostream& out,
                     std::ostream& err);

}  // namespace quill
