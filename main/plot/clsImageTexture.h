#pragma once
// A picture file turned into an OpenGL texture and drawn on an axis-parallel rectangle of
// the 3D scene. OpenGL 1.1 textures need sides that are powers of two, so the picture is
// copied into the bottom-left corner of the smallest such buffer (three bytes, red, green,
// blue, per texel; row 0 is the picture's bottom row; the rest stays black), and the
// texture coordinates select the picture's part of it.
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsImageTexture {
public:
  double TopWd() const { return mTopWd; }
  void setTopWd(double value) { mTopWd = value; }
  double BottomWd() const { return mBottomWd; }
  void setBottomWd(double value) { mBottomWd = value; }
  double TopHt() const { return mTopHt; }
  void setTopHt(double value) { mTopHt = value; }
  double BottomHt() const { return mBottomHt; }
  void setBottomHt(double value) { mBottomHt = value; }
  float Powerof2BitMapWidth() const { return mPowerof2Width; }
  void setPowerof2BitMapWidth(float value) { mPowerof2Width = value; }
  float Powerof2BitmapHeight() const { return mPowerof2Height; }
  void setPowerof2BitmapHeight(float value) { mPowerof2Height = value; }
  double ActualBitmapHeight() const { return mActualHeight; }
  void setActualBitmapHeight(double value) { mActualHeight = value; }
  double ActualBitmapWidth() const { return mActualWidth; }
  void setActualBitmapWidth(double value) { mActualWidth = value; }

  // Nothing sets these; they read 0 and False.
  long ClassModuleInstanceID() const { return 0; }
  bool IsInDataBase() const { return false; }
  long DatabaseID() const { return 0; }
  double Width() const { return 0; }
  double Height() const { return 0; }

  // The rectangle in scene coordinates.
  double X_Lower() const { return mXLower; }
  void setX_Lower(double value) { mXLower = value; }
  double X_upper() const { return mXUpper; }
  void setX_upper(double value) { mXUpper = value; }
  double y_Lower() const { return mYLower; }
  void setY_Lower(double value) { mYLower = value; }
  double y_upper() const { return mYUpper; }
  void setY_upper(double value) { mYUpper = value; }

  // A name the texture is known by; the folder (without a final separator) and the file
  // name of the picture (its full path while the folder is empty).
  const std::string &sName() const { return mName; }
  void setSName(const std::string &value) { mName = value; }
  const std::string &sPath() const { return mPath; }
  void setSPath(const std::string &value) { mPath = value; }
  const std::string &sFilename() const { return mFilename; }
  void setSFilename(const std::string &value) { mFilename = value; }

  // The picture that holds the loaded file; a new one replaces the one held.
  const std::shared_ptr<QImage> &objContainer() const { return mContainer; }
  void setObjContainer(std::shared_ptr<QImage> value) { mContainer = std::move(value); }

  // Loads the picture file into the container (a given one replaces the one held) and
  // fills the texel buffer, sizes and texture bounds; then the texture is ready and
  // ImageTextureChanged is told. A file that cannot be read as a picture raises error 481
  // before anything changes; no container at all raises 91.
  void SetBitmapArrayFromContainer(std::shared_ptr<QImage> container);
  // Once ready, loads the texel buffer into the current texture and sets it up, with the
  // texture environment mode `HowToPaste` (e.g. GL_MODULATE); before that nothing at all.
  void WriteOpenGLToSetUpTexture(int HowToPaste) const;
  // One textured quad over the rectangle at height z, white with the given opacity.
  void WriteOpenGL_WithglBegin(double z, double dAlpha_for_Transparency) const;
  // The texture coordinate of one corner of the picture.
  void WriteOpenGLTextureCoordinates_UpperLeftCorner() const;
  void WriteOpenGLTextureCoordinates_UpperRightCorner() const;
  void WriteOpenGLTextureCoordinates_BottomRightCorner() const;
  void WriteOpenGLTextureCoordinates_BottomLeftCorner() const;
  // Corner by number modulo 4: 0 upper left, 1 bottom left, 2 bottom right, 3 upper right;
  // a negative remainder gives none.
  void WriteOpenGLTextureCoordinatesModulo4(long lWhichCorner) const;

  // The texel buffer: H2 rows of W2 texels of red, green and blue bytes.
  const std::vector<unsigned char> &Texels() const { return mTexels; }
  bool Ready() const { return mReady; }

  // Told when the texel buffer has been filled.
  std::function<void(clsImageTexture &)> ImageTextureChanged;

  // The smallest power of two not below n (1 for n below 2).
  static long NextPowerOfTwo(long n);

private:
  bool mReady = false;
  std::vector<unsigned char> mTexels;
  std::shared_ptr<QImage> mContainer;
  std::string mFilename, mPath, mName;
  double mYUpper = 0, mYLower = 0, mXUpper = 0, mXLower = 0;
  double mActualWidth = 0, mActualHeight = 0;
  float mPowerof2Height = 0, mPowerof2Width = 0;
  double mBottomHt = 0, mTopHt = 0, mBottomWd = 0, mTopWd = 0;
};
