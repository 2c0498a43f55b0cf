// Formula: placeholders replaced in their order, numbers and points formatted by their settings
// (docs/text.md), the settings held to their bounds, and the declarations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "TestSupport.h"

using testing_support::Plugins;

namespace {

// Runs the text formula tool and compares the text it puts out with literal strings or with a
// printf-based reference. A test sets inputs on a driver from NewFormula, may add connected values
// to a Connections source, and TextOf sends one request through both. Connected values win over
// the tool's own inputs, which is how values beyond the input limits get in. The declaration tests
// then check registration, input order and pages, and the last ones change counting and saving.
// Tools and sources are local to the test that uses them.
constexpr uint32_t kFormulaId = 0x802a012d;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values as a connection delivers them (past the inputs' limits too); other inputs read their
// own values.
class Connections : public ValueSource {
 public:
  std::map<uint32_t, std::shared_ptr<Parameter>> values;
  // A connected value is returned without regard to the input's limits or the time. An input with
  // no entry falls back to its own value at the requested time, so a test connects only what it is
  // about.
  std::shared_ptr<Parameter> Fetch(Request&, Input& input, long, double time) override {
    const auto found = values.find(input.ID());
    return found != values.end() ? found->second : std::shared_ptr<Parameter>(input.ValueAt(time));
  }
  // The leading :: is needed: inside this class Number, Point and Text name these member
  // functions, which hide the parameter types.
  void Number(uint32_t id, double v) { values[id] = std::make_shared<::Number>(v); }
  void Point(uint32_t id, double x, double y) { values[id] = std::make_shared<::Point>(x, y); }
  void Text(uint32_t id, const std::string& t) { values[id] = std::make_shared<::Text>(t); }
};

// Slots run from 1 to 9 and move only the lowest byte: NumberId(2) is 0x4e75496e + 1 = 0x4e75496f.
// The upper bytes differ between the three kinds, so their identifiers cannot meet.
uint32_t NumberId(int i) { return 0x4e75496e + uint32_t(i - 1); }
uint32_t PointId(int i) { return 0x4e75506f + uint32_t(i - 1); }
// Written as a four-character code the lowest byte comes first, so t1, t2 and t3 are "nIeT",
// "oIeT" and "pIeT" in the SetText calls below.
uint32_t TextId(int i) { return 0x5465496e + uint32_t(i - 1); }

std::unique_ptr<hostkit::ToolDriver> NewFormula() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kFormulaId);
}

// Sets the source before the request is checked and processed, so that inputs are fetched through
// it. A missing or non-text output is recorded as a failure and gives an empty string, which also
// keeps the cast at the end from meeting another type.
std::string TextOf(hostkit::ToolDriver& tool, Connections& connections, double time = 0.0) {
  Request request(time);
  request.SetSource(&connections);
  tool.Op().CheckRequest(&request);
  tool.Op().Process(&request);
  std::unique_ptr<Parameter> value = request.TakeOutputData(tool.Op().FindOutput(ID_Output1));
  if (!value || value->DataType() != TYPE_Text) {
    ADD_FAILURE() << "no text output";
    return "";
  }
  return static_cast<Text&>(*value).Value();
}

// The formatting steps transcribed with the C library's printf.
struct Settings {
  // The same values as the tool's declared defaults, so a case written with {} runs on those
  // defaults.
  int precision = 2, digits = 0;
  bool zeros = true, space = true;
};

