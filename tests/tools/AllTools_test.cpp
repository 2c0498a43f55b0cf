// The conformance suite: every class that the plug-in files of the build's folder register, found
// at run time, is held to the rules every class of its kind keeps. A new tool file is checked as
// soon as it is in the folder; nothing here names a tool.
//
// What a kind must do is data (KindRules below): the registration tags in the host's order and
// whether the class is an operator (tools and modifiers: inputs, saving, the identity header) or a
// control (factory, class ID and type only). Image tools are the operators that declare an image
// output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "hostkit/HostKit.h"

using testing_support::MakeNoise;
using testing_support::MakeScene;
using testing_support::Plugins;

namespace {

// ---- The kinds of class and their registration rules ----

constexpr const char* kCategory = "Quillmere";
constexpr const char* kCompany = "Ostrel Works";

// The tool bitmap: 116 × 87 pixels, 24 bits, uncompressed.
constexpr int32_t kBitmapWidth = 116;
constexpr int32_t kBitmapHeight = 87;

struct TagRule {
  uint32_t tag;
  bool required;
};

// The flag tags a tool or modifier may end with, each only in this order and only with value 1.
const TagRule kFlagTags[] = {{REG_Flag2A, false},
                             {REG_Flag2B, false},
                             {REG_Flag2C, false},
                             {REG_SourceFlag, false},
                             {REG_Flag22, false}};

struct KindRule {
  long type;
  const char* kind;
  // Made by an operator factory: has inputs and outputs, is saved, starts with the identity
  // header. Otherwise a control, made by a control factory.
  bool isOperator;
  // Names the category and the company.
  bool fromTheMaker;
  std::vector<TagRule> tags;
};

std::vector<TagRule> WithFlags(std::vector<TagRule> head) {
  head.insert(head.end(), std::begin(kFlagTags), std::end(kFlagTags));
  return head;
}

const std::vector<KindRule>& KindRules() {
  static const std::vector<KindRule> rules = {
      {REGTYPE_Tool, "tool", true, true,
       WithFlags({{REG_InitHook, true},
                  {REG_CleanupHook, true},
                  {REG_Factory, true},
                  {REG_ClassID, true},
                  {REG_Type, true},
                  {REG_Category, true},
                  {REG_Company, true},
                  {REG_WebAddress, true},
                  {REG_Bitmap, true},
                  {REG_ShortName, true},
                  {REG_Description, true},
                  {REG_DisplayName, true}})},
      // Some modifiers give their output type a second time, right after the type.
      {REGTYPE_Modifier, "modifier", true, true,
       WithFlags({{REG_InitHook, true},
                  {REG_CleanupHook, true},
                  {REG_Factory, true},
                  {REG_ClassID, true},
                  {REG_Type, true},
                  {REG_OutputType, false},
                  {REG_Category, true},
                  {REG_Company, true},
                  {REG_WebAddress, true},
                  {REG_OutputType, true},
                  {REG_Description, true},
                  {REG_ModifierText, true},
                  {REG_DisplayName, true}})},
      {REGTYPE_PanelControl,
       "panel control",
       false,
       false,
       {{REG_Factory, true}, {REG_ClassID, true}, {REG_Type, true}}},
      {REGTYPE_ViewControl,
       "on-screen control",
       false,
       false,
       {{REG_Factory, true}, {REG_ClassID, true}, {REG_Type, true}}},
  };
  return rules;
}

const KindRule* RuleOf(long type) {
  for (const KindRule& rule : KindRules())
    if (rule.type == type) return &rule;
  return nullptr;
}

std::string TagName(uint32_t tag) {
  static const std::map<uint32_t, const char*> names = {{REG_Factory, "Factory"},
                                                        {REG_InitHook, "InitHook"},
                                                        {REG_CleanupHook, "CleanupHook"},
                                                        {REG_Type, "Type"},
                                                        {REG_ClassID, "ClassID"},
                                                        {REG_DisplayName, "DisplayName"},
                                                        {REG_ShortName, "ShortName"},
                                                        {REG_Description, "Description"},
                                                        {REG_ModifierText, "ModifierText"},
                                                        {REG_Category, "Category"},
                                                        {REG_OutputType, "OutputType"},
                                                        {REG_Bitmap, "Bitmap"},
                                                        {REG_ModuleHandle, "ModuleHandle"},
                                                        {REG_Company, "Company"},
                                                        {REG_WebAddress, "WebAddress"},
                                                        {REG_SourceFlag, "SourceFlag"},
                                                        {REG_Flag22, "Flag22"},
                                                        {REG_Flag2A, "Flag2A"},
                                                        {REG_Flag2B, "Flag2B"},
                                                        {REG_Flag2C, "Flag2C"}};
  std::ostringstream text;
  const auto found = names.find(tag);
  text << (found != names.end() ? found->second : "unknown") << " (0x" << std::hex << tag << ")";
  return text.str();
}

std::string TagSequence(const TagList& tags) {
  std::string text;
  for (const TagItem& item : tags.Items()) text += (text.empty() ? "" : ", ") + TagName(item.tag);
  return text;
}

// "" when the tags follow the rule: every required tag in its place, an optional tag only in its
// place, nothing else.
std::string TagOrderProblem(const TagList& tags, const std::vector<TagRule>& rule) {
  const auto& items = tags.Items();
  size_t at = 0;
  for (const TagRule& expected : rule) {
    if (at < items.size() && items[at].tag == expected.tag) {
      ++at;
    } else if (expected.required) {
      return "tag " + std::to_string(at) + " is " +
             (at < items.size() ? TagName(items[at].tag) : std::string("missing")) + " where " +
             TagName(expected.tag) + " belongs";
    }
  }
  if (at < items.size())
    return "tag " + std::to_string(at) + " " + TagName(items[at].tag) +
           " is out of its place or not one this kind registers";
  return "";
}

// ---- The classes of the folder ----

struct PluginClass {
  Registry* registry;
  std::string className;
  std::string file;
  std::string testName;
};

void PrintTo(const PluginClass& c, std::ostream* os) {
  *os << c.className << " (" << c.file << ")";
}

std::string ParamName(const testing::TestParamInfo<PluginClass>& info) {
  std::string name = info.param.testName;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string FileOf(const void* module) {
  for (const auto& m : Plugins().Modules())
    if (m.get() == module) return std::filesystem::path(m->path).filename().string();
  return "";
}

// Every class the plug-in files registered, in the order they registered; classes linked into
// the test program itself are not plug-ins and are left out.
std::vector<PluginClass> FolderClasses() {
  std::vector<PluginClass> classes;
  Plugins();
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    const std::string file = FileOf(reinterpret_cast<const void*>(reg->GetData(REG_ModuleHandle)));
    const std::string name = reg->ClassName() ? reg->ClassName() : "";
    if (!file.empty()) classes.push_back({reg, name, file, name});
  }
  return classes;
}

template <typename Keep>
std::vector<PluginClass> FolderClassesWhere(Keep keep) {
  std::vector<PluginClass> kept;
  for (const PluginClass& c : FolderClasses())
    if (keep(*c.registry)) kept.push_back(c);
  // Test names must be unique: a class name registered twice gets a number appended (the
  // duplicate itself fails the folder test).
  std::map<std::string, int> seen;
  for (PluginClass& c : kept)
    if (seen[c.className]++) c.testName += "_" + std::to_string(seen[c.className]);
  return kept;
}

bool IsOperatorKind(const Registry& reg) {
  const KindRule* rule = RuleOf(reg.Type());
  return rule && rule->isOperator;
}

// An operator that declares an image output. A class whose factory fails counts as one, so that
// the failure shows in its tests.
bool IsImageTool(Registry& reg) {
  if (!IsOperatorKind(reg)) return false;
  try {
    const std::unique_ptr<Operator> op = hostkit::CreateOperator(reg);
    for (const auto& output : op->Outputs())
      if (output->Type() == TYPE_Image) return true;
    return false;
  } catch (...) {
    return true;
  }
}

std::string Describe(const PluginClass& c) {
  const char* display = c.registry->DisplayName();
  return std::string(display ? display : "?") + " (" + c.className + ", " + c.file + ")";
}

// The tool made straight from its own registration: by class ID the host would find the first
// class of that ID, which is not this one when two share it.
std::unique_ptr<hostkit::ToolDriver> MakeTool(const PluginClass& c) {
  return std::make_unique<hostkit::ToolDriver>(hostkit::CreateOperator(*c.registry));
}

std::vector<Input*> AllInputs(Operator& op) {
  std::vector<Input*> inputs;
  for (const auto& input : op.Inputs()) inputs.push_back(input.get());
  for (const auto& input : op.BaseInputs()) inputs.push_back(input.get());
  return inputs;
}

std::string KeyOf(const Input& input) { return FourCCText(input.ID()); }

std::string NameOf(const Input& input) {
  return "input \"" + input.Name() + "\" (" + FourCCText(input.ID()) + ")";
}

// ---- Values ----

// A number for `input` other than its default and inside its limits, one the panel can show;
// none for a button (pressing it is an action, not a value) or a range that holds one value.
std::optional<double> OtherNumber(const Input& input) {
  if (input.IsButton()) return std::nullopt;
  const double start = input.DefaultValue;
  std::optional<double> candidate;
  const size_t items = input.Items().size();
  if (items >= 2) {
    const int32_t item = TruncToInt(start);
    candidate = double(item >= 0 && size_t(item) + 1 < items ? item + 1 : 0);
  } else if (input.Control() == CTRL_CheckBox) {
    candidate = start != 0.0 ? 0.0 : 1.0;
  } else {
    std::optional<double> lo, hi;
    for (const auto& bound : {input.LimitMin, input.ShownMin})
      if (bound) lo = lo ? std::max(*lo, *bound) : *bound;
    for (const auto& bound : {input.LimitMax, input.ShownMax})
      if (bound) hi = hi ? std::min(*hi, *bound) : *bound;
    if (!lo) lo = (hi ? std::min(*hi, start) : start) - 1.0;
    if (!hi) hi = std::max(*lo, start) + 1.0;
    for (const double share : {0.375, 0.625, 0.125}) {
      double value = *lo + share * (*hi - *lo);
      if (input.IsInteger()) value = std::round(value);
      if (value != start) {
        candidate = value;
        break;
      }
    }
  }
  if (!candidate || *candidate == start || input.Constrain(*candidate) != *candidate)
    return std::nullopt;
  return candidate;
}

// Sets every number (and point) input to a value other than its default, through the driver;
// gives the inputs it changed.
std::vector<std::string> ChangeEveryNumber(hostkit::ToolDriver& tool) {
  std::vector<std::string> changed;
  for (Input* input : AllInputs(tool.Op())) {
    if (input->Type() == TYPE_Number) {
      if (const auto value = OtherNumber(*input)) {
        tool.Set(KeyOf(*input), *value);
        changed.push_back(input->Name());
      }
    } else if (input->Type() == TYPE_Point) {
      tool.SetPoint(KeyOf(*input), input->DefaultX + 0.125, input->DefaultY - 0.0625);
      changed.push_back(input->Name());
    }
  }
  return changed;
}

// Sets one input to its declared default through the driver, which calls the change handler.
// Images and curves have no default to set.
void SetToDefault(hostkit::ToolDriver& tool, const Input& input) {
  if (input.Type() == TYPE_Number)
    tool.Set(KeyOf(input), input.DefaultValue);
  else if (input.Type() == TYPE_Point)
    tool.SetPoint(KeyOf(input), input.DefaultX, input.DefaultY);
  else if (input.Type() == TYPE_Text)
    tool.SetText(KeyOf(input), input.Declaration().GetString(INP_TextDefault, ""));
}

std::string ValueText(const Parameter* value) {
  if (!value) return "none";
  std::ostringstream text;
  text.precision(17);
  if (value->DataType() == TYPE_Number)
    text << static_cast<const Number*>(value)->Value();
  else if (value->DataType() == TYPE_Point)
    text << static_cast<const Point*>(value)->X << "," << static_cast<const Point*>(value)->Y;
  else if (value->DataType() == TYPE_Text)
    text << '"' << static_cast<const Text*>(value)->Value() << '"';
  else
    text << FourCCText(value->DataType());
  return text.str();
}

// ---- Saved forms ----

uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

// "" when the saved form starts with the class ID word and ends with the end mark.
std::string SaveFrameProblem(const std::vector<uint8_t>& bytes, uint32_t classId) {
  if (bytes.size() < 12) return "the save is only " + std::to_string(bytes.size()) + " bytes";
  if (WordAt(bytes, 0) != classId)
    return "the save starts with " + FourCCText(WordAt(bytes, 0)) + ", not the class ID " +
           FourCCText(classId);
  if (WordAt(bytes, bytes.size() - 4) != FourCC("EndC"))
    return "the save ends with " + FourCCText(WordAt(bytes, bytes.size() - 4)) + ", not EndC";
  return "";
}

std::string ByteDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  const size_t common = std::min(a.size(), b.size());
  size_t at = 0;
  while (at < common && a[at] == b[at]) ++at;
  std::ostringstream text;
  text << "the saves (" << a.size() << " and " << b.size() << " bytes) differ first at byte " << at;
  if (at < common) text << std::hex << ": 0x" << int(a[at]) << " against 0x" << int(b[at]);
  return text.str();
}

