// Flows, the evaluator, saved flows and the render loop, driven through quillmere_core.
#include "quillmere/Flow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "hostkit/Driver.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ScratchFolder;
using app_testing::SmallFlow;
using namespace quill;

namespace {

// A modifier whose Number output is its request time; counts its evaluations.
class Clock : public Operator {
 public:
  // Shared by every Clock in the process and not reset by the class, so a test that counts
  // evaluations sets it to 0 first and then looks at the difference.
  static inline int evaluations = 0;
  // The archive is null unless the node is read from a saved flow. When it is given, the trailer
  // is read here, because it is the last thing Save writes for the tool; leaving it unread would
  // put the reader in the wrong place for the next tool.
  Clock(Registry* registry, CArchive* archive, TagList* tags) : Operator(registry, archive, tags) {
    m_out = AddOutput("Time", TYPE_Number, FourCC("Time"), TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }
  void Process(Request* request) override {
    ++evaluations;
    // The output is the time that was asked for, not the frame being rendered, so a consumer that
    // shifts its input time sees the shift in the value. A request at 4.0 gives 4.0.
    m_out->Set(request, new Number(request->Time));
  }
  // The class ID word goes first, because the reader uses it to find the registered class before
  // it can build the tool. It must equal the REG_ClassID of the matching Registry object below.
  // The base class data follows, and the trailer closes the tool in step with the constructor's
  // read.
  uint32_t Save(CArchive* archive, TagList* tags) override {
    archive->WriteWord(FourCC("QTcl"));
    const uint32_t result = Operator::Save(archive, tags);
    archive->WriteToolTrailer();
    return result;
  }
  Output* m_out;
};

// Reads its Number input at three slots whose times CheckRequest moves: one frame back, one
// forward, and (slot 2) one frame back again.
class TimeProbe : public Operator {
 public:
  TimeProbe(Registry* registry, CArchive* archive, TagList* tags)
      : Operator(registry, archive, tags) {
    m_in = AddInput("Value", TYPE_Number, FourCC("Valu"), TAG_DONE);
    m_out = AddOutput("Result", TYPE_Number, FourCC("Resu"), TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }
  // Slots 0 and 2 ask for the same time on purpose. For a request at 5 the slots become 4, 6 and
  // 4, so three values are read but the source has only two different times to evaluate.
  void CheckRequest(Request* request) override {
    request->SetInputTime(m_in, 0, request->Time - 1);
    request->SetInputTime(m_in, 1, request->Time + 1);
    request->SetInputTime(m_in, 2, request->Time - 1);
  }
  void Process(Request* request) override {
    // Packs the slot values into one number in slot order, three decimal digits each. With 4, 6
    // and 4 the sum goes 4, then 4006, then 4006004. The slots stay apart only while the values
    // are whole numbers from 0 to 999.
    double sum = 0;
    for (long slot : request->InputSlots(m_in))
      sum = sum * 1000 + static_cast<Number*>(m_in->GetValue(request, slot))->Value();
    m_out->Set(request, new Number(sum));
  }
  uint32_t Save(CArchive* archive, TagList* tags) override {
    archive->WriteWord(FourCC("QTtp"));
    const uint32_t result = Operator::Save(archive, tags);
    archive->WriteToolTrailer();
    return result;
  }
  Input* m_in;
  Output* m_out;
};

// A button whose handler counts the presses into another input.
class Counter : public Operator {
 public:
  Counter(Registry* registry, CArchive* archive, TagList* tags)
      : Operator(registry, archive, tags) {
    // The button can be named in a flow by its label "Go" or by its ID "CoMa", and the Buttons
    // test uses both. The count is a separate ordinary input, so it is stored with the flow while
    // the press itself is not.
    m_go = AddInput("Go", TYPE_Number, FourCC("CoMa"), INP_Control, long(CTRL_Button), TAG_DONE);
    m_count = AddInput("Count", TYPE_Number, FourCC("Cnt!"), TAG_DONE);
    m_out = AddOutput("Count", TYPE_Number, FourCC("Cout"), TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }
  // Counts a press by raising the static value of the count input by one. If setting the count
  // leads back into this method, the input is then m_count and not m_go, so the handler does not
  // count again.
  void NotifyChanged(Input* input, Parameter* value, double time) override {
    // A change of the button to 0 is not a press. The Buttons test finds the button at 0 after its
    // presses, so counting that value too would give too many.
    if (input == m_go && static_cast<Number*>(value)->Value() != 0) {
      // The sum lives on the stack and is passed by address, so it is valid only until the end of
      // this block.
      AutoNumber next(static_cast<const Number*>(m_count->StaticValue())->Value() + 1);
      m_count->SetValue(&next, time);
    }
    // The base class is told about every change, whether or not it was a press, and after the
    // count has been updated.
    Operator::NotifyChanged(input, value, time);
  }
  void Process(Request* request) override {
    // Makes a new Number from the input's value, so that the output gets an object of its own and
    // does not share the one that belongs to the input.
    m_out->Set(request, new Number(*static_cast<Number*>(m_count->GetValue(request))));
  }
  uint32_t Save(CArchive* archive, TagList* tags) override {
    archive->WriteWord(FourCC("QTbt"));
    const uint32_t result = Operator::Save(archive, tags);
    archive->WriteToolTrailer();
    return result;
  }
  Input* m_go;
  Input* m_count;
  Output* m_out;
};

// A modifier whose Text output names a file after the request's frame.
class Namer : public Operator {
 public:
  Namer(Registry* registry, CArchive* archive, TagList* tags) : Operator(registry, archive, tags) {
    m_folder = AddInput("Folder", TYPE_Text, FourCC("Fold"), TAG_DONE);
    m_out = AddOutput("Name", TYPE_Text, FourCC("Name"), TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }
  // The frame number is the request time cut to a whole number and written without leading zeros,
  // so time 4.0 in folder "d" gives "d/named-4.png". The result changes with each frame, which
  // lets one Saver write several files without a # in its name.
  void Process(Request* request) override {
    const std::string folder = static_cast<Text*>(m_folder->GetValue(request))->Value();
    m_out->Set(request,
               new Text(folder + "/named-" + std::to_string(long(request->Time)) + ".png"));
  }
  uint32_t Save(CArchive* archive, TagList* tags) override {
    archive->WriteWord(FourCC("QTnm"));
    const uint32_t result = Operator::Save(archive, tags);
    archive->WriteToolTrailer();
    return result;
  }
  Input* m_folder;
  Output* m_out;
};

// The registry needs a plain function to build a tool, and C++ gives no way to take the address of
// a constructor. Each use of this template makes such a function for one class.
template <typename T>
Operator* Make(Registry* registry, CArchive* archive, TagList* tags) {
  return new T(registry, archive, tags);
}

// Builds the tag list that registers a tool class. The arguments are pairs of a tag and a value
// and must end with TAG_DONE. They pass without type checks, so the ID is widened to long and the
// factory is passed as a pointer to void. The same name serves as display name and short name, and
// is what a flow's "tool" key gives.
TagList TestTags(OperatorFactory factory, uint32_t id, const char* name, long type) {
  return TagList::Make(REG_Factory, reinterpret_cast<const void*>(factory), REG_ClassID, long(id),
                       REG_Type, type, REG_DisplayName, name, REG_ShortName, name, TAG_DONE);
}

// These objects exist for the effect of their constructors, which run before main, so the four
// test tools are known by the time a test reads a flow. The ID given here and the word written by
// the class's Save must be changed together, or a saved flow would no longer load.
Registry gClock(&ClassRegistry, "QT_Clock",
                TestTags(&Make<Clock>, FourCC("QTcl"), "Clock", REGTYPE_Modifier));
Registry gProbe(&ClassRegistry, "QT_TimeProbe",
                TestTags(&Make<TimeProbe>, FourCC("QTtp"), "TimeProbe", REGTYPE_Modifier));
Registry gNamer(&ClassRegistry, "QT_Namer",
                TestTags(&Make<Namer>, FourCC("QTnm"), "Namer", REGTYPE_Modifier));
Registry gCounter(&ClassRegistry, "QT_Counter",
                  TestTags(&Make<Counter>, FourCC("QTbt"), "Counter", REGTYPE_Modifier));

// The plugin set-up runs before each read, since a flow can only name tools that are registered.
// The name "test.json" matters: tests below expect it at the start of error messages and in
// warnings.
Flow Parse(const std::string& json) {
  testing_support::Plugins();
  return ReadJsonFlow(json, "test.json");
}

// Renders with default options except for the frames, and keeps the output away from the console.
// Nothing sets the stop flag, so the render is never interrupted. A bad frame set is not turned
// into an exit code: ParseFrameSet throws before the render starts.
int RenderQuietly(Flow& flow, const std::string& frames, std::string* err = nullptr) {
  RenderOptions options;
  // The second argument says where the set came from and is put in front of error messages.
  options.frames = ParseFrameSet(frames, "test");
  std::ostringstream out, errors;
  std::atomic<bool> stop{false};
  const int code = Render(flow, options, out, errors, stop);
  if (err) *err = errors.str();
  return code;
}

}  // namespace

// A minus sign can be a sign or a range mark: in "-5--3" the first and third are signs and the
// second marks the range. A step never goes past the end, so "10-20x4" stops at 18 because 22 is
// beyond 20. The result is sorted and without duplicates, as "3,1-2,3" shows by giving 1, 2, 3.
TEST(FrameSet, ParsesListsRangesStepsAndNegativeFrames) {
  struct Case {
    const char* text;
    std::vector<long> frames;
  } cases[] = {
      {"7", {7}},
      {"1-4", {1, 2, 3, 4}},
      {"1,5,9", {1, 5, 9}},
      {"10-20x4", {10, 14, 18}},
      {"-5--3", {-5, -4, -3}},
      {"-2-1", {-2, -1, 0, 1}},
      {"3,1-2,3", {1, 2, 3}},
      {" 1 - 2 ", {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFrameSet(c.text, "t"), c.frames) << c.text;
}

TEST(FrameSet, FrameNumbersBeyondFifteenDigitsAreRefusedByName) {
  // Times are doubles: beyond 15 digits a frame number would not come back exactly.
  EXPECT_EQ(ParseFrameSet("-999999999999999,999999999999999", "t"),
            (std::vector<long>{-999999999999999, 999999999999999}));
  // Positions count from 1 and point at the start of the number, including its sign. In
  // "5,1-3x999..." the step starts at character 7, after "5", ",", "1", "-", "3" and "x".
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"99999999999999999999",
       "frame set \"99999999999999999999\" has the frame number 99999999999999999999 at character "
       "1, beyond the 15 digits a frame number may have"},
      {"1-1000000000000000", "the frame number 1000000000000000 at character 3, beyond"},
      {"-1000000000000000--1", "the frame number -1000000000000000 at character 1, beyond"},
      {"5,1-3x99999999999999999999",
       "the step 99999999999999999999 at character 7, beyond the 15 digits"},
  };
  for (const Case& c : cases) {
    try {
      ParseFrameSet(c.text, "--frames");
      // Reached only when nothing was thrown. It records a failure and carries on, so one accepted
      // set does not hide the results of the cases after it.
      ADD_FAILURE() << "accepted \"" << c.text << "\"";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A range that runs backwards, a step of zero or less, and stray characters are refused, not read
// as an empty set. The last range spans 2^64 - 1 frames, a count that does not fit a signed 64-bit
// number, so it must be refused without adding the count up.
TEST(FrameSet, RefusesSetsWithoutFrames) {
  // The last two were found by the fuzz target: they used to be counted out frame by frame.
  for (const char* text : {"", "5-1", "1-", "x", "1,", "1-5x0", "1-5x-1", "1;2", "--1",
                           "1-2666666666666W", "-9223372036854775807-9223372036854775807"}) {
    try {
      ParseFrameSet(text, "--frames");
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << text;
      EXPECT_NE(std::string(e.what()).find("--frames: frame set"), std::string::npos) << e.what();
    }
  }
}

// Red has its keys at frames 1 and 3, so frame 2 lies halfway and must give 0.5, while green and
// blue stay fixed. The four # signs become a frame number padded to four digits, which is why the
// files are read as f.0001.png and so on.
TEST(Render, KeyframedColourGivesTheExpected16BitPixelsAtEachFrame) {
  ScratchFolder folder("keyframes");
  Flow flow = Parse(SmallFlow(folder / "f.####.png"));
  ASSERT_EQ(RenderQuietly(flow, "1-3"), kExitOk);
  // Indexed by frame - 1. The middle value goes through UnitToChannel and is not written as a
  // number, so that the test follows the library's own rounding of one half.
  const int32_t expectedRed[] = {0, UnitToChannel(0.5), 65535};
  for (int frame = 1; frame <= 3; ++frame) {
    auto image = ReadImageFile(folder / ("f.000" + std::to_string(frame) + ".png"));
    ASSERT_EQ(image->Width(), 5);
    ASSERT_EQ(image->Height(), 3);
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < 5; ++x) {
        Pixel p;
        image->GetPixel(x, y, p);
        EXPECT_EQ(p.Red, expectedRed[frame - 1]) << "frame " << frame;
        EXPECT_EQ(p.Green, UnitToChannel(0.4));
        EXPECT_EQ(p.Blue, UnitToChannel(0.6));
        EXPECT_EQ(p.Alpha, 65535);
      }
  }
  // Also fails if the render leaves an extra file, such as a partial or temporary one, beside the
  // three frames.
  EXPECT_EQ(folder.Files().size(), 3u);
}

TEST(Render, LongChainsAreEvaluatedAndLoadedWithoutDeepRecursion) {
  // A flat colour through a chain of Color nodes: the first sets green to 1, the others have
  // every channel switched off and pass the image on. The stack of the program's main thread
  // once ran out at about 10 000 nodes. One row, so that the chain is no test of the threads.
  for (int length : {10000, 50000}) {
    ScratchFolder folder("chain");
    std::string json = R"({"nodes": [{"name": "n0", "tool": "Pattern", "size": [3, 1],
        "inputs": {"Pattern": 3, "PaRd": 0.2, "PaGn": 0.4, "PaBl": 0.6}},)";
    const std::string off = R"("0x684364d2": 0, "0x68436cc2": 0, "0x68436cc1": 0)";
    // Node i takes its image from node i - 1, so evaluating the last one reaches back through the
    // whole chain. Each entry ends with a comma, which is valid because the Saver always follows.
    // Only node 1 leaves out the last switch, and so it alone changes green.
    for (int i = 1; i <= length; ++i)
      json += R"({"name": "n)" + std::to_string(i) + R"(", "tool": "Color", "inputs": {)" + off +
              (i == 1 ? "" : R"(, "0x68436ec7": 0)") + R"(, "Image": {"from": "n)" +
              std::to_string(i - 1) + R"("}}},)";
    json += R"({"name": "out", "tool": "Saver", "inputs": {"File": ")" + folder / "c.png" +
            R"(", "Image": {"from": "n)" + std::to_string(length) + R"("}}}]})";
    Flow flow = Parse(json);
    // The source node, the chain and the Saver: a length of 10000 gives 10002 nodes. Checking this
    // first shows that the long text was read in full before any pixel is judged.
    ASSERT_EQ(flow.nodes.size(), size_t(length) + 2);
    std::string err;
    ASSERT_EQ(RenderQuietly(flow, "1", &err), kExitOk) << length << ": " << err;
    auto image = ReadImageFile(folder / "c.png");
    Pixel p;
    // Column 2 is the last pixel of the 3 x 1 row. Red and blue must still have the source's 0.2
    // and 0.6, and green the full value set by node 1, so a link that dropped or changed the image
    // would show.
    image->GetPixel(2, 0, p);
    EXPECT_EQ(p.Red, UnitToChannel(0.2)) << length;
    EXPECT_EQ(p.Green, 65535) << length;
    EXPECT_EQ(p.Blue, UnitToChannel(0.6)) << length;
    // The saved form of the chain reads back to the same flow.
    const std::vector<uint8_t> saved = WriteSavedFlow(flow);
    // Comparing the bytes avoids walking two flows node by node, and it takes the long chain
    // through the saved-flow reader as well as the JSON reader.
    EXPECT_EQ(WriteSavedFlow(ReadSavedFlow(saved, "chain.qmf")), saved) << length;
  }
}