// Works from the inside out: digits, filling, minus, leading space. For -3.14159 with precision 2,
// 3 digits and leading zeros that is "3.14", "003.14", "-003.14", and no space because the value
// is negative.
std::string Reference(double v, const Settings& s) {
  const bool negative = v < 0;
  const double magnitude = negative ? -v : v;
  // Room for the longest value tried: 1e300 has 301 digits before the dot, then come the dot, up
  // to six decimals and perhaps a minus.
  char pattern[16], text[512];
  std::snprintf(pattern, sizeof pattern, "%%.%df", s.precision);
  // With leading zeros the minus must wait until the zeros are in, or -5 would become "00-5.00".
  // With spaces printf writes the minus and the filling goes in front of it.
  std::snprintf(text, sizeof text, pattern, s.zeros ? magnitude : v);
  std::string result = text;
  // Adds one character for each power of ten from 10 to 10^(digits - 1) above the unrounded
  // magnitude. With 2 digits, 9.999 gets one zero since 10 > 9.999, and reads "010.00" because
  // printf rounds it up. Digits of 0 or 1 add nothing.
  for (int k = 1; k <= s.digits - 1; ++k)
    if (std::pow(10.0, k) > magnitude) result.insert(0, 1, s.zeros ? '0' : ' ');
  if (s.zeros && negative) result.insert(0, 1, '-');
  // The sign is taken before rounding, so -0.004 at precision 0 gives "-0" and gets no space.
  if (!negative && s.space) result.insert(0, 1, ' ');
  return result;
}

// Covers number values only; the point settings have their own identifiers and stay as they are.
void SetNumberSettings(hostkit::ToolDriver& tool, const Settings& s) {
  tool.Set("TePN", s.precision);
  tool.Set("TeDN", s.digits);
  tool.Set("TeZN", s.zeros);
  tool.Set("TeNM", s.space);
}

}  // namespace

// ---- Formatting and replacing ----

TEST(FormulaProcess, TheWorkedExampleAndEveryListedCase) {
  // Only number 1 and point 1 are connected. n2 therefore reads its default 0, which gives the "0"
  // after the equals sign and the first "0.00" in "0.00.00".
  const struct {
    const char* what;
    const char* formula;
    double n1;
    double px, py;
    Settings numbers;
    const char* expected;
  } cases[] = {
      {"the worked example", "Speed n1 at p1x", -3.14159, 0.5, 0, {}, "Speed -3.14 at  0.50"},
      {"three digits before the dot",
       "Speed n1 at p1x",
       -3.14159,
       0.5,
       0,
       {2, 3},
       "Speed -003.14 at  0.50"},
      {"precision 0 has no dot", "n1", 3.7, 0, 0, {0, 0, true, false}, "4"},
      {"minimum 3 with leading zeros", "n1", 5, 0, 0, {2, 3, true, false}, "005.00"},
      {"minimum 3 with spaces", "n1", 5, 0, 0, {2, 3, false, false}, "  5.00"},
      {"a value with the digits adds nothing", "n1", 123.4, 0, 0, {2, 3, true, false}, "123.40"},
      {"filled by the size before rounding", "n1", 9.999, 0, 0, {2, 2, true, false}, "010.00"},
      {"the same with the space", "n1", 9.999, 0, 0, {2, 2, true, true}, " 010.00"},
      {"spaces go in front of the minus", "n1", -5, 0, 0, {2, 3, false, true}, "  -5.00"},
      {"zero gets the space", "n1", 0, 0, 0, {2, 0, true, true}, " 0.00"},
      {"a negative zero is zero", "n1", -0.0, 0, 0, {2, 0, false, true}, " 0.00"},
      {"no space when off", "n1", 0.25, 0, 0, {2, 0, true, false}, "0.25"},
      {"a placeholder inside a word", "an1mal", 0.25, 0, 0, {}, "a 0.25mal"},
      {"every occurrence", "n1+n1=n2", 1, 0, 0, {0, 0, true, false}, "1+1=0"},
      {"case matters", "N1 n1", 1, 0, 0, {0, 0, true, false}, "N1 1"},
      {"no placeholder passes unchanged",
       "plain text: n, p1, t",
       1,
       0,
       0,
       {},
       "plain text: n, p1, t"},
      {"an empty formula", "", 1, 0, 0, {}, ""},
      // "nn1" becomes "n2.00", whose "n2" the next step replaces.
      {"a placeholder formed where a value meets the formula",
       "nn1",
       2,
       0,
       0,
       {2, 0, true, false},
       "0.00.00"},
      {"points use their own settings",
       "n1 p1x p1y",
       1,
       1.5,
       -2.75,
       {0, 0, true, false},
       "1  1.50 -2.75"},
  };
  for (const auto& c : cases) {
    auto tool = NewFormula();
    SetNumberSettings(*tool, c.numbers);
    tool->SetText("Text", c.formula);
    Connections in;
    in.Number(NumberId(1), c.n1);
    in.Point(PointId(1), c.px, c.py);
    EXPECT_EQ(TextOf(*tool, in), c.expected) << c.what;
  }
}

