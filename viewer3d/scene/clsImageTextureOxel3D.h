#pragma once
// A picture pasted on scene surfaces (a plane of the bounding cube, cut faces, spheres).
// OpenGL 1.1 takes only power-of-two texture sizes, so the picture is copied into the
// lower-left corner of the smallest power-of-two RGB bitmap that holds it, and texture
// coordinates are given in the fractions the picture covers. A picture too large for a
// texture (or for memory) is scaled down to fit, so a surface never loses its picture
// silently. The texture is handed to OpenGL once per picture and context, not per draw.
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace oxel {

// The control's picture box: the loaded picture lives here.
struct PictureContainer {
  QImage picture;
};

class clsImageTextureOxel3D {
public:
  // The largest power-of-two side built without a context to ask (and the memory cap:
  // 4096 x 4096 x 3 bytes).
  static constexpr int kMaximumSide = 4096;

  clsImageTextureOxel3D();
  ~clsImageTextureOxel3D();

  // Told when a new picture was built.
  std::function<void(clsImageTextureOxel3D &)> ImageTextureChanged;

  double TopWd() const { return mTopWd; }
  double BottomWd() const { return 0.0; }
  double TopHt() const { return mTopHt; }
  double BottomHt() const { return 0.0; }
  float Powerof2BitMapWidth() const { return static_cast<float>(mPowerWidth); }
  float Powerof2BitmapHeight() const { return static_cast<float>(mPowerHeight); }
  double ActualBitmapHeight() const { return mActualHeight; }
  double ActualBitmapWidth() const { return mActualWidth; }
  std::string sPath() const { return mPath; }
  void setsPath(const std::string &path) { mPath = path; }
  std::string sFilename() const { return mFilename; }
  void setsFilename(const std::string &name) { mFilename = name; }
  std::shared_ptr<PictureContainer> objContainer() const { return mContainer; }
  void setObjContainer(std::shared_ptr<PictureContainer> container) { mContainer = std::move(container); }
  bool ready() const { return mReady; }
  // The red, green and blue bytes of pixel (column, row), rows from the bottom.
  std::uint8_t bitmap(int channel, int column, int row) const;

  // Loads the picture file into the container and builds the bitmap; a missing file
  // raises 53, a file that is no picture 481.
  void SetBitmapArrayFromCurrentContainer();
  // Makes the texture current for the next drawing (building the bitmap first when none
  // was built); nothing without a container.
  void WriteOpenGLToSetUpTexture(int howToPaste);
  void spitOutOpenGLToDrawWholeImageOnQuad_WithGlBegin(double x1, double y1, double z1, double x2, double y2,
                                                       double z2, double x3, double y3, double z3, double x4,
                                                       double y4, double z4, double alpha);
  void WriteOpenGLTextureCoordinates_UpperLeftCorner() const;
  void WriteOpenGLTextureCoordinates_UpperRightCorner() const;
  void WriteOpenGLTextureCoordinates_BottomRightCorner() const;
  void WriteOpenGLTextureCoordinates_BottomLeftCorner() const;
  void WriteOpenGLTextureCoordinates_X_Y_0_1(double x, double y) const;
  // Coordinates beyond the picture repeat it instead of reaching the black margin.
  void WriteOpenGLTextureCoordinates_X_Y(double x, double y, bool bDoNotWorryAboutRange) const;
  void setUpAutoGenerateTexCoordinates(const double sPlane[4], const double tPlane[4]) const;
  // 0 upper-left, 1 bottom-left, 2 bottom-right, 3 upper-right (corner modulo 4); a
  // negative corner emits nothing.
  void WriteOpenGLTextureCoordinatesModulo4(long corner) const;

private:
  std::string fullPath() const;
  void buildBitmap(const QImage &picture, int maximumSide);
  void upload(int maximumSide);

  std::shared_ptr<PictureContainer> mContainer;
  std::string mPath, mFilename;
  bool mReady = false;
  double mActualWidth = 0, mActualHeight = 0;
  int mPowerWidth = 0, mPowerHeight = 0;
  double mTopWd = 0, mTopHt = 0;
  std::vector<std::uint8_t> mBitmap;
  unsigned mTexture = 0;       // the texture object holding the bitmap
  unsigned mUploadedBuild = 0; // which build the texture object holds
  unsigned mBuild = 0;         // counts the bitmaps built
};

} // namespace oxel