// The output path is part of the flow, so the two renders need flows that differ in their folder
// and nothing else. The second flow goes through both formats twice before it is rendered, so a
// setting lost in either one would change the pictures.
TEST(Render, SavedFlowAndBackRendersTheSameBytes) {
  ScratchFolder a("direct"), b("converted");
  Flow direct = Parse(SmallFlow(a / "f.####.png"));
  ASSERT_EQ(RenderQuietly(direct, "1-3"), kExitOk);
  // JSON -> saved flow -> JSON -> saved flow, rendered into the other folder.
  Flow viaSaved = ReadSavedFlow(WriteSavedFlow(Parse(SmallFlow(b / "f.####.png"))), "saved");
  Flow back = ReadJsonFlow(WriteJsonFlow(viaSaved), "back.json");
  Flow again = ReadSavedFlow(WriteSavedFlow(back), "again");
  ASSERT_EQ(RenderQuietly(again, "1-3"), kExitOk);
  for (const std::string& name : a.Files())
    EXPECT_EQ(app_testing::ReadFile(a / name), app_testing::ReadFile(b / name)) << name;
  // The loop above goes through the names of the first folder only. This comparison catches files
  // that exist only in the second.
  EXPECT_EQ(a.Files(), b.Files());
}

TEST(SavedFlow, ConversionIsLosslessBothWays) {
  // The starting text is already the output of WriteJsonFlow. Hand-written JSON may differ in
  // spacing or key order and would not compare equal after a round trip, even with nothing lost.
  // The frame set "-3-4x2" brings in a negative start and a step.
  const std::string json = WriteJsonFlow(Parse(SmallFlow("out/x.####.tif", 7, 2, "-3-4x2")));
  const std::vector<uint8_t> saved = WriteSavedFlow(ReadJsonFlow(json, "a"));
  EXPECT_EQ(WriteJsonFlow(ReadSavedFlow(saved, "b")), json);
  EXPECT_EQ(WriteSavedFlow(ReadSavedFlow(saved, "c")), saved);
  // The layout: magic word and version, then each tool's class ID word, base data, trailer.
  ASSERT_GT(saved.size(), 8u);
  EXPECT_EQ(std::string(saved.begin(), saved.begin() + 4), "QMfl");
  EXPECT_EQ(std::string(saved.end() - 4, saved.end()), "EndC");
}

