// Saved flows: the binary archive the tools save themselves into, with the host's flow block
// in front of the tools.
#include <cmath>

#include "hostkit/Driver.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"

namespace quill {
namespace {

// Turns a flow into bytes and back. After a magic word and a version comes one block with the
// frames, the default source settings and each node's name, flag and settings; the tools' own data
// follows it in node order. WriteSavedFlow and ReadSavedFlow must go through these fields in the
// same order, as must WriteSettings and ReadSettings. Reading first builds nodes without tools
// from the block, then loads a tool into each, and applies the source settings and validates only
// once the flow is complete.
constexpr uint32_t kSavedMagic = FourCC("QMfl");
constexpr uint32_t kSavedVersion = 1;
constexpr uint32_t kFlowBlock = FourCC("QMhd");
constexpr uint32_t kFlowBlockVersion = 1;
constexpr uint32_t kMaxNodes = 100000;

// The flags word in front of a set of source settings: which of them are set.
constexpr uint32_t kHasSize = 1u;
constexpr uint32_t kHasProxy = 2u;
constexpr uint32_t kHasFields = 4u;
constexpr uint32_t kHasAspect = 8u;
// The mask is 1 + 2 + 4 + 8 = 15. A new flag has to be added here too, or ReadSettings refuses
// files that carry it.
constexpr uint32_t kKnownSettings = kHasSize | kHasProxy | kHasFields | kHasAspect;
// Bit 0 of what a tool's Save returns: it saved itself.
constexpr uint32_t kSaved = 1u;
// The flags word of a node in the flow block.
constexpr uint32_t kNodeOwnSize = 1u;

// Writes five words and two doubles whatever is set, so the layout has a fixed size; the flags
// tell a real value from a filler. Width and height share one flag, as do the two aspects: a width
// without a height is saved as no size at all.
void WriteSettings(CArchive& archive, const SourceSettings& s) {
  const uint32_t flags = (s.width && s.height ? kHasSize : 0u) | (s.proxy ? kHasProxy : 0u) |
                         (s.fields ? kHasFields : 0u) | (s.aspectX && s.aspectY ? kHasAspect : 0u);
  archive.WriteWord(flags);
  archive.WriteWord(uint32_t(s.width.value_or(0)));
  archive.WriteWord(uint32_t(s.height.value_or(0)));
  archive.WriteWord(uint32_t(s.proxy.value_or(1)));
  archive.WriteWord(uint32_t(s.fields.value_or(Fields::Off)));
  archive.WriteDouble(s.aspectX.value_or(1.0));
  archive.WriteDouble(s.aspectY.value_or(1.0));
}

// Reads all seven values before looking at the flags, since unset ones are in the archive too and
// must be consumed for the next field to line up. Settings without a flag stay empty, and their
// filler is not checked.
SourceSettings ReadSettings(CArchive& archive, const std::string& what) {
  SourceSettings s;
  const uint32_t flags = archive.ReadWord();
  const uint32_t width = archive.ReadWord(), height = archive.ReadWord();
  const uint32_t proxy = archive.ReadWord(), fields = archive.ReadWord();
  const double ax = archive.ReadDouble(), ay = archive.ReadDouble();
  if (flags & ~kKnownSettings) throw BadInput(what + " has unknown setting flags");
  if (flags & kHasSize) {
    // Checked as unsigned values, before the casts: a stored 4294967295 is refused or accepted as
    // that number, not as the -1 it would become in an int32_t.
    CheckSize(double(width), double(height), what);
    s.width = int32_t(width);
    s.height = int32_t(height);
  }
  if (flags & kHasProxy) {
    if (proxy < 1 || proxy > uint32_t(kMaxImageDimension))
      throw BadInput(what + " has the proxy divisor " + std::to_string(proxy));
    s.proxy = int(proxy);
  }
  if (flags & kHasFields) {
    if (fields > 2)
      throw BadInput(what + " has an unknown field setting " + std::to_string(fields));
    s.fields = Fields(fields);
  }
  if (flags & kHasAspect) {
    // The finite test is needed beside the sign test because NaN <= 0 is false.
    if (!std::isfinite(ax) || !std::isfinite(ay) || ax <= 0 || ay <= 0)
      throw BadInput(what + " has a pixel aspect that is not two positive numbers");
    s.aspectX = ax;
    s.aspectY = ay;
  }
  return s;
}

}  // namespace

std::vector<uint8_t> WriteSavedFlow(const Flow& flow) {
  CArchive archive;
  archive.WriteWord(kSavedMagic);
  archive.WriteWord(kSavedVersion);
  const size_t at = archive.BeginBlock(kFlowBlock, kFlowBlockVersion);
  archive.WriteString(flow.frames);
  WriteSettings(archive, flow.defaults);
  archive.WriteWord(uint32_t(flow.nodes.size()));
  for (const auto& node : flow.nodes) {
    archive.WriteString(node->name);
    archive.WriteWord(node->ownSize ? kNodeOwnSize : 0u);
    WriteSettings(archive, node->source);
  }
  archive.EndBlock(at);
  for (const auto& node : flow.nodes) {
    // The tool saves under the node's name, which ReadSavedFlow compares with the name in the
    // block.
    node->op->Name = node->name;
    if (!(node->op->Save(&archive, nullptr) & kSaved))
      throw BadInput("node \"" + node->name + "\": the tool could not save itself");
  }
  return archive.Bytes();
}

// Looks only at the four magic bytes, after the size test that keeps a shorter input from being
// indexed past its end. The letters repeat kSavedMagic, so the two must change together.
bool IsSavedFlow(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 4 && bytes[0] == 'Q' && bytes[1] == 'M' && bytes[2] == 'f' &&
         bytes[3] == 'l';
}

Flow ReadSavedFlow(const std::vector<uint8_t>& bytes, const std::string& file) {
  RegisterHostNodes();
  Flow flow;
  flow.file = file;
  // Names the part being read for the handlers at the end, so it is set before each step that may
  // throw.
  std::string context = "the header";
  CArchive archive(bytes);
  try {
    if (archive.ReadWord() != kSavedMagic) throw BadInput(file + ": not a saved flow");
    const uint32_t version = archive.ReadWord();
    if (version == 0 || version > kSavedVersion)
      throw BadInput(file + ": saved flow version " + std::to_string(version) +
                     " is newer than this program reads");
    CArchive block = archive.ReadBlock(kFlowBlock, kFlowBlockVersion, "the flow settings");
    flow.frames = block.ReadString();
    if (!flow.frames.empty()) ParseFrameSet(flow.frames, file + ": the saved frames");
    flow.defaults = ReadSettings(block, file + ": the flow settings");
    const uint32_t count = block.ReadWord();
    if (count > kMaxNodes)
      throw BadInput(file + ": the flow claims " + std::to_string(count) + " nodes");
    for (uint32_t i = 0; i < count; ++i) {
      auto node = std::make_unique<Node>();
      node->name = block.ReadString();
      context = "node " + std::to_string(i + 1) + " (\"" + node->name + "\")";
      // The node is not in the flow yet, so Find can only meet an earlier one of the same name.
      if (node->name.empty() || flow.Find(node->name))
        throw BadInput(file + ": " + context + " has an empty or repeated name");
      const uint32_t flags = block.ReadWord();
      if (flags & ~kNodeOwnSize) throw BadInput(file + ": " + context + " has unknown flags");
      node->ownSize = (flags & kNodeOwnSize) != 0;
      node->source = ReadSettings(block, file + ": " + context);
      flow.nodes.push_back(std::move(node));
    }
    // Bytes left over mean that the node count and the block's length disagree.
    if (block.Remaining())
      throw BadInput(file + ": the flow settings have " + std::to_string(block.Remaining()) +
                     " bytes too many");
    // The tools carry no index, so they are matched to nodes by order alone; the name comparison
    // catches data that has slipped out of step.
    for (auto& node : flow.nodes) {
      context = "node \"" + node->name + "\"";
      node->op = hostkit::LoadOperator(archive);
      if (node->op->Name != node->name)
        throw BadInput(file + ": " + context + ": the tool data carries the name \"" +
                       node->op->Name + "\"");
    }
    context = "the end";
    if (archive.Remaining())
      throw BadInput(file + ": " + std::to_string(archive.Remaining()) +
                     " bytes follow the last node");
    flow.ApplySourceSettings();
    flow.Validate();
  } catch (const QuillError&) {
    throw;
  } catch (const hostkit::DriverError& e) {
    // Most often a flow saved where a plug-in was loaded that is missing here.
    throw BadInput(file + ": " + context + ": " + e.what() +
                   " (is the plug-in that provides it in the plug-in folder?)");
  } catch (const std::exception& e) {
    throw BadInput(file + ": damaged saved flow at " + context + ": " + e.what());
  }
  return flow;
}

}  // namespace quill
