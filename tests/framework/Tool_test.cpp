// What the framework gives every tool file: the registration tags in the host's order, the
// identity header and the shared declarations, reading inputs (non-finite values included), the
// saved trailer and frame, and the bitmap registrar.
#include "framework/Tool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "hostkit/HostKit.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Operator* NoFactory(Registry*, CArchive*, TagList*) { return nullptr; }

// Keeps the tag ids in list order, repeats included, so that a test can compare the order apart
// from the values.
std::vector<uint32_t> TagsOf(const TagList& tags) {
  std::vector<uint32_t> order;
  for (const TagItem& item : tags.Items()) order.push_back(item.tag);
  return order;
}

// Feeds chosen values to inputs, as a connection or an expression would.
class FixedSource : public ValueSource {
 public:
  // Keyed by the input's address. The map shares ownership, so raw pointers such as the one
  // ReadImage returns stay valid while the source lives.
  std::map<const Input*, std::shared_ptr<Parameter>> values;
  // The request and both numbers are ignored, so an input gives the same value whenever it is
  // asked. An input without an entry gives null, which is how the tests make an unconnected one.
  std::shared_ptr<Parameter> Fetch(Request&, Input& input, long, double) override {
    const auto found = values.find(&input);
    return found == values.end() ? nullptr : found->second;
  }
};

// Puts the lowest byte first: 04 00 00 00 reads as 4. Each byte is widened before its shift so
// that the top one cannot run into the sign bit of an int. There is no bounds check, so callers
// assert the size first.
uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

}  // namespace

// ---- Registration ----

TEST(ToolTags, HostOrderWithTheChosenFlagsLastInTheirOrder) {
  const std::vector<uint32_t> head = {
      REG_InitHook, REG_CleanupHook, REG_Factory, REG_ClassID,   REG_Type,        REG_Category,
      REG_Company,  REG_WebAddress,  REG_Bitmap,  REG_ShortName, REG_Description, REG_DisplayName};
  // The flags are a bit set and carry no order of their own; the order in tail is the one ToolTags
  // has to produce. Flag22 with Flag2A gives Flag2A first, and the source flag falls between
  // Flag2C and Flag22.
  const struct {
    uint32_t flags;
    std::vector<uint32_t> tail;
  } cases[] = {
      {0, {}},
      {fw::kRegSource, {REG_SourceFlag}},
      {fw::kRegFlag22 | fw::kRegFlag2A, {REG_Flag2A, REG_Flag22}},
      {fw::kRegFlag2A | fw::kRegFlag2B | fw::kRegFlag2C | fw::kRegSource | fw::kRegFlag22,
       {REG_Flag2A, REG_Flag2B, REG_Flag2C, REG_SourceFlag, REG_Flag22}},
  };
  const fw::ToolIdentity identity{"OW_Probe", "Probe", "Prb", "Probes.", 0x802a7777, 31337};
  for (const auto& c : cases) {
    const TagList tags = fw::ToolTags(&NoFactory, identity, c.flags);
    std::vector<uint32_t> expected = head;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(TagsOf(tags), expected) << "flags " << c.flags;
    // The fallback is 0, so a flag tag that is absent fails here just as one with the wrong value
    // does.
    for (uint32_t flag : c.tail) EXPECT_EQ(tags.GetLong(flag, 0), 1) << "flags " << c.flags;
    EXPECT_EQ(tags.GetPointer(REG_Factory, nullptr), reinterpret_cast<const void*>(&NoFactory));
    EXPECT_EQ(tags.GetLong(REG_ClassID, 0), 0x802a7777);
    EXPECT_EQ(tags.GetLong(REG_Type, 0), REGTYPE_Tool);
    EXPECT_STREQ(tags.GetString(REG_Category, ""), "Quillmere");
    EXPECT_STREQ(tags.GetString(REG_Company, ""), "Ostrel Works");
    EXPECT_STREQ(tags.GetString(REG_WebAddress, nullptr), fw::kWebAddress);
    EXPECT_EQ(tags.GetLong(REG_Bitmap, 0), 31337);
    EXPECT_STREQ(tags.GetString(REG_ShortName, ""), "Prb");
    EXPECT_STREQ(tags.GetString(REG_Description, ""), "Probes.");
    EXPECT_STREQ(tags.GetString(REG_DisplayName, ""), "Probe");
  }
}