// Saves the tool, loads the save and saves again: "" when that gives the same bytes, as the
// same class, with every value as it was.
std::string RoundTripProblem(hostkit::ToolDriver& tool, const PluginClass& c) {
  const std::vector<uint8_t> first = tool.Save();
  if (const std::string frame = SaveFrameProblem(first, c.registry->ClassID()); !frame.empty())
    return frame;
  std::unique_ptr<hostkit::ToolDriver> again;
  try {
    again = hostkit::ToolDriver::Load(first);
  } catch (const std::exception& e) {
    return std::string("its own save does not load: ") + e.what();
  }
  if (again->Op().GetRegistry() != c.registry)
    return std::string("its save loads as ") + again->Op().GetRegistry()->ClassName() + " from " +
           FileOf(
               reinterpret_cast<const void*>(again->Op().GetRegistry()->GetData(REG_ModuleHandle)));
  for (Input* input : AllInputs(tool.Op())) {
    if (input->Type() == TYPE_Image) continue;
    Input* loaded = again->Op().FindInput(input->ID());
    if (!loaded) return NameOf(*input) + " is missing after loading";
    const std::string before = ValueText(input->ValueAt(0.0).get());
    const std::string after = ValueText(loaded->ValueAt(0.0).get());
    if (before != after) return NameOf(*input) + " was " + before + " and loads as " + after;
  }
  const std::vector<uint8_t> second = again->Save();
  if (second != first)
    return "saving the loaded tool again changes the bytes: " + ByteDifference(first, second);
  return "";
}

