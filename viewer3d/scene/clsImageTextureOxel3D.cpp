/*
 * Loads a picture file, packs it into a power-of-two RGB bitmap and hands that to OpenGL as a 2D
 * texture. WriteOpenGLToSetUpTexture drives the chain: without a ready bitmap it loads one through
 * SetBitmapArrayFromCurrentContainer, buildBitmap fills the bytes and the covered fractions mTopWd
 * and mTopHt, and upload binds the texture object. Comparing mBuild with mUploadedBuild decides
 * whether the pixels are sent again. The corner methods read the covered fractions, so a bitmap
 * has to be built before they are used.
 */
#include "viewer3d/scene/clsImageTextureOxel3D.h"

#include <GL/gl.h>
#include <QImageReader>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <filesystem>

#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

clsImageTextureOxel3D::clsImageTextureOxel3D() = default;

// The texture object belongs to a context that may be gone by now; the viewer's contexts
// share their objects and are torn down with it, so the name is left to them.
clsImageTextureOxel3D::~clsImageTextureOxel3D() = default;

// An empty mPath leaves the name relative to the working directory; an absolute mFilename replaces
// mPath, as the path operator does.
std::string clsImageTextureOxel3D::fullPath() const {
  return mPath.empty() ? mFilename : (std::filesystem::path(mPath) / mFilename).string();
}

std::uint8_t clsImageTextureOxel3D::bitmap(int channel, int column, int row) const {
  // The limits are the power-of-two sides, so the black margin can be read too; before the first
  // build both are 0 and every index raises.
  if (channel < 0 || channel > 2 || column < 0 || column >= mPowerWidth || row < 0 || row >= mPowerHeight)
    vbrt::Raise(9);
  // With mPowerWidth 512, channel 1 of column 5 in row 2 is byte (2 * 512 + 5) * 3 + 1 = 3088.
  return mBitmap[static_cast<size_t>((row * mPowerWidth + column) * 3 + channel)];
}

void clsImageTextureOxel3D::SetBitmapArrayFromCurrentContainer() {
  // Cleared first, so a load that raises leaves the object not ready and the next
  // WriteOpenGLToSetUpTexture tries the file again.
  mReady = false;
  if (!mContainer)
    return;
  const std::string path = fullPath();
  if (!std::filesystem::is_regular_file(path))
    vbrt::RaiseFileError(ENOENT, path);
  QImageReader reader(QString::fromStdString(path));
  QImage picture = reader.read();
  if (picture.isNull())
    vbrt::Raise(481, "Invalid picture");
  // Kept at full size, so upload can build a smaller bitmap from it without reading the file
  // again.
  mContainer->picture = picture;
  buildBitmap(picture, kMaximumSide);
  if (ImageTextureChanged)
    ImageTextureChanged(*this);
}

void clsImageTextureOxel3D::buildBitmap(const QImage &source, int maximumSide) {
  QImage picture = source.convertToFormat(QImage::Format_RGB888);
  if (picture.width() > maximumSide || picture.height() > maximumSide)
    picture = picture.scaled(maximumSide, maximumSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  mActualWidth = picture.width();
  mActualHeight = picture.height();
  // Integer powers of two: a logarithm can round 2^k up to 2^(k+1).
  mPowerWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(1, picture.width()))));
  mPowerHeight = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(1, picture.height()))));
  // A 300 x 200 picture sits in a 512 x 256 bitmap, giving 300 / 512 = 0.5859375 and 200 / 256 =
  // 0.78125.
  mTopWd = mActualWidth / mPowerWidth;
  mTopHt = mActualHeight / mPowerHeight;
  mBitmap.assign(static_cast<size_t>(mPowerWidth) * static_cast<size_t>(mPowerHeight) * 3, 0);
  for (int y = 0; y < picture.height(); ++y) {
    const uchar *line = picture.constScanLine(y);
    // Qt stores the top line first while OpenGL expects the bottom one: of 200 lines, y = 0 goes
    // to row 199.
    const int row = picture.height() - y - 1;
    std::copy(line, line + picture.width() * 3,
              mBitmap.begin() + static_cast<std::ptrdiff_t>(row) * mPowerWidth * 3);
  }
  mReady = true;
  ++mBuild;
}

void clsImageTextureOxel3D::upload(int maximumSide) {
  // A context limit below the built size, say 2048 for a side of 4096, forces a rebuild; that
  // raises mBuild, so the texture is refilled below.
  if (mPowerWidth > maximumSide || mPowerHeight > maximumSide)
    buildBitmap(mContainer->picture, maximumSide);
  if (mTexture == 0 || !glIsTexture(mTexture)) {
    GLuint name = 0;
    glGenTextures(1, &name);
    mTexture = name;
    // mBuild is at least 1 once a bitmap exists, so 0 forces the pixels into the new object.
    mUploadedBuild = 0;
  }
  glBindTexture(GL_TEXTURE_2D, mTexture);
  if (mUploadedBuild == mBuild)
    return;
  glTexImage2D(GL_TEXTURE_2D, 0, 3, mPowerWidth, mPowerHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, mBitmap.data());
  mUploadedBuild = mBuild;
}

