/*
 * A plain value record: the setters store what they are given without checking it or adjusting
 * related properties, so callers keep flags, limits and sizes consistent themselves. Clone takes a
 * snapshot that later changes to the original do not affect.
 */
#pragma once
// The display state of the picture on show in the plot window: how sample points are drawn,
// titles and axis number formats, the zoom window, paper style, overlays and the view.
// Starts all 0, empty and false.
#include <memory>
#include <string>

class clsPictureProperties {
public:
  // A copy with every property of this record; shares nothing with it.
  std::shared_ptr<clsPictureProperties> Clone() const {
    // The implicit copy constructor picks up new members without a change here. That gives an
    // independent copy as long as members are plain values and strings; a shared pointer member
    // would be shared by both records.
    return std::make_shared<clsPictureProperties>(*this);
  }

  // One flag covers both drawing styles: true draws circles, false draws blocks.
  bool PlotDataAsCircles_BlocksIfFalse() const { return mvarPlotDataAsCircles; }
  void setPlotDataAsCircles_BlocksIfFalse(bool value) { mvarPlotDataAsCircles = value; }
  // The block sizes are declared in the order Y, X, Z, so take care when matching them by
  // position.
  double DataBlockYSize() const { return mvarDataBlockYSize; }
  void setDataBlockYSize(double value) { mvarDataBlockYSize = value; }
  double DataBlockXSize() const { return mvarDataBlockXSize; }
  void setDataBlockXSize(double value) { mvarDataBlockXSize = value; }
  double DataBlockZSize() const { return mvarDataBlockZSize; }
  void setDataBlockZSize(double value) { mvarDataBlockZSize = value; }
  const std::string &CurrentMainTitle() const { return mvarCurrentMainTitle; }
  void setCurrentMainTitle(const std::string &value) { mvarCurrentMainTitle = value; }
  // Stored apart from CurrentYAxisNumberFormat below; setting one leaves the other as it was. The
  // X axis has just the one format.
  const std::string &YAxisNumberFormat() const { return mvarYAxisNumberFormat; }
  void setYAxisNumberFormat(const std::string &value) { mvarYAxisNumberFormat = value; }
  const std::string &CurrentXAxisTitle() const { return mvarCurrentXAxisTitle; }
  void setCurrentXAxisTitle(const std::string &value) { mvarCurrentXAxisTitle = value; }
  const std::string &CurrentYAxisTitle() const { return mvarCurrentYAxisTitle; }
  void setCurrentYAxisTitle(const std::string &value) { mvarCurrentYAxisTitle = value; }
  const std::string &CurrentZAxisTitle() const { return mvarCurrentZAxisTitle; }
  void setCurrentZAxisTitle(const std::string &value) { mvarCurrentZAxisTitle = value; }
  const std::string &CurrentYAxisNumberFormat() const { return mvarCurrentYAxisNumberFormat; }
  void setCurrentYAxisNumberFormat(const std::string &value) { mvarCurrentYAxisNumberFormat = value; }
  const std::string &CurrentXAxisNumberFormat() const { return mvarCurrentXAxisNumberFormat; }
  void setCurrentXAxisNumberFormat(const std::string &value) { mvarCurrentXAxisNumberFormat = value; }
  // Minimum and maximum are stored independently and are not swapped when given in reverse, so a
  // minimum of 10 with a maximum of 5 is kept as it is.
  double ZCrossMin() const { return mvarZCrossMin; }
  void setZCrossMin(double value) { mvarZCrossMin = value; }
  double YCrossMin() const { return mvarYCrossMin; }
  void setYCrossMin(double value) { mvarYCrossMin = value; }
  double XCrossMin() const { return mvarXCrossMin; }
  void setXCrossMin(double value) { mvarXCrossMin = value; }
  double XCrossMax() const { return mvarXCrossMax; }
  void setXCrossMax(double value) { mvarXCrossMax = value; }
  double YCrossMax() const { return mvarYCrossMax; }
  void setYCrossMax(double value) { mvarYCrossMax = value; }
  double ZCrossMax() const { return mvarZCrossMax; }
  void setZCrossMax(double value) { mvarZCrossMax = value; }
  // The zoom window is held as a top-left corner plus height and width, not as two corners; moving
  // it means changing top and left alone.
  double ZoomScaleHeight() const { return mvarZoomScaleHeight; }
  void setZoomScaleHeight(double value) { mvarZoomScaleHeight = value; }
  double ZoomScaleWidth() const { return mvarZoomScaleWidth; }
  void setZoomScaleWidth(double value) { mvarZoomScaleWidth = value; }
  double ZoomScaleTop() const { return mvarZoomScaleTop; }
  void setZoomScaleTop(double value) { mvarZoomScaleTop = value; }
  double ZoomScaleLeft() const { return mvarZoomScaleLeft; }
  void setZoomScaleLeft(double value) { mvarZoomScaleLeft = value; }
  // Starts at 0, not 1, so code that multiplies by it before it is set gets 0.
  double RadiusMultiplier() const { return mvarRadiusMultiplier; }
  void setRadiusMultiplier(double value) { mvarRadiusMultiplier = value; }
  long PaperStyle() const { return mvarPaperStyle; }
  void setPaperStyle(long value) { mvarPaperStyle = value; }
  bool ShowingGIS() const { return mvarShowingGIS; }
  void setShowingGIS(bool value) { mvarShowingGIS = value; }
  // Independent of the zoom values: storing a window does not set this flag, and clearing the flag
  // keeps the last window.
  bool ThePictureIsZoomed() const { return mvarThePictureIsZoomed; }
  void setThePictureIsZoomed(bool value) { mvarThePictureIsZoomed = value; }
  // The three view flags do not exclude one another. Changing from XY to XZ takes two calls, one
  // to clear ShowingXY and one to set ShowingXZ; after construction all three are false.
  bool ShowingXZ() const { return mvarShowingXZ; }
  void setShowingXZ(bool value) { mvarShowingXZ = value; }
  bool ShowingYZ() const { return mvarShowingYZ; }
  void setShowingYZ(bool value) { mvarShowingYZ = value; }
  bool ShowingXY() const { return mvarShowingXY; }
  void setShowingXY(bool value) { mvarShowingXY = value; }

private:
  // The initial values matter for the numbers and flags, which would otherwise be indeterminate in
  // a default-initialized record; the strings start empty by themselves.
  bool mvarPlotDataAsCircles = false;
  double mvarDataBlockYSize = 0;
  double mvarDataBlockXSize = 0;
  double mvarDataBlockZSize = 0;
  std::string mvarCurrentMainTitle;
  std::string mvarYAxisNumberFormat;
  std::string mvarCurrentXAxisTitle;
  std::string mvarCurrentYAxisTitle;
  std::string mvarCurrentZAxisTitle;
  std::string mvarCurrentYAxisNumberFormat;
  std::string mvarCurrentXAxisNumberFormat;
  // With both limits at 0, a new record describes a range of no extent on each axis until the
  // limits are set.
  double mvarZCrossMin = 0;
  double mvarYCrossMin = 0;
  double mvarXCrossMin = 0;
  double mvarXCrossMax = 0;
  double mvarYCrossMax = 0;
  double mvarZCrossMax = 0;
  // Height and width of 0 mean that a new record has no usable window yet, so code that divides by
  // them needs them set first.
  double mvarZoomScaleHeight = 0;
  double mvarZoomScaleWidth = 0;
  double mvarZoomScaleTop = 0;
  double mvarZoomScaleLeft = 0;
  double mvarRadiusMultiplier = 0;
  long mvarPaperStyle = 0;
  bool mvarShowingGIS = false;
  bool mvarThePictureIsZoomed = false;
  bool mvarShowingXZ = false;
  bool mvarShowingYZ = false;
  bool mvarShowingXY = false;
};