// Both placeholders use slot 3, so only their kind decides which settings apply. With precision 1,
// 2 digits and zeros, 1.5 becomes " 01.5" and -2.75 becomes "-02.8", while n3 keeps the number
// defaults and gives " 1.50".
TEST(FormulaProcess, APointsXAndYShareThePointSettings) {
  auto tool = NewFormula();
  tool->Set("TePP", 1);
  tool->Set("TeDP", 2);
  tool->Set("TeZP", 1);
  tool->Set("TePM", 1);
  tool->SetText("Text", "(p3x; p3y) n3");
  Connections in;
  in.Point(PointId(3), 1.5, -2.75);
  in.Number(NumberId(3), 1.5);
  EXPECT_EQ(TextOf(*tool, in), "( 01.5; -02.8)  1.50");
  // The filling is now a space, and it goes before the minus. The blank in front of 1.5 is filling
  // too, since the space for non-negative values is off.
  tool->Set("TeZP", 0);
  tool->Set("TePM", 0);
  EXPECT_EQ(TextOf(*tool, in), "( 1.5;  -2.8)  1.50");
}

// Checks 48 combinations of settings on 24 values against Reference. The values lie where the
// rules turn: at and just below powers of ten, negatives that round to zero, and the extremes
// 1e300 and 5e-324.
TEST(FormulaProcess, FormattingFollowsTheStepsOverAGridOfValuesAndSettings) {
  const double values[] = {0.0,    0.004, 0.005, 0.5,     0.999, 1.0,    9.4,    9.96,
                           10.0,   99.5,  123.4, 99999.9, 1e6,   -0.004, -0.5,   -1.0,
                           -9.999, -10.0, -12.5, -98765,  1e300, -1e300, 5e-324, 0.125};
  // One tool can serve the whole grid because all four number settings are written again for each
  // combination.
  auto tool = NewFormula();
  tool->SetText("Text", "[n4]");
  for (int precision = 0; precision <= 6; precision += 3)
    for (int digits = 0; digits <= 6; digits += 2)
      for (int flags = 0; flags < 4; ++flags) {
        const Settings s{precision, digits, (flags & 1) != 0, (flags & 2) != 0};
        SetNumberSettings(*tool, s);
        for (double v : values) {
          Connections in;
          in.Number(NumberId(4), v);
          EXPECT_EQ(TextOf(*tool, in), std::string("[").append(Reference(v, s)).append("]"))
              << v << " precision " << precision << " digits " << digits << " zeros " << s.zeros
              << " space " << s.space;
        }
      }
}

// All values differ, so a slot that reads another's input, or an x taken for a y, changes the
// text. Slot 2, "n2,p2x,p2y,t2;", has to give "20,200,2000,T2;".
TEST(FormulaProcess, EachSlotFillsItsOwnPlaceholders) {
  auto tool = NewFormula();
  tool->Set("TePN", 0);
  tool->Set("TeNM", 0);
  tool->Set("TePP", 0);
  tool->Set("TePM", 0);
  std::string formula, expected;
  Connections in;
  for (int i = 1; i <= 9; ++i) {
    const std::string n = std::to_string(i);
    formula += "n" + n + ",p" + n + "x,p" + n + "y,t" + n + ";";
    expected += std::to_string(i * 10) + "," + std::to_string(i * 100) + "," +
                std::to_string(i * 1000) + ",T" + n + ";";
    in.Number(NumberId(i), i * 10);
    in.Point(PointId(i), i * 100, i * 1000);
    in.Text(TextId(i), "T" + n);
  }
  tool->SetText("Text", formula);
  EXPECT_EQ(TextOf(*tool, in), expected);
}