TEST(ToolTags, ModifiersGiveTheirOutputTypeOnceOrAlsoRightAfterTheType) {
  const fw::ModifierIdentity identity{"OW_Count", "Count",    "Counts.",
                                      "Counter",  0x802a7778, TYPE_Number};
  const std::vector<uint32_t> once = {REG_InitHook,    REG_CleanupHook,  REG_Factory,
                                      REG_ClassID,     REG_Type,         REG_Category,
                                      REG_Company,     REG_WebAddress,   REG_OutputType,
                                      REG_Description, REG_ModifierText, REG_DisplayName};
  std::vector<uint32_t> twice = once;
  // REG_Type is at index 4, so inserting at 5 puts the extra output type straight after it. The
  // usual one moves from index 8 to 9, and the flag still comes last.
  twice.insert(twice.begin() + 5, REG_OutputType);
  twice.push_back(REG_Flag2B);
  const TagList single = fw::ModifierTags(&NoFactory, identity);
  EXPECT_EQ(TagsOf(single), once);
  const TagList doubled = fw::ModifierTags(&NoFactory, identity, true, fw::kRegFlag2B);
  EXPECT_EQ(TagsOf(doubled), twice);
  for (const TagList* tags : {&single, &doubled}) {
    EXPECT_EQ(tags->GetLong(REG_Type, 0), REGTYPE_Modifier);
    // Visits both copies in the doubled list, which must agree. The order checks above already
    // prove that the tags are there, so this loop cannot pass by finding nothing.
    for (const TagItem* item : tags->FindAll(REG_OutputType)) EXPECT_EQ(item->l, long(TYPE_Number));
    EXPECT_STREQ(tags->GetString(REG_ModifierText, ""), "Counter");
    EXPECT_STREQ(tags->GetString(REG_Company, ""), "Ostrel Works");
  }
}

// ---- Declarations ----

TEST(Declarations, TheIdentityHeaderAndItsTagsInOrder) {
  // Two bounds show that only the INP_Bound0 value follows the argument while the others stay
  // fixed. Each round needs a new operator, because the header must be its only input.
  for (long bound : {0L, 3L}) {
    Operator op(nullptr, nullptr, nullptr);
    Input* header = fw::DeclareIdentityHeader(op, bound);
    ASSERT_EQ(op.Inputs().size(), 1u);
    EXPECT_EQ(op.Inputs()[0].get(), header);
    EXPECT_EQ(header->Name(), "Ostrel Works");
    EXPECT_EQ(header->ID(), FourCC("Idnt"));
    EXPECT_EQ(header->Type(), TYPE_Number);
    EXPECT_EQ(header->Control(), CTRL_IdentityHeader);
    const auto& items = header->Declaration().Items();
    EXPECT_EQ(
        TagsOf(header->Declaration()),
        (std::vector<uint32_t>{INP_Control, INP_Tag30017, INP_Tag30001, INP_Bound0, INP_Tag40008}));
    // Stops the test before the indexing below could run past the end. The indices follow the tag
    // order just checked, so items[3] is the bound.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[1].l, 1);
    EXPECT_EQ(items[2].l, 0);
    EXPECT_EQ(items[3].l, bound);
    EXPECT_EQ(items[4].l, -1);
  }
}

