/*
 * Loads a real plug-in through PluginSet and checks what the host then knows about it: the
 * registered class, its tags, its module and its embedded bitmap. Other tests feed damaged files,
 * odd directory entries and a missing folder, and expect a named failure for the bad entry while
 * good files still load. Classes live in a process-wide registry reached through FindClass, so
 * tests look there after loading or unloading. Temporary folders are removed only after the
 * modules in them are unloaded.
 */
#include "hostkit/Loader.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestSupport.h"
#include "hostkit/HostKit.h"

namespace fs = std::filesystem;

namespace {
const std::string kColourFile = std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so";

// The process ID keeps test processes that run at the same time apart. A folder left over under
// the same name is emptied first, so a test starts with no files but its own.
fs::path TempFolder(const std::string& name) {
  fs::path folder =
      fs::temp_directory_path() / ("quillmere_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}
}  // namespace

TEST(Loader, ListsColorWithItsRegistration) {
  hostkit::PluginSet plugins;
  // Loading must succeed before the registry is asked; on failure the message carries the first
  // recorded reason.
  ASSERT_TRUE(plugins.LoadFile(kColourFile))
      << (plugins.Failures().empty() ? "" : plugins.Failures()[0].reason);
  Registry* reg = FindClassByName("OW_Color");
  ASSERT_NE(reg, nullptr);
  EXPECT_EQ(reg->ClassID(), 0x802a000du);
  EXPECT_EQ(reg->Type(), 3);
  EXPECT_STREQ(reg->DisplayName(), "Color");
  EXPECT_STREQ(reg->Tags().GetString(REG_ShortName, ""), "Col");
  EXPECT_EQ(reg->Tags().GetLong(REG_Bitmap, 0), 26000);
  EXPECT_STREQ(reg->Tags().GetString(REG_Description, ""),
               "Simple tool for easy fading to a certain color.");
  EXPECT_STREQ(reg->Tags().GetString(REG_Category, ""), "Quillmere");
  EXPECT_STREQ(reg->Tags().GetString(REG_Company, ""), "Ostrel Works");
  // The short name finds the same Registry object as the class name and the numeric ID do, so
  // these are three keys to one entry and not copies.
  EXPECT_EQ(FindClassByName("Col"), reg);
  EXPECT_EQ(FindClass(0x802a000d), reg);
}

// Order matters here, not just presence: the list is compared position by position. The terminator
// of the tag list is not stored, so the size equals the twelve expected tags.
TEST(Loader, PassesTheRegistrationTagsInTheHostOrder) {
  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFile(kColourFile));
  Registry* reg = FindClass(0x802a000d);
  ASSERT_NE(reg, nullptr);
  const uint32_t expected[] = {REG_InitHook, REG_CleanupHook, REG_Factory,     REG_ClassID,
                               REG_Type,     REG_Category,    REG_Company,     REG_WebAddress,
                               REG_Bitmap,   REG_ShortName,   REG_Description, REG_DisplayName};
  // Fatal on purpose, because the loop below indexes Items() up to the expected length.
  ASSERT_EQ(reg->Tags().Items().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(reg->Tags().Items()[i].tag, expected[i]) << "position " << i;
}

// The second load shows that unloading also frees the class ID for a new registration and leaves
// the file loadable.
TEST(Loader, UnloadingRemovesTheClasses) {
  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFile(kColourFile));
  ASSERT_NE(FindClass(0x802a000d), nullptr);
  ASSERT_TRUE(plugins.Unload(kColourFile));
  EXPECT_EQ(FindClass(0x802a000d), nullptr);
  ASSERT_TRUE(plugins.LoadFile(kColourFile));
  EXPECT_NE(FindClass(0x802a000d), nullptr);
}

TEST(Loader, GivesEachClassItsModuleAndBitmap) {
  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFile(kColourFile));
  Registry* reg = FindClass(0x802a000d);
  ASSERT_NE(reg, nullptr);
  // The handle travels as an integer in the class data and is cast back to a pointer. It must be
  // the pointer held by the module loaded last, because FindResource searches the module it is
  // given.
  void* module = reinterpret_cast<void*>(reg->GetData(REG_ModuleHandle));
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module, plugins.Modules().back().get());
  size_t size = 0;
  const uint8_t* data = hostkit::FindResource(module, 26000, &size);
  ASSERT_NE(data, nullptr);
  hostkit::BitmapInfo info;
  ASSERT_TRUE(hostkit::ReadBitmapInfo(data, size, info));
  EXPECT_EQ(info.width, 116);
  EXPECT_EQ(info.height, 87);
  EXPECT_EQ(info.bitsPerPixel, 24);
  EXPECT_FALSE(info.compressed);
  // A row is 116 * 3 = 348 bytes, already a multiple of 4, so it needs no padding: 54 + 348 * 87 =
  // 30330 bytes at least.
  EXPECT_GE(size, 54u + 116u * 87u * 3u);
  // Not one colour: the bitmap is a picture.
  EXPECT_NE(std::memcmp(data + 54, data + 54 + 3 * 100, 3), 0);
  // The size pointer may be null when the caller does not want the size.
  EXPECT_EQ(hostkit::FindResource(module, 26001, nullptr), nullptr);
}