// Numbers and points are replaced before texts, and t1 before t2, so inserted text is open to
// later steps only. "t1|t2" becomes "A t2 B|t2" and then "A two B|two", while a t1 brought in by
// t2 comes too late.
TEST(FormulaProcess, ReplacementsRunInTheirOrder) {
  const struct {
    const char* what;
    const char* formula;
    const char* t1;
    const char* t2;
    const char* expected;
  } cases[] = {
      {"t1 holding t2 is replaced again", "t1|t2", "A t2 B", "two", "A two B|two"},
      {"t2 holding t1 keeps it", "t2", "one", "x t1", "x t1"},
      {"a text holding n1 keeps it", "t1 n1", "n1", "", "n1  0.50"},
      {"a text holding a point keeps it", "t1", "p1x", "", "p1x"},
      {"a text holding itself keeps it", "t1", "t1t1", "", "t1t1"},
  };
  for (const auto& c : cases) {
    auto tool = NewFormula();
    tool->SetText("Text", c.formula);
    tool->SetText("nIeT", c.t1);
    tool->SetText("oIeT", c.t2);
    Connections in;
    in.Number(NumberId(1), 0.5);
    EXPECT_EQ(TextOf(*tool, in), c.expected) << c.what;
  }
}

// A text input's default is the name of its own placeholder, so t1 and t9 are replaced by
// themselves and look untouched.
TEST(FormulaProcess, TextDefaultsTurnTheirPlaceholdersIntoThemselves) {
  auto tool = NewFormula();
  tool->SetText("Text", "t1 t3 t9");
  tool->SetText("pIeT", "three");
  Connections none;
  EXPECT_EQ(TextOf(*tool, none), "t1 three t9");
}

// n1 is declared with limits 0 and 1, so the typed -3 is held to 0. The same value by connection
// arrives whole, and n2, which is not connected, keeps its typed 0.75.
TEST(FormulaProcess, NumbersTypedInAreHeldToTheirLimitsConnectedOnesAreNot) {
  auto tool = NewFormula();
  tool->SetText("Text", "n1 n2");
  tool->Set("n1", -3.0);
  tool->Set("n2", 0.75);
  Connections own;
  EXPECT_EQ(TextOf(*tool, own), " 0.00  0.75");
  Connections in;
  in.Number(NumberId(1), -3.0);
  EXPECT_EQ(TextOf(*tool, in), "-3.00  0.75");
}

// A key starts with its time. At 5, halfway between the keys, n1 is 0.5 and the point's x is 3; at
// 20, past the last key, the last values hold.
TEST(FormulaProcess, AnimatedValuesFollowTheirKeyframes) {
  auto tool = NewFormula();
  tool->SetText("Text", "n1 p1x");
  tool->In("n1").Keys() = {{0.0, 0.0}, {10.0, 1.0}};
  tool->In("p1").Keys() = {{0.0, 2.0, 0.0}, {10.0, 4.0, 0.0}};
  Connections own;
  EXPECT_EQ(TextOf(*tool, own, 5.0), " 0.50  3.00");
  EXPECT_EQ(TextOf(*tool, own, 20.0), " 1.00  4.00");
}

// ---- Settings and values past their bounds ----

