#pragma once
// One named set of sample points of the 3D scene, drawn as smoothed points coloured by the
// legend, each under its own OpenGL selection name so that a click finds it again.
// Points are replaced by name, never duplicated. Points added without a name are named
// after their selection number while the shared counter lasts and after their place in the
// group beyond it, so that no point is lost however many the host adds.
#include "viewer3d/grid/CPointRange.h"
#include "viewer3d/grid/IPointGroup.h"
#include "viewer3d/grid/dataPoint.h"
#include "viewer3d/util/DisplayListIDs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace oxel {

class ColorLegend;

class PointGroup : public IPointGroup, public ISerializable, public std::enable_shared_from_this<PointGroup> {
public:
  PointGroup();

  // IPointGroup.
  bool bOverrideGlobalBorelineZTop() const override { return mUseOwnTop; }
  void setBOverrideGlobalBorelineZTop(bool value) override { setDrawing(mUseOwnTop, value); }
  double borelineZTop() const override { return mBorelineZTop; }
  void setBorelineZTop(double value) override { setDrawing(mBorelineZTop, value); }
  bool Visible() const override { return mVisible; }
  void setVisible(bool value) override { mVisible = value; }
  bool TransparencyBasedOnValue() const override { return mTransparency; }
  void setTransparencyBasedOnValue(bool value) override { setDrawing(mTransparency, value); }
  bool BorelineVisible() const override { return mBorelines; }
  void setBorelineVisible(bool value) override { setDrawing(mBorelines, value); }
  std::string groupName() const override { return mName; }
  void addPoint(double X, double Y, double Z, double dValue, const std::string &pointName) override;
  void addPoints(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                 const VariantArray &Value, bool bTreatZAsDepth) override;
  std::shared_ptr<CDataPoint> getCDataPoint(const std::string &Name) override;
  std::int32_t pointsizePixels() const override { return mPointSize; }
  void setPointsizePixels(std::int32_t value) override { setDrawing(mPointSize, value); }
  std::vector<std::shared_ptr<CDataPoint>> getAllPoints() override;

  // For the collection and the control.
  void setGroupName(const std::string &name) { mName = name; }
  // Called after an array add, when the control created the group for a host.
  std::function<void()> refreshOwner;
  void addPointsSpecifyInclude(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                               const VariantArray &Value, bool bTreatZAsDepth,
                               const VariantArrayOf<bool> &bIncludePoint);
  // The point under a selection name; none for a name no point holds alone.
  std::shared_ptr<CDataPoint> getCDataPointByOpenGLName(std::int32_t name);
  void removePointIfThere(const std::string &name);
  // Writes a changed point back: the point stored as `formerName` is replaced by the
  // record (new selection name, now last in drawing order).
  void updatePoint(const dataPoint &record, const std::string &formerName);
  void forceUpdateOfDisplayListNextPaint() { mListCurrent = false; }
  bool displayListCurrent() const { return mListCurrent; }
  std::size_t pointCount() const { return mPoints.size(); }

  // Draws the group into the current context, relative to the local origin.
  void spitOutOpenGL(const CPointRange &viewRange, ColorLegend *legend, double minimumValue,
                     double maximumValue, double topElevation, const std::array<double, 3> &origin);

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  template <class T> void setDrawing(T &field, T value) {
    if (field != value) {
      field = value;
      mListCurrent = false;
    }
  }
  void addChecked(const VariantArray &X, const VariantArray &Y, const VariantArray &Z,
                  const VariantArray &Value, bool bTreatZAsDepth, const VariantArrayOf<bool> *include);
  void store(dataPoint record);
  std::shared_ptr<CDataPoint> dataPointFor(const dataPoint &record);
  std::string keyStem() const;

  std::string mName;
  std::list<dataPoint> mPoints;
  std::unordered_map<std::string, std::list<dataPoint>::iterator> mByName;
  std::unordered_map<std::int32_t, std::list<dataPoint>::iterator> mByNumber;
  std::int64_t mNextUnnamed = 0;
  bool mVisible = true;
  std::int32_t mPointSize = 5;
  bool mBorelines = false;
  bool mTransparency = false;
  double mBorelineZTop = 0;
  bool mUseOwnTop = false;
  CPointRange mRange;
  DisplayListIDs mListNumber;
  std::int32_t mList = 0;
  bool mListCurrent = false;
  std::string mPrefix;
};

} // namespace oxel
