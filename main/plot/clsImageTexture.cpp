/*
 * Turns a picture file into a padded RGB buffer, loads that into OpenGL and draws it on a quad.
 * The pixel work is done once, in SetBitmapArrayFromContainer; the writing methods only read the
 * buffer, sizes and bounds it leaves. Nothing here binds a texture, so the caller has the right
 * one current before WriteOpenGLToSetUpTexture and again when the quad is drawn.
 */
#include "main/plot/clsImageTexture.h"

#include "main/plot/OpenGL11.h"
#include "platform/vbrt/RtError.h"

long clsImageTexture::NextPowerOfTwo(long n) {
  long power = 1;
  // Doubling stops at the first power that is large enough: 300 gives 512, 256 stays 256.
  while (power < n)
    power *= 2;
  return power;
}

void clsImageTexture::SetBitmapArrayFromContainer(std::shared_ptr<QImage> container) {
  if (container)
    mContainer = std::move(container);
  if (!mContainer)
    vbrt::Raise(91, "Object variable or With block variable not set");
  const std::string file = mPath.empty() ? mFilename : mPath + "/" + mFilename;
  // Loaded into a local image first, so an unreadable file leaves the earlier texels and bounds as
  // they were.
  QImage picture;
  if (!picture.load(QString::fromStdString(file)) || picture.isNull())
    vbrt::Raise(481, "Invalid picture", file);
  *mContainer = picture.convertToFormat(QImage::Format_RGB32);
  const long width = mContainer->width();
  const long height = mContainer->height();
  const long width2 = NextPowerOfTwo(width);
  const long height2 = NextPowerOfTwo(height);
  mActualWidth = static_cast<double>(width);
  mActualHeight = static_cast<double>(height);
  mPowerof2Width = static_cast<float>(width2);
  mPowerof2Height = static_cast<float>(height2);
  mBottomHt = 0;
  // The bounds are the picture's share of the buffer: 300 x 200 pixels in 512 x 256 texels give a
  // height of 0.78125 and, below, a width of 0.5859375.
  mTopHt = mActualHeight / static_cast<double>(height2);
  mBottomWd = 0;
  mTopWd = mActualWidth / static_cast<double>(width2);
  // Refilling with zeros also removes what an earlier picture left in the padding.
  mTexels.assign(static_cast<std::size_t>(3 * width2 * height2), 0);
  for (long x = 0; x < width; ++x)
    for (long y = 0; y < height; ++y) {
      const QRgb colour = mContainer->pixel(static_cast<int>(x), static_cast<int>(y));
      // QImage counts rows from the top, OpenGL from the bottom, so y is turned over: in a picture
      // 200 high, y = 199 goes to row 0. Rows are width2 texels apart, not width.
      const std::size_t at = static_cast<std::size_t>(3 * ((height - y - 1) * width2 + x));
      mTexels[at] = static_cast<unsigned char>(qRed(colour));
      mTexels[at + 1] = static_cast<unsigned char>(qGreen(colour));
      mTexels[at + 2] = static_cast<unsigned char>(qBlue(colour));
    }
  mReady = true;
  // Told last, when the listener can already use the finished texture.
  if (ImageTextureChanged)
    ImageTextureChanged(*this);
}

void clsImageTexture::WriteOpenGLToSetUpTexture(int HowToPaste) const {
  if (!mReady)
    return;
  plot::OpenGL11 &gl = plot::CurrentOpenGL11();
  gl.Enable(GL_DITHER);
  gl.Enable(GL_TEXTURE_2D);
  // Rows are packed without padding; the default alignment of 4 would misread a buffer 1 or 2
  // texels wide, with rows of 3 or 6 bytes.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.TexImage2D(0, 3, static_cast<GLsizei>(mPowerof2Width), static_cast<GLsizei>(mPowerof2Height),
                mTexels.data());
  gl.TexParameteri(GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl.TexParameteri(GL_TEXTURE_WRAP_T, GL_REPEAT);
  gl.TexParameteri(GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Only level 0 is loaded, and the default minifying filter needs mipmaps; without this the
  // texture would be incomplete and not applied.
  gl.TexParameteri(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.TexEnvMode(HowToPaste);
}

void clsImageTexture::WriteOpenGL_WithglBegin(double z, double dAlpha_for_Transparency) const {
  plot::OpenGL11 &gl = plot::CurrentOpenGL11();
  // White leaves the texel colours unchanged under GL_MODULATE, so only the opacity has an effect.
  gl.Color4d(1, 1, 1, dAlpha_for_Transparency);
  gl.Begin(GL_QUADS);
  // A texture coordinate applies to the vertices after it, so each corner is set before its
  // vertex.
  WriteOpenGLTextureCoordinates_UpperLeftCorner();
  gl.Vertex3d(mXLower, mYUpper, z);
  WriteOpenGLTextureCoordinates_BottomLeftCorner();
  gl.Vertex3d(mXLower, mYLower, z);
  WriteOpenGLTextureCoordinates_BottomRightCorner();
  gl.Vertex3d(mXUpper, mYLower, z);
  WriteOpenGLTextureCoordinates_UpperRightCorner();
  gl.Vertex3d(mXUpper, mYUpper, z);
  gl.End();
}

void clsImageTexture::WriteOpenGLTextureCoordinates_UpperLeftCorner() const {
  plot::CurrentOpenGL11().TexCoord2f(static_cast<float>(mBottomWd), static_cast<float>(mTopHt));
}

void clsImageTexture::WriteOpenGLTextureCoordinates_UpperRightCorner() const {
  plot::CurrentOpenGL11().TexCoord2f(static_cast<float>(mTopWd), static_cast<float>(mTopHt));
}

void clsImageTexture::WriteOpenGLTextureCoordinates_BottomRightCorner() const {
  plot::CurrentOpenGL11().TexCoord2f(static_cast<float>(mTopWd), static_cast<float>(mBottomHt));
}

void clsImageTexture::WriteOpenGLTextureCoordinates_BottomLeftCorner() const {
  plot::CurrentOpenGL11().TexCoord2f(static_cast<float>(mBottomWd), static_cast<float>(mBottomHt));
}

void clsImageTexture::WriteOpenGLTextureCoordinatesModulo4(long lWhichCorner) const {
  // The numbers follow the corner order of the quad above: 5 gives 1, bottom left, while -1 % 4
  // stays -1 and falls to the default.
  switch (lWhichCorner % 4) {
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
  default:
    break;
  }
}
