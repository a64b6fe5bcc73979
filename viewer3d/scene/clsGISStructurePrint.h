#pragma once
// A map layer of the 3D scene: the line drawing of a DXF file, lying in a horizontal plane at
// a height of its own, that can also be drawn flat onto a picture box or the printer.
// IMapLayer is the narrow view the control's callers get of a layer; clsGISStructurePrint is
// the whole layer as the control's layer list draws it, which the viewer's own layers and a
// host's overlays (forwarding to a layer of the viewer) implement.
#include <functional>
#include <string>

namespace forms {
class Canvas;
}

namespace oxel {

enum MAPFILE_TYPE : long { MAPFILE_TYPE_DXF = 0 };

class IMapLayer {
public:
  virtual ~IMapLayer() = default;
  // The key under which the layer was added to a layer list; empty when never added.
  virtual std::string IDName() const = 0;
  // Colour of the lines: red + 256 green + 65536 blue.
  virtual long LayerColor() const = 0;
  virtual void setLayerColor(long value) = 0;
  // Whether the layer list draws the layer.
  virtual bool LayerOn() const = 0;
  virtual void setLayerOn(bool value) = 0;
  // The height at which the layer lies in the scene.
  virtual double Z() const = 0;
  virtual void setZ(double value) = 0;
  virtual double MaxY() const = 0;
  virtual double MaxX() const = 0;
  virtual double MinY() const = 0;
  virtual double MinX() const = 0;
  virtual MAPFILE_TYPE MapType() const { return MAPFILE_TYPE_DXF; }
};

class clsGISStructurePrint : public IMapLayer {
public:
  // Raised with the layer whenever it is given a new file.
  std::function<void(clsGISStructurePrint &)> NewDXFFile;

  std::string IDName() const override { return KeyforClsGISStructurePrintsIAmIn(); }

  // The target of DrawMap.
  virtual forms::Canvas *PictureBox() const = 0;
  virtual void setPictureBox(forms::Canvas *value) = 0;
  virtual std::string KeyforClsGISStructurePrintsIAmIn() const = 0;
  virtual void setKeyforClsGISStructurePrintsIAmIn(const std::string &value) = 0;
  // Whether the layer's display list holds its present segments at its present height;
  // false makes the next WriteOpenGL compile it again.
  virtual bool bOpenGLDisplayListSetUp() const = 0;
  virtual void setbOpenGLDisplayListSetUp(bool value) = 0;
  // The alpha of the lines in the scene (1 at creation).
  virtual double AlphaforTransparency() const = 0;
  virtual void setAlphaforTransparency(double value) = 0;
  // The full path of the file; a new one makes the layer unread until Translate.
  virtual std::string DXFFile() const = 0;
  virtual void setDXFFile(const std::string &value) = 0;
  // Reads the file; a file that is missing or unreadable raises ERR_CANNOT_TRANSLATE_DXF_FILE.
  virtual void Translate() = 0;
  virtual bool Translated() const = 0;
  // Draws the layer onto its PictureBox in the box's scale, in its colour.
  virtual void DrawMap() = 0;
  // Prints the layer in black: xMin..xMax spans the printer's width and yMax..yMin its
  // height, clipped to the clip window (all in map units).
  virtual void PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin, double yMax,
                        double ClipXMin, double ClipXMax, double ClipYMin, double ClipYMax) = 0;
  // Sends the layer to the current OpenGL context in its colour, or in the given one.
  virtual void WriteOpenGL(bool overrideColor, long lngColorIfOverride = 0) = 0;
};

} // namespace oxel
