/*
 * Loads small generated pictures into textures and checks the padded buffer, the texture
 * coordinates and the exact OpenGL calls made from them. A test saves a PNG, points the texture at
 * it and calls SetBitmapArrayFromContainer, which must come before the texture set-up has anything
 * to send. The quad and corner tests need no picture, as they set the coordinates themselves.
 * OpenGL11Recorder stands in for the graphics library and keeps the calls in order, so their
 * sequence is tested as well as their values.
 */
#include "main/plot/clsImageTexture.h"

#include <QImage>
#include <array>
#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"
#include "tests/main/plot/OpenGL11Recorder.h"
#include "tests/support/TestHome.h"

namespace {

// A picture whose every pixel has its own colour: red = x, green = y, blue = x + y.
QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // The remainder keeps each channel within a byte: x = 299 gives red 43.
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  return image;
}

// Saves the picture as a PNG file in a fresh folder and sets the texture's folder and name.
void SavePicture(clsImageTexture &texture, const QImage &image, const std::string &name) {
  const std::string folder = kova::test::MakeScratchFolder("texture");
  // A failed assertion leaves only this helper: the folder and name stay unset and the calling
  // test goes on.
  ASSERT_TRUE(image.save(QString::fromStdString(folder + "/" + name), "PNG"));
  texture.setSPath(folder);
  texture.setSFilename(name);
}

TEST(clsImageTexture, SidesGrowToTheNextPowerOfTwo) {
  struct Case {
    int width, height;
    float width2, height2;
    double topWd, topHt;
  };
  // Each side grows by itself to a power of two, and the top coordinate is the share the picture
  // fills: 300 of 512 is 0.5859375 and 200 of 256 is 0.78125. A side that is a power of two
  // already keeps its size and gives 1.
  const Case cases[] = {
      {300, 200, 512, 256, 0.5859375, 0.78125},
      {256, 64, 256, 64, 1, 1},
      {5, 1, 8, 1, 0.625, 1},
      {1, 1, 1, 1, 1, 1},
      {257, 3, 512, 4, 257.0 / 512, 0.75},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    clsImageTexture texture;
    SavePicture(texture, Gradient(c.width, c.height), "picture.png");
    texture.SetBitmapArrayFromContainer(std::make_shared<QImage>());
    EXPECT_EQ(texture.ActualBitmapWidth(), c.width);
    EXPECT_EQ(texture.ActualBitmapHeight(), c.height);
    EXPECT_EQ(texture.Powerof2BitMapWidth(), c.width2);
    EXPECT_EQ(texture.Powerof2BitmapHeight(), c.height2);
    EXPECT_DOUBLE_EQ(texture.TopWd(), c.topWd);
    EXPECT_DOUBLE_EQ(texture.TopHt(), c.topHt);
    EXPECT_EQ(texture.BottomWd(), 0.0);
    EXPECT_EQ(texture.BottomHt(), 0.0);
    // Three bytes a texel, padding included: 300 x 200 takes 3 * 512 * 256 = 393216 bytes.
    EXPECT_EQ(texture.Texels().size(), static_cast<size_t>(3 * c.width2 * c.height2));
  }
}

TEST(clsImageTexture, NextPowerOfTwoIsComputedInWholeNumbers) {
  // Covers zero, which gives 1, and both sides of a power: 512 stays while 513 doubles to 1024.
  // The large pair would show a rounding slip if the result came from logarithms.
  const std::pair<long, long> cases[] = {{0, 1},
                                         {1, 1},
                                         {2, 2},
                                         {3, 4},
                                         {4, 4},
                                         {511, 512},
                                         {512, 512},
                                         {513, 1024},
                                         {1L << 20, 1L << 20},
                                         {(1L << 20) + 1, 1L << 21}};
  for (const auto &[n, power] : cases)
    EXPECT_EQ(clsImageTexture::NextPowerOfTwo(n), power) << n;
}