// ---- The bitmap ----

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads the file and information headers of a BMP file: "" when it is a 116 × 87 picture of 24
// bits per pixel, uncompressed, whose pixels lie inside the bytes and are not all one colour.
std::string BitmapProblem(const uint8_t* data, size_t size) {
  if (size < 54) return "the bitmap is only " + std::to_string(size) + " bytes";
  if (data[0] != 'B' || data[1] != 'M') return "the bitmap does not start with BM";
  const uint32_t fileSize = Le32(data + 2), pixelsAt = Le32(data + 10),
                 headerSize = Le32(data + 14);
  const int32_t width = int32_t(Le32(data + 18)), height = int32_t(Le32(data + 22));
  const uint16_t planes = Le16(data + 26), bits = Le16(data + 28);
  const uint32_t compression = Le32(data + 30);
  std::ostringstream problem;
  if (fileSize != size) problem << "the header gives " << fileSize << " bytes of " << size << "; ";
  if (headerSize < 40) problem << "the information header is " << headerSize << " bytes; ";
  if (width != kBitmapWidth || std::abs(height) != kBitmapHeight)
    problem << "it is " << width << " x " << height << ", not " << kBitmapWidth << " x "
            << kBitmapHeight << "; ";
  if (planes != 1) problem << planes << " planes; ";
  if (bits != 24) problem << bits << " bits per pixel, not 24; ";
  if (compression != 0) problem << "compression " << compression << ", not none; ";
  const size_t stride = (size_t(kBitmapWidth) * 3 + 3) / 4 * 4;
  if (pixelsAt < 14 + headerSize || pixelsAt + stride * kBitmapHeight > size)
    problem << "the pixels at byte " << pixelsAt << " do not fit the " << size << " bytes; ";
  if (!problem.str().empty()) return problem.str();
  const uint8_t* first = data + pixelsAt;
  bool varied = false;
  for (int32_t y = 0; y < kBitmapHeight && !varied; ++y)
    for (int32_t x = 0; x < kBitmapWidth && !varied; ++x)
      varied = std::memcmp(first, data + pixelsAt + size_t(y) * stride + size_t(x) * 3, 3) != 0;
  if (!varied) return "every pixel of the bitmap is one colour";
  hostkit::BitmapInfo info;
  if (!hostkit::ReadBitmapInfo(data, size, info) || info.width != width || info.height != height ||
      info.bitsPerPixel != 24 || info.compressed)
    return "the host reads the bitmap header differently";
  return "";
}

