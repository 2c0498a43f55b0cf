/*
 * Holds the host side of a tool: typed inputs with keyframes, per-request caches of input and
 * output values, and the saved form of both the inputs and the source settings. A new value goes
 * into Input::SetValue, which stores it, then reaches the tool through HostSetInput and
 * NotifyChanged, and last the attached controls. Loading takes two steps, because the constructors
 * read the archive before a derived tool has added its inputs: ReadBaseData parks the values in
 * m_saved, and ApplySavedValues must run once the inputs exist. Save and the read functions must
 * keep the same field order.
 */
#include "hostkit/Operator.h"

#include <algorithm>
#include <cmath>

#include "hostkit/Controls.h"
#include "hostkit/Convert.h"

namespace {
constexpr uint32_t kBaseMagic = FourCC("QBas");
constexpr uint32_t kBaseVersion = 1;
constexpr uint32_t kSourceMagic = FourCC("QSrc");
constexpr uint32_t kSourceVersion = 1;
// Counts read from an archive are checked against these limits before anything is looped over or
// allocated.
constexpr uint32_t kMaxSavedInputs = 4096;
constexpr uint32_t kMaxKeys = 1 << 20;
constexpr uint32_t kMaxLutEntries = 1 << 20;
// Change handlers may set inputs that notify again; past this depth the host stops the chain.
constexpr int kMaxNotifyDepth = 8;

// Interpolates linearly between the two keys around time and holds the end keys outside their
// range. The list must not be empty, and second picks y instead of value. With keys 10 at time 0
// and 20 at time 10, time 4 gives f = 0.4 and a result of 14.
double Interpolate(const std::vector<Keyframe>& keys, double time, bool second) {
  auto valueOf = [second](const Keyframe& k) { return second ? k.y : k.value; };
  if (!(time > keys.front().time)) return valueOf(keys.front());  // NaN too
  if (time >= keys.back().time) return valueOf(keys.back());
  // Finds the first key strictly later than time, so a time that falls exactly on a key has that
  // key as before and yields its value with f = 0.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](double t, const Keyframe& k) { return t < k.time; });
  // Only keys out of order could put the bound at an end; hold the nearest key then.
  if (after == keys.begin()) return valueOf(keys.front());
  if (after == keys.end()) return valueOf(keys.back());
  auto before = after - 1;
  const double span = after->time - before->time;
  // Sorted keys give a positive span here, as before lies at or ahead of time and after lies past
  // it. The test keeps unsorted keys from causing a division by zero or a negative span.
  if (span <= 0.0) return valueOf(*after);
  const double f = (time - before->time) / span;
  return valueOf(*before) + (valueOf(*after) - valueOf(*before)) * f;
}

// Writes the bare payload with no type in front; Operator::Save has written the type word already,
// and ReadValue needs it to choose the matching layout. A type without a case writes nothing.
void WriteValue(CArchive& archive, const Parameter* value) {
  switch (value->DataType()) {
    case TYPE_Number:
      archive.WriteDouble(static_cast<const Number*>(value)->Value());
      break;
    case TYPE_Point: {
      const auto* point = static_cast<const Point*>(value);
      archive.WriteDouble(point->X);
      archive.WriteDouble(point->Y);
      break;
    }
    case TYPE_Text:
      archive.WriteString(static_cast<const Text*>(value)->Value());
      break;
    case TYPE_Lut: {
      // Two 16-bit entries share a word, the earlier one in the low half, and the count goes first
      // so that the padding of an odd table can be dropped on reading. The table {1, 2, 3} becomes
      // the count 3 and the words 0x00020001 and 0x00000003.
      const auto& table = static_cast<const Lut*>(value)->Table();
      archive.WriteWord(uint32_t(table.size()));
      for (size_t i = 0; i < table.size(); i += 2) {
        const uint32_t high = i + 1 < table.size() ? table[i + 1] : 0;
        archive.WriteWord(uint32_t(table[i]) | high << 16);
      }
      break;
    }
    default:
      break;
  }
}

// Mirrors WriteValue field by field. A type without a case consumes nothing and returns null,
// which leaves it to the caller to decide whether that is an error.
std::unique_ptr<Parameter> ReadValue(CArchive& archive, uint32_t type) {
  switch (type) {
    case TYPE_Number:
      return std::make_unique<Number>(archive.ReadDouble());
    case TYPE_Point: {
      const double x = archive.ReadDouble();
      const double y = archive.ReadDouble();
      return std::make_unique<Point>(x, y);
    }
    case TYPE_Text:
      return std::make_unique<Text>(archive.ReadString());
    case TYPE_Lut: {
      const uint32_t count = archive.ReadWord();
      if (count > kMaxLutEntries)
        throw ArchiveError("curve with " + std::to_string(count) + " entries");
      // Asks for the packed size before the table is allocated: 3 entries round up to 2 words, or
      // 8 bytes.
      archive.Require(size_t(count + 1) / 2 * 4, "a curve");
      std::vector<uint16_t> table(count);
      for (uint32_t i = 0; i < count; i += 2) {
        const uint32_t word = archive.ReadWord();
        table[i] = uint16_t(word);
        if (i + 1 < count) table[i + 1] = uint16_t(word >> 16);
      }
      return std::make_unique<Lut>(std::move(table));
    }
    default:
      return nullptr;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Input

Input::Input(Operator* owner, std::string name, uint32_t type, uint32_t id, int page,
             const TagList& declaration)
    : m_owner(owner),
      m_name(std::move(name)),
      m_type(type),
      m_id(id),
      m_page(page),
      m_declaration(declaration) {
  // Takes the tags that are fixed at declaration. The ones that may change later are handled by
  // SetAttrsTagList, which the constructor calls on the same list.
  for (const TagItem& item : declaration.Items()) {
    switch (item.tag) {
      case INP_Required:
        m_optional = item.l == 0;
        break;
      case INP_Control:
        m_control = uint32_t(item.l);
        break;
      case INP_ViewControl:
        m_viewControl = uint32_t(item.l);
        break;
      case INP_Integer:
        m_integer = item.l != 0;
        break;
      case INP_Item:
        // This tag may repeat; each occurrence appends one entry, so the order of the tags is the
        // order of the items.
        m_items.emplace_back(item.s ? item.s : "");
        break;
      case INP_ShownMin:
        ShownMin = item.d;
        break;
      case INP_ShownMax:
        ShownMax = item.d;
        break;
      case INP_LimitMin:
        LimitMin = item.d;
        break;
      case INP_LimitMax:
        LimitMax = item.d;
        break;
      case INP_Default:
        DefaultValue = item.d;
        break;
      case INP_DefaultX:
        DefaultX = item.d;
        break;
      case INP_DefaultY:
        DefaultY = item.d;
        break;
      default:
        break;
    }
  }
  SetAttrsTagList(declaration);
  // The first value is built only after the whole list has been read, so the limits apply to the
  // default wherever they stood in it. A default of 0 with a lower limit of 1 starts at 1.
  switch (m_type) {
    case TYPE_Number:
      m_value = std::make_unique<Number>(Constrain(DefaultValue));
      break;
    case TYPE_Point:
      m_value = std::make_unique<Point>(DefaultX, DefaultY);
      break;
    case TYPE_Text:
      m_value = std::make_unique<Text>(declaration.GetString(INP_TextDefault, ""));
      break;
    case TYPE_Lut:
      m_value = std::make_unique<Lut>();
      break;
    default:
      break;
  }
}

// Applies the attributes that can change after creation and returns how many tags it recognised.
// Unknown tags are skipped without an error, and when a tag repeats the last one wins.
int Input::SetAttrsTagList(const TagList& tags) {
  int taken = 0;
  for (const TagItem& item : tags.Items()) {
    switch (item.tag) {
      case INP_Visible:
        m_visible = item.l != 0;
        ++taken;
        break;
      case INP_ViewVisible:
        m_viewVisible = item.l != 0;
        ++taken;
        break;
      case INP_Label:
        m_label = item.s ? item.s : "";
        ++taken;
        break;
      case INP_Option1:
        // A tag of another kind leaves the caption alone but still counts as taken.
        if (item.kind == TagItem::Kind::String) m_caption = item.s ? item.s : "";
        ++taken;
        break;
      case INP_Option2:
        // The kind of the item decides the target: a string replaces the text, while anything else
        // goes into the numeric option.
        if (item.kind == TagItem::Kind::String)
          m_option2Text = item.s ? item.s : "";
        else
          m_option2 = item.l;
        ++taken;
        break;
      default:
        break;
    }
  }
  return taken;
}

// Either limit may be unset. The upper one is tested last, so it wins if the two cross, and NaN
// passes through because both comparisons are false.
double Input::Constrain(double value) const {
  if (LimitMin && value < *LimitMin) value = *LimitMin;
  if (LimitMax && value > *LimitMax) value = *LimitMax;
  return value;
}

// Returns a fresh object that the caller owns, or null for an input without a value. Keys take
// precedence over the static value for numbers and points. Numbers are clamped here as well as in
// SetValue, since ApplySavedValues puts restored keys in place without clamping them.
std::unique_ptr<Parameter> Input::ValueAt(double time) const {
  if (m_type == TYPE_Number && !m_keys.empty())
    return std::make_unique<Number>(Constrain(Interpolate(m_keys, time, false)));
  if (m_type == TYPE_Point && !m_keys.empty())
    return std::make_unique<Point>(Interpolate(m_keys, time, false),
                                   Interpolate(m_keys, time, true));
  if (!m_value) return nullptr;
  if (m_type == TYPE_Number)
    return std::make_unique<Number>(Constrain(static_cast<const Number*>(m_value.get())->Value()));
  return m_value->Clone();
}

// The result belongs to the request's cache and must not be deleted by the caller.
Parameter* Input::GetValue(Request* request, long slot) {
  return request ? request->GetInputData(this, slot) : nullptr;
}

// Copies what it needs, so value stays with the caller. A null value or one of another type is
// dropped with no notification. A key is written only when the input already has keys; otherwise
// the static value is replaced and time is merely passed on to the handler.
void Input::SetValue(Parameter* value, double time, long) {
  if (!value || value->DataType() != m_type) return;
  const bool animated = !m_keys.empty() && (m_type == TYPE_Number || m_type == TYPE_Point);
  if (animated) {
    Keyframe key{time, 0.0, 0.0};
    if (m_type == TYPE_Number) {
      key.value = Constrain(static_cast<const Number*>(value)->Value());
    } else {
      key.value = static_cast<const Point*>(value)->X;
      key.y = static_cast<const Point*>(value)->Y;
    }
    // Finds the first key not earlier than time, which keeps the list sorted as Interpolate
    // requires and prevents two keys at one time. With keys at 0 and 10, setting at 5 inserts
    // between them, while setting at 10 overwrites the second.
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                               [](const Keyframe& k, double t) { return k.time < t; });
    if (at != m_keys.end() && at->time == time)
      *at = key;
    else
      m_keys.insert(at, key);
  } else if (m_type == TYPE_Number) {
    m_value = std::make_unique<Number>(Constrain(static_cast<const Number*>(value)->Value()));
  } else {
    m_value = value->Clone();
  }
  // With keys present m_value does not hold the new value, so it is read back at the same time;
  // current keeps that object alive until the controls have been told.
  std::unique_ptr<Parameter> current = animated ? ValueAt(time) : nullptr;
  Parameter* now = current ? current.get() : m_value.get();
  if (m_owner) m_owner->HostSetInput(this, now, time);
  // On-screen controls follow the value after the tool has seen it; the list is copied, as a
  // control may detach itself while it is told.
  const std::vector<PreviewControl*> controls = m_controls;
  // Each control is looked up in the live list before the call, so one that was detached by an
  // earlier control in this loop is not reached through a stale pointer.
  for (PreviewControl* control : controls)
    if (std::find(m_controls.begin(), m_controls.end(), control) != m_controls.end())
      control->NotifyChanged(this, now);
  // A button is an action, not a state: once its handler has seen the press it reads 0 again,
  // so a saved flow never presses it on load.
  if (IsButton() && m_type == TYPE_Number) m_value = std::make_unique<Number>(0.0);
}

// ---------------------------------------------------------------------------------------------
// Output and Request

void Output::Set(Request* request, Parameter* value) {
  // Ownership of value leaves the caller either way: the request keeps it, or it is recycled when
  // there is no request.
  if (request)
    request->SetOutputData(this, value);
  else if (value)
    value->Recycle();
}

// Has to be called before the slot is first fetched, because GetInputData caches its result and
// does not look at the time again.
void Request::SetInputTime(Input* input, long slot, double time) {
  m_inputTimes[{input, slot}] = time;
}

// A slot without a time of its own uses the time of the request.
double Request::GetInputTime(const Input* input, long slot) const {
  auto found = m_inputTimes.find({input, slot});
  return found == m_inputTimes.end() ? Time : found->second;
}

// Lists only the slots that were given a time through SetInputTime; slots fetched at the default
// time do not appear.
std::vector<long> Request::InputSlots(const Input* input) const {
  std::vector<long> slots;
  for (const auto& [key, time] : m_inputTimes)
    if (key.first == input) slots.push_back(key.second);
  return slots;
}

// Fetches each pair of input and slot at most once per request and returns the cached object
// afterwards. A null result is cached too, so a failed fetch is not repeated. The request keeps a
// share in the value, and the raw pointer is valid only as long as that entry.
Parameter* Request::GetInputData(Input* input, long slot) {
  if (!input) return nullptr;
  auto key = std::make_pair(static_cast<const Input*>(input), slot);
  auto found = m_inputs.find(key);
  if (found != m_inputs.end()) return found->second.get();
  // A source, if there is one, decides what the input receives; without it the input's own static
  // or keyed value at this time is used.
  const double time = GetInputTime(input, slot);
  std::shared_ptr<Parameter> value = m_source ? m_source->Fetch(*this, *input, slot, time)
                                              : std::shared_ptr<Parameter>(input->ValueAt(time));
  Parameter* raw = value.get();
  m_inputs.emplace(key, std::move(value));
  return raw;
}

// Takes ownership and destroys whatever was stored for this output, so the same pointer must not
// be handed over twice. Null is allowed and reads back as no data.
void Request::SetOutputData(Output* output, Parameter* value) {
  m_outputs[output] = std::unique_ptr<Parameter>(value);
}

Parameter* Request::GetOutputData(const Output* output) const {
  auto found = m_outputs.find(output);
  return found == m_outputs.end() ? nullptr : found->second.get();
}

// Moves the value out and removes the entry, so a later GetOutputData or a second take returns
// null.
std::unique_ptr<Parameter> Request::TakeOutputData(const Output* output) {
  auto found = m_outputs.find(output);
  if (found == m_outputs.end()) return nullptr;
  std::unique_ptr<Parameter> value = std::move(found->second);
  m_outputs.erase(found);
  return value;
}

// ---------------------------------------------------------------------------------------------
// Operator

Operator::Operator(Registry* registry, CArchive* archive, TagList*) : m_registry(registry) {
  // Only parks the saved values, as no input has been added yet at this point.
  if (archive) ReadBaseData(*archive);
}

Operator::~Operator() = default;

bool Operator::RegInit(Registry*) { return true; }
bool Operator::RegCleanup(Registry*) { return true; }

// The new input lands on the page chosen by the last AddControlPage. The tool owns it, and the
// returned pointer survives later additions because the vector holds pointers, not the inputs
// themselves.
Input* Operator::AddInputTagList(const char* label, uint32_t type, uint32_t id,
                                 const TagList& tags) {
  m_inputs.push_back(
      std::make_unique<Input>(this, label ? label : "", type, id, m_currentPage, tags));
  return m_inputs.back().get();
}

// Host inputs are kept in a separate list with page -1, which ties them to no page of the tool.
// Unlike in AddInputTagList, label goes straight into a string and must not be null.
Input* Operator::AddBaseInput(const char* label, uint32_t type, uint32_t id, const TagList& tags) {
  m_baseInputs.push_back(std::make_unique<Input>(this, label, type, id, -1, tags));
  return m_baseInputs.back().get();
}

Output* Operator::AddOutput(const char* label, uint32_t type, uint32_t id, uint32_t) {
  m_outputs.push_back(std::make_unique<Output>(this, label ? label : "", type, id));
  return m_outputs.back().get();
}

// Selects the page for the inputs added next. A known name returns to its page instead of adding a
// second one: after A, B and A again there are two pages and the current index is 0.
void Operator::AddControlPage(const char* name, uint32_t) {
  const std::string page = name ? name : "";
  auto found = std::find(m_pages.begin(), m_pages.end(), page);
  if (found == m_pages.end()) {
    m_pages.push_back(page);
    m_currentPage = int(m_pages.size()) - 1;
  } else {
    m_currentPage = int(found - m_pages.begin());
  }
}

void Operator::CheckRequest(Request*) {}
void Operator::Process(Request*) {}
// The base version just counts changes, so an override that wants to keep the count going has to
// call it, as SourceOperator does.
void Operator::NotifyChanged(Input*, Parameter*, double) { ++m_changes; }

// Calls the handler unless eight notifications are already nested on this tool. SetValue stores
// before it calls this, so beyond the limit the value is still set and only the handler is
// skipped.
void Operator::HostSetInput(Input* input, Parameter* value, double time) {
  if (m_notifyDepth >= kMaxNotifyDepth) return;
  ++m_notifyDepth;
  try {
    // The depth is lowered on an exception as well; otherwise each failing handler would use up a
    // level for good and notifications would finally stop.
    NotifyChanged(input, value, time);
  } catch (...) {
    --m_notifyDepth;
    throw;
  }
  --m_notifyDepth;
}

// Searches the tool's own inputs first, so one of them hides a host input with the same id.
Input* Operator::FindInput(uint32_t id) const {
  for (const auto& input : m_inputs)
    if (input->ID() == id) return input.get();
  for (const auto& input : m_baseInputs)
    if (input->ID() == id) return input.get();
  return nullptr;
}

Output* Operator::FindOutput(uint32_t id) const {
  for (const auto& output : m_outputs)
    if (output->ID() == id) return output.get();
  return nullptr;
}

// Writes the name, then one record per input: id, type, flags, the value if any, the keys, and the
// link if any. Returns 0 without an archive.
uint32_t Operator::Save(CArchive* archive, TagList*) {
  if (!archive) return 0;
  const size_t lengthAt = archive->BeginBlock(kBaseMagic, kBaseVersion);
  archive->WriteString(Name);
  // The order of the records carries no meaning for loading, since ApplySavedValues finds inputs
  // by id.
  std::vector<const Input*> all;
  for (const auto& input : m_baseInputs) all.push_back(input.get());
  for (const auto& input : m_inputs) all.push_back(input.get());
  archive->WriteWord(uint32_t(all.size()));
  for (const Input* input : all) {
    archive->WriteWord(input->ID());
    archive->WriteWord(input->Type());
    const Parameter* value = input->StaticValue();
    const bool linked = !input->LinkNode.empty();
    // Bit 0 says that a value follows and bit 1 that a link follows the keys, so an input with
    // both writes 3.
    archive->WriteWord((value ? 1u : 0u) | (linked ? 2u : 0u));
    if (value) WriteValue(*archive, value);
    archive->WriteWord(uint32_t(input->Keys().size()));
    // All three doubles are written for number keys too, which gives every key the fixed size of
    // 24 bytes that ReadBaseData counts on.
    for (const Keyframe& key : input->Keys()) {
      archive->WriteDouble(key.time);
      archive->WriteDouble(key.value);
      archive->WriteDouble(key.y);
    }
    if (linked) {
      archive->WriteString(input->LinkNode);
      archive->WriteWord(input->LinkOutput);
    }
  }
  archive->EndBlock(lengthAt);
  return 1;
}

// Parses the whole block into m_saved and touches no input. Bad counts, unknown types and unusable
// key times throw, which ends the construction of the tool.
void Operator::ReadBaseData(CArchive& outer) {
  CArchive block = outer.ReadBlock(kBaseMagic, kBaseVersion, "the host data of a tool");
  Name = block.ReadString();
  const uint32_t count = block.ReadWord();
  if (count > kMaxSavedInputs)
    throw ArchiveError("tool claims " + std::to_string(count) + " inputs");
  for (uint32_t i = 0; i < count; ++i) {
    SavedInput saved;
    saved.id = block.ReadWord();
    saved.type = block.ReadWord();
    const uint32_t flags = block.ReadWord();
    if (flags & 1u) {
      saved.value = ReadValue(block, saved.type);
      // An image may carry the value flag although WriteValue stores nothing for it, so null is
      // accepted for that type alone. For other types the payload length is unknown and reading on
      // would lose its place.
      if (!saved.value && saved.type != TYPE_Image)
        throw ArchiveError("input " + FourCCText(saved.id) + " has an unknown data type " +
                           FourCCText(saved.type));
    }
    const uint32_t keys = block.ReadWord();
    if (keys > kMaxKeys)
      throw ArchiveError("input " + FourCCText(saved.id) + " claims " + std::to_string(keys) +
                         " keyframes");
    // Checks the space for all keys at once, three doubles of 8 bytes each: 10 keys need 240
    // bytes.
    block.Require(size_t(keys) * 24, "keyframes");
    for (uint32_t k = 0; k < keys; ++k) {
      Keyframe key{};
      key.time = block.ReadDouble();
      key.value = block.ReadDouble();
      key.y = block.ReadDouble();
      // Keys are sorted by time when applied; a NaN time has no place in that order.
      if (!std::isfinite(key.time))
        throw ArchiveError("input " + FourCCText(saved.id) +
                           " has a keyframe at a time that is not a number");
      saved.keys.push_back(key);
    }
    if (flags & 2u) {
      saved.linkNode = block.ReadString();
      saved.linkOutput = block.ReadWord();
    }
    m_saved.push_back(std::move(saved));
  }
}

// Call this after the tool has added its inputs. It hands the saved values over once; the list is
// emptied first, so a second call finds nothing.
void Operator::ApplySavedValues() {
  std::vector<SavedInput> saved = std::move(m_saved);
  m_saved.clear();
  for (SavedInput& entry : saved) {
    Input* input = FindInput(entry.id);
    // Records whose input no longer exists or has changed type are skipped, and the remaining ones
    // still load.
    if (!input || input->Type() != entry.type) continue;
    input->LinkNode = entry.linkNode;
    input->LinkOutput = entry.linkOutput;
    // Interpolate and SetValue search the keys by bisection, so the order has to be established
    // before the keys are installed.
    std::sort(entry.keys.begin(), entry.keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    input->Keys() = entry.keys;
    // Without a saved value the input keeps the default from its declaration.
    if (entry.value) input->SetStaticValue(std::move(entry.value));
    // Telling the handler about a button would run its action on load.
    if (input->IsButton()) continue;
    // The tool hears about each restored value as of time 0, and the pointer is null for inputs
    // that have none. Going through HostSetInput rather than SetValue leaves keys and static value
    // as loaded and does not notify the on-screen controls.
    std::unique_ptr<Parameter> current = input->ValueAt(0.0);
    HostSetInput(input, current.get(), 0.0);
  }
}

// ---------------------------------------------------------------------------------------------
// ThreadedOperator

void ThreadedOperator::ProcessChunk(Request*, long) {}
// Quick requests do the full work unless a tool overrides this.
void ThreadedOperator::QuickProcessChunk(Request* request, long index) {
  ProcessChunk(request, index);
}

// Calls one of the two chunk methods for each index and does nothing for a count of zero or less.
// The choice is made once for the whole run, and a missing request counts as not quick.
void ThreadedOperator::DoMultiProcess(Request* request, long count) {
  if (count <= 0) return;
  const bool quick = request && request->IsQuick();
  hostkit::ParallelFor(count, [this, request, quick](long index) {
    if (quick)
      QuickProcessChunk(request, index);
    else
      ProcessChunk(request, index);
  });
}

// ---------------------------------------------------------------------------------------------
// SourceOperator

SourceOperator::SourceOperator(Registry* registry, CArchive* archive, TagList* tags)
    : ThreadedOperator(registry, archive, tags), OwnerRef(this) {
  // Both sizes have a lower limit of 1, so Constrain never lets a zero or negative dimension
  // through.
  WidthInput = AddBaseInput("Width", TYPE_Number, FourCC("SrcW"),
                            TagList::Make(INP_Default, 720.0, INP_LimitMin, 1.0, INP_LimitMax,
                                          double(kMaxImageDimension), INP_Integer, 1, TAG_DONE));
  HeightInput = AddBaseInput("Height", TYPE_Number, FourCC("SrcH"),
                             TagList::Make(INP_Default, 576.0, INP_LimitMin, 1.0, INP_LimitMax,
                                           double(kMaxImageDimension), INP_Integer, 1, TAG_DONE));
  // The base constructor has already consumed its own block, which leaves the archive at the
  // source block, in the order in which Save writes them.
  if (archive) ReadSourceData(*archive);
}

// The base block has to go first, because construction reads the two blocks in that order.
uint32_t SourceOperator::Save(CArchive* archive, TagList* tags) {
  const uint32_t result = Operator::Save(archive, tags);
  if (!archive) return 0;
  const size_t lengthAt = archive->BeginBlock(kSourceMagic, kSourceVersion);
  archive->WriteWord(uint32_t(ProxyDivisor));
  archive->WriteWord(uint32_t(FieldDominance));
  archive->WriteDouble(PixelAspectX);
  archive->WriteDouble(PixelAspectY);
  archive->EndBlock(lengthAt);
  return result;
}

void SourceOperator::ReadSourceData(CArchive& outer) {
  CArchive block = outer.ReadBlock(kSourceMagic, kSourceVersion, "the source settings of a tool");
  const int32_t proxy = int32_t(block.ReadWord());
  // Divisors below 1 become 1, meaning full size.
  ProxyDivisor = proxy >= 1 ? proxy : 1;
  FieldDominance = int32_t(block.ReadWord());
  const double ax = block.ReadDouble();
  const double ay = block.ReadDouble();
  // An aspect that is zero, negative, infinite or NaN falls back to 1.
  PixelAspectX = std::isfinite(ax) && ax > 0.0 ? float(ax) : 1.0f;
  PixelAspectY = std::isfinite(ay) && ay > 0.0 ? float(ay) : 1.0f;
}

void SourceOperator::NotifyChanged(Input* input, Parameter* value, double time) {
  Operator::NotifyChanged(input, value, time);
}

// Scales by the proxy first and then reduces the height to one field. For 720 x 576 with divisor 2
// and parity 0, the image is 360 x 144, the recorded full size 720 x 288 and the frame height 288.
Image* SourceOperator::MakeSourceImage(int32_t width, int32_t height) {
  const int32_t fullWidth = width;
  int32_t fullHeight = height;
  if (ProxyDivisor > 1) {
    width /= ProxyDivisor;
    height /= ProxyDivisor;
  }
  // Taken after the proxy but before the field split, so it is the height of the whole frame at
  // the scale of this image.
  const int32_t frameHeight = std::max(height, 1);
  if (FieldFlag) {
    // Counts the rows of one field. An odd frame gives its extra row to parity 0: of 5 rows,
    // parity 0 gets 3 and the other 2.
    auto rows = [this](int32_t frame) {
      return FieldParity == 0 ? frame / 2 + frame % 2 : frame / 2;
    };
    height = rows(height);
    fullHeight = rows(fullHeight);
  }
  // Integer division can reach 0, for example a width of 1 at divisor 2, so at least one pixel is
  // kept each way.
  width = std::max(width, 1);
  height = std::max(height, 1);
  Image* image = NewImage(IMG_Owner, OwnerRef, IMG_Width, width, IMG_Height, height, IMG_Channel, 2,
                          IMG_Channel, 1, IMG_Channel, 0, IMG_Channel, 3, IMG_XAspect,
                          double(PixelAspectX), IMG_YAspect, double(PixelAspectY), TAG_DONE);
  // The unscaled size is attached only when a proxy shrank the image; for a field the height here
  // is already that of the field.
  if (ProxyDivisor > 1) {
    image->Attributes.Set(IMG_FullWidth, fullWidth, 1);
    image->Attributes.Set(IMG_FullHeight, fullHeight, 1);
  }
  // A negative parity still halves the rows above but records no frame height.
  if (FieldFlag && FieldParity >= 0) image->Attributes.Set(IMG_FrameHeight, frameHeight, 1);
  return image;
}
