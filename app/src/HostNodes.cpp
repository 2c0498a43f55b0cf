/*
 * Implements the host's image reader, its output description and its test pictures, plus the frame
 * number patterns in file names. On a request the Loader expands its pattern for the time, may
 * pick a substitute for a missing frame, reads through a one-image cache and hands out a copy or
 * one field. The Saver writes nothing itself: Target only evaluates its inputs into a path and
 * settings. Pattern evaluates its inputs once in Process, and ProcessChunk paints rows from the
 * members set there. The nodes read the render's settings from Context, so SetHostContext has to
 * run before they process a request.
 */
#include "quillmere/HostNodes.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "HostNode.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

namespace quill {
namespace {

// A null input, a missing value or one of another type gives the fallback. A number that is not
// finite passes through, so callers that need a finite one test for it.
double ReadNumber(Input* input, Request* request, double fallback = 0.0) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  return value && value->DataType() == TYPE_Number ? double(*static_cast<Number*>(value))
                                                   : fallback;
}

// Unlike ReadNumber this needs a non-null input; a missing value or one of another type reads as
// empty text.
std::string ReadText(Input* input, Request* request) {
  Parameter* value = input->GetValue(request);
  return value && value->DataType() == TYPE_Text ? static_cast<Text*>(value)->Value() : "";
}

// Floor and not a plain cast, which rounds toward zero: time -0.5 belongs to frame -1, not 0.
long FrameOf(double time) {
  // Fields sit at half frames; both belong to the frame below.
  return long(TruncToLong(std::floor(time)));
}

// Rows of one field of a full frame: the Loader's answer to a field render. A field's rows are
// twice as tall as the frame's, so its vertical scale is doubled, as the source tools do for
// their fields: tools that place shapes by the picture's proportions keep them round.
Image* FieldOf(const Image& frame, int parity) {
  // The field of parity 0 gets the odd row: 5 rows split into 3 (0, 2, 4) and 2 (1, 3). A frame of
  // one row still gives a field of one row.
  const int32_t height = std::max<int32_t>(1, (frame.Height() + (parity == 0 ? 1 : 0)) / 2);
  Image* field = NewImage(IMG_Width, frame.Width(), IMG_Height, height, IMG_XAspect, frame.XAspect,
                          IMG_YAspect, frame.YAspect * 2.0, TAG_DONE);
  field->Attributes = frame.Attributes;  // the file's metadata
  // The frame's height can't be worked out from the field's: with parity 0, heights 5 and 6 both
  // give 3 rows.
  field->Attributes.Set(IMG_FrameHeight, frame.Height(), 1);
  for (int32_t y = 0; y < height; ++y) {
    // The clamp matters for a frame of one row with parity 1, where 2 * 0 + 1 would lie below the
    // picture; row 0 is used instead.
    const int32_t from = std::min(frame.Height() - 1, 2 * y + parity);
    std::copy_n(frame.Row(from), size_t(frame.Width()) * Image::PixelStep(), field->Row(y));
  }
  return field;
}

// ---------------------------------------------------------------------------------------------

class Loader : public ThreadedOperator, public HostNode {
 public:
  Loader(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    m_file = AddInput("File", TYPE_Text, ID_LoaderFile, INP_Control, long(CTRL_FileName),
                      INP_TextDefault, "", TAG_DONE);
    m_offset = AddInput("Frame offset", TYPE_Number, ID_LoaderOffset, INP_Control,
                        long(CTRL_Slider), INP_Integer, 1, INP_Default, 0.0, INP_ShownMin, -100.0,
                        INP_ShownMax, 100.0, TAG_DONE);
    m_colorSpace = AddInput("colorspace", TYPE_Text, ID_LoaderColorSpace, INP_Control,
                            long(CTRL_TextEdit), INP_TextDefault, "", TAG_DONE);
    m_alpha = AddInput("alpha", TYPE_Text, ID_LoaderAlpha, INP_Control, long(CTRL_TextEdit),
                       INP_TextDefault, "", TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    // SaveHostNode writes the trailer after the base class's data, so it is read here, once the
    // base constructor has run.
    if (archive) archive->ReadToolTrailer();
  }

  // Both texts are evaluated at the request's time, so the result holds for that time only; Cached
  // compares it to decide whether the file must be read again.
  InputSettings SettingsAt(Request* request) {
    InputSettings settings;
    settings.colorspace = ReadText(m_colorSpace, request);
    CheckColorSpace(settings.colorspace, "input \"colorspace\"");
    settings.alpha = ParseAlphaMode(ReadText(m_alpha, request), "input \"alpha\"");
    return settings;
  }

  // The path of the frame asked for, whether or not the file exists; empty when no file is named.
  // At time 10.5 with offset -3, "a.####.png" gives "a.0007.png".
  std::string PathAt(Request* request) {
    const std::string pattern = ReadText(m_file, request);
    if (pattern.empty()) return "";
    const long offset = long(TruncToLong(ReadNumber(m_offset, request)));
    return ExpandFrame(pattern, FrameOf(request->Time) + offset);
  }

  // The file read in place of a frame the sequence lacks, with --missing black or hold.
  std::string NearestPathAt(Request* request) {
    // Empty for a still image or an empty pattern as well as for a sequence without files, so an
    // empty result means there is nothing to read instead.
    const std::string pattern = ReadText(m_file, request);
    const long offset = long(TruncToLong(ReadNumber(m_offset, request)));
    return IsSequence(pattern) ? NearestFrame(pattern, FrameOf(request->Time) + offset) : "";
  }

  void Process(Request* request) override {
    const std::string pattern = ReadText(m_file, request);
    if (pattern.empty()) throw BadInput("input \"File\" is empty");
    const long offset = long(TruncToLong(ReadNumber(m_offset, request)));
    const long frame = FrameOf(request->Time) + offset;
    std::string path = ExpandFrame(pattern, frame);
    std::error_code error;
    bool black = false;
    // This test comes before the missing frame rules: a neighbour beyond either end of the
    // sequence leaves the output unset, with no error and no substitute. A gap inside the sequence
    // goes on to the rules below.
    if (Context.neighbour && IsSequence(pattern) && !std::filesystem::exists(path, error) &&
        OutsideSequence(pattern, frame))
      return;
    // With MissingFrames::Error the expanded path is kept, so the read below is tried on the frame
    // that was asked for.
    if (IsSequence(pattern) && !std::filesystem::exists(path, error) &&
        Context.missing != MissingFrames::Error) {
      const std::string nearest = NearestFrame(pattern, frame);
      if (nearest.empty())
        throw MissingFile("input \"File\": no frame of the sequence \"" + pattern + "\" exists");
      // The nearest frame is read for black too, because it supplies the size and attributes; only
      // its pixels are overwritten.
      black = Context.missing == MissingFrames::Black;
      path = nearest;
    }
    // The frame passed here is the one being rendered, without the offset; it is used only in the
    // warning text.
    const Image& full = Cached(path, SettingsAt(request), FrameOf(request->Time));
    // The whole frame is checked, before any split into fields, and a substitute frame has to fit
    // as well.
    if (IsSequence(pattern)) CheckSequenceSize(pattern, path, full);
    Image* result;
    if (Context.fieldParity >= 0)
      result = FieldOf(full, Context.fieldParity);
    else
      result = full.CopyOfImage();
    // Fills the copy, never the cached image, which a later request may still use with its real
    // pixels.
    if (black) result->Fill(0, 0, 0, 65535);
    m_output->Set(request, result);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveHostNode<ThreadedOperator>(this, kLoaderClassId, archive, tags);
  }

 private:
  // A still image is read once per render, not once per frame; so is its warning.
  const Image& Cached(const std::string& path, const InputSettings& settings, long frame) {
    // The key is the path and both settings, since the settings are given to the read and may
    // change its result. The returned reference holds only until a call with another key replaces
    // the image.
    if (m_cachedPath != path || !m_cached || m_cachedSettings.colorspace != settings.colorspace ||
        m_cachedSettings.alpha != settings.alpha) {
      // Dropping the old image first avoids holding two at once. If the read throws, m_cached
      // stays empty, so the next call reads again even though the old path is still recorded.
      m_cached.reset();
      ReadInfo info;
      m_cached = ReadImageFile(path, settings, &info);
      m_cachedPath = path;
      m_cachedSettings = settings;
      if (Context.warn && info.clipped.pixels > 0)
        Context.warn("node \"" + Name + "\", frame " + std::to_string(frame) + ": image file \"" +
                     path + "\": " + ClipText(info.clipped));
    }
    return *m_cached;
  }

  // Every frame of a sequence has the size of the first one read: a frame of another size is a
  // damaged or foreign plate, and the frames made from it would not fit the others.
  void CheckSequenceSize(const std::string& pattern, const std::string& path, const Image& image) {
    // emplace leaves an existing entry alone, so the first frame read, not the lowest numbered
    // one, sets the size. Another pattern in the input starts an entry of its own.
    const auto [first, fresh] =
        m_sequenceSizes.emplace(pattern, SequenceSize{path, image.Width(), image.Height()});
    const SequenceSize& size = first->second;
    if (fresh || (size.width == image.Width() && size.height == image.Height())) return;
    throw BadInput("image file \"" + path + "\" is " + std::to_string(image.Width()) + " x " +
                   std::to_string(image.Height()) + " pixels, but \"" + size.path +
                   "\" of the same sequence is " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
  }

  // The existing frame nearest to `frame` (the earlier one on a tie), "" when none exists.
  static std::string NearestFrame(const std::string& pattern, long frame) {
    std::string best;
    long bestDistance = LONG_MAX;
    ForEachFrame(pattern, [&](long number, const std::string& path) {
      const long distance = number > frame ? number - frame : frame - number;
      // A folder is listed in no fixed order, so a tie is settled by the number: asked for 10 with
      // 8 and 12 present, 8 wins whichever comes first.
      if (distance < bestDistance || (distance == bestDistance && number < frame)) {
        bestDistance = distance;
        best = path;
      }
    });
    return best;
  }

  // True when no file of the sequence has a frame number at or before `frame`, or none at or
  // after it (a sequence without files has every frame outside it).
  static bool OutsideSequence(const std::string& pattern, long frame) {
    // A file with exactly this number sets both flags. With frames 1 to 4 and 6 to 10 present, 5
    // is inside the sequence and 11 is outside.
    bool before = false, after = false;
    ForEachFrame(pattern, [&](long number, const std::string&) {
      before = before || number <= frame;
      after = after || number >= frame;
    });
    return !before || !after;
  }

  // Calls found(number, path) for every file of the folder that is a frame of the sequence.
  template <typename Found>
  static void ForEachFrame(const std::string& pattern, Found&& found) {
    // The folder's own escapes resolved (a number in the folder's name is not looked for).
    const std::filesystem::path folder =
        ExpandFrame(std::filesystem::path(pattern).parent_path().string(), 0);
    std::error_code error;
    // With the error code a folder that can't be opened counts as one without frames instead of
    // throwing. An empty folder is listed as ".", but found() still gets the bare file name, as
    // ExpandFrame would write it.
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
    const std::string name = std::filesystem::path(pattern).filename().string();
    // The literal text before the first frame number and after the last one.
    const std::vector<PatternPiece> pieces = ParsePattern(name);
    // For "shot_####.v2.png" the prefix is "shot_" and the suffix ".v2.png". The size test for the
    // suffix keeps a name of one literal piece from being used as both.
    const bool startsLiteral = !pieces.empty() && !pieces.front().frame;
    const bool endsLiteral = pieces.size() > 1 && !pieces.back().frame;
    const std::string prefix = startsLiteral ? pieces.front().text : "";
    const std::string suffix = endsLiteral ? pieces.back().text : "";
    for (; !error && it != end; it.increment(error)) {
      const std::string file = it->path().filename().string();
      // At least one character must remain between prefix and suffix. This test runs first because
      // the subtractions after it are unsigned and would wrap for a shorter name.
      if (file.size() <= prefix.size() + suffix.size() || file.compare(0, prefix.size(), prefix) ||
          file.compare(file.size() - suffix.size(), suffix.size(), suffix))
        continue;
      const std::string digits =
          file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
      char* stop = nullptr;
      // strtol sets errno on overflow but does not clear it on success, so an old value would
      // reject a good number.
      errno = 0;
      const long number = std::strtol(digits.c_str(), &stop, 10);
      // Rejects numbers too large for a long, and names with anything but a number between prefix
      // and suffix.
      if (errno || !stop || *stop || digits.empty()) continue;
      // strtol also takes a plus sign, leading blanks and any padding. Writing the name again lets
      // through only what ExpandFrame would ask for: for "a.####.png" the file "a.7.png" is passed
      // over.
      if (ExpandFrame(name, number) != file) continue;
      found(number, (folder / file).string());
    }
  }

  Input* m_file;
  Input* m_offset;
  Input* m_colorSpace;
  Input* m_alpha;
  Output* m_output;
  // Path and settings describe m_cached and mean nothing while it is null.
  std::string m_cachedPath;
  InputSettings m_cachedSettings;
  std::unique_ptr<Image> m_cached;
  // The path is kept only to name the frame that set the size in the error message.
  struct SequenceSize {
    std::string path;
    int32_t width, height;
  };
  // Keyed by the pattern text and never cleared, so the sizes hold for the life of the node.
  std::map<std::string, SequenceSize> m_sequenceSizes;
};

// ---------------------------------------------------------------------------------------------

class Saver : public ThreadedOperator, public HostNode {
 public:
  Saver(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    m_file = AddInput("File", TYPE_Text, ID_SaverFile, INP_Control, long(CTRL_FileName),
                      INP_TextDefault, "", TAG_DONE);
    m_format = AddInput("Format", TYPE_Text, ID_SaverFormat, INP_Control, long(CTRL_TextEdit),
                        INP_TextDefault, "", TAG_DONE);
    m_bits =
        AddInput("Bits", TYPE_Number, ID_SaverBits, INP_Control, long(CTRL_Slider), INP_Integer, 1,
                 INP_Default, 0.0, INP_ShownMin, 0.0, INP_ShownMax, 32.0, TAG_DONE);
    m_colorSpace = AddInput("colorspace", TYPE_Text, ID_SaverColorSpace, INP_Control,
                            long(CTRL_TextEdit), INP_TextDefault, "", TAG_DONE);
    m_alpha = AddInput("alpha", TYPE_Text, ID_SaverAlpha, INP_Control, long(CTRL_TextEdit),
                       INP_TextDefault, "", TAG_DONE);
    m_channels =
        AddInput("channels", TYPE_Number, ID_SaverChannels, INP_Control, long(CTRL_Slider),
                 INP_Integer, 1, INP_Default, 0.0, INP_ShownMin, 0.0, INP_ShownMax, 4.0, TAG_DONE);
    m_compression = AddInput("Compression", TYPE_Text, ID_SaverCompression, INP_Control,
                             long(CTRL_TextEdit), INP_TextDefault, "", TAG_DONE);
    // The returned input is not kept, since no method of this class reads the picture.
    AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }

  // Makes its own request, as no render request reaches this call. The source is set before the
  // first input is read, so that every read below can use it.
  SaverTarget Target(long frame, ValueSource* source) {
    Request request{double(frame)};
    request.SetSource(source);
    SaverTarget target;
    const std::string pattern = ReadText(m_file, &request);
    if (pattern.empty()) throw BadInput("input \"File\" is empty");
    target.path = ExpandFrame(pattern, frame);
    OutputSettings& settings = target.output;
    // Takes the expanded path, so the path has to be settled before the format.
    settings.format = OutputFormatFor(target.path, ReadText(m_format, &request));
    settings.bits = TruncToInt(ReadNumber(m_bits, &request));
    settings.colorspace = ReadText(m_colorSpace, &request);
    settings.alpha = ParseAlphaMode(ReadText(m_alpha, &request), "input \"alpha\"");
    settings.channels = TruncToInt(ReadNumber(m_channels, &request));
    settings.compression = ReadText(m_compression, &request);
    return target;
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveHostNode<ThreadedOperator>(this, kSaverClassId, archive, tags);
  }

 private:
  Input* m_file;
  Input* m_format;
  Input* m_bits;
  Input* m_colorSpace;
  Input* m_alpha;
  Input* m_channels;
  Input* m_compression;
};

// ---------------------------------------------------------------------------------------------

enum PatternKind { kBars = 0, kChecker = 1, kRamp = 2, kFlat = 3 };

// Process sets the members below the inputs and ProcessChunk only reads them. Each chunk writes
// nothing but its own row, so chunks don't depend on one another or on their order.
class Pattern : public SourceOperator, public HostNode {
 public:
  Pattern(Registry* registry, CArchive* archive, TagList* tags)
      : SourceOperator(registry, archive, tags) {
    m_kind =
        AddInput("Pattern", TYPE_Number, ID_PatternKind, INP_Control, long(CTRL_ComboBox), INP_Item,
                 "Colour bars", INP_Item, "Checker", INP_Item, "Ramp", INP_Item, "Flat colour",
                 INP_Default, 0.0, INP_LimitMin, 0.0, INP_LimitMax, 3.0, TAG_DONE);
    auto colour = [this](const char* label, uint32_t id, int member) {
      return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Colour), INP_Default, 1.0,
                      INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, 1, INP_Member, member,
                      TAG_DONE);
    };
    m_red = colour("Red", ID_PatternRed, 0);
    m_green = colour("Green", ID_PatternGreen, 1);
    m_blue = colour("Blue", ID_PatternBlue, 2);
    m_alpha = colour("Alpha", ID_PatternAlpha, 3);
    m_cell = AddInput("Cell size", TYPE_Number, ID_PatternCell, INP_Control, long(CTRL_Slider),
                      INP_Default, 64.0, INP_LimitMin, 1.0, INP_ShownMin, 1.0, INP_ShownMax, 512.0,
                      TAG_DONE);
    m_shift = AddInput("Shift", TYPE_Number, ID_PatternShift, INP_Control, long(CTRL_Slider),
                       INP_Default, 0.0, INP_ShownMin, 0.0, INP_ShownMax, 1.0, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }

  void Process(Request* request) override {
    // Truncated, as every tool built on the source base converts its size.
    m_fullWidth = TruncToInt(ReadNumber(WidthInput, request));
    const int32_t fullHeight = TruncToInt(ReadNumber(HeightInput, request));
    // A value other than the first three kinds ends in the default case of ProcessChunk, the flat
    // colour.
    m_kindNow = TruncHalfUp(ReadNumber(m_kind, request));
    m_colour.Red = UnitToChannel(ReadNumber(m_red, request));
    m_colour.Green = UnitToChannel(ReadNumber(m_green, request));
    m_colour.Blue = UnitToChannel(ReadNumber(m_blue, request));
    m_colour.Alpha = UnitToChannel(ReadNumber(m_alpha, request));
    const double cell = ReadNumber(m_cell, request, 64.0);
    // ProcessChunk divides by the cell size, so it must be at least 1: a size of 0.4 truncates to
    // 0 and is raised to 1.
    m_cellSize = std::max<int64_t>(1, TruncToLong(std::isfinite(cell) ? cell : 64.0));
    // The shift moves the pattern to the right by a fraction of the full width; wrapped.
    double shift = ReadNumber(m_shift, request);
    if (!std::isfinite(shift)) shift = 0.0;
    // Keeps the fractional part, also for negative shifts: 1.25 becomes 0.25 and -0.25 becomes
    // 0.75. At width 1920 a shift of 0.25 is 480 pixels, so the first pixel of a row shows column
    // 1440.
    shift -= std::floor(shift);
    m_shiftPixels = TruncToLong(shift * double(std::max(m_fullWidth, 1)));
    m_proxy = std::max(ProxyDivisor, 1);
    // -1 stands for a full frame. When a field is asked for but the context names none, parity 0
    // is used.
    m_parity = FieldFlag ? std::max(Context.fieldParity, 0) : -1;

    m_result = MakeSourceImage(m_fullWidth, fullHeight);
    if (FieldFlag) m_result->YAspect *= 2.0;  // a field's rows are twice as tall
    // One chunk per row of the result, its index being the row. Everything ProcessChunk reads has
    // to be set before this call.
    DoMultiProcess(request, m_result->Height());
    // Cleared only after the parity and the aspect have been taken from it, so the flag counts for
    // a single call.
    FieldFlag = 0;
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    // Positions are taken in full-size frame pixels, so a proxy or a field shows the same
    // picture as the full frame.
    int64_t fullY = index * m_proxy;
    // Row 3 at proxy 2 is full row 6 of its field, which for parity 1 is frame row 2 * 6 + 1 = 13.
    if (m_parity >= 0) fullY = 2 * fullY + m_parity;
    // Guards the remainders and divisions below against a width of zero or less.
    const int64_t width = std::max<int64_t>(m_fullWidth, 1);
    const int32_t count = m_result->Width();
    uint16_t* out = m_result->Row(int32_t(index));
    // The shifted column of the first pixel; later pixels step by the proxy and wrap.
    int64_t fullX = ((-m_shiftPixels) % width + width) % width;
    // Reduced to less than the width, so that fullX + step stays below twice the width and one
    // subtraction in advance() is enough to wrap.
    const int64_t step = m_proxy % width;
    auto advance = [&] {
      fullX += step;
      if (fullX >= width) fullX -= width;
    };
    Pixel p;
    p.Alpha = 65535;
    switch (m_kindNow) {
      case kBars: {
        // Bit 4 is red, 2 green and 1 blue, so 6 is yellow and 3 cyan.
        static const int kBarsRgb[8] = {7, 6, 3, 2, 5, 4, 1, 0};  // white ... black
        for (int32_t x = 0; x < count; ++x, out += Image::PixelStep(), advance()) {
          // fullX is below the width, so the index is at most 7. At width 1920 each bar is 240
          // columns wide and column 240 starts the second.
          const int bits = kBarsRgb[fullX * 8 / width];
          p.Red = bits & 4 ? 65535 : 0;
          p.Green = bits & 2 ? 65535 : 0;
          p.Blue = bits & 1 ? 65535 : 0;
          Image::WritePixel(out, p);
        }
        break;
      }
      case kChecker: {
        // The number of the cell row, not yet reduced to odd or even; that happens after the cell
        // column is added. With cells of 64, row 70 is in cell row 1, so its first cell is the
        // opposite of the one above.
        const int64_t rowParity = fullY / m_cellSize;
        Pixel dark;
        dark.Alpha = 65535;
        for (int32_t x = 0; x < count; ++x, out += Image::PixelStep(), advance())
          Image::WritePixel(out, ((fullX / m_cellSize) + rowParity) % 2 == 0 ? m_colour : dark);
        break;
      }
      case kRamp:
        for (int32_t x = 0; x < count; ++x, out += Image::PixelStep(), advance()) {
          // Dividing by width - 1 makes the last column reach exactly 65535: at width 1920 column
          // 960 gives 32784 and column 1919 gives 65535. A width of 1 would divide by zero, so it
          // gives 0.
          p.Red = p.Green = p.Blue = int32_t(width > 1 ? fullX * 65535 / (width - 1) : 0);
          Image::WritePixel(out, p);
        }
        break;
      default:
        // The colour doesn't depend on the position, so the column is not advanced.
        for (int32_t x = 0; x < count; ++x, out += Image::PixelStep())
          Image::WritePixel(out, m_colour);
        break;
    }
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveHostNode<SourceOperator>(this, kPatternClassId, archive, tags);
  }

 private:
  Input* m_kind;
  Input* m_red;
  Input* m_green;
  Input* m_blue;
  Input* m_alpha;
  Input* m_cell;
  Input* m_shift;
  Output* m_output;

  Image* m_result = nullptr;
  int32_t m_fullWidth = 1;
  int32_t m_kindNow = 0;
  Pixel m_colour;
  int64_t m_cellSize = 64;
  int64_t m_shiftPixels = 0;
  int64_t m_proxy = 1;
  int m_parity = -1;
};

}  // namespace

// The class ID must be the one the node's Save hands to SaveHostNode; otherwise a saved node would
// carry an ID its class is not registered under.
TagList HostTags(OperatorFactory factory, uint32_t classId, const char* display,
                 const char* shortName, const char* description) {
  return TagList::Make(REG_InitHook, &Operator::RegInit, REG_CleanupHook, &Operator::RegCleanup,
                       REG_Factory, reinterpret_cast<const void*>(factory), REG_ClassID,
                       long(classId), REG_Type, REGTYPE_Tool, REG_Category, "Host", REG_Company,
                       "Quillmere host", REG_ShortName, shortName, REG_Description, description,
                       REG_DisplayName, display, TAG_DONE);
}

// The registrations are local statics: they are made on the first call, not before main, and a
// further call adds none. They stay until the program ends.
void RegisterHostNodes() {
  static Registry loader(&ClassRegistry, "QM_Loader",
                         HostTags(&MakeHostNode<Loader>, kLoaderClassId, "Loader", "Ldr",
                                  "Reads an image file or a numbered sequence"));
  static Registry saver(&ClassRegistry, "QM_Saver",
                        HostTags(&MakeHostNode<Saver>, kSaverClassId, "Saver", "Svr",
                                 "Writes the frames of a render to image files"));
  static Registry pattern(&ClassRegistry, "QM_Pattern",
                          HostTags(&MakeHostNode<Pattern>, kPatternClassId, "Pattern", "Pat",
                                   "Colour bars, checker, ramp or a flat colour"));
  RegisterTextNode();
  RegisterFrameNode();
}

// Splits a file name into literal text and frame numbers: "a\#_##.png" gives the text "a#_", a
// number of width 2 and the text ".png". ExpandFrame, IsSequence and the Loader's folder search
// all go through here, so they agree on what a frame number is.
std::vector<PatternPiece> ParsePattern(const std::string& pattern) {
  std::vector<PatternPiece> pieces;
  auto literal = [&](char c) {
    // Joins neighbouring characters, so two literal pieces never stand side by side. ForEachFrame
    // relies on this when it takes the first and last piece as the whole prefix and suffix.
    if (pieces.empty() || pieces.back().frame) pieces.push_back({"", 0, false});
    pieces.back().text += c;
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // A backslash escapes only # and %; before other characters, or at the end, it is ordinary
    // text.
    if (c == '\\' && i + 1 < pattern.size() && (pattern[i + 1] == '#' || pattern[i + 1] == '%')) {
      literal(pattern[i + 1]);
      i += 2;
    } else if (c == '#') {
      // The whole run is one number as wide as the run is long, so "####" pads to four places.
      size_t run = 0;
      while (i < pattern.size() && pattern[i] == '#') ++run, ++i;
      pieces.push_back({"", run, true});
    } else if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
      pieces.push_back({"", 1, true});
      i += 2;
    } else if (c == '%' && i + 3 < pattern.size() && pattern[i + 1] == '0' &&
               std::isdigit(static_cast<unsigned char>(pattern[i + 2]))) {
      // %0Nd with one or two digits of N, as printf writes it.
      size_t digits = 1;
      // The condition above has made sure that i + 3 is inside the text. In "%04d" that character
      // is the d, in "%012d" it is the second digit.
      if (std::isdigit(static_cast<unsigned char>(pattern[i + 3]))) digits = 2;
      if (i + 2 + digits < pattern.size() && pattern[i + 2 + digits] == 'd') {
        // At most two digits reach stoi, so the width is at most 99 and can't overflow.
        pieces.push_back({"", size_t(std::stoi(pattern.substr(i + 2, digits))), true});
        i += 3 + digits;
      } else {
        // Something like "%04x" is no frame number: only the % is taken as text and reading goes
        // on with the next character.
        literal(c);
        ++i;
      }
    } else {
      literal(c);
      ++i;
    }
  }
  return pieces;
}