// ---- Parameterised suites ----

class ClassConformance : public testing::TestWithParam<PluginClass> {};
class ToolConformance : public testing::TestWithParam<PluginClass> {};
class OperatorConformance : public testing::TestWithParam<PluginClass> {};
class ImageToolConformance : public testing::TestWithParam<PluginClass> {};
class ModifierConformance : public testing::TestWithParam<PluginClass> {};
class ControlConformance : public testing::TestWithParam<PluginClass> {};

}  // namespace

// ---- The rules themselves ----

// The folder may not hold a class that reaches every optional tag, so the rules are also tried
// here on made-up lists: the host's order passes, any other fails.
TEST(KindRules, AcceptTheHostOrderAndRefuseAnyOther) {
  auto list = [](std::vector<uint32_t> tags) {
    TagList made;
    for (uint32_t tag : tags) made.Set(tag, 1, 0);
    return made;
  };
  const std::vector<uint32_t> tool = {
      REG_InitHook, REG_CleanupHook, REG_Factory, REG_ClassID,   REG_Type,        REG_Category,
      REG_Company,  REG_WebAddress,  REG_Bitmap,  REG_ShortName, REG_Description, REG_DisplayName};
  const std::vector<uint32_t> modifier = {REG_InitHook,    REG_CleanupHook,  REG_Factory,
                                          REG_ClassID,     REG_Type,         REG_Category,
                                          REG_Company,     REG_WebAddress,   REG_OutputType,
                                          REG_Description, REG_ModifierText, REG_DisplayName};
  const std::vector<uint32_t> control = {REG_Factory, REG_ClassID, REG_Type};
  auto with = [](std::vector<uint32_t> tags, size_t at, uint32_t tag) {
    tags.insert(tags.begin() + long(at), tag);
    return tags;
  };
  auto without = [](std::vector<uint32_t> tags, size_t at) {
    tags.erase(tags.begin() + long(at));
    return tags;
  };
  auto swapped = [](std::vector<uint32_t> tags, size_t a, size_t b) {
    std::swap(tags[a], tags[b]);
    return tags;
  };
  const struct {
    const char* what;
    long type;
    std::vector<uint32_t> tags;
    bool follows;
  } cases[] = {
      {"a tool", REGTYPE_Tool, tool, true},
      {"a tool with every flag", REGTYPE_Tool,
       with(with(with(with(with(tool, 12, REG_Flag2A), 13, REG_Flag2B), 14, REG_Flag2C), 15,
                 REG_SourceFlag),
            16, REG_Flag22),
       true},
      {"a tool with two flags", REGTYPE_Tool, with(with(tool, 12, REG_Flag2C), 13, REG_Flag22),
       true},
      {"a tool with flags out of order", REGTYPE_Tool,
       with(with(tool, 12, REG_SourceFlag), 13, REG_Flag2A), false},
      {"a tool with a flag before its display name", REGTYPE_Tool, with(tool, 11, REG_Flag2A),
       false},
      {"a tool with bitmap and short name swapped", REGTYPE_Tool, swapped(tool, 8, 9), false},
      {"a tool without a bitmap", REGTYPE_Tool, without(tool, 8), false},
      {"a tool with a tag twice", REGTYPE_Tool, with(tool, 4, REG_Type), false},
      {"a modifier", REGTYPE_Modifier, modifier, true},
      {"a modifier giving its output type twice", REGTYPE_Modifier,
       with(modifier, 5, REG_OutputType), true},
      {"a modifier with a flag", REGTYPE_Modifier, with(modifier, 12, REG_Flag2B), true},
      {"a modifier without its modifier text", REGTYPE_Modifier, without(modifier, 10), false},
      {"a modifier with the output type only after the type", REGTYPE_Modifier,
       without(with(modifier, 5, REG_OutputType), 9), false},
      {"a modifier registered as a tool", REGTYPE_Tool, modifier, false},
      {"a panel control", REGTYPE_PanelControl, control, true},
      {"an on-screen control", REGTYPE_ViewControl, control, true},
      {"a control naming its company", REGTYPE_PanelControl, with(control, 3, REG_Company), false},
      {"a control with hooks", REGTYPE_ViewControl, with(control, 0, REG_InitHook), false},
      {"a control without its type", REGTYPE_PanelControl, without(control, 2), false},
  };
  for (const auto& c : cases) {
    const KindRule* rule = RuleOf(c.type);
    ASSERT_NE(rule, nullptr) << c.what;
    EXPECT_EQ(TagOrderProblem(list(c.tags), rule->tags).empty(), c.follows)
        << c.what << ": " << TagOrderProblem(list(c.tags), rule->tags);
  }
  EXPECT_EQ(RuleOf(4), nullptr);
}

// ---- The folder as a whole ----

