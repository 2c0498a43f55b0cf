// Audio's wave file reader on its own: which files load, how frames decode, how times become
// indexes, and when the file is read again (docs/measure.md, "The wave file reader").
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WaveFixtures.h"

using namespace wave_fixtures;
using wave::WaveClip;

namespace {

// Both parts are needed: an empty name gives result 0 with no failure text, so the result alone
// does not tell an error from silence.
struct Loaded {
  int result;
  std::string failure;
};

// Load takes its file from the current name, so the name must be set first. The clip belongs to
// the caller and keeps its state between calls; the failure text is copied out, so a later load
// does not change it.
Loaded LoadFile(WaveClip& clip, const std::string& path) {
  clip.SetCurrentName(path);
  const int result = clip.Load();
  return {result, clip.Failure()};
}

// Frames of 16-bit stereo: 0x01FF and -2 in the first, full scale both ways in the second.
const std::vector<int32_t> kStereo16 = {0x01ff, -2, -32768, 32767, 100, -100};

}  // namespace

// Runs each file through the reader twice, from disk and from memory. The table shows which wrong
// sizes are forgiven: a RIFF size beyond the end of the file is, a data chunk that claims more
// than the file holds is not. A RIFF size that is too small is taken at its word: 4 covers only
// the form type, so no chunk is found, and 3 does not even cover that.
TEST(WaveFileLoad, FilesThatLoadOrFailWithTheirReason) {
  Scratch scratch("wave-load");
  const Bytes stereo16 = Samples(16, kStereo16);
  const Bytes fmt16 = FormatBody(1, 2, 44100, 16);
  // Chunks start on even offsets, so the reader steps over 4 bytes for these 3. In the case
  // without the pad byte that step swallows the "d" of the next chunk's "data", and the data chunk
  // is never recognised.
  const Bytes oddList = {'a', 'b', 'c'};  // an odd chunk: its pad byte follows
  const struct {
    const char* what;
    Bytes file;
    const char* failure;  // "" when it loads
    // Counted in bytes as the chunk states them, without a pad byte: five 8-bit samples give 5,
    // not 6. A failed load must report 0.
    uint32_t dataSize;
  } cases[] = {
      {"16-bit stereo", PcmWave(2, 44100, 16, kStereo16), "", 12},
      {"8-bit mono", PcmWave(1, 8000, 8, {128, 0, 255}), "", 3},
      {"24-bit stereo", PcmWave(2, 48000, 24, {1, 2, 3, 4}), "", 12},
      {"32-bit integer mono", PcmWave(1, 48000, 32, {5, 6}), "", 8},
      {"a longer format (18 bytes) is read for its first 16",
       Riff({{"fmt ", FormatBody(1, 2, 44100, 16, -1, 2)}, {"data", stereo16}}), "", 12},
      {"odd chunks before and after the format are skipped with their pad byte",
       Riff({{"LIST", oddList}, {"fmt ", fmt16}, {"junk", {1, 2, 3, 4, 5}}, {"data", stereo16}}),
       "", 12},
      {"an odd data chunk with its pad byte",
       Riff({{"fmt ", FormatBody(1, 1, 8000, 8)}, {"data", {128, 129, 130, 131, 132}}}), "", 5},
      {"a RIFF size past the end of the file (a file written as a stream)",
       Riff({{"fmt ", fmt16}, {"data", stereo16}}, 0xffffffffu), "", 12},
      {"another chunk before the RIFF chunk",
       [&] {
         // A chunk of 3 bytes and its pad byte stand before "RIFF", so the reader has to walk the
         // outer chunks instead of expecting the RIFF header at offset 0.
         Bytes file = ChunkBytes({"JUNK", {9, 9, 9}});
         const Bytes wave = PcmWave(2, 44100, 16, kStereo16);
         file.insert(file.end(), wave.begin(), wave.end());
         return file;
       }(),
       "", 12},
      {"floating point samples", Riff({{"fmt ", FormatBody(3, 2, 44100, 32)}, {"data", stereo16}}),
       "is not uncompressed PCM (format tag 3, floating point)", 0},
      {"the extensible format tag",
       Riff({{"fmt ", FormatBody(0xfffe, 2, 44100, 16, -1, 24)}, {"data", stereo16}}),
       "is not uncompressed PCM (format tag 0xFFFE, extensible)", 0},
      {"data before fmt", Riff({{"data", stereo16}, {"fmt ", fmt16}}),
       "has no \"data\" chunk after its \"fmt \" chunk", 0},
      {"no fmt", Riff({{"data", stereo16}}), "has no \"fmt \" chunk", 0},
      {"a format shorter than 16 bytes",
       Riff({{"fmt ", Bytes(fmt16.begin(), fmt16.begin() + 14)}, {"data", stereo16}}),
       "has a \"fmt \" chunk of 14 bytes, too short for a format (16 bytes)", 0},
      {"an odd chunk without its pad byte hides the data chunk behind it",
       Riff({{"fmt ", fmt16}, {"LIST", oddList, std::nullopt, false}, {"data", stereo16}}),
       "has no \"data\" chunk after its \"fmt \" chunk", 0},
      {"empty data", Riff({{"fmt ", fmt16}, {"data", {}}}), "has an empty \"data\" chunk", 0},
      {"truncated data", Riff({{"fmt ", fmt16}, {"data", stereo16, 100}}),
       "is cut short: its \"data\" chunk claims 100 bytes, the file holds 12", 0},
      {"a data chunk claiming 4 GB in a small file",
       Riff({{"fmt ", fmt16}, {"data", Bytes(1000, 7), 0xfffffffeu}}),
       "is cut short: its \"data\" chunk claims 4294967294 bytes, the file holds 1000", 0},
      {"a format chunk claiming 4 GB", Riff({{"fmt ", fmt16, 0xfffffff0u}, {"data", stereo16}}),
       "has no \"data\" chunk after its \"fmt \" chunk", 0},
      {"a RIFF size too small to hold its chunks", Riff({{"fmt ", fmt16}, {"data", stereo16}}, 4),
       "has no \"fmt \" chunk", 0},
      {"the file ends inside the format",
       [&] {
         // Removes 6 of the 16 format bytes while the chunk header goes on claiming 16. This is a
         // different failure from a chunk that is complete but declares fewer than 16 bytes.
         Bytes file = Riff({{"fmt ", fmt16}});
         file.erase(file.end() - 6, file.end());
         return file;
       }(),
       "ends inside its \"fmt \" chunk", 0},
      {"a RIFF file of another form", Riff({{"fmt ", fmt16}, {"data", stereo16}}, {}, "AVI "),
       "is not a RIFF WAVE file", 0},
      {"a RIFF size too small for a form type", Riff({}, 3), "is not a RIFF WAVE file", 0},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'a', 'v', 'e', '\n'},
       "is not a RIFF WAVE file", 0},
      {"an empty file", Bytes{}, "is not a RIFF WAVE file", 0},
      {"seven bytes of a RIFF header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0},
       "is not a RIFF WAVE file", 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A new clip for each case, so that neither data nor failure text from the previous file can
    // be mistaken for this one's.
    WaveClip clip;
    const std::string path = scratch.Write("case" + std::to_string(n++) + ".wav", c.file);
    const Loaded loaded = LoadFile(clip, path);
    const bool loads = *c.failure == '\0';
    EXPECT_EQ(loaded.result, loads ? 1 : 0) << c.what;
    EXPECT_EQ(loaded.failure, c.failure) << c.what;
    EXPECT_EQ(clip.DataSize(), c.dataSize) << c.what;
    // The loaded name is set only by success. After a failure it is kNone, which is what makes the
    // next Load try the file again.
    EXPECT_EQ(clip.LoadedName(), loads ? path : std::string(WaveClip::kNone)) << c.what;
    if (!loads) {
      EXPECT_EQ(clip.FrameCount(), 0) << c.what;
      EXPECT_FALSE(clip.SampleAt(0).valid) << c.what;
    }
    // The same bytes from memory give the same answer.
    WaveClip fromMemory;
    wave::MemorySource memory(c.file.data(), c.file.size());
    EXPECT_EQ(fromMemory.LoadFrom(memory), loaded.result) << c.what;
    EXPECT_EQ(fromMemory.Failure(), loaded.failure) << c.what;
  }
}