// Tries each length from an empty file up to one byte short of the whole. The full length is left
// out because it is a valid flow.
TEST(SavedFlow, TruncatedAtAnyByteIsRefusedCleanly) {
  const std::vector<uint8_t> saved = WriteSavedFlow(Parse(SmallFlow("x.####.png")));
  for (size_t size = 0; size < saved.size(); ++size) {
    // A separate vector of exactly the cut size, so the bytes after the cut are not there to be
    // read by mistake.
    std::vector<uint8_t> prefix(saved.begin(), saved.begin() + long(size));
    try {
      ReadSavedFlow(prefix, "cut.qmf");
      ADD_FAILURE() << "accepted a flow cut at byte " << size;
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput);
      // rfind with position 0 can match only at the start, so this asks whether the message begins
      // with the file's name.
      EXPECT_EQ(std::string(e.what()).rfind("cut.qmf: ", 0), 0u) << e.what();
    }
  }
}

TEST(SavedFlow, UnknownClassIdAndWrongLengthsAreRefused) {
  const std::vector<uint8_t> saved = WriteSavedFlow(Parse(SmallFlow("x.####.png")));
  // Reads four bytes with the lowest byte first. The index is not checked, so it must be at least
  // 4 bytes before the end of the saved flow.
  auto word = [&](size_t at) {
    return uint32_t(saved[at]) | uint32_t(saved[at + 1]) << 8 | uint32_t(saved[at + 2]) << 16 |
           uint32_t(saved[at + 3]) << 24;
  };
  // Returns a copy with one word replaced, also lowest byte first, and leaves the original as it
  // was. Each case below therefore has a single fault.
  auto patched = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> bytes = saved;
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
    return bytes;
  };
  // The file starts with 8 bytes of magic word and version. The flow block has a 12-byte header
  // whose third word, at byte 16, is its length, and its data starts at byte 20. If that length
  // were 40, the first tool would start at byte 60.
  const size_t firstTool = 8 + 12 + word(16);
  // The tool's class ID word takes 4 bytes, and the length is again the third word of the block
  // header after it, 8 bytes further on. A tool at byte 60 has its base data length at byte 72.
  const size_t baseLength = firstTool + 4 + 8;
  // An empty message is found in any text, so the two cases with a shortened block check only the
  // exit code and the file name. The reader may notice the mismatch at different points there, and
  // the wording depends on which one.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  } cases[] = {
      {"unknown class ID", patched(firstTool, 0x12345678), "unknown class ID"},
      {"flow block too long", patched(16, 0x7fffffff), "claims"},
      {"flow block too short", patched(16, word(16) - 4), ""},
      {"base data too long", patched(baseLength, word(baseLength) + 1000), "claims"},
      {"base data too short", patched(baseLength, word(baseLength) - 9), ""},
      {"newer version", patched(4, 2), "newer"},
      {"extra bytes",
       [&] {
         auto b = saved;
         b.push_back(0);
         return b;
       }(),
       "follow the last node"},
  };
  for (const Case& c : cases) {
    try {
      ReadSavedFlow(c.bytes, "bad.qmf");
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << c.what;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("bad.qmf: ", 0), 0u) << e.what();
    }
  }
}

