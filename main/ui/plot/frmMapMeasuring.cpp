// Read-outs of the canvas: the distance between two clicked points, the value of the data
// point or the name of the polygon under the pointer, the pointer's coordinates, the
// cost-curve lines and the rose diagram's direction.
#include "main/ui/plot/frmMap.h"

#include <cmath>
#include <string>
#include <utility>

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/modRoseDiagram.h"
#include "main/plot/PictureContentTests.h"
#include "main/ui/model/frmShowCorrelationPlotFromARose.h"
#include "main/ui/plot/InformationLabel.h"
#include "main/ui/plot/PlotWindowHost.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {

// The number formats of the picture's x and y axes; none before the picture has its properties.
std::pair<std::string, std::string> AxisNumberFormats() {
  const auto &properties = kova::CurrentSession().Records().pictureProperties;
  if (!properties)
    return {};
  return {properties->CurrentXAxisNumberFormat(), properties->CurrentYAxisNumberFormat()};
}

// The information label beside the pointer, placed in the canvas's user units.
class CanvasInformationLabel : public InformationLabel {
public:
  // Both references are only borrowed, so the canvas and the label widget must outlive this
  // object. PointQuery builds one on its stack for a single query.
  CanvasInformationLabel(PlotCanvas &canvas, QLabel &label) : mCanvas(canvas), mLabel(label) {}
  double Width() const override { return mCanvas.ChildWidth(mLabel); }
  double Height() const override { return mCanvas.ChildHeight(mLabel); }
  void Move(double left, double top) override {
    mCanvas.SetChildLeft(mLabel, left);
    mCanvas.SetChildTop(mLabel, top);
  }
  // The label grows to its caption (a long name or value is not cut off).
  void SetCaption(const QString &caption) override {
    mLabel.setText(caption);
    mLabel.adjustSize();
  }
  void Show() override {
    mLabel.show();
    // Showing a widget leaves its stacking order as it was; raising it puts the label above
    // sibling widgets that would otherwise cover it.
    mLabel.raise();
  }

private:
  PlotCanvas &mCanvas;
  QLabel &mLabel;
};

} // namespace

// Works as a two-step state machine whose state sits in gclsCanvasEvents, which must be set before
// the call. The first press stores a point and returns false; the second stores the other point,
// reports the distance and returns true.
bool frmMap::MeasuringPress(double x, double y) {
  clsCanvasEvents &events = *gclsCanvasEvents;
  if (!events.ActualMeasuringInProgress()) {
    events.setFirstMeasuredX(x);
    events.setFirstMeasuredY(y);
    events.setFirstMeasuredZ(CurrentLayerInterpolationPoint());
    events.setActualMeasuringInProgress(true);
    // Both ends start at the pressed point, so the line has no length until MeasuringMove pulls
    // its second end along.
    XShiftLine->SetX1(x);
    XShiftLine->SetY1(y);
    XShiftLine->SetX2(x);
    XShiftLine->SetY2(y);
    XShiftLine->SetVisible(true);
    return false;
  }
  events.setSecondMeasuredX(x);
  events.setSecondMeasuredY(y);
  events.setSecondMeasuredZ(CurrentLayerInterpolationPoint());
  // Both flags are cleared before ApplyCommandState and the message, so whatever runs from there
  // finds the measurement finished.
  events.setActualMeasuringInProgress(false);
  events.setMeasuringDistance(false);
  XShiftLine->SetX2(x);
  XShiftLine->SetY2(y);
  ApplyCommandState();
  const double dx = events.SecondMeasuredX() - events.FirstMeasuredX();
  const double dy = events.SecondMeasuredY() - events.FirstMeasuredY();
  const double dz = events.SecondMeasuredZ() - events.FirstMeasuredZ();
  // Straight-line distance in three dimensions, with z taken from the layer shown at each press.
  // Differences of 3, 4 and 12 give 13; if the layer's z is the same at both presses, 3 and 4 give
  // 5.
  const double d = std::pow(dx * dx + dy * dy + dz * dz, 0.5);
  // A coordinate that is not a number, or a square that overflows, makes d non-finite and is
  // reported as an error instead of being printed.
  if (std::isfinite(d))
    forms::MsgBox(QString::fromStdString("Distance = " + vbrt::GeneralNumber(d)));
  else
    forms::MsgBox("Error calculating distance.");
  XShiftLine->SetVisible(false);
  return true;
}