TEST(Declarations, ChannelBoxesAndHowTheyRead) {
  Operator op(nullptr, nullptr, nullptr);
  // The second argument sets the start of the alpha box only; red, green and blue start at 1
  // whatever it is.
  const fw::ChannelBoxes boxes = fw::DeclareChannelBoxes(op, 0.0);
  const struct {
    Input* input;
    const char* name;
    uint32_t id;
    double start;
  } declared[] = {{boxes.red, "Red", ID_ChannelRed, 1.0},
                  {boxes.green, "Green", ID_ChannelGreen, 1.0},
                  {boxes.blue, "Blue", ID_ChannelBlue, 1.0},
                  {boxes.alpha, "Alpha", ID_ChannelAlpha, 0.0}};
  for (const auto& d : declared) {
    ASSERT_NE(d.input, nullptr) << d.name;
    EXPECT_EQ(d.input->Name(), d.name);
    EXPECT_EQ(d.input->ID(), d.id) << d.name;
    EXPECT_EQ(d.input->Control(), CTRL_CheckBox) << d.name;
    EXPECT_EQ(d.input->DefaultValue, d.start) << d.name;
    EXPECT_EQ(d.input->Declaration().GetLong(INP_Width, 0), 4) << d.name;
  }
  // Without the argument alpha starts on as well. This call adds four more boxes to the same
  // operator, and the reads below still use the first four.
  EXPECT_EQ(fw::DeclareChannelBoxes(op).alpha->DefaultValue, 1.0);

  // Truncated toward zero; anything non-zero is on, NaN reads as off.
  const struct {
    // The fraction goes before the on or off test, so 0.9 is off while -1.5 becomes -1 and is on.
    // 1e300 does not fit an int32_t and is held at INT32_MAX, since a plain cast of it would be
    // undefined.
    double value;
    int32_t flag;
  } reads[] = {{1.0, 1}, {0.0, 0}, {0.9, 0}, {-1.5, -1}, {2.0, 2}, {kNaN, 0}, {1e300, INT32_MAX}};
  for (const auto& r : reads) {
    // An input takes ownership of its static value, so each box gets a Number of its own.
    for (Input* input : {boxes.red, boxes.green, boxes.blue, boxes.alpha})
      input->SetStaticValue(std::make_unique<Number>(r.value));
    // No source is set, so the static values just stored are what gets read.
    Request request(0.0);
    const fw::ChannelFlags flags = fw::ReadChannelFlags(boxes, &request);
    EXPECT_EQ(flags.red, r.flag) << r.value;
    EXPECT_EQ(flags.green, r.flag) << r.value;
    EXPECT_EQ(flags.blue, r.flag) << r.value;
    EXPECT_EQ(flags.alpha, r.flag) << r.value;
    EXPECT_EQ(flags.Any(), r.flag != 0) << r.value;
  }
  // The rows above set all four flags alike; this one shows that alpha by itself is enough for
  // Any.
  fw::ChannelFlags onlyAlpha;
  onlyAlpha.alpha = 1;
  EXPECT_TRUE(onlyAlpha.Any());
}

TEST(Declarations, AColourGroupCaptionsItsRedMemberAndReadsUnitsAsChannels) {
  Operator op(nullptr, nullptr, nullptr);
  const uint32_t ids[4] = {FourCC("TsRd"), FourCC("TsGn"), FourCC("TsBl"), FourCC("TsAl")};
  const fw::ColourGroup group = fw::DeclareColourGroup(op, ids, "Tint", 3, {1.0, 0.5, 0.25, 0.0});
  // Listed in member order, so the index m is also the INP_Member value expected of each input.
  const Input* members[4] = {group.red, group.green, group.blue, group.alpha};
  const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
  const double starts[4] = {1.0, 0.5, 0.25, 0.0};
  for (int m = 0; m < 4; ++m) {
    ASSERT_NE(members[m], nullptr);
    EXPECT_EQ(members[m]->Name(), names[m]);
    EXPECT_EQ(members[m]->ID(), ids[m]);
    EXPECT_EQ(members[m]->Control(), CTRL_Colour);
    EXPECT_EQ(members[m]->DefaultValue, starts[m]);
    // The fallback of -1 lies outside the expected range, so a limit that was never declared fails
    // too.
    EXPECT_EQ(members[m]->ShownMin.value_or(-1), 0.0);
    EXPECT_EQ(members[m]->ShownMax.value_or(-1), 1.0);
    EXPECT_EQ(members[m]->Declaration().GetLong(INP_Group, 0), 3);
    EXPECT_EQ(members[m]->Declaration().GetLong(INP_Member, -1), m);
    // The caption replaces only the label shown for the first member; its Name is still Red, as
    // checked above.
    EXPECT_EQ(members[m]->ShownLabel(), m == 0 ? "Tint" : names[m]);
  }
  Request atDefaults(0.0);
  const Pixel start = fw::ReadColour(group, &atDefaults);
  // Channels are units times 65535 with the fraction dropped: 0.25 gives 16383.75 and reads as
  // 16383, where rounding would give 16384.
  EXPECT_EQ(start.Red, 65535);
  EXPECT_EQ(start.Green, 32767);
  EXPECT_EQ(start.Blue, 16383);
  EXPECT_EQ(start.Alpha, 0);
  group.green->SetStaticValue(std::make_unique<Number>(0.1));
  Request changed(0.0);
  // 0.1 times 65535 is 6553.5, which again loses its fraction.
  EXPECT_EQ(fw::ReadColour(group, &changed).Green, 6553);
}