TEST(PluginFolder, EveryFileLoadsAndRegistersAClass) {
  hostkit::PluginSet& plugins = Plugins();
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUILLMERE_TEST_PLUGIN_DIR))
    if (entry.path().extension() == ".so") ++files;
  ASSERT_GT(files, 0u) << "no plug-in file in " << QUILLMERE_TEST_PLUGIN_DIR;
  for (const hostkit::LoadFailure& failure : plugins.Failures())
    ADD_FAILURE() << failure.path << " did not load: " << failure.reason;
  EXPECT_EQ(plugins.Modules().size() + plugins.Failures().size(), files);

  const std::vector<PluginClass> classes = FolderClasses();
  for (const auto& module : plugins.Modules()) {
    const std::string file = std::filesystem::path(module->path).filename().string();
    EXPECT_TRUE(std::any_of(classes.begin(), classes.end(),
                            [&](const PluginClass& c) { return c.file == file; }))
        << file << " loads but registers no class";
  }
}

TEST(PluginFolder, ClassIdsClassNamesAndToolDisplayNamesAreUnique) {
  std::map<uint32_t, std::vector<std::string>> byId;
  std::map<std::string, std::vector<std::string>> byName, byDisplayName;
  for (const PluginClass& c : FolderClasses()) {
    byId[c.registry->ClassID()].push_back(Describe(c));
    byName[c.className].push_back(Describe(c));
    if (c.registry->Type() == REGTYPE_Tool)
      byDisplayName[c.registry->DisplayName()].push_back(Describe(c));
  }
  auto join = [](const std::vector<std::string>& owners) {
    std::string text;
    for (const std::string& owner : owners) text += (text.empty() ? "" : " and ") + owner;
    return text;
  };
  for (const auto& [id, owners] : byId)
    EXPECT_EQ(owners.size(), 1u) << "class ID " << FourCCText(id) << " is registered by "
                                 << join(owners);
  for (const auto& [name, owners] : byName)
    EXPECT_EQ(owners.size(), 1u) << "class name " << name << " is registered by " << join(owners);
  for (const auto& [name, owners] : byDisplayName)
    EXPECT_EQ(owners.size(), 1u) << "display name \"" << name << "\" is used by the tools "
                                 << join(owners);
}

TEST(PluginFolder, EveryClassOfTheMakerGivesOneWebAddress) {
  std::map<std::string, std::vector<std::string>> byAddress;
  for (const PluginClass& c : FolderClasses()) {
    const KindRule* rule = RuleOf(c.registry->Type());
    if (rule && rule->fromTheMaker)
      byAddress[c.registry->Tags().GetString(REG_WebAddress, "")].push_back(Describe(c));
  }
  EXPECT_LE(byAddress.size(), 1u);
  if (byAddress.size() > 1)
    for (const auto& [address, owners] : byAddress)
      ADD_FAILURE() << "\"" << address << "\" is the web address of " << owners.front() << " and "
                    << owners.size() - 1 << " more";
}

// ---- Every class: registration ----

TEST_P(ClassConformance, RegistrationFollowsTheRuleOfItsKind) {
  const PluginClass& c = GetParam();
  SCOPED_TRACE(Describe(c));
  const Registry& reg = *c.registry;
  const KindRule* rule = RuleOf(reg.Type());
  ASSERT_NE(rule, nullptr) << Describe(c) << " registers type " << reg.Type()
                           << ", which is none of tool (3), modifier (5), panel control (2048) "
                              "or on-screen control (4096)";
  EXPECT_NE(reg.ClassID(), 0u) << Describe(c) << " has no class ID";
  EXPECT_EQ(reg.BuiltAgainst(), kHostKitAbiVersion) << Describe(c);
  EXPECT_EQ(TagOrderProblem(reg.Tags(), rule->tags), "")
      << Describe(c) << ", a " << rule->kind << ", registers " << TagSequence(reg.Tags());

  for (const TagItem& item : reg.Tags().Items()) {
    switch (item.tag) {
      case REG_Factory:
      case REG_InitHook:
      case REG_CleanupHook:
        EXPECT_TRUE(item.kind == TagItem::Kind::Pointer && item.p != nullptr)
            << Describe(c) << ": " << TagName(item.tag) << " is no function";
        break;
      case REG_Category:
      case REG_Company:
      case REG_WebAddress:
      case REG_ShortName:
      case REG_Description:
      case REG_ModifierText:
      case REG_DisplayName:
        EXPECT_TRUE(item.kind == TagItem::Kind::String && item.s && *item.s)
            << Describe(c) << ": " << TagName(item.tag) << " is no text";
        break;
      case REG_Flag2A:
      case REG_Flag2B:
      case REG_Flag2C:
      case REG_SourceFlag:
      case REG_Flag22:
        EXPECT_TRUE(item.kind == TagItem::Kind::Long && item.l == 1)
            << Describe(c) << ": " << TagName(item.tag) << " is given, but not as 1";
        break;
      default:
        break;
    }
  }
  if (rule->isOperator) {
    EXPECT_NE(reg.Factory(), nullptr) << Describe(c);
  } else {
    EXPECT_NE(reg.ControlFactoryFn(), nullptr) << Describe(c);
  }
  if (rule->fromTheMaker) {
    EXPECT_STREQ(reg.Tags().GetString(REG_Category, ""), kCategory) << Describe(c);
    EXPECT_STREQ(reg.Tags().GetString(REG_Company, ""), kCompany) << Describe(c);
  }
}

// ---- Tools: bitmap and short name ----

TEST_P(ToolConformance, HasItsBitmapInTheModulesResourceTable) {
  const PluginClass& c = GetParam();
  SCOPED_TRACE(Describe(c));
  void* module = reinterpret_cast<void*>(c.registry->GetData(REG_ModuleHandle));
  ASSERT_NE(module, nullptr) << Describe(c) << " has no module handle";
  const long number = c.registry->Tags().GetLong(REG_Bitmap, 0);
  size_t size = 0;
  const uint8_t* data = hostkit::FindResource(module, int32_t(number), &size);
  ASSERT_NE(data, nullptr) << Describe(c) << " registers bitmap " << number
                           << ", which is not among its file's resources";
  EXPECT_EQ(BitmapProblem(data, size), "") << Describe(c) << ", bitmap " << number;
}