// Escaped signs don't count, so a still image named "a\#1.png" is not a sequence.
bool IsSequence(const std::string& pattern) {
  const std::vector<PatternPiece> pieces = ParsePattern(pattern);
  return std::any_of(pieces.begin(), pieces.end(), [](const PatternPiece& p) { return p.frame; });
}

// Writes the same frame into every number of the pattern; a pattern without one comes back with
// just its escapes resolved.
std::string ExpandFrame(const std::string& pattern, long frame) {
  std::string result;
  // Negated as unsigned, because -frame would overflow for the lowest long.
  const unsigned long magnitude = frame < 0 ? 0ul - (unsigned long)frame : (unsigned long)frame;
  const std::string number = std::to_string(magnitude);
  for (const PatternPiece& piece : ParsePattern(pattern)) {
    if (!piece.frame) {
      result += piece.text;
      continue;
    }
    // The minus sign takes one place of the width, as printf counts it.
    const size_t width = frame < 0 && piece.width > 1 ? piece.width - 1 : piece.width;
    if (frame < 0) result += '-';
    // The width is a minimum: frame -5 in "####" gives "-005", while 12345 in "##" is written in
    // full.
    if (number.size() < width) result.append(width - number.size(), '0');
    result += number;
  }
  return result;
}

// The inverse of the escapes in ParsePattern, for a path to be taken literally. Backslashes need
// no escape of their own: "a\#" becomes "a\\#", which is read as a backslash and an escaped #, so
// the path comes back unchanged.
std::string EscapePattern(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    if (c == '#' || c == '%') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The cast is unchecked, so the operator must be one for which IsLoader is true; this holds for
// the next two functions too. The request is given no source.
std::string LoaderPath(Operator& loader, double time) {
  Request request(time);
  return static_cast<Loader&>(loader).PathAt(&request);
}

std::string LoaderNearestPath(Operator& loader, double time) {
  Request request(time);
  return static_cast<Loader&>(loader).NearestPathAt(&request);
}

InputSettings LoaderSettings(Operator& loader, double time) {
  Request request(time);
  return static_cast<Loader&>(loader).SettingsAt(&request);
}

// Needs an operator for which IsSaver is true, since the cast is unchecked.
SaverTarget SaverTargetFor(Operator& saver, long frame, ValueSource* source) {
  return static_cast<Saver&>(saver).Target(frame, source);
}

// The node classes are local to this file, so other code can tell them apart only through tests
// like these two.
bool IsLoader(const Operator& op) { return dynamic_cast<const Loader*>(&op) != nullptr; }
bool IsSaver(const Operator& op) { return dynamic_cast<const Saver*>(&op) != nullptr; }

void SetHostContext(Operator& op, const HostContext& context) {
  // Operator and HostNode are separate bases of a node, so only a dynamic_cast gets from one to
  // the other. An operator that is no host node is left as it is.
  if (auto* node = dynamic_cast<HostNode*>(&op)) node->Context = context;
}

}  // namespace quill