// Bevel's and Smear's falloff curve: the range, the spline kind, the group and the control
// options, in that order, as the panel reads them.
TEST(Declarations, AShapeCurveRunsFrom0To255AsALinearBezierSpline) {
  Operator op(nullptr, nullptr, nullptr);
  Input* shape = fw::ShapeCurve(op, "Shape", FourCC("Shap"));
  EXPECT_EQ(shape->Type(), TYPE_Lut);
  EXPECT_EQ(shape->Control(), CTRL_Spline);
  EXPECT_EQ(shape->ShownMin.value_or(-1), 0.0);
  EXPECT_EQ(shape->ShownMax.value_or(-1), 255.0);
  EXPECT_EQ(shape->LimitMin.value_or(-1), 0.0);
  EXPECT_EQ(shape->LimitMax.value_or(-1), 255.0);
  const TagList& tags = shape->Declaration();
  const std::vector<uint32_t> order = TagsOf(tags);
  const std::vector<uint32_t> own = {INP_SplineKind, INP_Group, INP_Member, INP_Option1,
                                     INP_Option2};
  // Keeps the subtraction below from reaching before the start of the list when there are too few
  // tags.
  ASSERT_GE(order.size(), own.size());
  // Compares only the last five tags, so tags the declaration puts ahead of them do not affect
  // this check. The size is cast to long because the iterator is moved backwards by a signed
  // distance.
  EXPECT_EQ(std::vector<uint32_t>(order.end() - long(own.size()), order.end()), own);
  EXPECT_EQ(tags.GetLong(INP_SplineKind, 0), long(FourCC("LtBz")));
  EXPECT_EQ(tags.GetLong(INP_Group, 0), 1);
  EXPECT_EQ(tags.GetLong(INP_Member, -1), 0);
  EXPECT_EQ(tags.GetLong(INP_Option1, 0), 0xff8f00);
  EXPECT_EQ(tags.GetLong(INP_Option2, 0), 1);
}

TEST(Declarations, AnAngleHasItsRangeStepsAndBounds) {
  Operator op(nullptr, nullptr, nullptr);
  Input* centre = op.AddInput("Center", TYPE_Point, FourCC("Cent"), TAG_DONE);
  Input* size = op.AddInput("Size", TYPE_Number, FourCC("Size"), TAG_DONE);
  // Slot 0 already holds the centre passed to Angle, so further bounds start at slot 1 and are
  // stored under INP_Bound0 + 1.
  Input* shown = fw::Angle(op, "Angle", FourCC("Angl"), centre).Default(45.0).Bound(1, size);
  Input* hidden = fw::Angle(op, "Tilt", FourCC("Tilt"), centre).Default(0.0).Hidden();
  for (Input* angle : {shown, hidden}) {
    EXPECT_EQ(angle->Control(), CTRL_Scroll);
    EXPECT_EQ(angle->ViewControl(), VIEW_Angle);
    EXPECT_EQ(angle->LimitMin.value_or(-1), 0.0);
    EXPECT_EQ(angle->LimitMax.value_or(-1), 360.0);
    EXPECT_EQ(angle->Declaration().GetLong(INP_Steps, 0), 3601);
    EXPECT_EQ(angle->Declaration().GetLong(INP_Option0, 0), 451);
    EXPECT_EQ(angle->Declaration().GetPointer(INP_Bound0, nullptr), centre);
  }
  EXPECT_EQ(shown->DefaultValue, 45.0);
  EXPECT_EQ(shown->Declaration().GetPointer(INP_Bound0 + 1, nullptr), size);
  // A slot that was not bound has no tag at all, rather than a tag holding null.
  EXPECT_EQ(hidden->Declaration().Find(INP_Bound0 + 1), nullptr);
  EXPECT_TRUE(shown->Visible());
  EXPECT_FALSE(hidden->Visible());
}

// ---- Reading inputs ----

