#include <gtest/gtest.h>

#include <memory>

#include "hostkit/HostKit.h"

TEST(Image, RowsAreAlignedAndNewPixelsAreZero) {
  std::unique_ptr<Image> image(NewImage(IMG_Width, 13, IMG_Height, 5, IMG_Channel, 2, IMG_Channel,
                                        1, IMG_Channel, 0, IMG_Channel, 3, IMG_XAspect, 2.0,
                                        IMG_YAspect, 1.5, TAG_DONE));
  ASSERT_EQ(image->Width(), 13);
  ASSERT_EQ(image->Height(), 5);
  EXPECT_EQ(image->XAspect, 2.0);
  EXPECT_EQ(image->YAspect, 1.5);
  for (int32_t y = 0; y < 5; ++y) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(image->Row(y)) % 64, 0u);
    for (int32_t x = 0; x < 13; ++x) {
      Pixel p;
      image->GetPixel(x, y, p);
      EXPECT_EQ(p.Blue | p.Green | p.Red | p.Alpha, 0);
    }
  }
}

TEST(Image, PixelsAreStoredBlueGreenRedAlpha) {
  Image image(2, 1);
  image.PutPixel(1, 0, Pixel{1, 2, 3, 4});
  const uint16_t* position = image.Row(0) + Image::PixelStep();
  EXPECT_EQ(position[0], 1);
  EXPECT_EQ(position[1], 2);
  EXPECT_EQ(position[2], 3);
  EXPECT_EQ(position[3], 4);
}

TEST(Image, WritingClampsEachChannel) {
  Image image(1, 1);
  image.PutPixel(0, 0, Pixel{98302, -5, 65535, 70000});
  Pixel p;
  image.GetPixel(0, 0, p);
  EXPECT_EQ(p.Blue, 65535);
  EXPECT_EQ(p.Green, 0);
  EXPECT_EQ(p.Red, 65535);
  EXPECT_EQ(p.Alpha, 65535);
}

TEST(Image, TemplateAndCopyKeepAttributes) {
  Image source(4, 3, 1.0, 2.0);
  source.YOffset = 0.25;
  source.Attributes.Set(IMG_FieldDominance, 1, 1);
  source.PutPixel(3, 2, Pixel{9, 8, 7, 6});
  std::unique_ptr<Image> blank(NewImage(IMG_Template, &source, TAG_DONE));
  EXPECT_EQ(blank->Width(), 4);
  EXPECT_EQ(blank->YAspect, 2.0);
  EXPECT_EQ(blank->Attributes.GetLong(IMG_FieldDominance, 0), 1);
  Pixel p;
  blank->GetPixel(3, 2, p);
  EXPECT_EQ(p.Blue, 0);
  std::unique_ptr<Image> copy(source.CopyOfImage());
  copy->GetPixel(3, 2, p);
  EXPECT_EQ(p.Red, 7);
  EXPECT_EQ(copy->YOffset, 0.25);
}

TEST(Image, FillSetsEveryPixelInPixelOrder) {
  Image image(3, 2);
  image.Fill(1, 2, 3, 4);
  Pixel p;
  image.GetPixel(2, 1, p);
  EXPECT_EQ(p.Blue, 1);
  EXPECT_EQ(p.Alpha, 4);
}