TEST(Loader, ABrokenFileIsReportedByNameAndTheOthersStillLoad) {
  const fs::path folder = TempFolder("loader");
  { std::ofstream(folder / "Broken.so") << "not a shared library"; }
  fs::copy_file(kColourFile, folder / "OW_Colour.so");
  hostkit::PluginSet plugins;
  // One bad file does not make the folder load fail: the call returns true and the bad file shows
  // up only in Failures().
  ASSERT_TRUE(plugins.LoadFolder(folder.string()));
  ASSERT_EQ(plugins.Failures().size(), 1u);
  EXPECT_NE(plugins.Failures()[0].path.find("Broken.so"), std::string::npos);
  EXPECT_FALSE(plugins.Failures()[0].reason.empty());
  EXPECT_EQ(plugins.Modules().size(), 1u);
  EXPECT_NE(FindClass(0x802a000d), nullptr);
  plugins.UnloadAll();
  fs::remove_all(folder);
}

// Builds damaged variants from the bytes of the good plug-in, loads the folder that holds them
// beside a whole copy, and matches a failure reason to each file name. Offsets are taken from the
// plug-in's own headers, so the cases follow whatever layout the linker gave it.
TEST(Loader, ADamagedPluginFileIsReportedByNameBeforeItIsOpened) {
  std::ifstream in(kColourFile, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Elf64_Ehdr header;
  ASSERT_GE(good.size(), sizeof header);
  // Copied out with memcpy because a character buffer promises no alignment for an ELF header.
  std::memcpy(&header, good.data(), sizeof header);
  // Where the loadable segments are, to cut the file inside the first and inside the last.
  std::vector<std::pair<size_t, size_t>> segments;  // offset, file size; and their header's place
  // File offset of the program header of the last loadable segment; the FarSegment case overwrites
  // a field inside that header.
  size_t lastHeader = 0;
  for (size_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    const size_t at = header.e_phoff + i * sizeof segment;
    std::memcpy(&segment, good.data() + at, sizeof segment);
    if (segment.p_type != PT_LOAD) continue;
    segments.emplace_back(segment.p_offset, segment.p_filesz);
    lastHeader = at;
  }
  ASSERT_GE(segments.size(), 2u);
  const size_t lastEnd = segments.back().first + segments.back().second;
  // The first segment must be longer than 600 bytes, or the cut 600 bytes into it would not fall
  // inside it.
  ASSERT_LT(segments.front().first + 600, segments.front().first + segments.front().second);
  // Returns a copy of the good file with a few bytes overwritten in place, so the length stays the
  // same and only the patched field can be the reason for refusal.
  auto patched = [&](size_t at, const void* bytes, size_t size) {
    std::string file = good;
    std::memcpy(file.data() + at, bytes, size);
    return file;
  };
  const unsigned char class32 = ELFCLASS32, bigEndian = ELFDATA2MSB;
  // Picks a machine that differs from the one the plug-in was built for, so the case works on both
  // architectures.
  const uint16_t otherMachine = header.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
  const uint16_t executable = ET_EXEC;
  // The top bit alone: read as a signed 64-bit number this offset would be negative and seem to
  // lie before the end of the file. The expected reason shows it is treated as a huge unsigned
  // one.
  const uint64_t far = uint64_t(1) << 63;
  // Reasons are matched as substrings, so a case can leave out what depends on the build.
  // CutMiddle names no segment number for that reason, while CutLastByte spells out number, size
  // and offset. Segment numbers count from 1 and cover loadable segments only.
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"Empty.so", "", "is empty (not a shared object)"},
      {"Text.so", "not a shared library", "is not an ELF file"},
      {"CutIdent.so", good.substr(0, 10), "is cut inside its ELF header at byte 10"},
      {"CutHeader.so", good.substr(0, 40), "is cut inside its ELF header at byte 40"},
      {"CutProgramHeaders.so", good.substr(0, header.e_phoff + 60),
       "is cut: its program headers end past the end of the " +
           std::to_string(header.e_phoff + 60) + "-byte file"},
      {"CutFirstSegment.so", good.substr(0, segments.front().first + 600),
       "is cut: loadable segment 1 ("},
      {"CutMiddle.so", good.substr(0, lastEnd / 2), "is cut: loadable segment"},
      {"CutLastByte.so", good.substr(0, lastEnd - 1),
       "is cut: loadable segment " + std::to_string(segments.size()) + " (" +
           std::to_string(segments.back().second) + " bytes from byte " +
           std::to_string(segments.back().first) + ") ends past the end of the " +
           std::to_string(lastEnd - 1) + "-byte file"},
      {"Class32.so", patched(EI_CLASS, &class32, 1), "is a 32-bit ELF file; this host is 64-bit"},
      {"BigEndian.so", patched(EI_DATA, &bigEndian, 1),
       "is a big-endian ELF file; this host is little-endian"},
      {"OtherMachine.so", patched(offsetof(Elf64_Ehdr, e_machine), &otherMachine, 2),
       "is built for "},
      {"Executable.so", patched(offsetof(Elf64_Ehdr, e_type), &executable, 2),
       "is not a shared object (ELF type 2)"},
      {"FarSegment.so", patched(lastHeader + offsetof(Elf64_Phdr, p_offset), &far, 8),
       "ends past the end of the " + std::to_string(good.size()) + "-byte file"},
  };
  const fs::path folder = TempFolder("damaged");
  for (const auto& c : cases) {
    std::ofstream out(folder / c.name, std::ios::binary);
    out << c.bytes;
  }
  // Not files at all: a folder, and a FIFO that would keep a reader waiting for ever.
  fs::create_directory(folder / "Folder.so");
  ASSERT_EQ(mkfifo((folder / "Pipe.so").c_str(), 0600), 0);
  fs::copy_file(kColourFile, folder / "OW_Colour.so");

  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFolder(folder.string()));
  EXPECT_EQ(plugins.Modules().size(), 1u);
  EXPECT_NE(FindClass(0x802a000d), nullptr);
  std::map<std::string, std::string> reasons;
  for (const auto& failure : plugins.Failures())
    reasons[fs::path(failure.path).filename().string()] = failure.reason;
  // The count must be checked before the lookups below, because operator[] on a map inserts an
  // entry for a missing name. The extra two are the folder and the FIFO.
  EXPECT_EQ(reasons.size(), std::size(cases) + 2);
  for (const auto& c : cases)
    EXPECT_NE(reasons[c.name].find(c.reason), std::string::npos)
        << c.name << ": " << reasons[c.name];
  EXPECT_EQ(reasons["Folder.so"], "is not a regular file");
  EXPECT_EQ(reasons["Pipe.so"], "is not a regular file");
  plugins.UnloadAll();
  fs::remove_all(folder);

  // Whole, and cut only after its segments (section headers and debug data lost): loadable.
  const auto* bytes = reinterpret_cast<const uint8_t*>(good.data());
  EXPECT_EQ(hostkit::SharedObjectProblem(bytes, good.size(), good.size()), "");
  EXPECT_EQ(hostkit::SharedObjectProblem(bytes, lastEnd, lastEnd), "");
}

// Unlike a bad file inside a folder, a folder that cannot be read makes LoadFolder return false,
// and it is recorded as one failure as well.
TEST(Loader, AMissingFolderIsReported) {
  hostkit::PluginSet plugins;
  EXPECT_FALSE(plugins.LoadFolder("/nonexistent/quillmere/plugins"));
  ASSERT_EQ(plugins.Failures().size(), 1u);
}

TEST(Loader, PluginFolderFollowsOverrideThenEnvironment) {
  EXPECT_EQ(hostkit::PluginFolder("/x/y"), "/x/y");
  setenv("QUILLMERE_PLUGIN_PATH", "/from/env", 1);
  EXPECT_EQ(hostkit::PluginFolder(), "/from/env");
  // The variable has to go before the last check, or it would still decide the answer instead of
  // the built-in default.
  unsetenv("QUILLMERE_PLUGIN_PATH");
  EXPECT_NE(hostkit::PluginFolder().find("plugins"), std::string::npos);
}