TEST(Reading, NonFiniteNumbersReadAsTheDeclaredDefault) {
  Operator op(nullptr, nullptr, nullptr);
  // The default of 0.75 differs from ReadNumber's fallback of 0 and from the delivered numbers, so
  // a result shows which of them was used.
  Input* number = op.AddInput("Amount", TYPE_Number, FourCC("Amnt"), INP_Default, 0.75, TAG_DONE);
  const struct {
    double delivered;
    double readNumber;  // ReadNumber with fallback 0
    double finite;      // ReadFinite and FiniteValue
  } cases[] = {{0.25, 0.25, 0.25}, {-3.0, -3.0, -3.0},   {kNaN, kNaN, 0.75},
               {kInf, kInf, 0.75}, {-kInf, -kInf, 0.75}, {1e308, 1e308, 1e308}};
  for (const auto& c : cases) {
    FixedSource source;
    source.values[number] = std::make_shared<Number>(c.delivered);
    Request request(0.0);
    request.SetSource(&source);
    const double plain = fw::ReadNumber(number, &request);
    // NaN is not equal to itself, so EXPECT_EQ could not confirm it.
    if (std::isnan(c.readNumber))
      EXPECT_TRUE(std::isnan(plain)) << c.delivered;
    else
      EXPECT_EQ(plain, c.readNumber) << c.delivered;
    EXPECT_EQ(fw::ReadFinite(number, &request), c.finite) << c.delivered;
    // FiniteValue takes a value that is already in hand instead of fetching one, and must follow
    // the same rule as ReadFinite.
    const Number value(c.delivered);
    EXPECT_EQ(fw::FiniteValue(number, &value), c.finite) << c.delivered;
  }
}

TEST(Reading, SinglePrecisionHoldsValuesToTheFloatRange) {
  Operator op(nullptr, nullptr, nullptr);
  Input* number = op.AddInput("Amount", TYPE_Number, FourCC("Amnt"), INP_Default, 0.75, TAG_DONE);
  constexpr float kLargest = std::numeric_limits<float>::max();
  // Whether a value is finite is decided on the double, before it is narrowed. 1e300 is finite and
  // is held at the largest float, although narrowing alone would make it infinite; -kInf takes the
  // default 0.75 and is not held at the lowest float. 3.5e38 lies just above the float limit of
  // about 3.4e38, and 1e-50 is too small for a float and becomes 0.
  const struct {
    double delivered;
    float read;
  } cases[] = {{0.1, 0.1f},        {-2.5, -2.5f}, {1e300, kLargest}, {-1e300, -kLargest},
               {3.5e38, kLargest}, {kNaN, 0.75f}, {-kInf, 0.75f},    {1e-50, 0.0f}};
  for (const auto& c : cases) {
    FixedSource source;
    source.values[number] = std::make_shared<Number>(c.delivered);
    Request request(0.0);
    request.SetSource(&source);
    EXPECT_EQ(fw::ReadFiniteFloat(number, &request), c.read) << c.delivered;
  }
}

TEST(Reading, PointCoordinatesThatAreNotFiniteReadAsTheDefault) {
  Operator op(nullptr, nullptr, nullptr);
  Input* point = op.AddInput("Centre", TYPE_Point, FourCC("Cent"), INP_DefaultX, 0.25, INP_DefaultY,
                             0.75, TAG_DONE);
  // Each coordinate is judged by itself: (NaN, 0.5) keeps its y and takes only x from the default,
  // giving (0.25, 0.5). Large finite values pass unchanged.
  const struct {
    double x, y, readX, readY;
  } cases[] = {{0.5, -3.0, 0.5, -3.0},
               {kNaN, 0.5, 0.25, 0.5},
               {0.1, kInf, 0.1, 0.75},
               {-kInf, kNaN, 0.25, 0.75},
               {1e300, -1e300, 1e300, -1e300}};
  for (const auto& c : cases) {
    FixedSource source;
    source.values[point] = std::make_shared<Point>(c.x, c.y);
    Request request(0.0);
    request.SetSource(&source);
    const Point read = fw::ReadFinitePoint(point, &request);
    EXPECT_EQ(read.X, c.readX) << c.x << ", " << c.y;
    EXPECT_EQ(read.Y, c.readY) << c.x << ", " << c.y;
  }
  // A value of another type, or no input, reads as (0, 0) as ReadPoint does.
  FixedSource source;
  // The declared default (0.25, 0.75) replaces only the non-finite coordinates of a real point, so
  // it is not used when there is no point to read.
  source.values[point] = std::make_shared<Number>(1.0);
  Request request(0.0);
  request.SetSource(&source);
  EXPECT_EQ(fw::ReadFinitePoint(point, &request).X, 0.0);
  EXPECT_EQ(fw::ReadFinitePoint(nullptr, &request).Y, 0.0);
}