TEST(clsImageTexture, TexelsHoldThePictureUpsideDownInTheBottomLeftCorner) {
  clsImageTexture texture;
  const QImage picture = Gradient(3, 2);
  SavePicture(texture, picture, "small.png");
  texture.SetBitmapArrayFromContainer(std::make_shared<QImage>());
  const std::vector<unsigned char> &texels = texture.Texels();
  const int width2 = 4, height2 = 2;
  // Must hold before the loops, which index the buffer without a check of their own.
  ASSERT_EQ(texels.size(), static_cast<size_t>(3 * width2 * height2));
  for (int row = 0; row < height2; ++row)
    for (int column = 0; column < width2; ++column) {
      // Rows lie one after another at the padded width: row 1, column 2 starts at byte 3 * (1 * 4
      // + 2) = 18.
      const size_t at = static_cast<size_t>(3 * (row * width2 + column));
      std::array<int, 3> expected{0, 0, 0};
      // Column 3 is padding and stays black. The height of 2 is a power of two already, so no row
      // is padding.
      if (column < 3) {
        const QRgb pixel = picture.pixel(column, 2 - row - 1); // row 0 is the bottom row
        expected = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
      }
      // The outer parentheses keep the commas inside the braces from splitting the macro's
      // arguments.
      EXPECT_EQ((std::array<int, 3>{texels[at], texels[at + 1], texels[at + 2]}), expected)
          << "row " << row << " column " << column;
    }
}

TEST(clsImageTexture, FillingTheBufferMakesItReadyAndTellsSo) {
  clsImageTexture texture;
  SavePicture(texture, Gradient(4, 4), "four.png");
  clsImageTexture *told = nullptr;
  // The handler runs during the load and must find the texture ready by then, so that a listener
  // can use it at once.
  texture.ImageTextureChanged = [&](clsImageTexture &changed) {
    EXPECT_TRUE(changed.Ready());
    told = &changed;
  };
  auto container = std::make_shared<QImage>();
  texture.SetBitmapArrayFromContainer(container);
  // Still null if the handler never ran, so this also proves that the call was made.
  EXPECT_EQ(told, &texture);
  // The texture keeps the caller's own container, and the load puts the picture into that same
  // object.
  EXPECT_EQ(texture.objContainer(), container);
  EXPECT_EQ(container->size(), QSize(4, 4));
}

TEST(clsImageTexture, AFileThatIsNoPictureLeavesTheTextureAsItWas) {
  clsImageTexture texture;
  SavePicture(texture, Gradient(2, 2), "good.png");
  texture.SetBitmapArrayFromContainer(std::make_shared<QImage>());
  // A copy on purpose: a reference would follow the buffer and compare it with itself.
  const std::vector<unsigned char> before = texture.Texels();
  texture.setSFilename("missing.png");
  EXPECT_THROW(texture.SetBitmapArrayFromContainer(nullptr), vbrt::RtError);
  EXPECT_EQ(texture.Texels(), before);
  EXPECT_EQ(texture.ActualBitmapWidth(), 2);

  clsImageTexture fresh;
  // No folder is set on this texture, so the name carries the whole path.
  fresh.setSFilename(texture.sPath() + "/missing.png");
  EXPECT_THROW(fresh.SetBitmapArrayFromContainer(std::make_shared<QImage>()), vbrt::RtError);
  EXPECT_FALSE(fresh.Ready());
  // Neither a folder nor a name is set here, and that must raise the error too.
  EXPECT_THROW(clsImageTexture().SetBitmapArrayFromContainer(nullptr), vbrt::RtError);
}

// Without a loaded buffer there are no texels to hand over, so the set-up must leave the OpenGL
// state untouched.
TEST(clsImageTexture, TextureSetUpBeforeALoadIssuesNoCall) {
  kova::test::OpenGL11Recorder gl;
  clsImageTexture texture;
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  EXPECT_TRUE(gl.calls.empty());
}