// These cases only read the flow and never render it, so the reader itself must find each fault.
// Links are checked after the nodes are known: in the cycle case the first node names one that
// comes later, and the error is the cycle, not a missing node. 1e999 is valid JSON but too large
// for a double. In the malformed text, column 16 is the second comma, counted from 1.
TEST(FlowFile, BadFlowsNameWhatIsWrong) {
  const std::string saver =
      R"({"name": "s", "tool": "Saver", "inputs": {"File": "o.png", "Image": {"from": "c"}}})";
  // The message is searched for anywhere in the error text, so a case can give just the part that
  // matters. Several name the path to the fault, such as nodes[1].inputs.Image. The ID
  // "0x64525343" is "CSRd" as a number with the first letter in the lowest byte, which is how one
  // input can be given twice under two names.
  struct Case {
    const char* what;
    std::string json;
    const char* message;
  } cases[] = {
      {"unknown tool", R"({"nodes": [{"name": "a", "tool": "Nope"}]})",
       "node \"a\": unknown tool \"Nope\""},
      {"unknown input", R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"Zzzz": 1}}]})",
       "no input \"Zzzz\""},
      {"ambiguous label", R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"Red": 1}}]})",
       "\"Red\" names 2 inputs"},
      {"text for a number",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"CSRd": "red"}}]})",
       "input \"CSRd\" (Red): takes Numb, not a text"},
      {"point for a number",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"CSRd": [1, 2]}}]})", "takes Numb"},
      {"infinite number",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"CSRd": 1e999}}]})",
       "not a finite number"},
      {"infinite keyframe",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"CSRd": [[1, -1e400]]}}]})",
       "not a finite number"},
      {"malformed JSON", "{\"nodes\": [\n  {\"name\": \"c\",, }]}",
       "malformed JSON at line 2, column 16"},
      {"cycle", R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"Image": {"from": "d"}}},
                               {"name": "d", "tool": "Color", "inputs": {"Image": {"from": "c"}}}]})",
       "cycle"},
      {"missing node",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"Image": {"from": "zz"}}}]})",
       "missing node \"zz\""},
      {"wrong type", R"({"nodes": [{"name": "p", "tool": "Pattern"},
                                    {"name": "c", "tool": "Color", "inputs": {"CSRd": {"from": "p", "output": "Image"}}}]})",
       "takes Numb but output \"Image\" of node \"p\" gives Imag"},
      {"no frames", R"({"frames": "9-2", "nodes": []})", "holds no frames"},
      {"size too large", R"({"size": [65537, 2], "nodes": []})", "outside the limits"},
      {"too many pixels", R"({"size": [65536, 65536], "nodes": []})", "outside the limits"},
      {"node size too large",
       R"({"nodes": [{"name": "p", "tool": "Pattern", "inputs": {"SrcW": 70000}}]})",
       "node \"p\", input \"SrcW\""},
      // A size is in whole pixels, whether the flow's "size" or a node's SrcW/SrcH gives it.
      {"fractional flow size", R"({"size": [3.5, 16], "nodes": []})",
       "\"size\" is in whole pixels"},
      {"fractional node width",
       R"({"nodes": [{"name": "p", "tool": "Pattern", "inputs": {"SrcW": 10.7}}]})",
       "node \"p\", input \"SrcW\" (Width): the size 10.7 is not in whole pixels"},
      {"fractional height keyframe",
       R"({"nodes": [{"name": "l", "tool": "Lines", "inputs": {"SrcH": [[1, 8], [5, 2.5]]}}]})",
       "node \"l\", input \"SrcH\" (Height): the size 2.5 is not in whole pixels"},
      {"repeated name",
       R"({"nodes": [{"name": "p", "tool": "Pattern"}, {"name": "p", "tool": "Pattern"}]})",
       "a second node has this name"},
      {"typo in a key", R"({"nodse": []})", "unknown key \"nodse\""},
      {"press of a non-button",
       R"({"nodes": [{"name": "c", "tool": "Color", "press": [["CSRd", 3]]}]})", "is not a button"},
      {"a key twice at the top", R"({"frames": "1", "frames": "2", "nodes": []})",
       "the key \"frames\" is given twice"},
      {"a key twice in a node", R"({"nodes": [{"name": "a", "tool": "Color", "tool": "Pattern"}]})",
       "nodes[0]: the key \"tool\" is given twice"},
      {"an input twice",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"CSRd": 1, "CSGn": 0, "CSRd": 0}}]})",
       "nodes[0].inputs: the key \"CSRd\" is given twice"},
      {"an input twice by two names",
       R"({"nodes": [{"name": "c", "tool": "Color", "inputs": {"CSRd": 1, "0x64525343": 0}}]})",
       "node \"c\": input \"CSRd\" (Red) is given twice, as \"CSRd\" and \"0x64525343\""},
      {"a key twice in a connection",
       R"({"nodes": [{"name": "p", "tool": "Pattern"}, {"name": "c", "tool": "Color", "inputs": {"Image": {"from": "p", "from": "c"}}}]})",
       "nodes[1].inputs.Image: the key \"from\" is given twice"},
      {"a key twice in a later node",
       R"({"nodes": [{"name": "p", "tool": "Pattern"}, {"name": "q", "tool": "Pattern", "size": [2, 2], "size": [3, 3]}]})",
       "nodes[1]: the key \"size\" is given twice"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.json + std::string(c.json.empty() ? saver : ""));
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << c.what;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("test.json: ", 0), 0u) << e.what();
    }
  }
}