void frmMap::MeasuringMove(double x, double y) {
  XShiftLine->SetX2(x);
  XShiftLine->SetY2(y);
}

// Tries the sample points first and falls back to the polygons only if none was found. A click
// additionally shows the polygon's metadata; otherwise hover and click share the same path.
void frmMap::PointQuery(double x, double y, bool onClick) {
  bool found = false;
  CanvasInformationLabel label(*GraphicsPictureBox, *lblInfoLabel);
  // A hover shows no more than a click may query: pictures without queryable samples
  // (sigma, probability) show no sample value beside the pointer.
  const bool queryPoints = plot::CurrentPictureContentTests().PictureContentAllowsPointQuery(
      glPictureContent, kova::CurrentSession().ProjectHasSampleData(),
      kova::CurrentSession().Settings().sampleDesignID);
  if (queryPoints && kova::CurrentSession().Records().mediaData) {
    float px = float(x), py = float(y);
    // Half a reference circle to each side, so a sample is hit within an area the size of one
    // circle around the pointer.
    double xTolerance = ReferenceCircleWidth() / 2, yTolerance = ReferenceCircleHeight() / 2;
    bool grid = onClick;
    CurrentPlotWindowHost().ShowSinglePointID(
        px, py, xTolerance, yTolerance, *kova::CurrentSession().Records().mediaData, label, grid, found);
  }
  if (found)
    return;
  // With no polygon level to search, a hover takes the label away while a click leaves it as it
  // stands.
  if (!CurrentPolygonLevel()) {
    if (!onClick)
      lblInfoLabel->hide();
    return;
  }
  const auto &[nearest, distance, segment] = NearestShape();
  if (!nearest || nearest->Exclude())
    return;
  // A polygon is hit within a whole circle width, twice the horizontal reach used for samples
  // above.
  if (distance > ReferenceCircleWidth()) {
    lblInfoLabel->hide();
    return;
  }
  if (onClick) {
    // Eleven slots because the entries are numbered 1 to 10; slot 0 stays empty, so an index means
    // the same here as in MetaData.
    std::vector<std::string> metaData(11);
    for (long i = 1; i <= 10; ++i)
      metaData[i] = nearest->MetaData(i);
    CurrentPlotWindowHost().ShowPolygonMetaData(nearest->Name(), nearest->Style(), metaData);
  }
  // The label is set off from the pointer by a tenth of its size. The height's sign is dropped, so
  // the shift is towards larger y whichever way the axis runs: a height of -20 gives +2.
  label.Move(x + 0.1 * label.Width(), y + 0.1 * std::abs(label.Height()));
  label.SetCaption(QString::fromStdString(nearest->Name()));
  label.Show();
}

void frmMap::ShowCoordinates(double x, double y) {
  const auto [xFormat, yFormat] = AxisNumberFormats();
  ShowStatus(QString::fromStdString("(" + vbrt::Format(x, xFormat) + " ," + vbrt::Format(y, yFormat) + ")"));
}

void frmMap::ShowTheRoseAngle(double x, double y) {
  // The centre has no direction.
  if (x == 0 && y == 0)
    return;
  ShowStatus(
      QString::fromStdString("Angle = " + vbrt::GeneralNumber(modRoseDiagram::CalculateAzimuth(x, y))));
}

// A click event carries no position, so the direction comes from the last pointer position kept in
// mCurrentX and mCurrentY.
void frmMap::RoseDiagramClick() {
  // The centre of the rose has no direction.
  if (mCurrentX == 0 && mCurrentY == 0)
    return;
  frmShowCorrelationPlotFromARose::ShowVariographyAtAngle(
      modRoseDiagram::CalculateAzimuth(mCurrentX, mCurrentY));
}

void frmMap::GraphicsPictureBox_Click() {
  if (ProjectIsOpen() && glPictureContent == 34)
    RoseDiagramClick();
}

