// Operators (tools and modifiers), their inputs and outputs, and requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/Archive.h"
#include "hostkit/Image.h"
#include "hostkit/Object.h"
#include "hostkit/Registry.h"
#include "hostkit/Threads.h"

class Input;
class Operator;
class Output;
class PreviewControl;
class Request;

/// Where a request gets the values of inputs: the host's flow evaluator implements it. With no
/// source a request reads each input's own (possibly animated) value.
class ValueSource {
 public:
  virtual ~ValueSource() = default;
  /// The value of `input` for `slot` at `time`, or null (an unconnected image input). Shared,
  /// so that one upstream image can feed several inputs without a copy; tools only read it.
  virtual std::shared_ptr<Parameter> Fetch(Request& request, Input& input, long slot,
                                           double time) = 0;
};

/// One keyframe of an animated number or point; `y` is used by points only.
struct Keyframe {
  double time;
  double value;
  double y = 0.0;
};

/// A declared input of an operator: its declaration, its current attributes, its own value
/// (static or animated) and, as host data, the connection that feeds it.
class Input : public Object {
 public:
  Input(Operator* owner, std::string name, uint32_t type, uint32_t id, int page,
        const TagList& declaration);
  /// Tells every control still attached that the input is going (PreviewControl::RemoveInput).
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// Attaches an on-screen control: from now on every value set on the input is passed to the
  /// control's NotifyChanged after the owner's change handler. The two words are the host's
  /// and unused. Attaching twice keeps one attachment.
  void AttachControl(PreviewControl* control, long first = 0, long second = 0);
  /// Detaches a control; nothing when it is not attached.
  void DetachControl(PreviewControl* control);
  const std::vector<PreviewControl*>& AttachedControls() const { return m_controls; }

  /// The value at the request's time (or, for slot > 0, at the time CheckRequest set).
  /// The host owns it.
  Parameter* GetValue(Request* request, long slot = 0);
  /// Stores a new value at `time` (a keyframe when the input is animated); the owner's change
  /// handler is called. A button's value is reset to 0 after its handler ran.
  virtual void SetValue(Parameter* value, double time, long flags = 0);
  int SetAttrsTagList(const TagList& tags) override;

  /// The own value at `time`: keyframes interpolated linearly and held outside, limits applied.
  std::unique_ptr<Parameter> ValueAt(double time) const;
  /// Applies the declared limits to a number (NaN is left to the caller to refuse).
  double Constrain(double value) const;

  // Declaration.
  Operator* Owner() const { return m_owner; }
  const std::string& Name() const { return m_name; }
  uint32_t Type() const { return m_type; }
  uint32_t ID() const { return m_id; }
  int Page() const { return m_page; }
  const TagList& Declaration() const { return m_declaration; }
  uint32_t Control() const { return m_control; }
  uint32_t ViewControl() const { return m_viewControl; }
  bool IsButton() const { return m_control == CTRL_Button; }
  bool IsOptional() const { return m_optional; }
  bool IsInteger() const { return m_integer; }
  const std::vector<std::string>& Items() const { return m_items; }
  std::optional<double> ShownMin, ShownMax, LimitMin, LimitMax;
  double DefaultValue = 0.0;
  double DefaultX = 0.0, DefaultY = 0.0;

  // Current attributes.
  /// The label the panel shows: INP_Label when given, else the name.
  const std::string& ShownLabel() const { return m_label.empty() ? m_name : m_label; }
  /// The caption a slider shows (INP_Option1 given as a string), empty when none.
  const std::string& Caption() const { return m_caption; }
  /// The third control option (INP_Option2), a word or a text: opaque to the host, which
  /// keeps the latest value for the panel and acts on neither.
  long Option2() const { return m_option2; }
  const std::string& Option2Text() const { return m_option2Text; }
  bool Visible() const { return m_visible; }
  bool ViewVisible() const { return m_viewVisible; }

  // Own value.
  const Parameter* StaticValue() const { return m_value.get(); }
  void SetStaticValue(std::unique_ptr<Parameter> value) { m_value = std::move(value); }
  std::vector<Keyframe>& Keys() { return m_keys; }
  const std::vector<Keyframe>& Keys() const { return m_keys; }

  // Host data: the connection feeding this input ("" when none).
  std::string LinkNode;
  uint32_t LinkOutput = 0;