TEST(FormulaBounds, SettingsBeyondTheSlidersAreHeldToTheirRange) {
  // Precision ends as a whole number from 0 to 6, or 2 when it is not finite. Digits of 40 act as
  // 6: the powers 10 to 100000 exceed 5.25, so five zeros go in front. A precision of 1.9 is cut
  // to 1, and the exact tie 5.25 prints as "5.2".
  const struct {
    const char* what;
    bool connected;
    double precision, digits;
    const char* expected;  // for n1 = 5.25 with leading zeros, no space
  } cases[] = {
      {"a negative precision typed in", false, -3, 0, "5"},
      {"a negative precision connected", true, -1e9, 0, "5"},
      {"a precision typed past the slider", false, 40, 0, "5.250000"},
      {"a precision connected past it", true, 1e12, 0, "5.250000"},
      {"a non-finite precision reads as the default", true, kNaN, 0, "5.25"},
      {"an infinite precision too", true, kInf, 0, "5.25"},
      {"digits typed past the slider", false, 2, 40, "000005.25"},
      {"digits connected past it", true, 2, 1e15, "000005.25"},
      {"negative digits add nothing", true, 2, -7, "5.25"},
      {"a fractional precision truncates", true, 1.9, 0, "5.2"},
  };
  for (const auto& c : cases) {
    auto tool = NewFormula();
    tool->SetText("Text", "n1");
    tool->Set("TeNM", 0);
    Connections in;
    in.Number(NumberId(1), 5.25);
    // Connected settings go round the limits declared on the inputs, so here the bounds must come
    // from the processing itself.
    if (c.connected) {
      in.Number(FourCC("TePN"), c.precision);
      in.Number(FourCC("TeDN"), c.digits);
    } else {
      tool->Set("TePN", c.precision);
      tool->Set("TeDN", c.digits);
    }
    EXPECT_EQ(TextOf(*tool, in), c.expected) << c.what;
  }
}

// NaN and both infinities are replaced by 0 before formatting, so neither "nan" nor "inf" reaches
// the text.
TEST(FormulaBounds, NonFiniteValuesReadAsTheirDefaults) {
  auto tool = NewFormula();
  tool->SetText("Text", "n1 n2 p1x p1y");
  Connections in;
  in.Number(NumberId(1), kNaN);
  in.Number(NumberId(2), -kInf);
  in.Point(PointId(1), kInf, kNaN);
  EXPECT_EQ(TextOf(*tool, in), " 0.00  0.00  0.00  0.00");
}

// Texts can multiply from step to step, so a replacement that lengthens the text may reach 1 MiB
// but not pass it. 262144 × 5 = 1310720 bytes is refused, 262144 × 4 = 1048576 is allowed.
TEST(FormulaBounds, TextsThatExpandIntoEachOtherStopWithAClearError) {
  // t1 puts in 1024 t2, each of which puts in 256 t3: 262144 of them.
  auto tool = NewFormula();
  std::string manyT2, manyT3;
  for (int i = 0; i < 1024; ++i) manyT2 += "t2";
  for (int i = 0; i < 256; ++i) manyT3 += "t3";
  tool->SetText("Text", "t1");
  tool->SetText("nIeT", manyT2);
  tool->SetText("oIeT", manyT3);
  tool->SetText("pIeT", "fivex");
  Connections none;
  Request request(0.0);
  request.SetSource(&none);
  try {
    // The error must leave Process as a length_error, and its message has to name the placeholder,
    // the count and the size, so that a user can find the text at fault.
    tool->Op().Process(&request);
    ADD_FAILURE() << "a text of 1.25 MiB was made";
  } catch (const std::length_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"t3\" is replaced 262144 times by a text of 5 bytes"),
              std::string::npos)
        << e.what();
  }
  // At the bound the same chain gives its whole text.
  tool->SetText("pIeT", "four");
  const std::string text = TextOf(*tool, none);
  EXPECT_EQ(text.size(), size_t(1) << 20);
  // Passes only if all bytes are f, o, u or r, so no "t2" or "t3" is left over.
  EXPECT_EQ(text.find_first_not_of("four"), std::string::npos);
  // A formula already past the bound still passes through replacements that do not lengthen it.
  tool->SetText("Text", std::string(size_t(1) << 21, 'x') + "t1");
  // "ab" is as long as "t1", so the length stays at 2 MiB + 2 bytes.
  tool->SetText("nIeT", "ab");
  EXPECT_EQ(TextOf(*tool, none).size(), (size_t(1) << 21) + 2);
}

// ---- Declarations ----