// Takes the pointer's x back to data units, finds the cost on the curve there, and draws two lines
// from that curve point. Only x steers the result; y always follows from the curve.
void frmMap::MoveTheCostLines(float alTheX, float alTheY) {
  const std::vector<double> &X = kova::CurrentSession().Curves().costCurveX;
  const std::vector<double> &Y = kova::CurrentSession().Curves().costCurveY;
  // The curve points are numbered from 1, and n is the last index present in both arrays. Sizes 6
  // and 5 give n = 4; empty arrays give -1 and end the call.
  const long n = static_cast<long>(std::min(X.size(), Y.size())) - 1;
  if (n < 1 || !kova::CurrentSession().Records().graphStructure)
    return;
  const clsGraphStructure &graph = *kova::CurrentSession().Records().graphStructure;
  float x = alTheX, y = alTheY;
  // The pointer is held within the plotted x range before it is transformed back, so g is not
  // taken from beyond the axis.
  if (x < float(graph.XLocationOfMinimumXValue))
    x = float(graph.XLocationOfMinimumXValue);
  if (x > float(graph.XLocationOfMaximumXValue))
    x = float(graph.XLocationOfMaximumXValue);
  (void)y;
  double g = graph.BackTransformXUnderScaleToUnity(x);
  double c = 0;
  // This choice sets the direction in which the curve is read: X ascending with the index when
  // block is true, descending otherwise. Without media data the scale is asked for id 0.
  const bool block =
      kova::CurrentSession().Records().remedialDesign &&
      kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScaleOf(
          (kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                      : 0)) == 1;
  // In both directions this is the cost at the largest X, and farGoal is the smallest X. They are
  // the far ends of the vertical and the horizontal line.
  const double floorCost = block ? Y[n] : Y[1];
  const double farGoal = block ? X[1] : X[n];
  bool held = false;
  // Finds the first segment that holds g, and a shared end point goes to the earlier one. With X =
  // 10, 6, 2, Y = 0, 40, 100, block false and g = 4, the second segment matches and c becomes 70.
  for (long i = 1; i < n && !held; ++i) {
    const double lo = block ? X[i] : X[i + 1], hi = block ? X[i + 1] : X[i];
    if (lo <= g && g <= hi) {
      c = block ? modGeneralModeling::InterpolateLinearly(X[i], X[i + 1], Y[i], Y[i + 1], g)
                : modGeneralModeling::InterpolateLinearly(X[i + 1], X[i], Y[i + 1], Y[i], g);
      // A result of exactly 1e20 is not used as a cost; the cost at the segment's first point
      // stands in for it.
      if (c == 1e20)
        c = Y[i];
      held = true;
    }
  }
  // Outside the curve g is pulled to the nearer end. With X = 10, 6, 2 and block false, g = 12
  // becomes 10 with cost 0, and g = 1 becomes 2 with cost Y[3].
  if (!held) {
    if (block) {
      const long end = g > X[n] ? n : 1;
      g = X[end];
      c = Y[end];
    } else if (g > X[1]) {
      g = X[1];
      c = 0;
    } else {
      g = X[n];
      c = Y[n];
    }
  }
  const double gx = graph.TransformXUnderScaleToUnity(g);
  const double cy = graph.TransformYUnderScaleToUnity(c);
  TheCostLines[1]->SetX1(gx);
  TheCostLines[1]->SetY1(cy);
  TheCostLines[1]->SetX2(gx);
  TheCostLines[1]->SetY2(graph.TransformYUnderScaleToUnity(floorCost));
  TheCostLines[2]->SetX1(gx);
  TheCostLines[2]->SetY1(cy);
  TheCostLines[2]->SetX2(graph.TransformXUnderScaleToUnity(farGoal));
  TheCostLines[2]->SetY2(cy);
  TheCostLines[1]->SetVisible(true);
  TheCostLines[2]->SetVisible(true);
  const auto [xFormat, yFormat] = AxisNumberFormats();
  // Shows g and c after any pull to the curve's end, so the text agrees with the drawn lines and
  // not with the raw pointer.
  ShowStatus(QString::fromStdString("(" + vbrt::Format(g, xFormat) + ",$" + vbrt::Format(c, yFormat) + ")"));
}