 private:
  Operator* m_owner;
  std::string m_name;
  uint32_t m_type;
  uint32_t m_id;
  int m_page;
  TagList m_declaration;
  uint32_t m_control = 0;
  uint32_t m_viewControl = 0;
  bool m_optional = false;
  bool m_integer = false;
  std::vector<std::string> m_items;
  std::string m_label;
  std::string m_caption;
  long m_option2 = 0;
  std::string m_option2Text;
  bool m_visible = true;
  bool m_viewVisible = true;
  std::unique_ptr<Parameter> m_value;
  std::vector<Keyframe> m_keys;
  std::vector<PreviewControl*> m_controls;
};

/// A declared output.
class Output : public Object {
 public:
  Output(Operator* owner, std::string name, uint32_t type, uint32_t id)
      : m_owner(owner), m_name(std::move(name)), m_type(type), m_id(id) {}
  /// Publishes the output for the request; the host owns `value` from then on.
  void Set(Request* request, Parameter* value);
  Operator* Owner() const { return m_owner; }
  const std::string& Name() const { return m_name; }
  uint32_t Type() const { return m_type; }
  uint32_t ID() const { return m_id; }

 private:
  Operator* m_owner;
  std::string m_name;
  uint32_t m_type;
  uint32_t m_id;
};

/// A request for an operator's outputs at one time. It owns every value fetched for it and
/// every value published to it; they are freed with the request.
class Request {
 public:
  explicit Request(double time, uint32_t flags = 0, int priority = -1)
      : Time(time), m_flags(flags), m_priority(priority) {}
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  double Time;
  int IsQuick() const { return int(m_flags & 1u); }
  uint32_t GetFlags() const { return m_flags; }
  int GetPri() const { return m_priority; }

  /// Asks the host to fetch `input`'s slot at `time` (CheckRequest).
  void SetInputTime(Input* input, long slot, double time);
  /// The time of `input`'s slot: as set by SetInputTime, else the request time.
  double GetInputTime(const Input* input, long slot) const;
  /// The slots of `input` that CheckRequest gave times to.
  std::vector<long> InputSlots(const Input* input) const;

  /// The value of `input` for the request (fetched once per slot and kept); host-owned.
  Parameter* GetInputData(Input* input, long slot = 0);
  /// Publishes `value` for `output`; the request takes ownership. A second value for the same
  /// output replaces the first.
  void SetOutputData(Output* output, Parameter* value);
  Parameter* GetOutputData(const Output* output) const;
  /// Hands a published value to the caller.
  std::unique_ptr<Parameter> TakeOutputData(const Output* output);

  void SetSource(ValueSource* source) { m_source = source; }

 private:
  uint32_t m_flags;
  int m_priority;
  ValueSource* m_source = nullptr;
  std::map<std::pair<const Input*, long>, double> m_inputTimes;
  std::map<std::pair<const Input*, long>, std::shared_ptr<Parameter>> m_inputs;
  std::map<const Output*, std::unique_ptr<Parameter>> m_outputs;
};

/// The base of tools and modifiers.
class Operator : public Object {
 public:
  /// With an archive the base reads its own saved data here; the values are applied to the
  /// declared inputs by ApplySavedValues once the tool's constructor has declared them.
  Operator(Registry* registry, CArchive* archive, TagList* tags);
  ~Operator() override;

  static bool RegInit(Registry* registry);
  static bool RegCleanup(Registry* registry);

  /// `AddInput(label, type, id, tag, value, ..., TAG_DONE)`.
  template <typename... Args>
  Input* AddInput(const char* label, uint32_t type, uint32_t id, Args&&... tags) {
    return AddInputTagList(label, type, id, TagList::Make(std::forward<Args>(tags)...));
  }
  Input* AddInputTagList(const char* label, uint32_t type, uint32_t id, const TagList& tags);
  /// `AddOutput(label, type, id, TAG_DONE)`.
  Output* AddOutput(const char* label, uint32_t type, uint32_t id, uint32_t done = TAG_DONE);
  /// `AddControlPage(name, TAG_DONE)`: later inputs go on that page; a name used before
  /// continues that page.
  void AddControlPage(const char* name, uint32_t done = TAG_DONE);

  /// Prepares a request before its inputs are fetched (input times per slot).
  virtual void CheckRequest(Request* request);
  /// The process entry: reads inputs for the request and publishes the outputs.
  virtual void Process(Request* request);
  /// The change handler: base handling counts the change so the host can drop cached results.
  virtual void NotifyChanged(Input* input, Parameter* value, double time);
  /// Writes the host's base data: name, input values, keyframes and connections.
  uint32_t Save(CArchive* archive, TagList* tags) override;

