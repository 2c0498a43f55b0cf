#include "hostkit/Archive.h"

#include <gtest/gtest.h>

TEST(Archive, WordsAreLittleEndian) {
  CArchive archive;
  archive.WriteWord(0x43646e45);
  ASSERT_EQ(archive.Size(), 4u);
  EXPECT_EQ(std::string(archive.Bytes().begin(), archive.Bytes().end()), "EndC");
}

TEST(Archive, RoundTripsWordsNumbersAndTexts) {
  CArchive out;
  out.WriteWord(7);
  out.WriteDouble(-0.25);
  out.WriteString("plate.####.exr");
  CArchive in(out.Bytes());
  EXPECT_EQ(in.ReadWord(), 7u);
  EXPECT_EQ(in.ReadDouble(), -0.25);
  EXPECT_EQ(in.ReadString(), "plate.####.exr");
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, NeverReadsPastTheEnd) {
  CArchive in(std::vector<uint8_t>{1, 2, 3});
  EXPECT_THROW(in.ReadWord(), ArchiveError);
  EXPECT_EQ(in.Position(), 0u);

  CArchive lying;
  lying.WriteWord(1000);  // a text that claims more bytes than there are
  lying.WriteWord(0);
  CArchive reader(lying.Bytes());
  EXPECT_THROW(reader.ReadString(), ArchiveError);
  EXPECT_THROW(CArchive(std::vector<uint8_t>(4)).Skip(5), ArchiveError);
}

TEST(Archive, ErrorsNameTheOffset) {
  CArchive in(std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
  in.ReadWord();
  try {
    in.ReadWord();
    FAIL() << "no error";
  } catch (const ArchiveError& error) {
    EXPECT_NE(std::string(error.what()).find("at byte 4"), std::string::npos) << error.what();
  }
}

TEST(Archive, ToolTrailerIsALengthWordTheBlockAndTheEndMark) {
  CArchive out;
  out.WriteToolTrailer();
  const std::vector<uint8_t> expected = {0, 0, 0, 0, 'E', 'n', 'd', 'C'};
  EXPECT_EQ(out.Bytes(), expected);

  // Readers skip a block of any length whole and take the next word as the end mark without
  // comparing it, so what follows the trailer is read from its own start.
  struct Case {
    const char* what;
    std::vector<uint32_t> words;
  } cases[] = {
      {"empty", {0, CArchive::kToolEndMark}},
      {"one ignored word", {4, 0xdeadbeef, CArchive::kToolEndMark}},
      {"three ignored words", {12, 1, 2, 3, CArchive::kToolEndMark}},
      {"another end mark", {0, 0x12345678}},
  };
  for (const Case& c : cases) {
    CArchive written;
    for (uint32_t word : c.words) written.WriteWord(word);
    written.WriteWord(77);
    CArchive in(written.Bytes());
    in.ReadToolTrailer();
    EXPECT_EQ(in.ReadWord(), 77u) << c.what;
    EXPECT_EQ(in.Remaining(), 0u) << c.what;
  }
}

TEST(Archive, ToolTrailerLengthsAreCheckedAgainstTheBytesLeft) {
  const std::vector<std::vector<uint32_t>> damaged = {
      {},                  // nothing at all
      {0},                 // no end mark
      {8, 1},              // a block longer than the bytes left
      {0xffffffff, 0, 0},  // a length near the 32-bit limit
      {4, 1},              // the block is there, the end mark is not
  };
  for (const auto& words : damaged) {
    CArchive written;
    for (uint32_t word : words) written.WriteWord(word);
    CArchive in(written.Bytes());
    EXPECT_THROW(in.ReadToolTrailer(), ArchiveError) << words.size() << " words";
  }
}
