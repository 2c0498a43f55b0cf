#include <gtest/gtest.h>

#include "hostkit/Archive.h"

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