TEST(WaveFileLoad, NamesThatAreNoWaveFile) {
  Scratch scratch("wave-names");
  // One clip serves all three names on purpose: the last check shows that loading no name clears
  // the failure text left by the directory before it.
  WaveClip clip;
  EXPECT_EQ(LoadFile(clip, (scratch.Path() / "absent.wav").string()).failure, "does not exist");
  EXPECT_EQ(LoadFile(clip, scratch.Path().string()).failure, "is not a file");
  // No name is no sound, and no failure either.
  const Loaded none = LoadFile(clip, "");
  EXPECT_EQ(none.result, 0);
  EXPECT_EQ(none.failure, "");
  EXPECT_EQ(clip.FrameCount(), 0);
}

// A sample is divided by half the range of its width: 2^7, 2^15, 2^23 or 2^31. These are powers of
// two, so the results are exact and can be compared with EXPECT_EQ. 8-bit samples are unsigned
// around 128, so 64 gives (64 - 128) / 128 = -0.5; the wider ones are signed, and 0xFFFFFF in 24
// bits is -1.
TEST(WaveFileFrames, DecodeEachWidthAndChannelLayout) {
  Scratch scratch("wave-frames");
  // Mono puts its one sample on both sides. The place of a frame comes from the block alignment,
  // not from the channel count: with an alignment of 2, frame 2 starts at byte 4 and reads the
  // third and fourth samples. Twelve significant bits still occupy two bytes and are scaled as 16,
  // so 0x7FF0 is 32752 / 32768.
  const struct {
    const char* what;
    Bytes file;
    int64_t index;
    double left, right;
  } cases[] = {
      {"16-bit: left is the first word of the frame", PcmWave(2, 44100, 16, kStereo16), 0,
       511.0 / 32768.0, -2.0 / 32768.0},
      {"16-bit full scale", PcmWave(2, 44100, 16, kStereo16), 1, -1.0, 32767.0 / 32768.0},
      {"8-bit mono: 128 is silence", PcmWave(1, 8000, 8, {128, 0, 255}), 0, 0.0, 0.0},
      {"8-bit mono: 0 is -1", PcmWave(1, 8000, 8, {128, 0, 255}), 1, -1.0, -1.0},
      {"8-bit mono: 255 is 127/128", PcmWave(1, 8000, 8, {128, 0, 255}), 2, 127.0 / 128.0,
       127.0 / 128.0},
      {"8-bit stereo", PcmWave(2, 8000, 8, {64, 192}), 0, -0.5, 0.5},
      {"24-bit stereo", PcmWave(2, 48000, 24, {0x7fffff, 0x800000}), 0, 8388607.0 / 8388608.0,
       -1.0},
      {"24-bit small values keep their low bytes", PcmWave(2, 48000, 24, {0x000100, 0xffffff}), 0,
       256.0 / 8388608.0, -1.0 / 8388608.0},
      {"32-bit", PcmWave(2, 48000, 32, {int32_t(0x80000000), 0x40000000}), 0, -1.0, 0.5},
      {"12 bits in 16-bit words read as 16-bit",
       Riff({{"fmt ", FormatBody(1, 2, 8000, 12, 4)}, {"data", Samples(16, {0x7ff0, -16})}}), 0,
       32752.0 / 32768.0, -16.0 / 32768.0},
      {"six channels: left and right are the first two",
       Riff({{"fmt ", FormatBody(1, 6, 8000, 16)},
             {"data", Samples(16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}}),
       1, 7.0 / 32768.0, 8.0 / 32768.0},
      {"a channel count of 0 reads as two channels",
       Riff({{"fmt ", FormatBody(1, 0, 8000, 16, 4)}, {"data", Samples(16, {3, 4})}}), 0,
       3.0 / 32768.0, 4.0 / 32768.0},
      {"a block alignment smaller than the frame overlaps the frames",
       Riff({{"fmt ", FormatBody(1, 2, 8000, 16, 2)}, {"data", Samples(16, {1, 2, 3, 4})}}), 2,
       3.0 / 32768.0, 4.0 / 32768.0},
  };
  int n = 0;
  for (const auto& c : cases) {
    WaveClip clip;
    // Asserted, not expected, because the frame checks below mean nothing for a clip that did not
    // load.
    ASSERT_EQ(LoadFile(clip, scratch.Write("f" + std::to_string(n++) + ".wav", c.file)).result, 1)
        << c.what;
    const wave::WaveFrame frame = clip.SampleAt(c.index);
    EXPECT_EQ(frame.valid, 1) << c.what;
    EXPECT_EQ(frame.left, c.left) << c.what;
    EXPECT_EQ(frame.right, c.right) << c.what;
  }
}

// A frame counts when its start plus the bytes of the samples it reads stays within the data. With
// 8 bytes, an alignment of 2 and 4 bytes per frame, the starts 0, 2 and 4 fit and 6 does not,
// which makes 3 frames. A clip without a single whole frame still loads with result 1.
TEST(WaveFileFrames, OnlyFramesWhoseBytesLieInTheDataAreValid) {
  Scratch scratch("wave-valid");
  const struct {
    const char* what;
    Bytes file;
    int64_t frames;
  } cases[] = {
      {"whole 16-bit stereo frames", PcmWave(2, 44100, 16, kStereo16), 3},
      {"a last frame cut in half is not valid",
       Riff({{"fmt ", FormatBody(1, 2, 44100, 16)}, {"data", Samples(16, {1, 2, 3})}}), 1},
      {"odd 8-bit mono data", Riff({{"fmt ", FormatBody(1, 1, 8000, 8)}, {"data", {1, 2, 3}}}), 3},
      {"a frame is valid when its two samples fit, whatever the alignment",
       Riff({{"fmt ", FormatBody(1, 2, 8000, 16, 2)}, {"data", Samples(16, {1, 2, 3, 4})}}), 3},
      {"a block alignment of 0 gives frames no place",
       Riff({{"fmt ", FormatBody(1, 2, 8000, 16, 0)}, {"data", Samples(16, {1, 2, 3, 4})}}), 0},
      {"data too short for one frame",
       Riff({{"fmt ", FormatBody(1, 2, 8000, 24)}, {"data", {1, 2, 3, 4, 5}}}), 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    WaveClip clip;
    ASSERT_EQ(LoadFile(clip, scratch.Write("v" + std::to_string(n++) + ".wav", c.file)).result, 1)
        << c.what;
    EXPECT_EQ(clip.FrameCount(), c.frames) << c.what;
    // The indexes sit on both sides of each end and far beyond. 2^40 cut to 32 bits would be 0 and
    // pass for the first frame, and the largest index times an alignment of 4 overflows 64 bits,
    // so the range check must not depend on that product. For clips without frames, c.frames - 1
    // is -1 and is expected to be invalid.
    for (int64_t i : {int64_t(-1), c.frames - 1, c.frames, int64_t(1) << 40,
                      std::numeric_limits<int64_t>::max(), wave::kNoIndex}) {
      const wave::WaveFrame frame = clip.SampleAt(i);
      const bool valid = i >= 0 && i < c.frames;
      EXPECT_EQ(frame.valid, valid ? 1 : 0) << c.what << ", index " << i;
      // An invalid frame has to be silent as well as marked, so a caller that adds it without
      // looking at the mark adds nothing.
      if (!valid) {
        EXPECT_EQ(frame.left, 0.0) << c.what;
        EXPECT_EQ(frame.right, 0.0) << c.what;
      }
    }
  }
}

// ForEachFrame has to match SampleAt frame for frame and in rising order. Each sample width has a
// file here, and the last one has overlapping frames: 10 bytes at an alignment of 2 hold 4 of
// them.
TEST(WaveFileFrames, ARunOfFramesGivesWhatSampleAtGivesForEachValidIndex) {
  Scratch scratch("wave-runs");
  const Bytes files[] = {
      PcmWave(1, 8000, 8, {0, 1, 127, 128, 129, 255, 77}),
      PcmWave(2, 44100, 16, kStereo16),
      PcmWave(2, 48000, 24, {0x7fffff, 0x800000, 0x000100, 0xffffff, 5, 0x123456}),
      PcmWave(1, 48000, 32, {int32_t(0x80000000), 0x7fffffff, -1, 0x40000000}),
      Riff({{"fmt ", FormatBody(1, 2, 8000, 16, 2)}, {"data", Samples(16, {1, -2, 3, -4, 5})}}),
  };
  int n = 0;
  for (const Bytes& file : files) {
    WaveClip clip;
    ASSERT_EQ(LoadFile(clip, scratch.Write("r" + std::to_string(n++) + ".wav", file)).result, 1);
    const int64_t count = clip.FrameCount();
    // Both ends of a run are included, so {1, 1} is one frame and {2, 1} is none. Ends outside the
    // clip are clipped: {count - 1, count + 3} visits only the last frame. The final pair spans
    // the whole 64-bit range, where computing last + 1 or last - first would overflow.
    const std::pair<int64_t, int64_t> runs[] = {
        {-5, 100},
        {0, count - 1},
        {1, 1},
        {2, 1},
        {count - 1, count + 3},
        {count, count + 9},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}};
    for (const auto& [first, last] : runs) {
      std::vector<std::pair<double, double>> visited, expected;
      clip.ForEachFrame(first, last, [&](double l, double r) { visited.emplace_back(l, r); });
      // Also bounded by count, so the loop ends at the last frame and i never climbs toward the
      // largest 64-bit value.
      for (int64_t i = std::max<int64_t>(first, 0); i <= last && i < count; ++i) {
        const wave::WaveFrame frame = clip.SampleAt(i);
        ASSERT_TRUE(frame.valid);
        expected.emplace_back(frame.left, frame.right);
      }
      // The counter was already raised when the file was written, so the message numbers the files
      // from 1 while their names start at r0.wav.
      EXPECT_EQ(visited, expected) << "file " << n << ", frames " << first << " to " << last;
    }
  }
}

// An index is the time multiplied by the sample rate, cut toward zero and not limited to the clip:
// 1.0 second is 44100 although only 3 frames exist. It is SampleAt that decides whether a frame is
// there.
TEST(WaveFileTimes, SecondsBecomeIndexesByTruncation) {
  Scratch scratch("wave-times");
  WaveClip clip;
  ASSERT_EQ(LoadFile(clip, scratch.Write("t.wav", PcmWave(2, 44100, 16, kStereo16))).result, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Converting a double that does not fit the integer type is undefined in C++, so huge times are
  // held at 2^62 in either direction. NaN and the infinities have no such place and give kNoIndex.
  const struct {
    double seconds;
    int64_t index;
  } cases[] = {
      {0.0, 0},
      {-0.5 / 44100, 0},  // toward zero
      {-1.5 / 44100, -1},
      {2.5 / 44100, 2},
      {1.0, 44100},
      {-1.0, -44100},
      {1e300, int64_t(1) << 62},  // held: an index no frame has
      {-1e300, -(int64_t(1) << 62)},
      {nan, wave::kNoIndex},
      {inf, wave::kNoIndex},
      {-inf, wave::kNoIndex},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clip.IndexAtTime(c.seconds), c.index) << c.seconds;
    // Reading by time must equal reading at the converted index, also for times before the start,
    // past the end and not finite.
    const wave::WaveFrame at = clip.SampleAtTime(c.seconds);
    const wave::WaveFrame direct = clip.SampleAt(c.index);
    EXPECT_EQ(at.valid, direct.valid) << c.seconds;
    EXPECT_EQ(at.left, direct.left) << c.seconds;
  }
  EXPECT_TRUE(clip.SampleAtTime(2.5 / 44100).valid);
  // 3.5 truncates to index 3, one past the last of the three frames. Half a frame before the start
  // would still have been frame 0, which is why the next check goes back one and a half.
  EXPECT_FALSE(clip.SampleAtTime(3.5 / 44100).valid);
  EXPECT_FALSE(clip.SampleAtTime(-1.5 / 44100).valid);
  EXPECT_EQ(clip.Format().sampleRate, 44100u);
  // Two channels of two bytes each.
  EXPECT_EQ(clip.Format().blockAlign, 4);
  EXPECT_EQ(clip.Format().bitsPerSample, 16);
  EXPECT_EQ(clip.Format().channels, 2);
}

// Walks one clip through its states in order; each step depends on the file contents and the
// loaded name left by the step before. The contents differ in their first sample, so the value
// read tells which version of the file is in memory.
TEST(WaveFileCache, TheSameNameIsReadOnceUntilInvalidated) {
  Scratch scratch("wave-cache");
  const std::string path = scratch.Write("c.wav", PcmWave(1, 8000, 8, {192}));
  WaveClip clip;
  ASSERT_EQ(LoadFile(clip, path).result, 1);
  EXPECT_EQ(clip.SampleAt(0).left, 0.5);
  // The file changes on disk: the data in memory stays while the name does.
  scratch.Write("c.wav", PcmWave(1, 8000, 8, {64, 64}));
  // Load reports 1 for data it already holds, so the result does not tell whether the file was
  // read.
  EXPECT_EQ(clip.Load(), 1);
  EXPECT_EQ(clip.SampleAt(0).left, 0.5);
  EXPECT_EQ(clip.FrameCount(), 1);
  // Invalidating keeps the data until the next Load, which reads the file again.
  clip.Invalidate();
  EXPECT_EQ(clip.LoadedName(), WaveClip::kNone);
  EXPECT_EQ(clip.SampleAt(0).left, 0.5);
  EXPECT_EQ(clip.Load(), 1);
  EXPECT_EQ(clip.SampleAt(0).left, -0.5);
  EXPECT_EQ(clip.FrameCount(), 2);
  // A release frees the data and keeps the format.
  clip.Release();
  EXPECT_EQ(clip.LoadedName(), WaveClip::kNone);
  EXPECT_EQ(clip.DataSize(), 0u);
  EXPECT_FALSE(clip.SampleAt(0).valid);
  EXPECT_EQ(clip.Format().sampleRate, 8000u);
  // Release also cleared the loaded name, so this Load reads the file again without a call to
  // Invalidate. The current name is still set from the start of the test.
  EXPECT_EQ(clip.Load(), 1);
  // A failing load leaves the clip empty, and is tried again at every Load.
  scratch.Write("c.wav", Bytes{'n', 'o'});
  // Needed because the Load just above succeeded and its name matches again; without this call the
  // next Load would keep the data in memory and not see the broken file.
  clip.Invalidate();
  EXPECT_EQ(clip.Load(), 0);
  EXPECT_EQ(clip.FrameCount(), 0);
  EXPECT_FALSE(clip.SampleAt(0).valid);
  scratch.Write("c.wav", PcmWave(1, 8000, 8, {0}));
  // No Invalidate this time: the failed load left no loaded name, so the repaired file is picked
  // up at once. Its single sample 0 decodes to (0 - 128) / 128 = -1.
  EXPECT_EQ(clip.Load(), 1);
  EXPECT_EQ(clip.SampleAt(0).left, -1.0);
}