TEST(Image, SizesBeyondTheLimitAreRefusedAndEmptyImagesAreAllowed) {
  EXPECT_THROW(NewImage(IMG_Width, kMaxImageDimension + 1, IMG_Height, 1, TAG_DONE), ImageError);
  EXPECT_THROW(NewImage(IMG_Width, 60000, IMG_Height, 60000, TAG_DONE), ImageError);
  EXPECT_THROW(NewImage(IMG_Width, -1, IMG_Height, 1, TAG_DONE), ImageError);
  std::unique_ptr<Image> empty(NewImage(IMG_Width, 0, IMG_Height, 3, TAG_DONE));
  EXPECT_EQ(empty->Width(), 0);
  EXPECT_EQ(empty->Height(), 3);
  // Copies and blurs of an image without columns (which has no pixel memory) keep its shape.
  empty->YAspect = 2.0;
  std::unique_ptr<Image> copy(empty->CopyOfImage());
  EXPECT_EQ(copy->Width(), 0);
  EXPECT_EQ(copy->Height(), 3);
  EXPECT_EQ(copy->YAspect, 2.0);
  std::unique_ptr<Image> blurred(empty->BlurOfImage(BLUR_Gaussian, 1, 1, 1, 1, 0.1, 0.1, 1, 1));
  EXPECT_EQ(blurred->Height(), 3);
}

TEST(Image, ReusedMemoryStillStartsAtZero) {
  // Sizes large enough to come from the reuse pool: 1.2 MB in ordinary pages, and 6.3 MB and
  // 16.6 MB (full HD) on huge-page boundaries, neither a whole number of 2 MiB, so the last
  // row ends inside the last huge page. Each round leaves garbage behind for the next, and
  // every byte of the last row is written and read back.
  const struct { int32_t width, height; } sizes[] = {{512, 300}, {1100, 719}, {1920, 1080}};
  for (const auto& size : sizes) {
    const int32_t w = size.width, h = size.height;
    for (int round = 0; round < 3; ++round) {
      std::unique_ptr<Image> image(NewImage(IMG_Width, w, IMG_Height, h, TAG_DONE));
      for (int32_t y = 0; y < h; ++y) {
        const uint16_t* row = image->Row(y);
        for (int32_t i = 0; i < w * 4; ++i)
          ASSERT_EQ(row[i], 0) << w << " x " << h << " round " << round << " row " << y;
      }
      image->Fill(1, 2, 3, 4);
      Pixel corner;
      image->GetPixel(w - 1, h - 1, corner);
      EXPECT_EQ(corner.Alpha, 4);
      std::unique_ptr<Image> overwritten(NewImage(IMG_Width, w, IMG_Height, h, TAG_DONE));
      overwritten->OverwriteRow(0)[0] = 7;
      EXPECT_EQ(overwritten->Row(0)[0], 7);  // an overwritten row is not cleared behind the writer
      Pixel p;
      overwritten->GetPixel(5, 1, p);
      EXPECT_EQ(p.Red, 0);
      overwritten->Fill(9, 9, 9, 9);
    }
  }
  hostkit::TrimImageMemory();
}

TEST(SourceImage, AFieldsHeightFollowsTheRowsItFills) {
  // The upper field takes the extra row of an odd height; -1 (a host that does not say) halves
  // rounding down, for either field.
  const struct {
    int32_t height;
    int proxy, parity;
    int32_t rows;
    long frameHeight;  // 0: not recorded
  } cases[] = {
      {481, 1, 0, 241, 481}, {481, 1, 1, 240, 481}, {481, 1, -1, 240, 0},  {15, 1, 0, 8, 15},
      {15, 1, 1, 7, 15},     {1, 1, 0, 1, 1},       {1, 1, 1, 1, 1},       {2, 1, 1, 1, 2},
      {481, 2, 0, 120, 240}, {483, 2, 0, 121, 241}, {483, 2, 1, 120, 241},
  };
  for (const auto& c : cases) {
    SourceOperator source(nullptr, nullptr, nullptr);
    source.FieldFlag = 1;
    source.FieldParity = c.parity;
    source.ProxyDivisor = c.proxy;
    std::unique_ptr<Image> image(source.MakeSourceImage(32, c.height));
    const std::string what = std::to_string(c.height) + " rows, proxy " + std::to_string(c.proxy) +
                             ", parity " + std::to_string(c.parity);
    EXPECT_EQ(image->Height(), c.rows) << what;
    EXPECT_EQ(image->Attributes.GetLong(IMG_FrameHeight, 0), c.frameHeight) << what;
  }
}