// Two probes with three slots each make six reads of the clock, but only at times 4 and 6. The
// evaluator must keep a result by node and time and share it between both consumers.
TEST(Evaluator, HonoursInputTimesPerSlotAndEvaluatesEachTimeOnce) {
  Flow flow = Parse(R"({"nodes": [{"name": "clock", "tool": "Clock"},
      {"name": "probe", "tool": "TimeProbe", "inputs": {"Valu": {"from": "clock"}}},
      {"name": "probe2", "tool": "TimeProbe", "inputs": {"Valu": {"from": "clock"}}}]})");
  Evaluator evaluator(flow, HostContext{}, 0);
  // Other tests use the same counter, so it is cleared just before the evaluations that are
  // counted.
  Clock::evaluations = 0;
  auto a = evaluator.Evaluate(*flow.Find("probe"), FourCC("Resu"), 5.0);
  auto b = evaluator.Evaluate(*flow.Find("probe2"), FourCC("Resu"), 5.0);
  // Slots 0, 1, 2 read the clock at 4, 6 and 4.
  EXPECT_EQ(static_cast<Number&>(*a).Value(), 4006004.0);
  EXPECT_EQ(static_cast<Number&>(*b).Value(), 4006004.0);
  EXPECT_EQ(Clock::evaluations, 2);  // at 4 and at 6, once each for both probes
  // Ends the life of the results kept for the frame. Without it the next evaluation would find the
  // values for 4 and 6 again and the count would stay at 2.
  evaluator.EndFrame();
  // The value is not looked at. The call is made only for its effect on the counter, which goes up
  // by two more.
  evaluator.Evaluate(*flow.Find("probe"), FourCC("Resu"), 5.0);
  EXPECT_EQ(Clock::evaluations, 4);  // a new frame evaluates again
}

// Covers a link from a number output to a parameter that usually holds a fixed value or keyframes.
// It must be read again for each frame: a value kept from frame 0 would leave frame 1 without red.
TEST(Evaluator, NumberOutputsDriveParameters) {
  ScratchFolder folder("modifier");
  // The clock's time (frame 1: 1.0, frame 0: 0) drives Color's red.
  Flow flow = Parse(R"({"size": [2, 2], "nodes": [{"name": "clock", "tool": "Clock"},
      {"name": "p", "tool": "Pattern", "inputs": {"Pattern": 3}},
      {"name": "c", "tool": "Color", "inputs": {"Image": {"from": "p"}, "CSRd": {"from": "clock"}}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                    folder / "m.#.png" + R"(", "Image": {"from": "c"}}}]})");
  ASSERT_EQ(RenderQuietly(flow, "0-1"), kExitOk);
  Pixel p0, p1;
  ReadImageFile(folder / "m.0.png")->GetPixel(1, 1, p0);
  ReadImageFile(folder / "m.1.png")->GetPixel(1, 1, p1);
  // The single # gives the frame number without padding, hence m.0.png and m.1.png. Number 0.0
  // maps to channel 0 and 1.0 to the full 65535.
  EXPECT_EQ(p0.Red, 0);
  EXPECT_EQ(p1.Red, 65535);
}

// The two presses name the same button, once by its ID and once by its label, and each must add
// exactly one. A handler that ran twice for a press would give 4 here, not 2.
TEST(Buttons, APressRunsTheHandlerOnceAndTheResultIsSaved) {
  Flow flow =
      Parse(R"({"nodes": [{"name": "b", "tool": "Counter", "press": [["CoMa", 12], ["Go", 3]]}]})");
  Operator& op = *flow.Find("b")->op;
  EXPECT_EQ(static_cast<const Number*>(op.FindInput(FourCC("Cnt!"))->StaticValue())->Value(), 2.0);
  EXPECT_EQ(static_cast<const Number*>(op.FindInput(FourCC("CoMa"))->StaticValue())->Value(), 0.0);
  // Loading the saved flow does not press again: the count stays.
  Flow loaded = ReadSavedFlow(WriteSavedFlow(flow), "saved");
  EXPECT_EQ(
      static_cast<const Number*>(loaded.Find("b")->op->FindInput(FourCC("Cnt!"))->StaticValue())
          ->Value(),
      2.0);
  // The written JSON does not mention the button at all, so reading that text back does not press
  // it again either.
  EXPECT_EQ(WriteJsonFlow(loaded).find("CoMa"), std::string::npos);
}

TEST(SourceSettings, FlowDefaultsApplyUnlessANodeOverrides) {
  ScratchFolder folder("sources");
  // Node a takes size, proxy and aspect from the flow. Node b sets its own size and a proxy of 1,
  // so it must stay 4 x 4; with the flow's proxy it would come out as 2 x 2. The aspect is read
  // back from the EXR file of node a.
  Flow flow = Parse(R"({"size": [8, 6], "proxy": 2, "aspect": [2, 1], "nodes": [
      {"name": "a", "tool": "Pattern", "inputs": {"Pattern": 2}},
      {"name": "b", "tool": "Pattern", "size": [4, 4], "proxy": 1},
      {"name": "sa", "tool": "Saver", "inputs": {"File": ")" +
                    folder / "a.exr" + R"(", "Image": {"from": "a"}}},
      {"name": "sb", "tool": "Saver", "inputs": {"File": ")" +
                    folder / "b.png" + R"(", "Image": {"from": "b"}}}]})");
  ASSERT_EQ(RenderQuietly(flow, "1"), kExitOk);
  auto a = ReadImageFile(folder / "a.exr");
  auto b = ReadImageFile(folder / "b.png");
  EXPECT_EQ(a->Width(), 4);   // 8 / proxy 2
  EXPECT_EQ(a->Height(), 3);  // 6 / proxy 2
  EXPECT_DOUBLE_EQ(a->XAspect, 2.0);
  EXPECT_EQ(b->Width(), 4);
  EXPECT_EQ(b->Height(), 4);
  // The settings survive a saved flow.
  Flow loaded = ReadSavedFlow(WriteSavedFlow(flow), "saved");
  // Node a has no proxy of its own, so its 2 comes from the flow's setting, while the 1 of node b
  // is its own. Both must still be told apart after loading.
  EXPECT_EQ(loaded.ProxyFor(*loaded.Find("a")), 2);
  EXPECT_EQ(loaded.ProxyFor(*loaded.Find("b")), 1);
  EXPECT_EQ(WriteJsonFlow(loaded), WriteJsonFlow(flow));
}

