// Render manifests and `quillmere verify`: chunked renders proven, every fault of a farm run
// (a lost frame, a damaged file, a chunk made otherwise) named with the frames to render again,
// and manifests that stay true when a render is interrupted, killed or fails.
#include "quillmere/Manifest.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <thread>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ProgramRun;
using app_testing::ReadFile;
using app_testing::ScratchFolder;
using app_testing::SmallFlow;
using app_testing::WriteFile;
namespace fs = std::filesystem;

namespace {

// Starts the built program on one scratch folder. The tests name flows, frames and manifests
// relative to that folder, so expected messages can be compared without the folder's own path in
// them.
ProgramRun Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder) {
  return app_testing::RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string());
}

// Newlines at the end are passed over first, so a report that ends in one still gives its last
// line of text; a text that is empty or only newlines gives "". Both ends are inclusive, hence the
// + 1 in the length: in "a\nredo=5\n" the line runs from 2 to 7, and 7 - 2 + 1 = 6 characters are
// "redo=5".
std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The files of a folder besides the flow, manifests and plug-ins.
std::set<std::string> Rendered(const ScratchFolder& folder) {
  std::set<std::string> files;
  // rfind at position 0 gives 0 for a name that begins with "plates/" and npos for one that does
  // not, so as a condition it is false exactly for the input plates. They are .png files too and
  // would otherwise count as rendered.
  for (const std::string& name : folder.Files())
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 &&
        name.rfind("plates/", 0))
      files.insert(name);
  return files;
}

// The first line has no newline before it and needs the test of its own. Text that merely occurs
// in the middle of a line does not count.
bool HasLineStarting(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0 || text.find("\n" + start) != std::string::npos;
}

// Gives text in the form of a SHA-256 digest without hashing anything. A lower-case digit makes
// one the reader takes, and 'B' serves below as one it refuses.
std::string Hex64(char digit) { return std::string(64, digit); }

}  // namespace