TEST(Reading, MissingOrOtherValuesGiveTheFallback) {
  Operator op(nullptr, nullptr, nullptr);
  Input* number = op.AddInput("Amount", TYPE_Number, FourCC("Amnt"), INP_Default, 0.75, TAG_DONE);
  FixedSource source;
  source.values[number] = std::make_shared<Text>("not a number");
  Request request(0.0);
  request.SetSource(&source);
  // ReadNumber falls back to what its caller passes, while ReadFinite falls back to the input's
  // declared default. With a null input there is no default to ask for, so ReadFinite gives 0.
  EXPECT_EQ(fw::ReadNumber(number, &request, -2.0), -2.0);
  EXPECT_EQ(fw::ReadFinite(number, &request), 0.75);
  EXPECT_EQ(fw::ReadNumber(nullptr, &request, 5.0), 5.0);
  EXPECT_EQ(fw::ReadFinite(nullptr, &request), 0.0);
  // The text looks like a number but is not parsed; its type alone decides, and the default is
  // used.
  const Text text("1");
  EXPECT_EQ(fw::FiniteValue(number, &text), 0.75);
  EXPECT_EQ(fw::FiniteValue(number, nullptr), 0.75);
  EXPECT_EQ(fw::FiniteValue(nullptr, nullptr), 0.0);
  // With no source the input's own value is read.
  Request own(0.0);
  EXPECT_EQ(fw::ReadFinite(number, &own), 0.75);
}

TEST(Reading, AFiniteColourReadsEachNonFiniteChannelAsItsDefault) {
  Operator op(nullptr, nullptr, nullptr);
  const uint32_t ids[4] = {FourCC("TsRd"), FourCC("TsGn"), FourCC("TsBl"), FourCC("TsAl")};
  const fw::ColourGroup group = fw::DeclareColourGroup(op, ids, "Tint", 3, {1.0, 0.5, 0.25, 0.0});
  // Finite values outside 0..1 are scaled without being clamped: 2.0 gives 131070, and -0.5 gives
  // -32767.5, cut toward zero to -32767. Only NaN and the infinities take a default, each from its
  // own channel, so an infinite blue reads 0.25 as 16383.
  const struct {
    double delivered[4];  // red, green, blue, alpha
    Pixel finite;         // what ReadFiniteColour gives (Pixel is blue, green, red, alpha)
  } cases[] = {
      {{kNaN, kInf, -kInf, kNaN}, {16383, 32767, 65535, 0}},
      {{0.1, kNaN, 2.0, -0.5}, {131070, 32767, 6553, -32767}},
      {{0.0, 1.0, kInf, 0.75}, {16383, 65535, 0, 49151}},
  };
  for (const auto& c : cases) {
    FixedSource source;
    Input* const members[4] = {group.red, group.green, group.blue, group.alpha};
    for (int m = 0; m < 4; ++m)
      source.values[members[m]] = std::make_shared<Number>(c.delivered[m]);
    Request request(0.0);
    request.SetSource(&source);
    const Pixel got = fw::ReadFiniteColour(group, &request);
    EXPECT_EQ(got.Red, c.finite.Red) << c.delivered[0];
    EXPECT_EQ(got.Green, c.finite.Green) << c.delivered[1];
    EXPECT_EQ(got.Blue, c.finite.Blue) << c.delivered[2];
    EXPECT_EQ(got.Alpha, c.finite.Alpha) << c.delivered[3];
  }
  // ReadColour takes the values as they come: NaN is channel value 0 there, not the default.
  FixedSource source;
  source.values[group.red] = std::make_shared<Number>(kNaN);
  Request request(0.0);
  request.SetSource(&source);
  EXPECT_EQ(fw::ReadColour(group, &request).Red, 0);
  // Red's default is 1.0, so the two readers give opposite ends of the range for the same NaN.
  EXPECT_EQ(fw::ReadFiniteColour(group, &request).Red, 65535);
}