TEST_P(ToolConformance, ShortNameIsThreeCharacters) {
  const PluginClass& c = GetParam();
  const std::string shortName = c.registry->Tags().GetString(REG_ShortName, "");
  EXPECT_EQ(shortName.size(), 3u) << Describe(c) << " has the short name \"" << shortName << "\"";
}

// ---- Tools and modifiers: declarations ----

TEST_P(OperatorConformance, TheIdentityHeaderIsTheFirstInput) {
  const PluginClass& c = GetParam();
  SCOPED_TRACE(Describe(c));
  auto tool = MakeTool(c);
  const auto& inputs = tool->Op().Inputs();
  ASSERT_FALSE(inputs.empty()) << Describe(c) << " declares no input";
  const Input& header = *inputs.front();
  EXPECT_EQ(header.Name(), kCompany) << Describe(c);
  EXPECT_EQ(header.ID(), FourCC("Idnt"))
      << Describe(c) << ": the first input is " << NameOf(header);
  EXPECT_EQ(header.Type(), TYPE_Number) << Describe(c);
  EXPECT_EQ(header.Control(), CTRL_IdentityHeader) << Describe(c);
  const uint32_t order[] = {INP_Control, INP_Tag30017, INP_Tag30001, INP_Bound0, INP_Tag40008};
  const auto& tags = header.Declaration().Items();
  ASSERT_EQ(tags.size(), std::size(order)) << Describe(c);
  for (size_t i = 0; i < std::size(order); ++i)
    EXPECT_EQ(tags[i].tag, order[i]) << Describe(c) << ": identity header tag " << i;
  for (size_t i = 1; i < inputs.size(); ++i)
    EXPECT_NE(inputs[i]->Control(), CTRL_IdentityHeader)
        << Describe(c) << " declares a second identity header at input " << i;
}

TEST_P(OperatorConformance, InputAndOutputIdsAreUnique) {
  const PluginClass& c = GetParam();
  auto tool = MakeTool(c);
  std::map<uint32_t, std::vector<std::string>> inputs;
  for (Input* input : AllInputs(tool->Op())) inputs[input->ID()].push_back(input->Name());
  for (const auto& [id, names] : inputs)
    EXPECT_EQ(names.size(), 1u) << Describe(c) << ": " << names.size() << " inputs have the ID "
                                << FourCCText(id) << ", the first \"" << names.front() << "\"";
  std::set<uint32_t> outputs;
  for (const auto& output : tool->Op().Outputs())
    EXPECT_TRUE(outputs.insert(output->ID()).second)
        << Describe(c) << ": two outputs have the ID " << FourCCText(output->ID());
}

// Image tools only: a modifier declares the image it reads among its other inputs, on the page
// they share (the probe's "Image to probe" opens its page).
TEST_P(ImageToolConformance, ImageInputsAndOutputsAreDeclaredLast) {
  const PluginClass& c = GetParam();
  auto tool = MakeTool(c);
  const auto& inputs = tool->Op().Inputs();
  bool images = false;
  for (const auto& input : inputs) {
    if (input->Type() == TYPE_Image)
      images = true;
    else
      EXPECT_FALSE(images) << Describe(c) << ": " << NameOf(*input)
                           << " is declared after an image input";
  }
  // An image tool declares its image output after any other; a source tool's image is its
  // main output, the one the source base hands on, and comes first (Audio's Volume follows).
  const auto& outputs = tool->Op().Outputs();
  if (dynamic_cast<SourceOperator*>(&tool->Op())) {
    for (size_t i = 1; i < outputs.size(); ++i)
      EXPECT_NE(outputs[i]->Type(), TYPE_Image)
          << Describe(c) << ": output \"" << outputs[i]->Name()
          << "\" is an image after the first output of a source tool";
    return;
  }
  images = false;
  for (const auto& output : outputs) {
    if (output->Type() == TYPE_Image)
      images = true;
    else
      EXPECT_FALSE(images) << Describe(c) << ": output \"" << output->Name()
                           << "\" is declared after an image output";
  }
}

// ---- Tools and modifiers: saving ----

TEST_P(OperatorConformance, SaveLoadSaveGivesEqualBytesAtDefaults) {
  const PluginClass& c = GetParam();
  auto tool = MakeTool(c);
  EXPECT_EQ(RoundTripProblem(*tool, c), "") << Describe(c) << " at its defaults";
}

TEST_P(OperatorConformance, SaveLoadSaveGivesEqualBytesWithEveryNumberChanged) {
  const PluginClass& c = GetParam();
  auto tool = MakeTool(c);
  const std::vector<uint8_t> defaults = tool->Save();
  std::vector<std::string> changed;
  ASSERT_NO_THROW(changed = ChangeEveryNumber(*tool)) << Describe(c);
  if (!changed.empty()) {
    EXPECT_TRUE(tool->Save() != defaults)
        << Describe(c) << ": changing " << changed.size() << " inputs, \"" << changed.front()
        << "\" first, leaves the save as it was";
  }
  EXPECT_EQ(RoundTripProblem(*tool, c), "") << Describe(c) << " with every number changed";
}