TEST(Sha256, KnownDigestsOfBytesAndFiles) {
  EXPECT_EQ(quill::Sha256Hex("", 0),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(quill::Sha256Hex("abc", 3),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string million(1000000, 'a');
  EXPECT_EQ(quill::Sha256Hex(million.data(), million.size()),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  // A file read in several blocks gives the digest of its bytes.
  ScratchFolder folder("sha256");
  std::string bytes;
  // The length, 3 MiB and 17 bytes, is odd, so reading by any even block size ends in a short
  // block. i * 7 alone would repeat every 256 bytes, and blocks read twice or in the wrong order
  // could then give the right digest; i / 1000 shifts the pattern along the file.
  for (int i = 0; i < 3 * 1048576 + 17; ++i) bytes += char(i * 7 + i / 1000);
  WriteFile(folder / "big", bytes);
  WriteFile(folder / "million", million);
  EXPECT_EQ(quill::Sha256OfFile(folder / "big"), quill::Sha256Hex(bytes.data(), bytes.size()));
  EXPECT_EQ(quill::Sha256OfFile(folder / "million"),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  // A plain EXPECT_THROW would not show the exit code or the message, so the exception is caught
  // and both are checked. ADD_FAILURE is reached only when nothing was thrown.
  try {
    quill::Sha256OfFile(folder / "none");
    ADD_FAILURE() << "a missing file has no digest";
  } catch (const quill::QuillError& e) {
    EXPECT_EQ(e.ExitCode(), quill::kExitMissingFile);
    EXPECT_NE(std::string(e.what()).find("none\" does not exist"), std::string::npos);
  }
}

// Writes a manifest with awkward values and reads it back field by field, then spoils the written
// text one place at a time. Since the unspoiled text is known to be readable by then, a refusal
// comes from the one change made.
TEST(ManifestFile, ReadsWhatItWritesAndRefusesWhatIsNoManifest) {
  quill::Manifest manifest;
  // The quotes inside the path have to be escaped in the JSON and restored on reading.
  manifest.source.flowPath = "shots/a \"b\".json";
  manifest.source.flowSha256 = Hex64('a');
  manifest.source.hostVersion = "0.1.0";
  manifest.source.plugins = {{"OW_A.so", Hex64('1')}, {"OW_B.so", Hex64('2')}};
  manifest.source.quick = true;
  manifest.source.size = "32x16";
  manifest.source.missing = "hold";
  manifest.machine = "node7";
  manifest.threads = 3;
  // A negative frame, a run and a single frame. In the file they are the text "-2,1-3,9", which
  // one of the spoiled cases below looks for, so a change here must be made there too.
  manifest.frames = {-2, 1, 2, 3, 9};
  manifest.status = "complete";
  // The frames are out of order on purpose: frame -2 is expected back as the second entry, so
  // entries keep the order they were given in. A size of 0 is a valid size.
  manifest.files = {{1, "out/a.0001.png", 123, Hex64('b')}, {-2, "out/b.-002.png", 0, Hex64('c')}};
  manifest.skipped = {{9, "out/a.0009.png", 0, ""}};
  const std::string text = quill::WriteManifestJson(manifest);
  const quill::Manifest back = quill::ReadManifestJson(text, "m.json");
  EXPECT_EQ(back.source.flowPath, manifest.source.flowPath);
  EXPECT_EQ(back.source.flowSha256, manifest.source.flowSha256);
  EXPECT_EQ(back.source.hostVersion, "0.1.0");
  EXPECT_EQ(back.source.plugins, manifest.source.plugins);
  EXPECT_TRUE(back.source.quick);
  EXPECT_EQ(back.source.size, "32x16");
  EXPECT_EQ(back.source.missing, "hold");
  EXPECT_EQ(back.machine, "node7");
  EXPECT_EQ(back.threads, 3);
  EXPECT_EQ(back.frames, manifest.frames);
  EXPECT_EQ(back.status, "complete");
  // ASSERT rather than EXPECT, because the next lines index into the list and must not run on a
  // shorter one.
  ASSERT_EQ(back.files.size(), 2u);
  EXPECT_EQ(back.files[1].frame, -2);
  EXPECT_EQ(back.files[1].path, "out/b.-002.png");
  EXPECT_EQ(back.files[0].size, 123u);
  EXPECT_EQ(back.files[0].sha256, Hex64('b'));
  ASSERT_EQ(back.skipped.size(), 1u);
  EXPECT_EQ(back.skipped[0].path, "out/a.0009.png");
  // One line per file, so that a manifest can be grepped.
  EXPECT_NE(text.find("\n  {\"frame\":1,\"path\":\"out/a.0001.png\",\"size\":123,"),
            std::string::npos)
      << text;

  // Changes the first place where the text occurs. A text that is not found fails the test by
  // name, since the unchanged manifest would be read without complaint and the cause would be hard
  // to see; it also keeps npos from reaching replace, which would throw.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    const size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
  };
  // The first three texts stand alone: JSON cut short, a list instead of an object, and an object
  // without the version key. The others spoil one value each. Entries are counted from 1 in the
  // messages, so files[0] is "entry 1". Renaming "plugins", or giving the skipped list to a key
  // "x", keeps the JSON well formed, so the check of the manifest's own keys is reached and not
  // the parser's error.
  const struct {
    std::string text;
    const char* message;
  } bad[] = {
      {"{\"quillmere_manifest\": 1,", "m.json: not a manifest: malformed JSON"},
      {"[1, 2]", "m.json: not a manifest"},
      {"{\"frames\": \"1\"}", "m.json: not a manifest (no \"quillmere_manifest\")"},
      {replaced("\"quillmere_manifest\": 1", "\"quillmere_manifest\": 2"),
       "m.json: manifest version 2, this program reads 1"},
      {replaced("\"sha256\":\"" + Hex64('b'), "\"sha256\":\"" + Hex64('B')),
       "m.json: \"files\" entry 1 \"sha256\" is not a SHA-256"},
      {replaced("\"size\":123", "\"size\":-5"),
       "m.json: \"files\" entry 1 \"size\" is not a whole number"},
      {replaced("\"frame\":1,", "\"frame\":1.5,"),
       "m.json: \"files\" entry 1 \"frame\" is not a frame number"},
      {replaced("\"path\":\"out/a.0001.png\"", "\"path\":\"\""),
       "m.json: \"files\" entry 1 has an empty \"path\""},
      {replaced("\"frames\": \"-2,1-3,9\"", "\"frames\": \"3-1\""),
       "m.json: \"frames\": frame set \"3-1\""},
      {replaced("\"plugins\": ", "\"plug-ins\": "), "m.json: has no \"plugins\""},
      {replaced("\"quick\":true", "\"quick\":1"),
       "m.json: \"settings\" \"quick\" is not true or false"},
      {replaced("\"skipped\": [", "\"skipped\": {\"a\": ["),
       "m.json: not a manifest: malformed JSON"},
      {replaced("\"skipped\": [", "\"skipped\": 7, \"x\": ["), "m.json: \"skipped\" is not a list"},
  };
  for (const auto& c : bad) {
    try {
      quill::ReadManifestJson(c.text, "m.json");
      ADD_FAILURE() << "read as a manifest: " << c.text;
    } catch (const quill::QuillError& e) {
      EXPECT_EQ(e.ExitCode(), quill::kExitBadInput);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Renders one shot in two runs, compares each manifest with the files on the disk, and then lets
// verify judge the two together.
TEST(Manifest, AChunkedRenderIsVerifiedAndEachManifestListsItsFiles) {
  ScratchFolder folder("manifest-chunks");
  WriteFile(folder / "f.json", SmallFlow("o.####.png", 5, 3, "1-6"));
  ProgramRun r = Quillmere({"render", "f.json", "--frames", "1-3", "--manifest", "a.json"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  r = Quillmere({"render", "f.json", "--frames", "4-6", "--threads", "1", "--manifest", "b.json"},
                folder);
  ASSERT_EQ(r.code, 0) << r.err;

  const quill::Manifest a = quill::ReadManifestFile(folder / "a.json");
  const quill::Manifest b = quill::ReadManifestFile(folder / "b.json");
  EXPECT_EQ(a.status, "complete");
  EXPECT_EQ(a.frames, (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(b.threads, 1);
  EXPECT_EQ(a.source.flowPath, "f.json");
  // Both ReadFile results are temporaries that live to the end of the whole expression, so the
  // pointer stays valid while Sha256Hex reads through it.
  EXPECT_EQ(a.source.flowSha256, quill::Sha256Hex(ReadFile(folder / "f.json").data(),
                                                  ReadFile(folder / "f.json").size()));
  EXPECT_EQ(a.source.hostVersion, quill::HostVersion());
  // The plug-in is looked up in the list rather than compared with the whole of it, because the
  // test folder holds others as well, such as OW_Lines.so.
  const std::string colour = ReadFile(std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so");
  EXPECT_NE(std::find(a.source.plugins.begin(), a.source.plugins.end(),
                      std::make_pair(std::string("OW_Colour.so"),
                                     quill::Sha256Hex(colour.data(), colour.size()))),
            a.source.plugins.end());
  ASSERT_EQ(b.files.size(), 3u);
  // The second chunk starts at frame 4, so i = 0 stands for frame 4 and "o.0004.png". The three
  // fixed zeros hold for frames of one digit only.
  for (size_t i = 0; i < 3; ++i) {
    const quill::ManifestFile& file = b.files[i];
    EXPECT_EQ(file.frame, long(i + 4));
    EXPECT_EQ(file.path, "o.000" + std::to_string(i + 4) + ".png");
    const std::string bytes = ReadFile(folder / file.path);
    EXPECT_EQ(file.size, bytes.size());
    EXPECT_EQ(file.sha256, quill::Sha256Hex(bytes.data(), bytes.size()));
  }

  // The output is compared whole, because scripts can read it: the redo line is there even when no
  // frame is to be rendered again, and is then empty.
  r = Quillmere({"verify", "a.json", "b.json"}, folder);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out, "verified frames=6 files=6 manifests=2\nredo=\n");
  r = Quillmere({"verify", "b.json", "a.json", "--frames", "1-6"}, folder);
  EXPECT_EQ(r.code, 0) << r.out;
  // One chunk is not the shot.
  r = Quillmere({"verify", "a.json", "--frames", "1-6"}, folder);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out,
            "missing: frames 4-6: in no manifest\n"
            "not verified: frames=6 to_redo=3 problems=1 manifests=1\nredo=4-6\n");
}

// The two chunks are rendered once and copied for each case, so that one fault cannot show up in
// the report of the next. Each case brings in its fault, runs verify, and checks the exit code,
// the lines that name the fault and the frames to redo.
TEST(Manifest, VerifyNamesEveryFaultAndTheFramesToRenderAgain) {
  // A shot rendered in two chunks with a plug-in folder of its own, copied for each case.
  ScratchFolder base("manifest-base");
  fs::create_directories(base.Path() / "plugins");
  fs::create_directories(base.Path() / "other");
  const std::string colour = ReadFile(std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so");
  WriteFile(base / "plugins/OW_Colour.so", colour);
  // The same code with one byte more: loads and renders alike, but is another file.
  WriteFile(base / "other/OW_Colour.so", colour + '\0');
  // f.json renders with OW_Colour.so alone, so OW_Lines.so is a plug-in that gets loaded and
  // recorded although the flow does not need it.
  fs::create_directories(base.Path() / "more");
  WriteFile(base / "more/OW_Colour.so", colour);
  WriteFile(base / "more/OW_Lines.so",
            ReadFile(std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Lines.so"));
  WriteFile(base / "f.json", SmallFlow("o.####.png", 5, 3, "1-6"));
  // Writes the same file names as f.json with another size argument, so its frames can take the
  // place of a chunk of f.json.
  WriteFile(base / "g.json", SmallFlow("o.####.png", 5, 4, "1-6"));
  // The file name has no # for the frame number, so each frame is written to the same file.
  WriteFile(base / "still.json", SmallFlow("still.png", 5, 3, "1-6"));
  ASSERT_EQ(Quillmere({"--plugins", "plugins", "render", "f.json", "--frames", "1-3", "--manifest",
                       "a.json"},
                      base)
                .code,
            0);
  ASSERT_EQ(Quillmere({"--plugins", "plugins", "render", "f.json", "--frames", "4-6", "--manifest",
                       "b.json"},
                      base)
                .code,
            0);
  // Taken from the untouched render, since the case that adds a byte expects both the recorded
  // size and that size plus one in the message.
  const std::string size3 = std::to_string(fs::file_size(base.Path() / "o.0003.png"));

  // Makes a fault out of a command line. The arguments are captured by value because the list
  // passed in is gone by the time the fault runs. The inner lambda returns nothing, as ASSERT
  // needs, and a failed ASSERT leaves only that lambda, not the test.
  const auto render = [](const std::vector<std::string>& args) {
    return [args](const ScratchFolder& folder) {
      const ProgramRun r = Quillmere(args, folder);
      ASSERT_EQ(r.code, 0) << r.err;
    };
  };
  // Where two manifests disagree, the one named later on the command line is expected to be called
  // inconsistent; the case with the extra plug-in therefore names b.json first and has frames 1-3
  // to redo. The quick chunk repeats frames that a.json already covers, so its redo list is empty
  // and verify must still fail.
  const struct Case {
    const char* what;
    std::function<void(const ScratchFolder&)> fault;
    std::vector<std::string> verify;
    std::vector<std::string> lines;  // each the start of a line of the report
    std::string redo;
  } cases[] = {
      {"a frame deleted",
       [](const ScratchFolder& f) { fs::remove(f / "o.0005.png"); },
       {"a.json", "b.json"},
       {"missing: frame 5: \"o.0005.png\" does not exist (recorded by b.json)"},
       "5"},
      {"a flipped byte",
       [](const ScratchFolder& f) {
         // One bit of the middle byte changes and the length stays the same, so only the digest
         // can show the damage.
         std::string bytes = ReadFile(f / "o.0002.png");
         bytes[bytes.size() / 2] ^= 0x20;
         WriteFile(f / "o.0002.png", bytes);
       },
       {"a.json", "b.json"},
       {"damaged: frame 2: \"o.0002.png\" has the SHA-256 "},
       "2"},
      {"a byte more",
       [](const ScratchFolder& f) {
         // Here the length alone gives the file away, and the report speaks of sizes instead of
         // digests.
         WriteFile(f / "o.0003.png", ReadFile(f / "o.0003.png") + "x");
       },
       {"a.json", "b.json"},
       {"damaged: frame 3: \"o.0003.png\" is " + std::to_string(std::stoul(size3) + 1) +
        " bytes, a.json recorded " + size3},
       "3"},
      {"a chunk of another flow",
       render(
           {"--plugins", "plugins", "render", "g.json", "--frames", "4-6", "--manifest", "b.json"}),
       {"a.json", "b.json"},
       {"inconsistent: b.json: made with another flow: SHA-256 ",
        "missing: frames 4-6: written only by manifests made otherwise (b.json)"},
       "4-6"},
      {"a chunk with another plug-in",
       render(
           {"--plugins", "other", "render", "f.json", "--frames", "4-6", "--manifest", "b.json"}),
       {"a.json", "b.json"},
       {"inconsistent: b.json: made with another plug-in \"OW_Colour.so\": SHA-256 "},
       "4-6"},
      {"a chunk with a plug-in the others did not load",
       render({"--plugins", "more", "render", "f.json", "--frames", "1-3", "--manifest", "a.json"}),
       {"b.json", "a.json"},
       {"inconsistent: a.json: made with plug-in \"OW_Lines.so\" that b.json did not load"},
       "1-3"},
      {"a chunk of quick requests",
       render({"--plugins", "plugins", "render", "f.json", "--frames", "1-2", "--quick",
               "--manifest", "c.json"}),
       {"a.json", "b.json", "c.json"},
       {"inconsistent: c.json: made with quick requests (--quick)"},
       ""},
      {"a chunk whose manifest is lost",
       [](const ScratchFolder& f) { fs::remove(f / "b.json"); },
       {"a.json", "b.json", "--frames", "1-6"},
       {"unreadable: manifest \"b.json\" does not exist", "missing: frames 4-6: in no manifest"},
       "4-6"},
      {"frames no chunk rendered",
       [](const ScratchFolder&) {},
       {"a.json", "b.json", "--frames", "0-7"},
       {"missing: frames 0,7: in no manifest"},
       "0,7"},
      {"two records of a file that disagree",
       [](const ScratchFolder& f) {
         // The search starts at the file's path, because the digest comes after the path in an
         // entry. The key with its quotes and colon is 10 characters long, so at is the first of
         // the 64 digits. The zeros are still a well-formed digest: c.json is readable and differs
         // from a.json in this one record.
         std::string text = ReadFile(f / "a.json");
         const size_t at = text.find("\"sha256\":\"", text.find("o.0001.png")) + 10;
         text.replace(at, 64, Hex64('0'));
         WriteFile(f / "c.json", text);
       },
       {"a.json", "b.json", "c.json"},
       {"inconsistent: frame 1: \"o.0001.png\" was written with other bytes by a.json (SHA-256 "},
       "1"},
      {"one file written by two chunks",
       [](const ScratchFolder& f) {
         // The second run writes over the file of the first, so s1.json records bytes that are no
         // longer on the disk. Both frames are to be redone, since one file cannot hold the two.
         for (const char* frames : {"1", "2"})
           ASSERT_EQ(Quillmere({"--plugins", "plugins", "render", "still.json", "--frames", frames,
                                "--manifest", std::string("s") + frames + ".json"},
                               f)
                         .code,
                     0);
       },
       {"s1.json", "s2.json"},
       {"inconsistent: \"still.png\" is recorded for frames 1-2, so all but one were written over",
        "damaged: frame 1: \"still.png\" is "},
       "1-2"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder("manifest-case");
    fs::copy(base.Path(), folder.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The fault has to come after the copy, which would otherwise put the good files back, and
    // before verify looks at the folder.
    c.fault(folder);
    std::vector<std::string> args{"verify"};
    args.insert(args.end(), c.verify.begin(), c.verify.end());
    const ProgramRun r = Quillmere(args, folder);
    EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out;
    // Only the start of each line is compared, because some go on with digests that depend on the
    // rendered bytes.
    for (const std::string& line : c.lines)
      EXPECT_TRUE(HasLineStarting(r.out, line)) << c.what << ": no line \"" << line << "\" in\n"
                                                << r.out;
    // The redo line is compared whole, so a frame too many fails as surely as one too few.
    EXPECT_EQ(LastLine(r.out), "redo=" + c.redo) << c.what << "\n" << r.out;
    EXPECT_TRUE(HasLineStarting(r.out, "not verified: ")) << r.out;
  }

  // The same frames rendered again alike (a repair, an overlap of chunks) prove nothing false.
  ScratchFolder again("manifest-again");
  fs::copy(base.Path(), again.Path(), fs::copy_options::recursive);
  fs::remove(again / "o.0002.png");
  // Frames 2-4 overlap both chunks: 2 and 3 were in a.json, 4 in b.json. Files recorded twice with
  // the same bytes count once, so the totals stay at 6 frames and 6 files with 3 manifests.
  ASSERT_EQ(Quillmere({"--plugins", "plugins", "render", "f.json", "--frames", "2-4", "--manifest",
                       "redo.json"},
                      again)
                .code,
            0);
  const ProgramRun r = Quillmere({"verify", "a.json", "b.json", "redo.json"}, again);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(r.out, "verified frames=6 files=6 manifests=3\nredo=\n");
}

TEST(Manifest, SkippedFilesAreProvenOnlyByTheManifestThatWroteThem) {
  ScratchFolder folder("manifest-skip");
  WriteFile(folder / "f.json", SmallFlow("o.####.png", 5, 3, "1-3"));
  ASSERT_EQ(Quillmere({"render", "f.json", "--manifest", "a.json"}, folder).code, 0);
  // All three files are there from the first run, so this one writes none and its manifest lists
  // them as skipped, without a record of their bytes.
  ASSERT_EQ(Quillmere({"render", "f.json", "--skip-existing", "--manifest", "c.json"}, folder).code,
            0);
  const quill::Manifest c = quill::ReadManifestFile(folder / "c.json");
  EXPECT_TRUE(c.files.empty());
  ASSERT_EQ(c.skipped.size(), 3u);
  EXPECT_EQ(c.skipped[2].path, "o.0003.png");
  ProgramRun r = Quillmere({"verify", "c.json"}, folder);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("missing: frame 1: \"o.0001.png\" was left as it was by --skip-existing "
                       "(c.json) and no manifest records its bytes\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(LastLine(r.out), "redo=1-3");
  // a.json has the digests that c.json lacks. It is named second, so a skipped file may be proven
  // by a manifest that comes later.
  r = Quillmere({"verify", "c.json", "a.json"}, folder);
  EXPECT_EQ(r.code, 0) << r.out;
}

TEST(Manifest, AnInterruptedOrKilledRenderLeavesATrueManifestOfWhatItWrote) {
  // SIGINT can be caught, so the program can still finish its manifest and mark it "interrupted".
  // SIGKILL cannot, so what is found afterwards is the manifest as last written during the render,
  // with the status "rendering".
  for (int signal : {SIGINT, SIGKILL}) {
    ScratchFolder folder("manifest-interrupt");
    // Large frames, so that the signal arrives while frames are being made and written.
    WriteFile(folder / "f.json", SmallFlow("o.####.png", 1500, 1000, "1-500"));
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    // The child leaves by _exit when chdir or execl fails, so it neither flushes output buffers
    // copied from the test process nor runs its exit handlers.
    if (child == 0) {
      dup2(pipes[1], STDOUT_FILENO);
      close(pipes[0]);
      if (chdir(folder.Path().c_str()) != 0) _exit(99);
      execl(QUILLMERE_PROGRAM, QUILLMERE_PROGRAM, "render", "f.json", "--manifest", "m.json",
            static_cast<char*>(nullptr));
      _exit(98);
    }
    // The parent must give up its copy of the writing end. While that is open the pipe never
    // reports its end, and the loop that reads the remaining output would wait for ever.
    close(pipes[1]);
    FILE* out = fdopen(pipes[0], "r");
    char line[512];
    // Past the first frames, and (for the kill) until the manifest on the disk lists a file.
    for (int frames = 0; frames < 3; ++frames) ASSERT_NE(fgets(line, sizeof line, out), nullptr);
    // A killed program can record nothing more, so the wait is for the first entry to reach the
    // disk. It is bounded at 2000 turns of 5 ms, about 10 seconds; if it runs out, the kill still
    // happens and the check for a listed file reports it. For SIGINT the loop ends at once.
    for (int wait = 0; signal == SIGKILL && wait < 2000; ++wait) {
      if (ReadFile(folder / "m.json").find("\"frame\":1,") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, signal);
    // Reads on until the program closes its output. Left unread, a full pipe could block the
    // program while it is finishing after SIGINT, and waitpid would not return.
    while (fgets(line, sizeof line, out)) {
    }
    fclose(out);
    int status = 0;
    // The manifest may be read only once the process has ended, as it could still be writing
    // before that.
    waitpid(child, &status, 0);

    const quill::Manifest manifest = quill::ReadManifestFile(folder / "m.json");
    EXPECT_EQ(manifest.status, signal == SIGINT ? "interrupted" : "rendering");
    std::set<std::string> listed;
    std::vector<long> frames;
    // Holds for both signals: a file may be listed only with the size and digest it has on the
    // disk, so a half-written frame must not appear.
    for (const quill::ManifestFile& file : manifest.files) {
      listed.insert(file.path);
      frames.push_back(file.frame);
      const std::string bytes = ReadFile(folder / file.path);
      EXPECT_EQ(file.size, bytes.size()) << file.path;
      EXPECT_EQ(file.sha256, quill::Sha256Hex(bytes.data(), bytes.size())) << file.path;
    }
    // Has to stop the test here, because frames.back() below is undefined for an empty list.
    ASSERT_FALSE(listed.empty());
    const std::set<std::string> onDisk = Rendered(folder);
    if (signal == SIGINT) {
      // Every file on the disk, and only those.
      EXPECT_EQ(listed, onDisk);
    } else {
      // A kill may come between a frame and its record: what is listed is there.
      for (const std::string& path : listed) EXPECT_TRUE(onDisk.count(path)) << path;
    }
    // verify proves the frames listed and asks for the rest.
    const ProgramRun r = Quillmere({"verify", "m.json"}, folder);
    EXPECT_EQ(r.code, 1);
    // Counts on the files being listed in frame order without gaps. If the last one listed is
    // frame 7, the rest is 8 to 500 and the line must read "redo=8-500". A frame on the disk
    // without a record is asked for again too.
    std::vector<long> rest;
    for (long frame = frames.back() + 1; frame <= 500; ++frame) rest.push_back(frame);
    EXPECT_EQ(LastLine(r.out), "redo=" + quill::FrameList(rest)) << r.out;
    EXPECT_NE(r.out.find("note: m.json: the render's status is \"" + manifest.status + "\""),
              std::string::npos)
        << r.out;
  }
}

// The third plate has another size, so the render ends by itself in the middle of its range, and
// the manifest must keep the two frames that came before.
TEST(Manifest, AFailedRenderRecordsTheFramesWrittenBeforeTheFailure) {
  ScratchFolder folder("manifest-failed");
  fs::create_directories(folder.Path() / "plates");
  for (int frame = 1; frame <= 4; ++frame) {
    Image plate(frame == 3 ? 5 : 4, 3);  // frame 3 is of another size: the render stops there
    quill::WriteImageFile(plate, folder / ("plates/p.000" + std::to_string(frame) + ".png"),
                          {"png", 16});
  }
  WriteFile(folder / "f.json", R"({"nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": "plates/p.####.png"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.####.png", "Image": {"from": "plate"}}}]})");
  const ProgramRun r =
      Quillmere({"render", "f.json", "--frames", "1-4", "--manifest", "m.json"}, folder);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("frames written before the failure: 1-2"), std::string::npos) << r.err;
  const quill::Manifest manifest = quill::ReadManifestFile(folder / "m.json");
  EXPECT_EQ(manifest.status, "failed");
  ASSERT_EQ(manifest.files.size(), 2u);
  EXPECT_EQ(manifest.files[0].path, "o.0001.png");
  EXPECT_EQ(manifest.files[1].path, "o.0002.png");
  // Frame 4 is asked for although its plate has the right size, because the render never got to
  // it. No --frames is given, so verify knows of frames 3 and 4 from the manifest's own frame
  // list.
  EXPECT_EQ(LastLine(Quillmere({"verify", "m.json"}, folder).out), "redo=3-4");
}

TEST(Manifest, AManifestThatWouldBeAnotherFileIsRefusedBeforeAnythingIsWritten) {
  ScratchFolder folder("manifest-refused");
  WriteFile(folder / "f.json", SmallFlow("o.####.png"));
  Image plate(5, 3);
  // A real input file, so that the case which names it as the manifest would destroy something the
  // flow reads.
  quill::WriteImageFile(plate, folder / "in.png", {"png", 16});
  WriteFile(folder / "l.json", R"({"nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": "in.png"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.png", "Image": {"from": "plate"}}}]})");
  // Serves two cases: a folder given as the manifest, and a path that goes through it and back,
  // which must be recognised as the frame file "o.0003.png" though it is spelled otherwise.
  fs::create_directories(folder.Path() / "sub");
  const std::vector<std::string> before = folder.Files();
  // The frame in a message is the first one whose file has the manifest's name, so a clash is
  // found for the whole range and not just for its start. The byte 0xff occurs in no UTF-8 text,
  // which makes the last name one that a JSON file could not hold.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"render", "f.json", "--manifest", "o.0002.png"},
       "--manifest \"o.0002.png\" is also written by node \"out\" at frame 2"},
      {{"render", "f.json", "--manifest", "./sub/../o.0003.png"},
       "is also written by node \"out\" at frame 3"},
      {{"render", "f.json", "--manifest", "f.json"}, "--manifest \"f.json\" is the flow file"},
      {{"render", "f.json", "--manifest", "sub"}, "\"sub\" is a folder"},
      {{"render", "l.json", "--manifest", "in.png"},
       "--manifest \"in.png\" is read by node \"plate\" at frame 1"},
      {{"render", "f.json", "--manifest", "m\xff.json"},
       "--manifest: \"m\xff.json\" is no UTF-8 text"},
  };
  for (const auto& c : cases) {
    const ProgramRun r = Quillmere(c.args, folder);
    // Exit code 2 sets a refused command apart from a render that began and failed, which gives 1.
    EXPECT_EQ(r.code, 2) << c.args.back() << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // One comparison after all the cases is enough, since none of them may add or remove a file.
  EXPECT_EQ(folder.Files(), before);
}