  /// Host side: applies the values read from the archive to the declared inputs, calling the
  /// change handler for each as when set by hand. Unknown IDs are ignored.
  void ApplySavedValues();
  /// Host side: sets an input and calls the change handler (depth-guarded against loops).
  void HostSetInput(Input* input, Parameter* value, double time);

  Registry* GetRegistry() const { return m_registry; }
  const std::vector<std::unique_ptr<Input>>& Inputs() const { return m_inputs; }
  const std::vector<std::unique_ptr<Output>>& Outputs() const { return m_outputs; }
  const std::vector<std::string>& Pages() const { return m_pages; }
  Input* FindInput(uint32_t id) const;
  Output* FindOutput(uint32_t id) const;
  uint64_t ChangeCount() const { return m_changes; }

  /// The node name the host knows this operator by.
  std::string Name;

  /// Two opaque host fields some tools set after declaring inputs (to 2 and 0); the host
  /// keeps them and does not act on them.
  int HostFieldA = 0;
  int HostFieldB = 0;

 protected:
  /// Inputs the base class itself declares (source size), kept apart from the tool's own so
  /// that the tool's identity header stays its first input.
  Input* AddBaseInput(const char* label, uint32_t type, uint32_t id, const TagList& tags);

 private:
  friend class Input;
  struct SavedInput {
    uint32_t id = 0;
    uint32_t type = 0;
    std::unique_ptr<Parameter> value;
    std::vector<Keyframe> keys;
    std::string linkNode;
    uint32_t linkOutput = 0;
  };
  void ReadBaseData(CArchive& archive);

  Registry* m_registry;
  std::vector<std::unique_ptr<Input>> m_inputs;
  std::vector<std::unique_ptr<Input>> m_baseInputs;
  std::vector<std::unique_ptr<Output>> m_outputs;
  std::vector<std::string> m_pages;
  int m_currentPage = 0;
  std::vector<SavedInput> m_saved;
  uint64_t m_changes = 0;
  int m_notifyDepth = 0;

 public:
  const std::vector<std::unique_ptr<Input>>& BaseInputs() const { return m_baseInputs; }
};

/// An operator whose image work is split into chunks run on the host's row threads.
class ThreadedOperator : public Operator {
 public:
  ThreadedOperator(Registry* registry, CArchive* archive, TagList* tags)
      : Operator(registry, archive, tags) {}

  /// The row function: one chunk (for most tools one output row).
  virtual void ProcessChunk(Request* request, long index);
  /// The chunk function of quick requests; the host's default runs ProcessChunk.
  virtual void QuickProcessChunk(Request* request, long index);
  /// Calls ProcessChunk(request, i) once for each i in 0..count-1 on the host's row threads,
  /// the calling thread included; returns when all are done. An exception thrown by a chunk is
  /// rethrown here after the others finished.
  void DoMultiProcess(Request* request, long count);
  /// The same with a callable run as chunk(i) in place of ProcessChunk, so a tool with several
  /// passes gives each pass its own function instead of switching on a pass member.
  template <typename F>
  void DoMultiProcess(Request* request, long count, F&& chunk);
};

/// The base of tools that make their image without an image input.
class SourceOperator : public ThreadedOperator {
 public:
  SourceOperator(Registry* registry, CArchive* archive, TagList* tags);

  uint32_t Save(CArchive* archive, TagList* tags) override;
  void NotifyChanged(Input* input, Parameter* value, double time) override;

  /// Makes the output image from a size already converted to integers: divides by the proxy
  /// divisor, halves the height for fields, raises both to at least 1, and records the full
  /// size in the attributes when a proxy is in use. A field's height follows FieldParity: the
  /// upper field takes the extra row of an odd frame height, so that the two fields interleave
  /// into a frame of the full height; the image then records that height (IMG_FrameHeight).
  Image* MakeSourceImage(int32_t width, int32_t height);

  Input* WidthInput;
  Input* HeightInput;
  int ProxyDivisor = 1;
  int FieldFlag = 0;
  int FieldDominance = 0;
  /// With the field flag set, the rows of the frame this request's field fills: 0 the upper
  /// field (rows 0, 2, 4, ...: half the height rounded up), 1 the lower field (half rounded
  /// down). -1, when a host does not say, halves the height rounding down for either field.
  int FieldParity = -1;
  float PixelAspectX = 1.0f;
  float PixelAspectY = 1.0f;
  const void* OwnerRef;

 private:
  void ReadSourceData(CArchive& archive);
};
template <typename F>
void ThreadedOperator::DoMultiProcess(Request*, long count, F&& chunk) {
  if (count <= 0) return;
  hostkit::ParallelFor(count, std::forward<F>(chunk));
}
