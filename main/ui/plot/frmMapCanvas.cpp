// The canvas's mouse dispatch: every press, move and release tries the canvas tools in a
// fixed order; the zoom tools, the site-boundary box and the shift tool live here.
#include "main/ui/plot/frmMap.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

// Every new position drops the remembered nearest shape, so a mouse handler has to call this
// before its tools ask NearestShape.
void frmMap::SetThePointer(double x, double y) {
  mCurrentX = x;
  mCurrentY = y;
  mShapeNearThePointer.reset();
}

// Searches on first request and keeps the answer until SetThePointer clears it, so several tools
// handling one mouse event share one search. Without a polygon level the default result is kept as
// well. The returned reference is good until the next SetThePointer.
const frmMap::ShapeNearThePointer &frmMap::NearestShape() {
  if (!mShapeNearThePointer) {
    ShapeNearThePointer found;
    if (const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel())
      level->PolygonStructureClosestToAPoint(mCurrentX, mCurrentY, found.shape, found.distance,
                                             found.segment);
    mShapeNearThePointer = found;
  }
  return *mShapeNearThePointer;
}

// Placing samples shuts out the polygon, zoom, query and shift tools. Otherwise the polygon tool
// goes first, and a press it claims by returning true ends the handling, measuring included.
void frmMap::GraphicsPictureBox_MouseDown(int button, int, double x, double y) {
  if (!ProjectIsOpen() || !gclsCanvasEvents)
    return;
  clsCanvasEvents &events = *gclsCanvasEvents;
  SetThePointer(x, y);
  if (events.AddingJudgmentalPoints()) {
    if (button == 1)
      JudgmentalPress(x, y);
  } else {
    if (PictureCanCarryPolygons() && CurrentPolygonLevel() && events.PolygonEditingIsOn())
      if (PolygonPress(button, x, y))
        return;
    if (button == 1) {
      const bool zooming = events.ZoomingIn() || events.ZoomingOut();
      // Shifting wins over both uses of the rubber band. Drawing the site boundary does not keep
      // the point query below from running, whereas zooming does.
      if ((zooming || gbDrawingSiteExtent) && !events.ShiftingPicture())
        StartTheRubberBand(x, y);
      if (!zooming && !events.ShiftingPicture())
        PointQuery(x, y, true);
      if (events.ShiftingPicture())
        ShiftPress(x, y);
    }
  }
  // Outside the branches above, so measuring also gets presses made while samples are being
  // placed.
  if (events.MeasuringDistance())
    MeasuringPress(x, y);
}

// The pointer is recorded and the legend border hidden before the project test, so both happen
// with no project open. Most tools run inside IgnoreErrors: one that fails on a move does not stop
// those after it.
void frmMap::GraphicsPictureBox_MouseMove(int button, int, double x, double y) {
  SetThePointer(x, y);
  ShowTheLegendBorder(false);
  if (!ProjectIsOpen() || !gclsCanvasEvents)
    return;
  clsCanvasEvents &events = *gclsCanvasEvents;
  if (events.MeasuringDistance() && events.ActualMeasuringInProgress())
    MeasuringMove(x, y);
  if (events.AddingJudgmentalPoints()) {
    JudgmentalMove(x, y);
    return;
  }
  if (glPictureContent == 34)
    vbrt::IgnoreErrors([&] { ShowTheRoseAngle(x, y); });
  if (PictureIsAMap()) {
    vbrt::IgnoreErrors([&] { ShowCoordinates(x, y); });
    if (CurrentPolygonLevel() && events.PolygonEditingIsOn()) {
      // Stays false if PolygonMove throws, so a failed polygon move lets the remaining tools run.
      bool ended = false;
      vbrt::IgnoreErrors([&] { ended = PolygonMove(button, x, y); });
      if (ended)
        return;
    }
    const bool zooming = events.ZoomingIn() || events.ZoomingOut();
    if ((zooming || gbDrawingSiteExtent) && mRubberBandActive)
      vbrt::IgnoreErrors([&] { ResizeTheRubberBand(x, y); });
    if (!zooming && !events.ShiftingPicture())
      vbrt::IgnoreErrors([&] { PointQuery(x, y, false); });
    if (events.ShiftingPicture())
      ShiftMove(x, y);
  }
  const clsSelectionState *selection = kova::CurrentSession().Selection();
  if ((glPictureContent == 12 || glPictureContent == 40) && selection && selection->CostLinePointerOn())
    vbrt::IgnoreErrors([&] { MoveTheCostLines(x, y); });
}