TEST(SourceSettings, ANodeSettingOneSideKeepsTheFlowsOther) {
  // The flow is 32 x 16; between keyframes a size is truncated, by Pattern as by every tool
  // built on the source base.
  const struct {
    const char* flowSize;
    const char* inputs;
    int width, height;
  } cases[] = {
      {R"("size": [32, 16],)", R"("SrcW": 10)", 10, 16},
      {R"("size": [32, 16],)", R"("SrcH": 5)", 32, 5},
      {R"("size": [32, 16],)", R"("SrcW": 12, "SrcH": 7)", 12, 7},
      {R"("size": [32, 16],)", R"("SrcW": [[1, 10], [3, 11]])", 10, 16},  // 10.5 at frame 2
      {R"("size": [32, 16],)", R"("SrcH": [[1, 3], [3, 4]])", 32, 3},
      {"", R"("SrcW": 10)", 10, 576},  // no flow size: the tool's own other side
  };
  for (const auto& c : cases) {
    ScratchFolder folder("oneside");
    const std::string json = std::string("{") + c.flowSize + R"( "nodes": [
        {"name": "p", "tool": "Pattern", "inputs": {)" +
                             c.inputs + R"(}},
        {"name": "l", "tool": "Lines", "inputs": {)" +
                             c.inputs + R"(}},
        {"name": "sp", "tool": "Saver", "inputs": {"File": ")" +
                             folder / "p.png" + R"(", "Image": {"from": "p"}}},
        {"name": "sl", "tool": "Saver", "inputs": {"File": ")" +
                             folder / "l.png" + R"(", "Image": {"from": "l"}}}]})";
    Flow flow = Parse(json);
    // The size survives a saved flow and its JSON.
    Flow again = ReadJsonFlow(WriteJsonFlow(ReadSavedFlow(WriteSavedFlow(flow), "saved")), "again");
    // Both flows write to the same two files. The pictures are read straight after each render,
    // before the next one replaces them.
    for (Flow* f : {&flow, &again}) {
      // Frame 2 is halfway between the keys at frames 1 and 3, the only place where these sizes
      // are not whole.
      ASSERT_EQ(RenderQuietly(*f, "2"), kExitOk) << c.inputs;
      for (const char* file : {"p.png", "l.png"}) {
        auto image = ReadImageFile(folder / file);
        EXPECT_EQ(image->Width(), c.width) << c.flowSize << " " << c.inputs << " " << file;
        EXPECT_EQ(image->Height(), c.height) << c.flowSize << " " << c.inputs << " " << file;
      }
    }
  }
}

TEST(SourceSettings, FieldsAreRenderedAsTwoInterleavedFields) {
  ScratchFolder folder("fields");
  // A checker of one-pixel cells: each field alone has rows of one parity.
  const std::string flowText = R"({"size": [4, 4], "fields": "upper", "nodes": [
      {"name": "p", "tool": "Pattern", "inputs": {"Pattern": 1, "PaCe": 1}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                               folder / "f.png" + R"(", "Image": {"from": "p"}}}]})";
  Flow flow = Parse(flowText);
  ASSERT_EQ(RenderQuietly(flow, "1"), kExitOk);
  auto image = ReadImageFile(folder / "f.png");
  ASSERT_EQ(image->Height(), 4);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      Pixel p;
      image->GetPixel(x, y, p);
      // Rows next to each other are opposite in this pattern. Fields woven in the wrong order
      // would give the inverse picture, and one field used twice would give pairs of equal rows.
      EXPECT_EQ(p.Red, (x + y) % 2 == 0 ? 65535 : 0) << x << "," << y;
    }
}

TEST(SourceSettings, AFieldRenderHasTheFlowsHeightAlsoWhenItIsOdd) {
  // The upper field (even rows) takes the extra row of an odd height; a one-row frame has no
  // lower field. A checker of one-pixel cells rendered as fields must give the frame itself.
  const struct { int width, height; } sizes[] = {{641, 481}, {32, 15}, {32, 1}, {32, 2}, {5, 3}};
  const std::string checker =
      R"({"name": "p", "tool": "Pattern", "inputs": {"Pattern": 1, "PaCe": 1}})";
  for (const auto& size : sizes) {
    ScratchFolder folder("oddfields");
    // Builds one Saver entry. The file name is also part of the node name, because two nodes of a
    // flow may not share a name.
    auto saver = [&](const std::string& file, const std::string& from) {
      return R"({"name": "s)" + file + R"(", "tool": "Saver", "inputs": {"File": ")" +
             folder / file + R"(", "Image": {"from": ")" + from + R"("}}})";
    };
    const std::string head = R"("size": [)" + std::to_string(size.width) + ", " +
                             std::to_string(size.height) + R"(], "nodes": [)";
    const std::string what = std::to_string(size.width) + " x " + std::to_string(size.height);
    // The reference is the same checker rendered without fields. It is written first because the
    // Loader in the field flows below reads it as its input.
    Flow frame = Parse("{" + head + checker + "," + saver("frame.png", "p") + "]}");
    ASSERT_EQ(RenderQuietly(frame, "1"), kExitOk) << what;
    auto expected = ReadImageFile(folder / "frame.png");
    // Both orders must give the same picture. Nothing moves here, so the order in which the two
    // fields are rendered may not show in the result.
    for (const std::string order : {"upper", "lower"}) {
      Flow fields = Parse(R"({"fields": ")" + order + R"(", )" + head + checker + "," +
                          R"({"name": "l", "tool": "Lines"},)" +
                          R"({"name": "d", "tool": "Loader", "inputs": {"File": ")" +
                          folder / "frame.png" + R"("}},)" + saver("p.png", "p") + "," +
                          saver("l.png", "l") + "," + saver("d.png", "d") + "]}");
      std::string err;
      ASSERT_EQ(RenderQuietly(fields, "1", &err), kExitOk) << what << " " << order << ": " << err;
      for (const char* file : {"p.png", "l.png", "d.png"}) {
        auto image = ReadImageFile(folder / file);
        EXPECT_EQ(image->Width(), size.width) << what << " " << order << " " << file;
        EXPECT_EQ(image->Height(), size.height) << what << " " << order << " " << file;
      }
      // The checker and the loaded frame must match the reference pixel for pixel. The Lines
      // picture is a different one, so only its size is checked in the loop above.
      EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / "p.png"), *expected), "")
          << what << " " << order;
      EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / "d.png"), *expected), "")
          << what << " " << order;
    }
  }
}