TEST_P(OperatorConformance, ASaveCutShortFailsToLoadAtEveryLength) {
  const PluginClass& c = GetParam();
  auto tool = MakeTool(c);
  ChangeEveryNumber(*tool);
  const std::vector<uint8_t> bytes = tool->Save();
  std::vector<size_t> loaded, odd, silent;
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    try {
      hostkit::ToolDriver::Load(part);
      loaded.push_back(cut);
    } catch (const std::exception& e) {
      if (!*e.what()) silent.push_back(cut);
    } catch (...) {
      odd.push_back(cut);
    }
  }
  auto first = [](const std::vector<size_t>& cuts) {
    std::string text;
    for (size_t i = 0; i < cuts.size() && i < 8; ++i) text += " " + std::to_string(cuts[i]);
    return text + (cuts.size() > 8 ? " ..." : "");
  };
  EXPECT_TRUE(loaded.empty()) << Describe(c) << ": a save of " << bytes.size() << " bytes cut to"
                              << first(loaded) << " bytes still loads";
  EXPECT_TRUE(odd.empty()) << Describe(c) << ": cut to" << first(odd)
                           << " bytes, loading throws something that is no std::exception";
  EXPECT_TRUE(silent.empty()) << Describe(c) << ": cut to" << first(silent)
                              << " bytes, loading fails without a message";
}

// ---- Tools and modifiers: the change handler ----

// Back at its defaults a tool saves as a new one does: nothing a change handler did to other
// inputs on the way stays behind. Two passes, so that a handler which resets an input declared
// before it is given the chance to be undone.
TEST_P(OperatorConformance, SettingEveryInputToItsDefaultNeverThrowsAndGivesANewToolsSave) {
  const PluginClass& c = GetParam();
  auto fresh = MakeTool(c);
  auto changed = MakeTool(c);
  ChangeEveryNumber(*changed);
  for (hostkit::ToolDriver* tool : {fresh.get(), changed.get()}) {
    const char* state = tool == fresh.get() ? "a new tool" : "a tool with every number changed";
    for (int pass = 0; pass < 2; ++pass) {
      for (Input* input : AllInputs(tool->Op())) {
        try {
          SetToDefault(*tool, *input);
        } catch (const std::exception& e) {
          ADD_FAILURE() << Describe(c) << ", " << state << ": setting " << NameOf(*input)
                        << " to its default throws: " << e.what();
        } catch (...) {
          ADD_FAILURE() << Describe(c) << ", " << state << ": setting " << NameOf(*input)
                        << " to its default throws something that is no std::exception";
        }
      }
    }
  }
  const std::vector<uint8_t> newSave = MakeTool(c)->Save();
  const std::vector<uint8_t> freshSave = fresh->Save(), changedSave = changed->Save();
  EXPECT_TRUE(freshSave == newSave)
      << Describe(c) << ", a new tool set to its defaults: " << ByteDifference(newSave, freshSave);
  EXPECT_TRUE(changedSave == newSave)
      << Describe(c) << ", a tool with every number changed and set back to its defaults: "
      << ByteDifference(newSave, changedSave);
}

// ---- Image tools: threads ----

TEST_P(ImageToolConformance, OneThreadGivesTheSameBytesAsMany) {
  const PluginClass& c = GetParam();
  SCOPED_TRACE(Describe(c));
  auto tool = MakeTool(c);
  // IDs and names, not pointers: the tool is made again below.
  struct Port {
    uint32_t id;
    std::string name;
  };
  std::vector<Port> images, outputs;
  for (const auto& input : tool->Op().Inputs())
    if (input->Type() == TYPE_Image) images.push_back({input->ID(), input->Name()});
  for (const auto& output : tool->Op().Outputs())
    if (output->Type() == TYPE_Image) outputs.push_back({output->ID(), output->Name()});
  ASSERT_FALSE(outputs.empty()) << Describe(c) << " declares no image output";

  auto compare = [&](const std::string& what) {
    for (size_t i = 0; i < outputs.size(); ++i) {
      const std::string difference =
          testing_support::OneThreadVersusMany(*tool, 0.0, 0, outputs[i].id);
      // Only the first image output must always be given; others may stay empty.
      if (i > 0 && difference == "no image") continue;
      EXPECT_EQ(difference, "") << Describe(c) << ", output \"" << outputs[i].name << "\", " << what
                                << ": one thread and many differ";
    }
  };
  if (images.empty()) {
    compare("at its default size");
    return;
  }
  // 257 × 131: rows and chunks end at odd places.
  const struct {
    const char* what;
    std::shared_ptr<Image> (*make)(int32_t, int32_t, uint32_t);
  } pictures[] = {{"a smooth picture", &MakeScene}, {"noise", &MakeNoise}};
  for (const auto& picture : pictures) {
    for (size_t i = 0; i < images.size(); ++i)
      tool->SetImage(images[i].id, picture.make(257, 131, uint32_t(7 + i)));
    compare(std::string("every image input fed ") + picture.what);
  }
  if (images.size() > 1) {
    tool = MakeTool(c);
    tool->SetImage(images.front().id, MakeScene(257, 131, 7));
    compare("only \"" + images.front().name + "\" fed");
  }
}

// ---- Controls: what their factory makes ----

// The control a class's factory makes, owned; null when the factory gives none.
std::unique_ptr<Object> MakeControl(const PluginClass& c) {
  ControlFactory factory = c.registry->ControlFactoryFn();
  return std::unique_ptr<Object>(factory ? factory(c.registry, nullptr, nullptr) : nullptr);
}

// A panel control is an InputControl and an on-screen control a PreviewControl, each carrying
// the class ID it registers, so that the host can tell them apart once made.
TEST_P(ControlConformance, TheFactoryMakesAControlOfItsKindWithItsClassId) {
  const PluginClass& c = GetParam();
  std::unique_ptr<Object> made = MakeControl(c);
  ASSERT_NE(made, nullptr) << Describe(c) << ": the factory makes nothing";
  if (c.registry->Type() == REGTYPE_PanelControl) {
    auto* control = dynamic_cast<InputControl*>(made.get());
    ASSERT_NE(control, nullptr) << Describe(c) << " makes no panel control";
    EXPECT_EQ(control->ClassID, c.registry->ClassID()) << Describe(c);
  } else {
    auto* control = dynamic_cast<PreviewControl*>(made.get());
    ASSERT_NE(control, nullptr) << Describe(c) << " makes no on-screen control";
    EXPECT_EQ(control->ClassID, c.registry->ClassID()) << Describe(c);
  }
}