// Unlike the press, a release in sample mode does not stop at the sample tool but goes on to the
// tests below.
void frmMap::GraphicsPictureBox_MouseUp(int button, int, double x, double y) {
  if (!ProjectIsOpen() || !gclsCanvasEvents || !kova::CurrentSession().Records().pictureProperties)
    return;
  clsCanvasEvents &events = *gclsCanvasEvents;
  if (events.AddingJudgmentalPoints())
    JudgmentalRelease(x, y);
  const bool zooming = events.ZoomingIn() || events.ZoomingOut();
  if (!plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(glPictureContent) &&
      CurrentPolygonLevel() && !zooming)
    if (PolygonRelease(button, x, y))
      return;
  // ShiftPress marks the picture as zoomed, so a shift drag normally ends in this branch with the
  // full form of ShiftRelease. A finished rubber band ends the release unless the shift tool is on
  // too.
  if (kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed() || zooming ||
      gbDrawingSiteExtent) {
    if ((zooming || gbDrawingSiteExtent) && mRubberBandActive) {
      FinishTheRubberBand(x, y);
      if (!events.ShiftingPicture())
        return;
    } else if (!events.ShiftingPicture()) {
      return;
    }
    ShiftRelease(x, y, true);
    return;
  }
  // Reached when the picture is not zoomed and no band tool is on. The short form leaves the cross
  // hair and the shift tool as they are.
  if (events.ShiftingPicture())
    ShiftRelease(x, y, false);
}

void frmMap::GraphicsPictureBox_KeyDown(int keyCode, int) {
  // A polygon being edited takes the key before a selected sample does.
  if (keyCode != 46)
    return;
  if (gbPolygonIsBeingEdited)
    PolygonDelete();
  else
    JudgmentalDelete();
}

// ---- rubber band: zoom in, zoom out, site boundary ----

void frmMap::StartTheRubberBand(double x, double y) {
  // The pressed corner stays fixed for the whole drag; later moves and the release supply the
  // opposite one.
  mBandX0 = x;
  mBandY0 = y;
  mRubberBandActive = true;
  Shape5->Move(x, y, 0, 0);
  Shape5->SetBorderColor(0);
  Shape5->SetBorderStyle(2);
  Shape5->SetBorderWidth(1);
  Shape5->SetVisible(true);
}

void frmMap::ResizeTheRubberBand(double x, double y) {
  // The drag may go in any direction from the pressed corner, so the corners are sorted before a
  // width and height are taken.
  const double xmin = std::min(x, mBandX0), xmax = std::max(x, mBandX0);
  const double ymin = std::min(y, mBandY0), ymax = std::max(y, mBandY0);
  // The box's upper edge on the screen: the larger y on a north-up map.
  Shape5->Move(xmin, GraphicsPictureBox->ScaleHeight() < 0 ? ymax : ymin, xmax - xmin, ymax - ymin);
  // A box without width or height is not written, which leaves the step's last extents standing.
  if (gbDrawingSiteExtent && xmin != xmax && ymin != ymax)
    ShowTheSiteBoxInTheSiteStep(xmin, xmax, ymin, ymax);
}

namespace {
// A position the mouse gave, to the decimal place of a tenth of a pixel or finer (the mouse
// tells no more): 491.36499999999899 on a map of 0.8 units a pixel is 491.36.
double ToTheScreensResolution(double value, double unitsPerPixel) {
  // Written as a negated test so that a NaN scale is caught along with zero and negative ones,
  // before log10 sees it.
  if (!(unitsPerPixel > 0) || !std::isfinite(value))
    return value;
  // At 0.8 units a pixel, a tenth is 0.08, its log10 is about -1.1, the floor -2 and the step
  // 0.01. At 25 units a pixel, a tenth is 2.5 and the step 1, so whole units remain.
  const double step = std::pow(10.0, std::floor(std::log10(unitsPerPixel / 10)));
  return vbrt::TidyNumber(std::round(value / step) * step);
}
} // namespace

