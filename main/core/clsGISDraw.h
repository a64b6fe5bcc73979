#pragma once
// GIS overlays of the site space: shape files with their extent and colour, and drawing
// (DXF) files, shown over maps.
#include <memory>
#include <string>

class clsShape {
public:
  double Xmin() const { return mvarXmin; }
  void setXmin(double value) { mvarXmin = value; }
  double Xmax() const { return mvarXmax; }
  void setXmax(double value) { mvarXmax = value; }
  double Ymin() const { return mvarYmin; }
  void setYmin(double value) { mvarYmin = value; }
  double Ymax() const { return mvarYmax; }
  void setYmax(double value) { mvarYmax = value; }
  long Color() const { return mvarColor; }
  void setColor(long value) { mvarColor = value; }

private:
  double mvarXmin = 0, mvarXmax = 0, mvarYmin = 0, mvarYmax = 0;
  long mvarColor = 0;
};

class clsShapeFileInformation {
public:
  clsShapeFileInformation() : mvarShape(std::make_shared<clsShape>()) {}
  const std::string &ShapeFileName() const { return mvarShapeFileName; }
  void setShapeFileName(const std::string &value) { mvarShapeFileName = value; }
  bool ShapeFileLayerIsOn() const { return mvarOn; }
  void setShapeFileLayerIsOn(bool value) { mvarOn = value; }
  const std::shared_ptr<clsShape> &ShapeFileClass() const { return mvarShape; }
  long ShapeFileColor() const { return mvarShape->Color(); }
  void setShapeFileColor(long value) { mvarShape->setColor(value); }

private:
  std::string mvarShapeFileName;
  bool mvarOn = false;
  std::shared_ptr<clsShape> mvarShape;
};

// One GIS overlay: a shape file (with shape-file information) or a drawing (DXF) file.
class clsGISDraw {
public:
  bool IsAShapeFile() const { return mvarShapeInfo && !mvarShapeInfo->ShapeFileName().empty(); }
  const std::shared_ptr<clsShapeFileInformation> &ShapeFileInformation() const { return mvarShapeInfo; }
  void setShapeFileInformation(std::shared_ptr<clsShapeFileInformation> value) {
    mvarShapeInfo = std::move(value);
  }
  bool LayerOn() const { return mvarLayerOn; }
  void setLayerOn(bool value) { mvarLayerOn = value; }
  const std::string &DXFFile() const { return mvarDXFFile; }
  void setDXFFile(const std::string &value) { mvarDXFFile = value; }
  long LayerColor() const { return mvarLayerColor; }
  void setLayerColor(long value) { mvarLayerColor = value; }
  double MinX() const { return mvarMinX; }
  void setMinX(double value) { mvarMinX = value; }
  double MaxX() const { return mvarMaxX; }
  void setMaxX(double value) { mvarMaxX = value; }
  double MinY() const { return mvarMinY; }
  void setMinY(double value) { mvarMinY = value; }
  double MaxY() const { return mvarMaxY; }
  void setMaxY(double value) { mvarMaxY = value; }

private:
  double mvarMinX = 0, mvarMaxX = 0, mvarMinY = 0, mvarMaxY = 0;
  std::shared_ptr<clsShapeFileInformation> mvarShapeInfo;
  bool mvarLayerOn = false;
  std::string mvarDXFFile;
  long mvarLayerColor = 0;
};