void clsImageTextureOxel3D::WriteOpenGLToSetUpTexture(int howToPaste) {
  if (!mContainer)
    return;
  if (!mReady)
    SetBitmapArrayFromCurrentContainer();
  if (!mReady)
    return;
  glEnable(GL_DITHER);
  glEnable(GL_TEXTURE_2D);
  // Bitmap rows are not padded. Under the default alignment of 4, a bitmap 2 pixels wide, with
  // rows of 6 bytes, would be read askew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint maximumSide = kMaximumSide;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximumSide);
  upload(std::min<int>(maximumSide, kMaximumSide));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Only level 0 is uploaded; the default minifying filter needs mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, howToPaste);
}

// Opens its own primitive, so it must not be called inside glBegin, and it expects the texture to
// be current. The points go upper left, bottom left, bottom right, upper right.
void clsImageTextureOxel3D::spitOutOpenGLToDrawWholeImageOnQuad_WithGlBegin(double x1, double y1, double z1,
                                                                            double x2, double y2, double z2,
                                                                            double x3, double y3, double z3,
                                                                            double x4, double y4, double z4,
                                                                            double alpha) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glColor4f(1, 1, 1, static_cast<GLfloat>(alpha));
  glBegin(GL_QUADS);
  WriteOpenGLTextureCoordinates_UpperLeftCorner();
  glVertex3d(x1, y1, z1);
  WriteOpenGLTextureCoordinates_BottomLeftCorner();
  glVertex3d(x2, y2, z2);
  WriteOpenGLTextureCoordinates_BottomRightCorner();
  glVertex3d(x3, y3, z3);
  WriteOpenGLTextureCoordinates_UpperRightCorner();
  glVertex3d(x4, y4, z4);
  glEnd();
  glPopAttrib();
}

void clsImageTextureOxel3D::WriteOpenGLTextureCoordinates_UpperLeftCorner() const {
  glTexCoord2f(static_cast<GLfloat>(BottomWd()), static_cast<GLfloat>(mTopHt));
}
void clsImageTextureOxel3D::WriteOpenGLTextureCoordinates_UpperRightCorner() const {
  glTexCoord2f(static_cast<GLfloat>(mTopWd), static_cast<GLfloat>(mTopHt));
}
void clsImageTextureOxel3D::WriteOpenGLTextureCoordinates_BottomRightCorner() const {
  glTexCoord2f(static_cast<GLfloat>(mTopWd), static_cast<GLfloat>(BottomHt()));
}
void clsImageTextureOxel3D::WriteOpenGLTextureCoordinates_BottomLeftCorner() const {
  glTexCoord2f(static_cast<GLfloat>(BottomWd()), static_cast<GLfloat>(BottomHt()));
}

// Passes the values on unscaled: 1 is the edge of the whole bitmap, margin included, not of the
// picture.
void clsImageTextureOxel3D::WriteOpenGLTextureCoordinates_X_Y_0_1(double x, double y) const {
  glTexCoord2f(static_cast<GLfloat>(x), static_cast<GLfloat>(y));
}

void clsImageTextureOxel3D::WriteOpenGLTextureCoordinates_X_Y(double x, double y,
                                                              bool bDoNotWorryAboutRange) const {
  if (bDoNotWorryAboutRange)
    WriteOpenGLTextureCoordinates_X_Y_0_1(x, y);
  else
    WriteOpenGLTextureCoordinates_X_Y_0_1(modUtilities::PositiveModulo(x, mTopWd),
                                          modUtilities::PositiveModulo(y, mTopHt));
}

// Each coordinate becomes a * x + b * y + c * z + d of the object-space vertex, so the planes must
// already allow for the covered fractions. Generation stays enabled until the caller turns it off.
void clsImageTextureOxel3D::setUpAutoGenerateTexCoordinates(const double sPlane[4],
                                                            const double tPlane[4]) const {
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGendv(GL_S, GL_OBJECT_PLANE, sPlane);
  glTexGendv(GL_T, GL_OBJECT_PLANE, tPlane);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
}

void clsImageTextureOxel3D::WriteOpenGLTextureCoordinatesModulo4(long corner) const {
  // Follows the point order of the whole-image quad, so a running vertex counter works: 6 % 4 is
  // 2, the bottom right.
  switch (corner % 4) {
  case 0:
    WriteOpenGLTextureCoordinates_UpperLeftCorner();
    break;
  case 1:
    WriteOpenGLTextureCoordinates_BottomLeftCorner();
    break;
  case 2:
    WriteOpenGLTextureCoordinates_BottomRightCorner();
    break;
  case 3:
    WriteOpenGLTextureCoordinates_UpperRightCorner();
    break;
  default: // a negative remainder
    break;
  }
}

} // namespace oxel