// Opened and closed as the host does it, a panel control leaves the panel as it found it; an
// on-screen control given no bindings draws well-formed shapes and attaches to nothing.
TEST_P(ControlConformance, OpensOrDrawsAndGoesWithoutATrace) {
  const PluginClass& c = GetParam();
  std::unique_ptr<Object> made = MakeControl(c);
  ASSERT_NE(made, nullptr) << Describe(c);
  if (auto* panelControl = dynamic_cast<InputControl*>(made.get())) {
    hostkit::Window panel({0, 0, 300, 200});
    panelControl->SetAttrs(INP_Label, "Label", TAG_DONE);
    ControlRect rect{0, 0, 300, 0};
    ASSERT_EQ(panelControl->Open(&panel, rect), 1) << Describe(c);
    EXPECT_EQ(panel.Children().size(), 1u) << Describe(c) << " opens more than its own window";
    EXPECT_GE(rect.right, rect.left);
    EXPECT_GE(rect.bottom, rect.top);
    made.reset();
    EXPECT_TRUE(panel.Children().empty()) << Describe(c) << " leaves windows behind";
  } else if (auto* viewControl = dynamic_cast<PreviewControl*>(made.get())) {
    hostkit::PreviewView view;
    view.Info.ImageWidth = 64, view.Info.ImageHeight = 48;
    view.Add(viewControl);
    viewControl->SetAttrsTagList(TagList());
    view.Repaint();
    view.Refresh();
    for (const hostkit::DrawOp& shape : view.Context.Shapes())
      EXPECT_TRUE(shape.x0 <= shape.x1 && shape.y0 <= shape.y1)
          << Describe(c) << " draws a " << hostkit::DrawOpKindName(shape.kind) << " from ("
          << shape.x0 << ", " << shape.y0 << ") to (" << shape.x1 << ", " << shape.y1 << ")";
    EXPECT_TRUE(viewControl->AttachedInputs().empty()) << Describe(c);
    view.Remove(viewControl);
    made.reset();
  }
}

// ---- Modifiers: the value they give ----

// A modifier gives one value of the type it registers, so that the host can offer its output
// to exactly the inputs of that type; it makes no image.
TEST_P(ModifierConformance, GivesOneValueOfItsRegisteredTypeAtItsDefaults) {
  const PluginClass& c = GetParam();
  SCOPED_TRACE(Describe(c));
  const uint32_t type = uint32_t(c.registry->Tags().GetLong(REG_OutputType, 0));
  EXPECT_TRUE(type == TYPE_Number || type == TYPE_Text)
      << Describe(c) << " registers the output type " << FourCCText(type);
  auto tool = MakeTool(c);
  const auto& outputs = tool->Op().Outputs();
  ASSERT_EQ(outputs.size(), 1u) << Describe(c) << " declares " << outputs.size() << " outputs";
  EXPECT_EQ(outputs.front()->ID(), ID_Output1) << Describe(c);
  EXPECT_EQ(outputs.front()->Type(), type)
      << Describe(c) << ": the output \"" << outputs.front()->Name() << "\" gives "
      << FourCCText(outputs.front()->Type()) << ", the registration says " << FourCCText(type);
  std::unique_ptr<Parameter> value;
  ASSERT_NO_THROW(value = tool->Run(0.0)) << Describe(c);
  ASSERT_NE(value, nullptr) << Describe(c) << " gives no value at its defaults";
  EXPECT_EQ(value->DataType(), type) << Describe(c) << " gives " << ValueText(value.get());
  // Every number a modifier takes set to another value: still one value of its type.
  ChangeEveryNumber(*tool);
  ASSERT_NO_THROW(value = tool->Run(1.0)) << Describe(c) << " with every number changed";
  ASSERT_NE(value, nullptr) << Describe(c) << " with every number changed";
  EXPECT_EQ(value->DataType(), type) << Describe(c) << " with every number changed";
}

INSTANTIATE_TEST_SUITE_P(
    Folder, ClassConformance,
    testing::ValuesIn(FolderClassesWhere([](const Registry&) { return true; })), ParamName);
INSTANTIATE_TEST_SUITE_P(Folder, ToolConformance,
                         testing::ValuesIn(FolderClassesWhere([](const Registry& reg) {
                           return reg.Type() == REGTYPE_Tool;
                         })),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Folder, OperatorConformance,
                         testing::ValuesIn(FolderClassesWhere(IsOperatorKind)), ParamName);
INSTANTIATE_TEST_SUITE_P(Folder, ImageToolConformance,
                         testing::ValuesIn(FolderClassesWhere(IsImageTool)), ParamName);
INSTANTIATE_TEST_SUITE_P(Folder, ControlConformance,
                         testing::ValuesIn(FolderClassesWhere([](const Registry& reg) {
                           return reg.Type() == REGTYPE_PanelControl ||
                                  reg.Type() == REGTYPE_ViewControl;
                         })),
                         ParamName);
INSTANTIATE_TEST_SUITE_P(Folder, ModifierConformance,
                         testing::ValuesIn(FolderClassesWhere([](const Registry& reg) {
                           return reg.Type() == REGTYPE_Modifier;
                         })),
                         ParamName);