TEST(FormulaDeclarations, RegistrationAttributes) {
  Plugins();
  Registry* reg = FindClass(kFormulaId);
  ASSERT_NE(reg, nullptr);
  EXPECT_STREQ(reg->ClassName(), "OW_TextFormula");
  EXPECT_EQ(reg->Type(), REGTYPE_Modifier);
  const TagList& tags = reg->Tags();
  EXPECT_EQ(uint32_t(tags.GetLong(REG_OutputType, 0)), TYPE_Text);
  EXPECT_STREQ(tags.GetString(REG_DisplayName, ""), "Formula");
  EXPECT_STREQ(tags.GetString(REG_ModifierText, ""), "Text formula");
  EXPECT_STREQ(tags.GetString(REG_Description, ""),
               "Text formula allows numeric values to be used whitin text fields, or combines "
               "several texts (such as timecode, flow name, ...).");
  // Find is used here because GetString with "" as its fallback could not tell a missing tag from
  // an empty one.
  EXPECT_EQ(tags.Find(REG_Bitmap), nullptr);
  EXPECT_EQ(tags.Find(REG_ShortName), nullptr);
}

// Expects "Idnt" at 0, nine groups of number, point and text at 1 to 27, the formula at 28 and
// eight settings at 29 to 36. The count is asserted first because the rest goes by position.
TEST(FormulaDeclarations, InputsInOrderOnTheirPages) {
  auto tool = NewFormula();
  const Operator& op = tool->Op();
  const auto& inputs = op.Inputs();
  ASSERT_EQ(inputs.size(), 1u + 27u + 9u);
  EXPECT_EQ(inputs[0]->ID(), FourCC("Idnt"));
  const std::vector<std::string>& pages = op.Pages();
  // A page index outside the list gives "?", so it fails the comparison and is not used to index.
  auto pageOf = [&](const Input& input) {
    return input.Page() >= 0 && size_t(input.Page()) < pages.size() ? pages[size_t(input.Page())]
                                                                    : std::string("?");
  };
  for (int i = 1; i <= 9; ++i) {
    const std::string n = std::to_string(i);
    const Input& number = *inputs[size_t(3 * i - 2)];
    const Input& point = *inputs[size_t(3 * i - 1)];
    const Input& text = *inputs[size_t(3 * i)];
    EXPECT_EQ(number.Name(), "n" + n);
    EXPECT_EQ(number.ID(), NumberId(i));
    EXPECT_EQ(number.Type(), TYPE_Number);
    EXPECT_EQ(number.Control(), CTRL_Scroll);
    EXPECT_EQ(number.DefaultValue, 0.0);
    EXPECT_EQ(number.LimitMin, 0.0);
    EXPECT_EQ(number.LimitMax, 1.0);
    EXPECT_EQ(pageOf(number), "Number In");
    EXPECT_EQ(point.Name(), "p" + n);
    EXPECT_EQ(point.ID(), PointId(i));
    EXPECT_EQ(point.Type(), TYPE_Point);
    EXPECT_EQ(point.Control(), CTRL_Offset);
    EXPECT_EQ(point.ViewControl(), VIEW_CrossHair);
    EXPECT_EQ(pageOf(point), "Point In");
    EXPECT_EQ(text.Name(), "Text");
    EXPECT_EQ(text.ID(), TextId(i));
    EXPECT_EQ(text.Type(), TYPE_Text);
    EXPECT_EQ(text.Control(), CTRL_TextEdit);
    EXPECT_STREQ(text.Declaration().GetString(INP_TextDefault, ""), ("t" + n).c_str());
    EXPECT_EQ(text.Declaration().GetLong(INP_Option0, 0), 2);
    EXPECT_EQ(pageOf(text), "Text In");
  }
  // Ties the numeric identifiers to their codes: 0x4e75496f, read from the lowest byte up, is 6f
  // 49 75 4e, or "oIuN".
  EXPECT_EQ(FourCCText(NumberId(2)), "oIuN");
  EXPECT_EQ(FourCCText(PointId(9)), "wPuN");
  EXPECT_EQ(FourCCText(TextId(9)), "vIeT");

  const Input& formula = *inputs[28];
  EXPECT_EQ(formula.Name(), "Text");
  EXPECT_EQ(formula.ID(), FourCC("Text"));
  EXPECT_EQ(formula.Control(), CTRL_TextEdit);
  EXPECT_EQ(formula.Declaration().Find(INP_TextDefault), nullptr);
  EXPECT_EQ(pageOf(formula), "Text Out");
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double defaultValue;
    std::optional<double> shownMin, limitMax;
  } settings[] = {
      {"Precision number values", "TePN", CTRL_Slider, 2, 0.0, 6.0},
      {"Minimum number value digits before dot", "TeDN", CTRL_Slider, 0, 1.0, 6.0},
      {"Leading zero's (number values)", "TeZN", CTRL_CheckBox, 1, {}, {}},
      {"Add space if not negative (number values)", "TeNM", CTRL_CheckBox, 1, {}, {}},
      {"Precision point values", "TePP", CTRL_Slider, 2, 0.0, 6.0},
      {"Minimum point value digits before dot", "TeDP", CTRL_Slider, 0, 1.0, 6.0},
      {"Leading zero's (point values)", "TeZP", CTRL_CheckBox, 1, {}, {}},
      {"Add space if not negative (point values)", "TePM", CTRL_CheckBox, 1, {}, {}},
  };
  for (size_t i = 0; i < std::size(settings); ++i) {
    const Input& input = *inputs[29 + i];
    testing_support::ExpectDeclared(input, settings[i].name, settings[i].id, settings[i].control,
                                    settings[i].defaultValue);
    EXPECT_EQ(input.ShownMin, settings[i].shownMin) << settings[i].name;
    EXPECT_FALSE(input.ShownMax.has_value()) << settings[i].name;
    // With no lower limit declared, a typed negative precision reaches the tool, which has to hold
    // it to 0 itself.
    EXPECT_FALSE(input.LimitMin.has_value()) << settings[i].name;
    EXPECT_EQ(input.LimitMax, settings[i].limitMax) << settings[i].name;
    EXPECT_EQ(input.IsInteger(), settings[i].control == CTRL_Slider) << settings[i].name;
    EXPECT_EQ(pageOf(input), "Text Out");
  }
  ASSERT_EQ(op.Outputs().size(), 1u);
  EXPECT_EQ(op.Outputs()[0]->Name(), "Text");
  EXPECT_EQ(op.Outputs()[0]->ID(), 0x017475cfu);
  EXPECT_EQ(op.Outputs()[0]->Type(), TYPE_Text);
}

