/*
 * Turns small generated pictures into OpenGL textures and checks each stage: the padded
 * power-of-two bitmap, the hand-over to GL and the texture coordinates. Pictures are written to
 * disk, named to a texture through a container, and read only when the bitmap is built, either
 * directly or by the first set-up call. Red, green and blue bands mark the picture's top, middle
 * and bottom, so a flipped or shifted image shows up as a wrong colour. The tests that touch GL
 * need their offscreen context created first, because the texture calls act on the current
 * context.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QImage>
#include <fstream>

#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"

using namespace oxel;

namespace {
// A picture whose top quarter is red, bottom quarter blue and the rest green (one row
// each when it is smaller than four rows).
std::string WritePicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(QColor(0, 255, 0));
  // 200 rows give bands of 50, 20 rows give 5, and 3 rows give 1 instead of 0.
  const int band = std::max(1, height / 4);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < band; ++y) {
      picture.setPixelColor(x, y, QColor(255, 0, 0));
      // In a picture one row high both bands fall on row 0, and blue stays because it is written
      // second.
      picture.setPixelColor(x, height - 1 - y, QColor(0, 0, 255));
    }
  // PNG is lossless, so exact colour values survive the trip through the file.
  const std::string path = kova::test::MakeScratchFolder("texture") + "/picture.png";
  picture.save(QString::fromStdString(path));
  return path;
}

// Only the container and the name are set here; the file is not read yet, so a missing or broken
// picture fails later, inside the caller's try block.
clsImageTextureOxel3D TextureOf(const std::string &path) {
  clsImageTextureOxel3D texture;
  texture.setObjContainer(std::make_shared<PictureContainer>());
  texture.setsFilename(path);
  return texture;
}

// Reads the coordinate back from GL's current state, which is what the emitting calls change; it
// needs a current context.
std::array<float, 4> CurrentTexCoord() {
  std::array<float, 4> st{-1, -1, -1, -1};
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, st.data());
  return st;
}
} // namespace

TEST(clsImageTextureOxel3D, APictureFillsTheLowerLeftOfAPowerOfTwoBitmap) {
  struct Case {
    int width, height, powerWidth, powerHeight;
  };
  // Sizes round up separately per side: 257 just misses 256 and becomes 512, while 256 and 1 are
  // already powers of two and stay.
  for (const Case &c :
       {Case{300, 200, 512, 256}, Case{256, 256, 256, 256}, Case{1, 1, 1, 1}, Case{257, 3, 512, 4}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    clsImageTextureOxel3D texture = TextureOf(WritePicture(c.width, c.height));
    int changed = 0;
    // Hooked up after the file name is set, so the count covers the bitmap build alone.
    texture.ImageTextureChanged = [&](clsImageTextureOxel3D &) { ++changed; };
    texture.SetBitmapArrayFromCurrentContainer();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(texture.Powerof2BitMapWidth(), c.powerWidth);
    EXPECT_EQ(texture.Powerof2BitmapHeight(), c.powerHeight);
    EXPECT_DOUBLE_EQ(texture.TopWd(), static_cast<double>(c.width) / c.powerWidth);
    EXPECT_DOUBLE_EQ(texture.TopHt(), static_cast<double>(c.height) / c.powerHeight);
  }
  clsImageTextureOxel3D texture = TextureOf(WritePicture(300, 200));
  texture.SetBitmapArrayFromCurrentContainer();
  // 300/512 and 200/256 are exact in binary, so plain equality is enough here.
  EXPECT_EQ(texture.TopWd(), 0.5859375);
  EXPECT_EQ(texture.TopHt(), 0.78125);
  // The picture's bottom row (blue) is bitmap row 0, its top row (red) row 199.
  EXPECT_EQ(texture.bitmap(2, 10, 0), 255);
  // The arguments are channel (0 red, 1 green, 2 blue), column and row.
  EXPECT_EQ(texture.bitmap(0, 10, 0), 0);
  EXPECT_EQ(texture.bitmap(0, 10, 199), 255);
  // Row 100 lies in the green part, between blue rows 0 to 49 and red rows 150 to 199.
  EXPECT_EQ(texture.bitmap(1, 10, 100), 255);
  EXPECT_EQ(texture.bitmap(1, 400, 100), 0) << "outside the picture is black";
  // Row 220 is inside the 256-row bitmap but above the picture's 200 rows.
  EXPECT_EQ(texture.bitmap(1, 10, 220), 0);
}

TEST(clsImageTextureOxel3D, AMissingOrBrokenPictureRaisesAndLeavesItNotReady) {
  clsImageTextureOxel3D missing = TextureOf(kova::test::MakeScratchFolder("missing") + "/picture.bmp");
  try {
    missing.SetBitmapArrayFromCurrentContainer();
    FAIL();
  } catch (const vbrt::RtError &error) {
    // 53 is Visual Basic's "File not found".
    EXPECT_EQ(error.Number(), 53);
  }
  EXPECT_FALSE(missing.ready());
  const std::string folder = kova::test::MakeScratchFolder("broken");
  std::ofstream(folder + "/broken.bmp") << "not a picture";
  // A bare file name is completed by the path set next. Error 481, "Invalid picture", instead of
  // 53 shows that the file was found there and then failed to decode.
  clsImageTextureOxel3D broken = TextureOf("broken.bmp");
  broken.setsPath(folder);
  try {
    broken.SetBitmapArrayFromCurrentContainer();
    FAIL();
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 481);
  }
}

TEST(clsImageTextureOxel3D, APictureTooLargeForATextureIsScaledDownToFit) {
  clsImageTextureOxel3D texture = TextureOf(WritePicture(5000, 20));
  texture.SetBitmapArrayFromCurrentContainer();
  EXPECT_LE(texture.Powerof2BitMapWidth(), clsImageTextureOxel3D::kMaximumSide);
  EXPECT_EQ(texture.ActualBitmapWidth(), clsImageTextureOxel3D::kMaximumSide);
  // The scaled picture spans the full bitmap width, so no padding is left on the right.
  EXPECT_EQ(texture.TopWd(), 1.0);
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  GLint width = 0;
  // GL reports width 0 for a level whose image it refused, so this tells a rejected texture from
  // an accepted one.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, clsImageTextureOxel3D::kMaximumSide) << "the texture was accepted, not dropped";
  EXPECT_EQ(gl.error(), 0u);
}

TEST(clsImageTextureOxel3D, SetUpMakesThePowerOfTwoTextureCurrent) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  clsImageTextureOxel3D texture = TextureOf(WritePicture(300, 200));
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE); // builds the bitmap first
  EXPECT_TRUE(texture.ready());
  GLint width = 0, height = 0, mode = 0, wrap = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
  EXPECT_EQ(width, 512);
  EXPECT_EQ(height, 256);
  EXPECT_EQ(mode, GL_MODULATE);
  EXPECT_EQ(wrap, GL_REPEAT);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST(clsImageTextureOxel3D, ThePictureIsHandedOverOncePerPicture) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  clsImageTextureOxel3D texture = TextureOf(WritePicture(4, 4));
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  // Overwrite the texel the picture put at (0, 0); a second set-up must not resend it.
  const unsigned char white[3] = {255, 255, 255};
  // Writes into whichever texture is bound, so it relies on the set-up above having left this one
  // current.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, white);
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  // A row of four RGB texels takes 12 bytes, a multiple of GL's default pack alignment of 4, so
  // the rows come back without padding.
  unsigned char texels[4 * 4 * 3] = {};
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  // The picture's own texel here is blue with green 0, so a green of 255 can only be the white
  // marker.
  EXPECT_EQ(texels[1], 255) << "the texture was sent again";
  // Building the bitmap again counts as a new picture, even from the same file.
  texture.SetBitmapArrayFromCurrentContainer();
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  EXPECT_EQ(texels[0], 0) << "a new picture is sent";
  EXPECT_EQ(texels[2], 255) << "row 0 holds the picture's blue bottom row";
}

TEST(clsImageTextureOxel3D, CornersAndRepeatedCoordinates) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  clsImageTextureOxel3D texture = TextureOf(WritePicture(300, 100));
  texture.SetBitmapArrayFromCurrentContainer();
  ASSERT_EQ(texture.TopWd(), 0.5859375);
  struct Case {
    long corner;
    float s, t;
  };
  const float top = static_cast<float>(texture.TopHt());
  const float right = 0.5859375f;
  // Corners run upper left, lower left, lower right, upper right. Corner 5 wraps to 1, and -4
  // leaves remainder 0 and so acts as corner 0.
  for (const Case &c : {Case{0, 0, top}, Case{1, 0, 0}, Case{2, right, 0}, Case{3, right, top}, Case{5, 0, 0},
                        Case{-4, 0, top}}) {
    // A value no corner yields, so a call that emits nothing cannot pass on the previous case's
    // coordinate.
    glTexCoord2f(-7, -7);
    texture.WriteOpenGLTextureCoordinatesModulo4(c.corner);
    EXPECT_EQ(CurrentTexCoord()[0], c.s) << c.corner;
    EXPECT_EQ(CurrentTexCoord()[1], c.t) << c.corner;
  }
  glTexCoord2f(-7, -7);
  texture.WriteOpenGLTextureCoordinatesModulo4(-1);
  EXPECT_EQ(CurrentTexCoord()[0], -7) << "a negative corner emits nothing";
  // 1.2 lies past two widths of the picture: 1.2 - 2 x 0.5859375 = 0.028125.
  texture.WriteOpenGLTextureCoordinates_X_Y(1.2, 0, false);
  EXPECT_NEAR(CurrentTexCoord()[0], 0.028125, 1e-6);
  // With true the coordinate passes through unwrapped, even beyond the picture's share of the
  // bitmap.
  texture.WriteOpenGLTextureCoordinates_X_Y(1.2, 0, true);
  EXPECT_NEAR(CurrentTexCoord()[0], 1.2, 1e-6);
}

TEST(clsImageTextureOxel3D, WithoutAContainerNothingChanges) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  clsImageTextureOxel3D texture;
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(texture.ready());
}

TEST(clsImageTextureOxel3D, TheWholePictureOnAQuad) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.orthographic(0, 100, 0, 100);
  clsImageTextureOxel3D texture = TextureOf(WritePicture(64, 64));
  texture.WriteOpenGLToSetUpTexture(GL_MODULATE);
  // The vertices follow the corner order 0 to 3, from upper left round to upper right. The quad
  // covers window rows 10 to 90, so the red quarter is about rows 10 to 30 and the blue one about
  // 70 to 90.
  texture.spitOutOpenGLToDrawWholeImageOnQuad_WithGlBegin(10, 90, 0, 10, 10, 0, 90, 10, 0, 90, 90, 0, 1);
  EXPECT_TRUE(gl.pixelNear(50, 50, {0, 255, 0}, 20)) << "the middle of the picture is green";
  EXPECT_TRUE(gl.pixelNear(50, 20, {255, 0, 0}, 20)) << "its top is at the top";
  EXPECT_TRUE(gl.pixelNear(50, 80, {0, 0, 255}, 20)) << "its bottom at the bottom";
  EXPECT_TRUE(gl.pixelNear(5, 5, {0, 0, 0}, 0));
}