TEST(Reading, AnImageInputGivesItsImageOrNull) {
  Operator op(nullptr, nullptr, nullptr);
  Input* image = op.AddInput("Image", TYPE_Image, ID_Image1, TAG_DONE);
  Input* number = op.AddInput("Amount", TYPE_Number, FourCC("Amnt"), TAG_DONE);
  auto picture = std::make_shared<Image>(3, 2);
  FixedSource source;
  source.values[image] = picture;
  source.values[number] = std::make_shared<Number>(1.0);
  Request request(0.0);
  request.SetSource(&source);
  // The address is compared, not the contents: ReadImage returns the source's own image, without a
  // copy and without passing on ownership.
  EXPECT_EQ(fw::ReadImage(image, &request), picture.get());
  // A value of another type gives null rather than being cast to an image.
  EXPECT_EQ(fw::ReadImage(number, &request), nullptr);
  EXPECT_EQ(fw::ReadImage(nullptr, &request), nullptr);
  Request unconnected(0.0);
  // A source that has nothing for the input counts as unconnected. This differs from a request
  // with no source, where the input's own value is read.
  FixedSource empty;
  unconnected.SetSource(&empty);
  EXPECT_EQ(fw::ReadImage(image, &unconnected), nullptr);
}

TEST(Reading, ATextInputGivesItsTextOrNothing) {
  Operator op(nullptr, nullptr, nullptr);
  Input* text = op.AddInput("Text", TYPE_Text, FourCC("Text"), INP_TextDefault, "own", TAG_DONE);
  Input* number = op.AddInput("Amount", TYPE_Number, FourCC("Amnt"), TAG_DONE);
  FixedSource source;
  source.values[text] = std::make_shared<Text>("from a connection");
  source.values[number] = std::make_shared<Number>(1.0);
  Request request(0.0);
  request.SetSource(&source);
  EXPECT_EQ(fw::ReadText(text, &request), "from a connection");
  // Another type of value, or a null input, reads as empty text. The default "own" appears only
  // below, where the request has no source.
  EXPECT_EQ(fw::ReadText(number, &request), "");
  EXPECT_EQ(fw::ReadText(nullptr, &request), "");
  Request own(0.0);
  EXPECT_EQ(fw::ReadText(text, &own), "own");
}

// ---- The trailer and the save frame ----

TEST(Trailer, WritesLengthZeroAndTheEndMark) {
  CArchive archive;
  fw::WriteTrailer(&archive);
  ASSERT_EQ(archive.Bytes().size(), 8u);
  EXPECT_EQ(WordAt(archive.Bytes(), 0), 0u);
  // The bytes spell the mark in reading order. Stored lowest byte first, that makes the word
  // 0x43646e45, with E (0x45) in the low byte.
  EXPECT_EQ(std::string(archive.Bytes().begin() + 4, archive.Bytes().end()), "EndC");
  EXPECT_EQ(fw::kEndMark, FourCC("EndC"));
}

TEST(Trailer, ReadsAnyBlockLengthAndLeavesTheArchiveRightAfterIt) {
  // A trailer is a length in bytes, a block of that length and the end mark. Length 8 therefore
  // skips two words before the mark. The differing last words show that reading stopped in the
  // right place.
  const struct {
    const char* what;
    std::vector<uint32_t> words;  // the trailer, then one word that follows it
  } cases[] = {
      {"length 0", {0, fw::kEndMark, 0x11111111}},
      {"length 4", {4, 0xdeadbeef, fw::kEndMark, 0x22222222}},
      {"length 8", {8, 1, 2, fw::kEndMark, 0x33333333}},
      // The end mark is read, not compared.
      {"another mark", {0, FourCC("Junk"), 0x44444444}},
  };
  for (const auto& c : cases) {
    CArchive writer;
    for (uint32_t word : c.words) writer.WriteWord(word);
    CArchive reader(writer.Bytes());
    fw::ReadTrailer(&reader);
    // Only the word after the trailer may be left. A reader that took every block to be empty
    // would stop too early for lengths 4 and 8.
    ASSERT_EQ(reader.Remaining(), 4u) << c.what;
    EXPECT_EQ(reader.ReadWord(), c.words.back()) << c.what;
  }
  // A null archive is accepted and does nothing, so callers need not test for one.
  fw::ReadTrailer(nullptr);
}