// Looks at the page list, not at the inputs: a name opened twice as a new page would appear twice
// here.
TEST(FormulaDeclarations, ThePagesAreEachOpenedOnceAndContinued) {
  auto tool = NewFormula();
  const std::vector<std::string> expected = {"Number In", "Point In", "Text In", "Text Out"};
  std::vector<std::string> named;
  for (const std::string& page : tool->Op().Pages())
    if (!page.empty()) named.push_back(page);
  EXPECT_EQ(named, expected);
}

TEST(FormulaChanges, SettingAnInputCallsOnlyTheBaseHandler) {
  auto tool = NewFormula();
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("TePN", 4);
  tool->SetText("Text", "n1");
  EXPECT_EQ(tool->Op().ChangeCount(), before + 2);
  for (const auto& input : tool->Op().Inputs()) EXPECT_TRUE(input->Visible()) << input->Name();
}

// The inputs used are set away from their defaults, so one lost in saving would alter the text.
// The literal comes first because two equally wrong texts would still match each other. -4.5 with
// 3 digits gets two zeros, since 10 and 100 exceed 4.5.
TEST(FormulaSave, ASavedFormulaGivesTheSameTextAgain) {
  auto tool = NewFormula();
  tool->SetText("Text", "n1 p2y t3");
  tool->Set("n1", 0.125);
  tool->SetPoint("p2", 3.0, -4.5);
  tool->SetText("pIeT", "three");
  tool->Set("TePN", 3);
  tool->Set("TeDP", 3);
  Connections own;
  const std::string text = TextOf(*tool, own);
  EXPECT_EQ(text, " 0.125 -004.50 three");
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_EQ(TextOf(*again, own), text);
}
