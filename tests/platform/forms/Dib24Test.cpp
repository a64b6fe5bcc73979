/*
 * Checks a bitmap of three bytes per pixel stored bottom row first, its bilinear resampling, and
 * the JPEG writer that accepts it or a QImage. An unusable size makes Create return false and
 * Resample return an empty optional, while a failed save raises an error. The expected bytes are
 * worked by hand, so a change in row order, channel order or rounding shows up directly.
 */
#include <gtest/gtest.h>

#include "platform/forms/Dib24.h"
#include "platform/forms/JpegWriter.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QImageReader>

using namespace forms;

TEST(Dib24, BytesPerScanLinePadsToFourBytes) {
  // Three bytes per pixel, rounded up to a multiple of four: 5 pixels need 15 bytes and take 16,
  // while 4 pixels fill 12 exactly.
  const std::pair<int, int> cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {6, 20}, {7, 24}, {8, 24}};
  for (auto [width, bytes] : cases)
    EXPECT_EQ(Dib24::BytesPerScanLine(width), bytes) << width;
  Dib24 dib;
  ASSERT_TRUE(dib.Create(5, 3));
  EXPECT_EQ(dib.ByteCount(), 16u * 3u);
  // A failed Create also drops the picture made before it, leaving the bitmap empty and not still
  // 5 x 3.
  EXPECT_FALSE(dib.Create(0, 3));
  EXPECT_TRUE(dib.IsEmpty());
}

TEST(Dib24, RowsRunBottomUpInBlueGreenRedOrder) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(10, 20, 30));    // top-left
  image.setPixel(1, 1, qRgb(200, 150, 100)); // bottom-right
  const Dib24 dib = Dib24::FromImage(image);
  // Stored row 0 is the picture's bottom row.
  EXPECT_EQ(dib.At(1, 0), 30); // blue of top-left
  // The second index counts bytes and not pixels: 3 * x, plus 0 for blue, 1 for green and 2 for
  // red. The pixel at x = 1 thus starts at byte 3 and has its red at byte 5.
  EXPECT_EQ(dib.At(1, 1), 20);
  EXPECT_EQ(dib.At(1, 2), 10);
  EXPECT_EQ(dib.At(0, 3), 100); // blue of bottom-right
  EXPECT_EQ(dib.At(0, 5), 200);
  EXPECT_EQ(dib.ToImage(), image.convertToFormat(QImage::Format_RGB32));
}

// Hand-worked resampling of a 3 x 2 picture to 4 x 2 (stored rows, blue and green):
// sx = (3-1)/4 = 0.5, sy = (2-1)/2 = 0.5, so destination columns sample x = 0, .5, 1,
// 1.5 and destination rows y = 0, .5. Row blends are rounded before column blends.
TEST(Dib24, BilinearResampleMatchesTheHandWorkedCase) {
  Dib24 src;
  ASSERT_TRUE(src.Create(3, 2));
  const int blue[2][3] = {{0, 100, 200}, {50, 150, 250}};
  const int green[2][3] = {{0, 3, 7}, {1, 4, 8}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      src.At(r, 3 * c) = std::uint8_t(blue[r][c]);
      src.At(r, 3 * c + 1) = std::uint8_t(green[r][c]);
    }
  // The new height comes first, then the new width.
  const auto out = src.Resample(2, 4);
  ASSERT_TRUE(out.has_value());
  ASSERT_EQ(out->Width(), 4);
  // In row 1, y = 0.5 blends the columns to 25, 125 and 225; x = 0.5 then gives 75 and x = 1.5
  // gives 175.
  const int expectBlue[2][4] = {{0, 50, 100, 150}, {25, 75, 125, 175}};
  // Row 1: column blends 0.5 -> 0, 3.5 -> 4, 7.5 -> 8 (halves to even), then
  // x = .5 between 0 and 4 gives 2, x = 1.5 between 4 and 8 gives 6.
  const int expectGreen[2][4] = {{0, 2, 3, 5}, {0, 2, 4, 6}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(out->At(i, 3 * j), expectBlue[i][j]) << i << "," << j;
      EXPECT_EQ(out->At(i, 3 * j + 1), expectGreen[i][j]) << i << "," << j;
    }
}

TEST(Dib24, ResampleOfASingleRowOrColumnStaysInside) {
  Dib24 line;
  // With one row and one column the steps are (1 - 1) / n = 0, so each sample falls on the single
  // pixel. A neighbour to the right or in the next row does not exist and must not be read.
  ASSERT_TRUE(line.Create(1, 1));
  line.At(0, 2) = 99;
  const auto big = line.Resample(3, 5);
  ASSERT_TRUE(big.has_value());
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(big->At(i, 3 * j + 2), 99);
  EXPECT_FALSE(line.Resample(0, 5).has_value());
  const auto same = line.Resample(1, 1);
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(same->At(0, 2), 99);
}

TEST(JpegWriter, WritesAReadableJpegAndRaises26001OnFailure) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("jpeg"));
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(qRgb(105, 167, 102));
  const QString path = folder + "/picture.jpg";
  JpegWriter::Save(Dib24::FromImage(image), path, 100);
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage back = reader.read();
  ASSERT_EQ(back.size(), QSize(40, 20));
  // JPEG is lossy, so the channels are compared within 3 levels; one flat colour keeps the loss
  // small.
  const QColor c = back.pixelColor(20, 10);
  EXPECT_NEAR(c.red(), 105, 3);
  EXPECT_NEAR(c.green(), 167, 3);
  EXPECT_NEAR(c.blue(), 102, 3);
  try {
    // Missing folders are not created by the writer, so this save has to fail.
    JpegWriter::Save(image, folder + "/no/such/folder/x.jpg");
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 26001);
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test; the rest of the message is left open.
    EXPECT_EQ(e.Description().rfind("Failed to save to JPG", 0), 0u);
  }
}
