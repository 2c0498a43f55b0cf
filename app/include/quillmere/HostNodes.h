// The host's own nodes: Loader (image files and numbered sequences), Saver (the outputs of a
// render), Pattern (a test pattern, so that a flow needs no file), Text (a text drawn over an
// image, for burn-ins) and Frame (the frame number, to drive a modifier). They are operators like
// the tools, registered in the class list by the host itself, so flows, saved flows and the
// evaluator treat every node alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostkit/HostKit.h"
#include "quillmere/ImageFiles.h"

namespace quill {

constexpr uint32_t kLoaderClassId = FourCC("QLdr");
constexpr uint32_t kSaverClassId = FourCC("QSvr");
constexpr uint32_t kPatternClassId = FourCC("QPat");
constexpr uint32_t kTextClassId = FourCC("QTxt");
constexpr uint32_t kFrameClassId = FourCC("QFrm");

constexpr uint32_t ID_LoaderFile = FourCC("LdFi");
constexpr uint32_t ID_LoaderOffset = FourCC("LdOf");
constexpr uint32_t ID_LoaderColorSpace = FourCC("LdCs");
constexpr uint32_t ID_LoaderAlpha = FourCC("LdAl");
constexpr uint32_t ID_SaverFile = FourCC("SvFi");
constexpr uint32_t ID_SaverFormat = FourCC("SvFo");
constexpr uint32_t ID_SaverBits = FourCC("SvBi");
constexpr uint32_t ID_SaverColorSpace = FourCC("SvCs");
constexpr uint32_t ID_SaverAlpha = FourCC("SvAl");
constexpr uint32_t ID_SaverChannels = FourCC("SvCh");
constexpr uint32_t ID_SaverCompression = FourCC("SvCo");
constexpr uint32_t ID_PatternKind = FourCC("PaKi");
constexpr uint32_t ID_PatternRed = FourCC("PaRd");
constexpr uint32_t ID_PatternGreen = FourCC("PaGn");
constexpr uint32_t ID_PatternBlue = FourCC("PaBl");
constexpr uint32_t ID_PatternAlpha = FourCC("PaAl");
constexpr uint32_t ID_PatternCell = FourCC("PaCe");
constexpr uint32_t ID_PatternShift = FourCC("PaSh");
constexpr uint32_t ID_TextText = FourCC("TxTx");
constexpr uint32_t ID_TextFont = FourCC("TxFo");
constexpr uint32_t ID_TextSize = FourCC("TxSz");
constexpr uint32_t ID_TextPosition = FourCC("TxPo");
constexpr uint32_t ID_TextRed = FourCC("TxRd");
constexpr uint32_t ID_TextGreen = FourCC("TxGn");
constexpr uint32_t ID_TextBlue = FourCC("TxBl");
constexpr uint32_t ID_TextAlpha = FourCC("TxAl");
constexpr uint32_t ID_TextAnchor = FourCC("TxAn");
constexpr uint32_t ID_FrameOffset = FourCC("FrOf");

/// The font a Text node uses unless told otherwise (Debian's fonts-dejavu-core).
constexpr const char* kDefaultFont = "DejaVu Sans";
/// A Text node's font size, in pixels of the full-size frame, is held to 1 .. this.
constexpr double kMaxFontSize = 2048.0;

/// What a Loader does with a frame of a sequence that has no file.
enum class MissingFrames { Error, Black, Hold };

/// Settings of one render that the host nodes read; the evaluator sets them before a request.
struct HostContext {
  MissingFrames missing = MissingFrames::Error;
  /// -1 for full frames; otherwise the field being rendered: 0 the upper (even) rows, 1 the lower.
  int fieldParity = -1;
  /// The request fetches a neighbouring frame for a time tool (an input slot other than 0, or
  /// upstream of one): a Loader gives no image for a frame before the first or after the last
  /// file of its sequence, whatever `missing` says, so the tool knows the frame has none.
  bool neighbour = false;
  /// Where a Loader's warnings go (values clipped to 0..1); null keeps them quiet.
  std::function<void(const std::string&)> warn;
};

/// Puts the host nodes into the class list (once; later calls do nothing).
void RegisterHostNodes();

/// A piece of a file name pattern: literal text, or a place for the frame number padded with
/// zeros to `width` digits.
struct PatternPiece {
  std::string text;
  size_t width = 0;
  bool frame = false;
};
/// The pieces of a file name pattern. A frame number is a run of '#' (padded to the run's
/// length), "%d" (not padded) or "%0Nd" (padded to N, one or two digits); "\#" and "\%" are
/// a literal '#' and '%'. Anything else, a lone '%' or backslash too, is literal.
std::vector<PatternPiece> ParsePattern(const std::string& pattern);

/// The frame number put into a file name pattern (ParsePattern): "plate.####.exr" and
/// "plate.%04d.exr" at 12 are "plate.0012.exr"; at -3 "plate.-003.exr", the sign taking one
/// place of the width as in printf. A name without a frame number comes back with its escapes
/// resolved.
std::string ExpandFrame(const std::string& pattern, long frame);
/// True when the pattern has a place for a frame number.
bool IsSequence(const std::string& pattern);
/// `path` with every '#' and '%' escaped, so that a file named on the command line is read as
/// it is named and not as a sequence.
std::string EscapePattern(const std::string& path);

/// The Loader's file for `time`, or "" when its File input is empty.
std::string LoaderPath(Operator& loader, double time);
/// The existing file of the Loader's sequence nearest to the one for `time` (the earlier on a
/// tie): what it reads when that one is missing, with --missing black or hold. "" when none.
std::string LoaderNearestPath(Operator& loader, double time);
/// The Loader's reading settings (colour space, alpha) at `time`. Throws QuillError (exit 2)
/// naming the input when one is not valid.
InputSettings LoaderSettings(Operator& loader, double time);
/// Where a Saver writes frame `frame`, and how (format from OutputFormatFor, bits, colour
/// space, alpha, channels).
struct SaverTarget {
  std::string path;
  OutputSettings output;
};
/// `source` (the evaluator) follows connections into the Saver's inputs; null reads their own
/// values.
SaverTarget SaverTargetFor(Operator& saver, long frame, ValueSource* source = nullptr);

bool IsLoader(const Operator& op);
bool IsSaver(const Operator& op);
/// Gives a host node the render's settings; other operators ignore it.
void SetHostContext(Operator& op, const HostContext& context);

}  // namespace quill