// In each case the render must find the fault before it writes its first file, even when only
// frame 2 is affected. The fixed name still.png is such a case: frame 1 alone would be fine, and
// the clash appears with frame 2.
TEST(Render, ErrorsNameTheNodeAndFrameAndWriteNothing) {
  ScratchFolder folder("errors");
  struct Case {
    const char* what;
    std::string json;
    int code;
    std::string message;
  } cases[] = {
      {"missing file",
       R"({"nodes": [{"name": "l", "tool": "Loader", "inputs": {"File": ")" + folder / "none.png" +
           R"("}},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "o.#.png" + R"(", "Image": {"from": "l"}}}]})",
       kExitMissingFile, "node \"l\", input \"LdFi\" (File), frame 1: image file"},
      {"missing frame of a sequence",
       R"({"nodes": [{"name": "l", "tool": "Loader", "inputs": {"File": ")" +
           folder / "seq.####.png" + R"("}},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "o.#.png" + R"(", "Image": {"from": "l"}}}]})",
       kExitMissingFile, "frame 1: image file"},
      {"unknown format",
       R"({"nodes": [{"name": "p", "tool": "Pattern"},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "o.xyz" + R"(", "Image": {"from": "p"}}}]})",
       kExitBadInput, "node \"s\", frame 1: \""},
      {"no saver", R"({"nodes": [{"name": "p", "tool": "Pattern"}]})", kExitBadInput, "no Saver"},
      {"one file for two frames",
       R"({"nodes": [{"name": "p", "tool": "Pattern"},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "still.png" + R"(", "Image": {"from": "p"}}}]})",
       kExitBadInput, "node \"s\", frame 2: the file"},
      {"two savers, one file",
       R"({"nodes": [{"name": "p", "tool": "Pattern"},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "o.#.png" + R"(", "Image": {"from": "p"}}},
          {"name": "t", "tool": "Saver", "inputs": {"File": ")" +
           folder / "o.#.png" + R"(", "Image": {"from": "p"}}}]})",
       kExitBadInput, "is also written by node \"s\""},
      {"unconnected tool",
       R"({"nodes": [{"name": "c", "tool": "Color"},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "o.#.png" + R"(", "Image": {"from": "c"}}}]})",
       kExitBadInput, "node \"c\" gave no image"},
      {"unconnected saver",
       R"({"nodes": [{"name": "s", "tool": "Saver", "inputs": {"File": ")" + folder / "o.#.png" +
           R"("}}]})",
       kExitBadInput, "node \"s\", input \"Image\": not connected"},
      {"a named pipe as the output",
       R"({"nodes": [{"name": "p", "tool": "Pattern"},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "pipe.#.png" + R"(", "Image": {"from": "p"}}}]})",
       kExitBadInput, "node \"s\", frame 1: \"" + folder / "pipe.1.png" + "\" is a named pipe"},
      {"a folder as the output",
       R"({"nodes": [{"name": "p", "tool": "Pattern"},
          {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
           folder / "dir.#.png" + R"(", "Image": {"from": "p"}}}]})",
       kExitBadInput, "node \"s\", frame 2: \"" + folder / "dir.2.png" + "\" is a folder"},
  };
  // The pipe and the folder must exist before the loop, because the last two cases aim an output
  // at them: the pipe at frame 1, the folder at frame 2. They stay in place for the other cases,
  // whose output names differ.
  ASSERT_EQ(mkfifo((folder / "pipe.1.png").c_str(), 0600), 0);
  std::filesystem::create_directories(folder / "dir.2.png");
  for (const Case& c : cases) {
    Flow flow = Parse(c.json);
    std::string err;
    // Two frames are needed: the still.png and dir.2.png cases have nothing wrong at frame 1.
    EXPECT_EQ(RenderQuietly(flow, "1-2", &err), c.code) << c.what;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
    // The pipe and the folder are still there at this point, so the check relies on Files()
    // leaving them out and counts only pictures that a render wrote.
    EXPECT_TRUE(folder.Files().empty()) << c.what;
  }
}

TEST(Render, MissingFramesOfASequenceCanBeBlackOrHeld) {
  ScratchFolder folder("missing");
  // White makes the two policies easy to tell apart: a held frame gives 65535 and a black one 0.
  // Frame 2 is equally near to frames 1 and 3, but as both are white the test does not depend on
  // which one is held.
  Image white(2, 2);
  white.Fill(65535, 65535, 65535, 65535);
  WriteImageFile(white, folder / "in.0001.png", {"png", 16});
  WriteImageFile(white, folder / "in.0003.png", {"png", 16});
  const std::string json = R"({"nodes": [{"name": "l", "tool": "Loader", "inputs": {"File": ")" +
                           folder / "in.####.png" + R"("}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                           folder / "out.#.png" + R"(", "Image": {"from": "l"}}}]})";
  for (MissingFrames policy : {MissingFrames::Black, MissingFrames::Hold}) {
    Flow flow = Parse(json);
    // The options are set up here because RenderQuietly has no way to choose the policy for
    // missing frames.
    RenderOptions options;
    options.frames = {1, 2, 3, 4, 5};
    options.missing = policy;
    std::ostringstream out, err;
    std::atomic<bool> stop{false};
    ASSERT_EQ(Render(flow, options, out, err, stop), kExitOk) << err.str();
    Pixel p;
    ReadImageFile(folder / "out.2.png")->GetPixel(0, 0, p);
    EXPECT_EQ(p.Red, policy == MissingFrames::Black ? 0 : 65535);
    // Holds for both policies, so a frame made up as black is opaque and not transparent.
    EXPECT_EQ(p.Alpha, 65535);
    // The render says which frames it made up, and how.
    EXPECT_NE(err.str().find("quillmere: warning: test.json: node \"l\", input \"LdFi\" (File): no "
                             "image file for frames 2,4-5 of the sequence"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(policy == MissingFrames::Black ? "rendered black"
                                                            : "held from the nearest frame"),
              std::string::npos)
        << err.str();
  }
}

// Frames 2, 4, 5 and 6 have no file. The error gives the path of the first and lists the rest as a
// range. Frame 3 exists and must not be counted among them.
TEST(Render, EveryMissingFrameOfASequenceIsNamed) {
  ScratchFolder folder("missing-all");
  // The picture is left unfilled, since only the presence of the files matters here.
  Image white(2, 2);
  WriteImageFile(white, folder / "in.0001.png", {"png", 16});
  WriteImageFile(white, folder / "in.0003.png", {"png", 16});
  Flow flow = Parse(R"({"nodes": [{"name": "l", "tool": "Loader", "inputs": {"File": ")" +
                    folder / "in.####.png" + R"("}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                    folder / "out.#.png" + R"(", "Image": {"from": "l"}}}]})");
  std::string err;
  EXPECT_EQ(RenderQuietly(flow, "1-6", &err), kExitMissingFile);
  EXPECT_NE(err.find("node \"l\", input \"LdFi\" (File), frame 2: image file \"" +
                     folder / "in.0002.png" +
                     "\" does not exist, nor do those of frames 4-6 (--missing black or hold "
                     "renders past them)"),
            std::string::npos)
      << err;
  // Frame 1 could have been rendered, yet no output for it exists. Missing files of a sequence are
  // thus found before the first frame is written.
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"in.0001.png", "in.0003.png"}));
}

// Unlike a missing file, a wrong size is noticed only when the render comes to that frame, so
// frames 1 and 2 are already written. The exit code is kExitFailed, and the message compares the
// picture with the first one of the sequence.
TEST(Render, AFrameOfAnotherSizeInASequenceIsRefused) {
  ScratchFolder folder("sizes");
  Image small(4, 3), large(5, 3);
  WriteImageFile(small, folder / "in.1.png", {"png", 16});
  WriteImageFile(small, folder / "in.2.png", {"png", 16});
  WriteImageFile(large, folder / "in.3.png", {"png", 16});
  Flow flow = Parse(R"({"nodes": [{"name": "l", "tool": "Loader", "inputs": {"File": ")" +
                    folder / "in.#.png" + R"("}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                    folder / "out.#.png" + R"(", "Image": {"from": "l"}}}]})");
  std::string err;
  EXPECT_EQ(RenderQuietly(flow, "1-3", &err), kExitFailed);
  EXPECT_NE(err.find("node \"l\", frame 3: image file \"" + folder / "in.3.png" +
                     "\" is 5 x 3 pixels, but \"" + folder / "in.1.png" +
                     "\" of the same sequence is 4 x 3"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("frames written before the failure: 1-2"), std::string::npos) << err;
}