TEST(clsImageTexture, TextureSetUpLoadsTheBufferInOrder) {
  clsImageTexture texture;
  SavePicture(texture, Gradient(300, 200), "wide.png");
  texture.SetBitmapArrayFromContainer(std::make_shared<QImage>());
  // Created after the load, so the list starts with the set-up's own calls.
  kova::test::OpenGL11Recorder gl;
  texture.WriteOpenGLToSetUpTexture(GL_DECAL);
  using Call = kova::test::OpenGL11Recorder::Call;
  // The alignment of 1 has to precede TexImage2D. Rows hold 3 bytes a texel, so a texture 2 wide
  // has rows of 6 bytes, while OpenGL's default alignment of 4 would step 8 and read past them.
  // The recorded image sizes are the padded 512 x 256, not 300 x 200.
  const std::vector<Call> expected{{"Enable", {GL_DITHER}},
                                   {"Enable", {GL_TEXTURE_2D}},
                                   {"PixelStorei", {GL_UNPACK_ALIGNMENT, 1}},
                                   {"TexImage2D", {0, 3, 512, 256}},
                                   {"TexParameteri", {GL_TEXTURE_WRAP_S, GL_REPEAT}},
                                   {"TexParameteri", {GL_TEXTURE_WRAP_T, GL_REPEAT}},
                                   {"TexParameteri", {GL_TEXTURE_MAG_FILTER, GL_NEAREST}},
                                   {"TexParameteri", {GL_TEXTURE_MIN_FILTER, GL_NEAREST}},
                                   {"TexEnvMode", {GL_DECAL}}};
  ASSERT_EQ(gl.calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(gl.calls[i].name, expected[i].name) << i;
    EXPECT_EQ(gl.calls[i].args, expected[i].args) << i;
  }
  // Compares addresses, not contents: the texture's own buffer is passed, without a copy in
  // between.
  EXPECT_EQ(gl.texels, texture.Texels().data());
}

TEST(clsImageTexture, TheQuadGivesEachCornerItsTextureCoordinate) {
  clsImageTexture texture;
  // All eight edges and coordinates differ, so a swapped pair cannot go unnoticed.
  texture.setX_Lower(-1);
  texture.setX_upper(4);
  texture.setY_Lower(2);
  texture.setY_upper(7);
  texture.setBottomWd(0.125);
  texture.setTopWd(0.75);
  texture.setBottomHt(0.25);
  texture.setTopHt(0.5);
  kova::test::OpenGL11Recorder gl;
  texture.WriteOpenGL_WithglBegin(3.5, 0.4);
  using Call = kova::test::OpenGL11Recorder::Call;
  // The corners go upper left, lower left, lower right, upper right. Each coordinate comes before
  // its vertex, because OpenGL gives a vertex the coordinate current at that moment. The arguments
  // 3.5 and 0.4 arrive as the depth of every corner and the alpha of the white colour.
  const std::vector<Call> expected{{"Color4d", {1, 1, 1, 0.4}},
                                   {"Begin", {GL_QUADS}},
                                   {"TexCoord2f", {0.125, 0.5}},
                                   {"Vertex3d", {-1, 7, 3.5}},
                                   {"TexCoord2f", {0.125, 0.25}},
                                   {"Vertex3d", {-1, 2, 3.5}},
                                   {"TexCoord2f", {0.75, 0.25}},
                                   {"Vertex3d", {4, 2, 3.5}},
                                   {"TexCoord2f", {0.75, 0.5}},
                                   {"Vertex3d", {4, 7, 3.5}},
                                   {"End", {}}};
  ASSERT_EQ(gl.calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(gl.calls[i].name, expected[i].name) << i;
    EXPECT_EQ(gl.calls[i].args, expected[i].args) << i;
  }
}

TEST(clsImageTexture, CornersByNumberWrapEveryFourAndNegativeGivesNone) {
  clsImageTexture texture;
  texture.setBottomWd(0.125);
  texture.setTopWd(0.75);
  texture.setBottomHt(0.25);
  texture.setTopHt(0.5);
  const std::vector<double> upperLeft{0.125, 0.5}, bottomLeft{0.125, 0.25}, bottomRight{0.75, 0.25},
      upperRight{0.75, 0.5};
  // The cases follow C++'s remainder, which keeps the sign: 5 % 4 is 1 and -4 % 4 is 0, both
  // corners, but -1 % 4 is -1 and matches none. An empty list stands for no call expected.
  const std::pair<long, std::vector<double>> cases[] = {{0, upperLeft},  {1, bottomLeft}, {2, bottomRight},
                                                        {3, upperRight}, {4, upperLeft},  {5, bottomLeft},
                                                        {-1, {}},        {-4, upperLeft}};
  for (const auto &[corner, coordinate] : cases) {
    // A new recorder for each case, so the count of one call does not include earlier corners.
    kova::test::OpenGL11Recorder gl;
    texture.WriteOpenGLTextureCoordinatesModulo4(corner);
    if (coordinate.empty()) {
      EXPECT_TRUE(gl.calls.empty()) << corner;
    } else {
      ASSERT_EQ(gl.calls.size(), 1u) << corner;
      EXPECT_EQ(gl.calls[0].args, coordinate) << corner;
    }
  }
}

} // namespace
