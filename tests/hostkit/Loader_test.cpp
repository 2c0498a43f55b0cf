#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "hostkit/HostKit.h"
#include "hostkit/Loader.h"

namespace fs = std::filesystem;

namespace {
const std::string kColourFile = std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so";

fs::path TempFolder(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("quillmere_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}
}  // namespace

TEST(Loader, ListsColorWithItsRegistration) {
  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFile(kColourFile)) << (plugins.Failures().empty() ? "" : plugins.Failures()[0].reason);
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
  EXPECT_EQ(FindClassByName("Col"), reg);
  EXPECT_EQ(FindClass(0x802a000d), reg);
}

TEST(Loader, PassesTheRegistrationTagsInTheHostOrder) {
  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFile(kColourFile));
  Registry* reg = FindClass(0x802a000d);
  ASSERT_NE(reg, nullptr);
  const uint32_t expected[] = {REG_InitHook,    REG_CleanupHook, REG_Factory,    REG_ClassID,
                               REG_Type,        REG_Category,    REG_Company,    REG_WebAddress,
                               REG_Bitmap,      REG_ShortName,   REG_Description, REG_DisplayName};
  ASSERT_EQ(reg->Tags().Items().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(reg->Tags().Items()[i].tag, expected[i]) << "position " << i;
}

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
  EXPECT_GE(size, 54u + 116u * 87u * 3u);
  // Not one colour: the bitmap is a picture.
  EXPECT_NE(std::memcmp(data + 54, data + 54 + 3 * 100, 3), 0);
  EXPECT_EQ(hostkit::FindResource(module, 26001, nullptr), nullptr);
}

TEST(Loader, ABrokenFileIsReportedByNameAndTheOthersStillLoad) {
  const fs::path folder = TempFolder("loader");
  { std::ofstream(folder / "Broken.so") << "not a shared library"; }
  fs::copy_file(kColourFile, folder / "OW_Colour.so");
  hostkit::PluginSet plugins;
  ASSERT_TRUE(plugins.LoadFolder(folder.string()));
  ASSERT_EQ(plugins.Failures().size(), 1u);
  EXPECT_NE(plugins.Failures()[0].path.find("Broken.so"), std::string::npos);
  EXPECT_FALSE(plugins.Failures()[0].reason.empty());
  EXPECT_EQ(plugins.Modules().size(), 1u);
  EXPECT_NE(FindClass(0x802a000d), nullptr);
  plugins.UnloadAll();
  fs::remove_all(folder);
}

TEST(Loader, AMissingFolderIsReported) {
  hostkit::PluginSet plugins;
  EXPECT_FALSE(plugins.LoadFolder("/nonexistent/quillmere/plugins"));
  ASSERT_EQ(plugins.Failures().size(), 1u);
}

TEST(Loader, PluginFolderFollowsOverrideThenEnvironment) {
  EXPECT_EQ(hostkit::PluginFolder("/x/y"), "/x/y");
  setenv("QUILLMERE_PLUGIN_PATH", "/from/env", 1);
  EXPECT_EQ(hostkit::PluginFolder(), "/from/env");
  unsetenv("QUILLMERE_PLUGIN_PATH");
  EXPECT_NE(hostkit::PluginFolder().find("plugins"), std::string::npos);
}