TEST(SavedFlow, EmptyBlocksAndCutBlocksFromTheFuzzerAreRefused) {
  // Found by the fuzz target: a flow block of length 0 read into an empty buffer.
  const std::vector<uint8_t> empty = {'Q', 'M', 'f', 'l', 1, 0, 0, 0, 'Q', 'M',
                                      'h', 'd', 1,   0,   0, 0, 0, 0, 0,   0};
  EXPECT_THROW(ReadSavedFlow(empty, "empty.qmf"), QuillError);
}

TEST(SavedFlow, AKeyframeAtANaNTimeIsRefusedAndNeverReadOutOfRange) {
  // Found by the fuzz target: keys sorted with a NaN time let the interpolation step before
  // the first key.
  Flow flow = Parse(SmallFlow("x.####.png"));
  // The returned reference points into the flow, so the changes to the keys below act on the flow
  // that is written out.
  Input& red = *hostkit::FindInputByKey(*flow.Find("tint")->op, "CSRd");
  // A NaN is neither less than nor greater than any number, so sorting keys that include one gives
  // no dependable order, and a search for the key before a given time can run off the start.
  red.Keys()[1].time = std::nan("");
  try {
    ReadSavedFlow(WriteSavedFlow(flow), "nan.qmf");
    ADD_FAILURE() << "a NaN keyframe time was accepted";
  } catch (const QuillError& e) {
    EXPECT_NE(std::string(e.what()).find("keyframe"), std::string::npos) << e.what();
  }
  // The keys are valid again from here on. Now the requested time is the NaN, which is a separate
  // way to reach the interpolation.
  red.Keys()[1].time = 3.0;
  auto held = red.ValueAt(std::nan(""));
  EXPECT_EQ(static_cast<Number&>(*held).Value(), 0.0);  // the first key's value
  red.Keys() = {{5.0, 1.0, 0.0}, {2.0, 0.5, 0.0}};      // out of order, as a damaged file may give
  // The keys are at 5 and then 2. The times tried lie before both, twice between them, and after
  // both. No particular value is expected from keys in the wrong order, only a finite one and no
  // read outside the list.
  for (double t : {0.0, 3.0, 4.0, 6.0})
    EXPECT_TRUE(std::isfinite(static_cast<Number&>(*red.ValueAt(t)).Value()));
}

// The Saver's file name comes from a link and not from a fixed text, and the link gives no output
// name. The text must be evaluated for each frame: if the first name were kept, both frames would
// go to one file.
TEST(Evaluator, ATextOutputNamesTheSaversFile) {
  ScratchFolder folder("text-link");
  Flow flow = Parse(R"({"size": [2, 2], "nodes": [
      {"name": "namer", "tool": "Namer", "inputs": {"Folder": ")" +
                    folder.Path().string() + R"("}},
      {"name": "p", "tool": "Pattern"},
      {"name": "s", "tool": "Saver", "inputs": {"File": {"from": "namer"}, "Image": {"from": "p"}}}]})");
  ASSERT_EQ(RenderQuietly(flow, "4-5"), kExitOk);
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"named-4.png", "named-5.png"}));
}

TEST(Render, AFailurePartWayKeepsTheEarlierFramesAndSaysWhichWereWritten) {
  ScratchFolder folder("partway");
  Image grey(4, 4);
  grey.Fill(100, 200, 300, 65535);
  WriteImageFile(grey, folder / "in.1.png", {"png", 16});
  WriteImageFile(grey, folder / "in.2.png", {"png", 16});
  // The file exists, so the check for missing frames passes. The failure comes only when frame 3
  // is decoded, after two frames have been written.
  app_testing::WriteFile(folder / "in.3.png", "not a picture");
  Flow flow = Parse(R"({"nodes": [{"name": "l", "tool": "Loader", "inputs": {"File": ")" +
                    folder / "in.#.png" + R"("}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                    folder / "out.#.png" + R"(", "Image": {"from": "l"}}}]})");
  std::string err;
  EXPECT_EQ(RenderQuietly(flow, "1-3", &err), kExitFailed);
  EXPECT_NE(err.find("node \"l\", frame 3: image file"), std::string::npos) << err;
  EXPECT_NE(err.find("frames written before the failure: 1-2"), std::string::npos) << err;
  // The two finished frames stay, and there is no out.3.png, not even a partial one.
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"in.1.png", "in.2.png", "in.3.png",
                                                      "out.1.png", "out.2.png"}));
}

TEST(SourceSettings, AFieldKeepsThePictureProportions) {
  // A radial gradient placed by the picture's proportions must come out round in a field render,
  // the same as in a frame render up to the one-row offset of the second field.
  ScratchFolder folder("fieldshape");
  // Renders the same gradient with the given field setting and reads the picture back. It uses
  // EXPECT and not ASSERT because GoogleTest's ASSERT macros return without a value, which a
  // lambda that returns an image does not allow.
  auto render = [&](const char* fields, const std::string& file) {
    Flow flow = Parse(std::string(R"({"size": [64, 64], "fields": ")") + fields + R"(", "nodes": [
        {"name": "p", "tool": "Pattern", "inputs": {"Pattern": 3}},
        {"name": "g", "tool": "Gradient", "inputs": {"Image": {"from": "p"}, "cTyp": 1, "cCom": 0,
                                                     "oSta": [0.5, 0.5], "oEnd": [0.9, 0.5]}},
        {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                      folder / file + R"(", "Image": {"from": "g"}}}]})");
    EXPECT_EQ(RenderQuietly(flow, "1"), kExitOk) << fields;
    return ReadImageFile(folder / file);
  };
  auto frame = render("off", "frame.png");
  auto fields = render("upper", "fields.png");
  // Both pictures are used through their pointers in the loop below, so the test must stop here if
  // one is missing.
  ASSERT_TRUE(frame && fields);
  int32_t worst = 0;
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      Pixel a, b;
      frame->GetPixel(x, y, a);
      fields->GetPixel(x, y, b);
      // Keeps the largest difference in red over the whole picture, so one badly placed pixel is
      // enough to fail the test, where an average could hide it.
      worst = std::max(worst, std::abs(a.Red - b.Red));
    }
  // One row of a ramp 13 rows long is about 5000; shapes twice as tall would differ by far more.
  EXPECT_LT(worst, 6000);
}