// Runs during the drag and again at its end. Does nothing if the step is not in the collection.
void frmMap::ShowTheSiteBoxInTheSiteStep(double xmin, double xmax, double ymin, double ymax) {
  StepForm *site = gcolStepForms ? gcolStepForms->Item("23") : nullptr;
  if (!site)
    return;
  // The sign of a scale tells the direction of its axis; rounding needs the size alone, and a
  // negative value would switch it off.
  const double eastingPerPixel = std::fabs(GraphicsPictureBox->UnitsPerPixelX());
  const double northingPerPixel = std::fabs(GraphicsPictureBox->UnitsPerPixelY());
  const std::pair<const char *, double> boxes[] = {
      {"txtMinEastingExtent", ToTheScreensResolution(xmin, eastingPerPixel)},
      {"txtMaxEastingExtent", ToTheScreensResolution(xmax, eastingPerPixel)},
      {"txtMinNorthingExtent", ToTheScreensResolution(ymin, northingPerPixel)},
      {"txtMaxNorthingExtent", ToTheScreensResolution(ymax, northingPerPixel)}};
  for (const auto &[name, value] : boxes)
    if (auto *box = site->ctlAs<QLineEdit>(name))
      box->setText(QString::fromStdString(vbrt::ShortestNumber(value)));
}

// Turns the finished box into a new zoom window, a site boundary, or both, depending on the tools
// that are on. The band is put away first, whatever the size of the box.
void frmMap::FinishTheRubberBand(double x, double y) {
  Shape5->SetBorderStyle(1);
  Shape5->SetBorderWidth(2);
  Shape5->SetBorderColor(0);
  Shape5->SetVisible(false);
  mRubberBandActive = false;
  const double xmin = std::min(mBandX0, x), xmax = std::max(mBandX0, x);
  const double ymin = std::min(mBandY0, y), ymax = std::max(mBandY0, y);
  clsPictureProperties &picture = *kova::CurrentSession().Records().pictureProperties;
  clsCanvasEvents &events = *gclsCanvasEvents;
  // A plain click gives a box without area. It changes no scale, and the zoom-out divisions below
  // rely on both sides being non-zero.
  if (xmax != xmin && ymax != ymin) {
    double top = 0, height = 0, width = 0, left = 0;
    const auto store = [&] {
      picture.setZoomScaleTop(top);
      picture.setZoomScaleHeight(height);
      picture.setZoomScaleWidth(width);
      picture.setZoomScaleLeft(left);
    };
    if (events.ZoomingIn()) {
      modGraphicFunctionsLibrary::CalculatePictureScaleForExtents(*GraphicsPictureBox, xmin, xmax, ymin, ymax,
                                                                  top, height, width, left);
      store();
    }
    if (events.ZoomingOut()) {
      // The current picture shrinks into the box.
      const double PL = PictureScaleLeft, PT = PictureScaleTop, PW = PictureScaleWidth,
                   PH = PictureScaleHeight;
      // The factor is the picture's width squared over the box's width. For a picture from 0 to
      // 100 and a box from 40 to 60, kx is 100 / (20 / 100) = 500. The 40 units on either side are
      // 0.4 of the picture and become 200, so the new extents run from -160 to 260.
      const double kx = PW / ((xmax - xmin) / PW);
      const double ky = PH / ((ymax - ymin) / PH);
      const double newLeft = xmin - (xmin - PL) / PW * kx;
      const double newRight = xmax + (PL + PW - xmax) / PW * kx;
      // PH is negative on a north-up map, and dividing by -PH makes the margins positive. With PT
      // 100, PH -100 and a box from 40 to 60, the bottom becomes 40 - 500 * 0.4 = -160 and the top
      // 60 + 500 * 0.4 = 260.
      const double newBottom = ymin - ky * ((ymin - (PT + PH)) / (-PH));
      const double newTop = ymax + ky * ((PT - ymax) / (-PH));
      modGraphicFunctionsLibrary::CalculatePictureScaleForExtents(
          *GraphicsPictureBox, newLeft, newRight, newBottom, newTop, top, height, width, left);
      store();
    }
    if (gbDrawingSiteExtent) {
      // The step's boxes are filled from the release point before its apply handler is called,
      // since the last move may have stopped short of it. The drawing flag is cleared in between,
      // so whatever the handler sets off finds the drawing ended.
      ShowTheSiteBoxInTheSiteStep(xmin, xmax, ymin, ymax);
      gbDrawingSiteExtent = false;
      if (StepForm *site = gcolStepForms ? gcolStepForms->Item("23") : nullptr)
        if (auto *extents = dynamic_cast<frmStepEmptyFileExtents *>(site))
          extents->cmdApplyExtents_Click();
    }
  }
  // The stored window decides here, not the box just drawn. With no window stored there is nothing
  // to redraw, and the zoom tools stay on for another try.
  if (picture.ZoomScaleWidth() == 0 || picture.ZoomScaleHeight() == 0)
    return;
  FinishTheZoom();
}