TEST(Trailer, ACutOrOverlongTrailerThrows) {
  CArchive writer;
  writer.WriteWord(4);
  writer.WriteWord(0xdeadbeef);
  writer.WriteWord(fw::kEndMark);
  const std::vector<uint8_t> bytes = writer.Bytes();
  // The whole trailer is 12 bytes, so the cuts run from 0 to 11: the first four fall in the
  // length, the next four in the block and the last four in the mark. The full 12 bytes are left
  // out because they would read without error.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    CArchive reader(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(cut)));
    EXPECT_THROW(fw::ReadTrailer(&reader), ArchiveError) << "cut at " << cut;
  }
  // Eight bytes follow the length word, so 9 is one too many. The largest length would be -1 as a
  // signed number, and adding it to a 32-bit position of 4 would wrap round to 3, so the length
  // has to be compared with what remains.
  for (uint32_t length : {9u, 0x7fffffffu, 0xffffffffu}) {
    CArchive overlong;
    overlong.WriteWord(length);
    overlong.WriteWord(0);
    overlong.WriteWord(fw::kEndMark);
    CArchive reader(overlong.Bytes());
    EXPECT_THROW(fw::ReadTrailer(&reader), ArchiveError) << "length " << length;
  }
}

TEST(Trailer, SaveToolFramesTheBaseDataWithTheClassIdAndTheTrailer) {
  Operator op(nullptr, nullptr, nullptr);
  op.AddInput("Amount", TYPE_Number, FourCC("Amnt"), INP_Default, 0.5, TAG_DONE);
  op.Name = "probe";
  CArchive base;
  // A plain save of the same operator supplies the expected middle part, so the test does not
  // depend on how the base lays out its data.
  const uint32_t baseResult = op.Save(&base, nullptr);
  CArchive framed;
  const uint32_t result = fw::SaveTool<Operator>(&op, 0x802a7777, &framed, nullptr);
  // Only the lowest bit of the base's result is passed on.
  EXPECT_EQ(result, baseResult & 1u);
  EXPECT_EQ(result, 1u);
  const std::vector<uint8_t>& bytes = framed.Bytes();
  // Four bytes of class id, the base data, then eight bytes of trailer. The size has to hold
  // before the offsets counted from the end below mean anything.
  ASSERT_EQ(bytes.size(), 4 + base.Bytes().size() + 8);
  EXPECT_EQ(WordAt(bytes, 0), 0x802a7777u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.end() - 8), base.Bytes());
  EXPECT_EQ(WordAt(bytes, bytes.size() - 8), 0u);
  EXPECT_EQ(WordAt(bytes, bytes.size() - 4), fw::kEndMark);
}

// ---- Bitmaps ----

TEST(BitmapRegistrar, PutsTheBitmapUnderTheLoadingModuleWhileItLives) {
  // The lookup below returns this very array and not a copy, so the bytes must outlive the
  // registrar; static storage sees to that.
  static const uint8_t kBytes[] = {'B', 'M', 1, 2, 3};
  // Only the variable's address matters, as the key that stands for a module.
  int module = 0;
  // Has to be set before the registrar is constructed, because that is when the bitmap is tied to
  // a module.
  hostkit::SetLoadingModule(&module);
  {
    fw::BitmapRegistrar registrar(4242, kBytes, sizeof kBytes);
    // Cleared while the registrar is still alive, to show that the bitmap stays with the module it
    // was registered under and does not follow the current one.
    hostkit::SetLoadingModule(nullptr);
    size_t size = 0;
    EXPECT_EQ(hostkit::FindResource(&module, 4242, &size), kBytes);
    EXPECT_EQ(size, sizeof kBytes);
    EXPECT_EQ(hostkit::FindResource(nullptr, 4242, nullptr), nullptr);
  }
  // Leaving the block destroyed the registrar, which took the bitmap away from its module even
  // though no loading module is set any more.
  EXPECT_EQ(hostkit::FindResource(&module, 4242, nullptr), nullptr);
}