// The zoomed flag is set before the redraw and the zoom tools are switched off after it.
// ApplyCommandState comes last so that it finds them off.
void frmMap::FinishTheZoom() {
  clsPictureProperties &picture = *kova::CurrentSession().Records().pictureProperties;
  picture.setThePictureIsZoomed(true);
  if (picture.ShowingXY() && picture.ShowingGIS())
    GISViewWasZoomed = true;
  RedrawThePicture();
  gclsCanvasEvents->setZoomingIn(false);
  gclsCanvasEvents->setZoomingOut(false);
  if (StepForm *search = gcolStepForms ? gcolStepForms->Item("13") : nullptr)
    for (int i = 0; i <= 8; ++i)
      if (QWidget *box = search->ctl("SearchParametersTextBox", i))
        box->update();
  ApplyCommandState();
}

// ---- shift ----

void frmMap::PlaceTheCrossHair(double x, double y) {
  // ScaleTop plus ScaleHeight is the far edge whichever sign the height has, so the lines cross
  // the whole canvas on a north-up map as well.
  const PlotCanvas &c = *GraphicsPictureBox;
  XShiftLine->SetX1(x);
  XShiftLine->SetY1(c.ScaleTop());
  XShiftLine->SetX2(x);
  XShiftLine->SetY2(c.ScaleTop() + c.ScaleHeight());
  YShiftLine->SetX1(c.ScaleLeft());
  YShiftLine->SetY1(y);
  YShiftLine->SetX2(c.ScaleLeft() + c.ScaleWidth());
  YShiftLine->SetY2(y);
}

// Remembers where the drag began, for ShiftRelease to measure from, and starts the trace line with
// both ends at that point.
void frmMap::ShiftPress(double x, double y) {
  kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(true);
  PlaceTheCrossHair(x, y);
  mShiftX = x;
  mShiftY = y;
  mShiftPressed = true;
  TraceLine->SetX1(x);
  TraceLine->SetY1(y);
  TraceLine->SetX2(x);
  TraceLine->SetY2(y);
  TraceLine->SetVisible(true);
}

// Called on moves with or without a button down while the shift tool is on. The cross hair
// therefore follows the pointer before the press, while the trace line stays hidden until
// ShiftPress shows it.
void frmMap::ShiftMove(double x, double y) {
  kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(true);
  PlaceTheCrossHair(x, y);
  XShiftLine->SetVisible(true);
  YShiftLine->SetVisible(true);
  TraceLine->SetX2(x);
  TraceLine->SetY2(y);
}

void frmMap::ShiftRelease(double x, double y, bool fullForm) {
  // A release that ends no press of the shift tool on the canvas moves nothing.
  if (!mShiftPressed)
    return;
  // Cleared at once, so a second release without a new press cannot move the window again.
  mShiftPressed = false;
  clsPictureProperties &picture = *kova::CurrentSession().Records().pictureProperties;
  picture.setThePictureIsZoomed(true);
  // Start minus end, so the picture follows the pointer: a drag from x 100 to 130 takes a left
  // edge of 50 to 20, and the contents move right by 30.
  picture.setZoomScaleLeft((mShiftX - x) + picture.ZoomScaleLeft());
  picture.setZoomScaleTop((mShiftY - y) + picture.ZoomScaleTop());
  // The window keeps its share of the canvas: a window framed by titles stays the frame, one
  // that filled the canvas fills the canvas as it is now.
  const PlotCanvas &canvas = *GraphicsPictureBox;
  // A zero size means there is no drawn scale to take a share of; the canvas's own size is used
  // and a division by zero avoided.
  const bool drawn = PictureScaleWidth != 0 && PictureScaleHeight != 0;
  // A window 80 high in a picture drawn at 100 becomes 96 on a canvas that is now 120 high.
  picture.setZoomScaleHeight(drawn ? picture.ZoomScaleHeight() * canvas.ScaleHeight() / PictureScaleHeight
                                   : canvas.ScaleHeight());
  picture.setZoomScaleWidth(drawn ? picture.ZoomScaleWidth() * canvas.ScaleWidth() / PictureScaleWidth
                                  : canvas.ScaleWidth());
  TraceLine->SetX2(x);
  TraceLine->SetY2(y);
  TraceLine->SetVisible(false);
  // The full form also ends the shift tool, so another shift needs it switched on again.
  if (fullForm) {
    YShiftLine->SetVisible(false);
    XShiftLine->SetVisible(false);
    gclsCanvasEvents->setShiftingPicture(false);
    ApplyCommandState();
  }
  // Comes after the new window is stored and the trace line hidden, so the redraw works from the
  // final scale.
  RedrawThePicture();
}
