// Polygon editing, press side: the press in each editing state, the double click that
// closes a polygon or opens the vertex editor, the Delete key, and the overlay items of
// the shape being drawn or edited (one handle per vertex, one line item per side).
#include "main/ui/plot/frmMap.h"

#include <QCursor>
#include <QListWidget>
#include <QMenu>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/colPolygons.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/site/ShapeEditing.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmPolygonPointEditor.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/EllipseShapePlacement.h"
#include "main/ui/plot/PlotWindowHost.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {
constexpr long kBlue = forms::RGBColor(0, 0, 255);
constexpr long kRed = forms::RGBColor(255, 0, 0);
} // namespace

// ---- overlay items of a shape ----

// These three are run at every pointer move of a drag: the items are reloaded in place.
void frmMap::SetPolygonLines(clsPolygonStructure &shape) {
  // Line items carry the numbers of the shape's sides, from 1 up. Other methods rely on this to go
  // from a vertex or side to its item.
  Line1.Reload(shape.NumberOfLines());
  for (long i = 1; i <= shape.NumberOfLines(); ++i) {
    Line1.SetBorderColor(i, kBlue);
    Line1.SetStart(i, shape.FirstX(i), shape.FirstY(i));
    Line1.SetEnd(i, shape.SecondX(i), shape.SecondY(i));
    Line1.SetVisible(i, true);
  }
}

// Handle i sits on the start of side i, so a handle's number is also the vertex number kept in
// glSelectedVertexID.
void frmMap::SetTheVertices(clsPolygonStructure &shape) {
  VertexCircle.Reload(shape.NumberOfLines());
  for (long i = 1; i <= shape.NumberOfLines(); ++i) {
    VertexCircle.SetSize(i, ReferenceCircleWidth(), ReferenceCircleHeight());
    VertexCircle.Centre(i, shape.FirstX(i), shape.FirstY(i));
    VertexCircle.SetBorderColor(i, kBlue);
    VertexCircle.SetVisible(i, true);
  }
}

void frmMap::SetVerticesForCircleEditing(clsPolygonStructure &shape) {
  if (shape.Style() != 2)
    return;
  // An ellipse has four handles that belong to no side, so their number and places come from
  // EllipseHandleCentre and not from the shape's line count.
  VertexCircle.Reload(4);
  for (long i = 1; i <= 4; ++i) {
    double x = 0, y = 0;
    shapeediting::EllipseHandleCentre(shape, i, x, y);
    VertexCircle.SetSize(i, ReferenceCircleWidth(), ReferenceCircleHeight());
    VertexCircle.Centre(i, x, y);
    VertexCircle.SetVisible(i, true);
  }
}

// Four sides may become three, but a triangle is left unchanged. After a removal both overlays are
// rebuilt, because their items must match the new count and numbering.
void frmMap::DeleteVertex(clsPolygonStructure &shape, long vertexID) {
  // A polygon keeps at least three vertices, so it always encloses an area.
  if (shape.NumberOfLines() < 4)
    return;
  shape.RemoveALineSegment(vertexID);
  SetTheVertices(shape);
  SetPolygonLines(shape);
}

void frmMap::RemoveVertexMarkers() {
  VertexCircle.UnloadAll();
}

void frmMap::RemoveTemporaryShapeSegments() {
  Line1.UnloadAll();
  shpCircle->SetVisible(false);
}

// ---- press ----

bool frmMap::PolygonPress(int button, double x, double y) {
  const auto &active = gclsCurrentPolygon;
  // This test comes first because a polygon in progress takes each press as its next vertex,
  // whatever the button. An ellipse or rectangle in progress falls through to false.
  if (gbNewPolygonInProgress && active && active->Style() == 1) {
    PressWhileDrawingAPolygon(x, y);
    return true;
  }
  const bool idle = !gbNewPolygonInProgress && !gbPolygonIsBeingEdited;
  if (idle && (button == 1 || button == 2))
    return PressWithNothingInProgress(button, x, y);
  if (gbPolygonIsBeingEdited) {
    PressOnAShapeUnderEdit(button, x, y);
    return true;
  }
  return false;
}

// Fixes the end of the current last side at the press and appends a new side for the pointer to
// stretch. With n = 3, side 3 ends at the press, side 4 starts there with no length, and side 1
// starts there to close the outline.
void frmMap::PressWhileDrawingAPolygon(double x, double y) {
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  const long n = shape.NumberOfLines();
  shape.setSecondX(n, x);
  shape.setSecondY(n, y);
  shape.setFirstX(1, x);
  shape.setFirstY(1, y);
  shape.AddLineSegmentWithSimpleCoordinates(n + 1, x, y, x, y);
  // The new side's ID equals its index. RubberBandOfANewShape looks up the line to stretch by this
  // ID, so a different value would move the wrong item.
  shape.setLineID(n + 1, n + 1);
  if (!Line1.Exists(n + 1))
    Line1.Load(n + 1);
  Line1.SetBorderColor(n + 1, kBlue);
  Line1.SetStart(n + 1, x, y);
  Line1.SetEnd(n + 1, x, y);
  Line1.SetVisible(n + 1, true);
  if (n + 1 > 1 && Line1.Exists(n))
    Line1.SetEnd(n, x, y);
  if (Line1.Exists(1))
    Line1.SetStart(1, x, y);
}

// Uses the same hit test as HoverHighlight, so the shape that lights up is the one that opens.
// Away from any shape, the left button starts a new one and the right button offers the menu if
// something was copied.
bool frmMap::PressWithNothingInProgress(int button, double x, double y) {
  const auto &[nearest, distance, segment] = NearestShape();
  if (nearest && !nearest->Exclude() && float(distance) <= ReferenceCircleWidth()) {
    // The current polygon and the editing flag are set together, since the editing methods
    // dereference the polygon whenever the flag is on.
    gclsCurrentPolygon = nearest;
    gbPolygonIsBeingEdited = true;
    ShowShapeForEditing(nearest);
    ApplyCommandState();
    GraphicsPictureBox->unsetCursor();
    return true;
  }
  if (button == 1) {
    StartANewShape(x, y);
    return true;
  }
  if (gclsCopiedPolygon) {
    PopUpPolygonMenu();
    return true;
  }
  return false;
}

// Loads the handles and outline that fit the style: shpCircle with four handles for an ellipse,
// otherwise one handle and one line per side.
void frmMap::ShowShapeForEditing(const std::shared_ptr<clsPolygonStructure> &shape) {
  if (shape->Style() == 2) {
    modSharedPolygonFunctions::PositionEllipseShape(shape->FirstX(1), shape->FirstY(1), shape->SecondX(1),
                                                    shape->SecondY(1), *shpCircle);
    SetVerticesForCircleEditing(*shape);
    return;
  }
  SetTheVertices(*shape);
  SetPolygonLines(*shape);
}

void frmMap::StartANewShape(double x, double y) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shapeediting::StartShapeAt(*shape, glDrawingTool, x, y);
  // Any tool other than 2 and 3 draws a polygon. Its first two lines are loaded with no length at
  // the press, ready for the next move to stretch.
  if (glDrawingTool != 2 && glDrawingTool != 3) {
    Line1.UnloadAll();
    VertexCircle.UnloadAll();
    for (long i = 1; i <= 2; ++i) {
      Line1.Load(i);
      Line1.SetBorderColor(i, kBlue);
      Line1.SetStart(i, x, y);
      Line1.SetEnd(i, x, y);
      Line1.SetVisible(i, true);
    }
  }
  gclsCurrentPolygon = shape;
  gbNewPolygonInProgress = true;
  // The form collection, the form and the button may each be absent, and then there is nothing to
  // disable.
  if (StepForm *site = gcolStepForms ? gcolStepForms->Item("23") : nullptr)
    if (QWidget *button = site->ctl("cmdEditSpaceDefinitions"))
      button->setEnabled(false);
}

void frmMap::PressOnAShapeUnderEdit(int button, double x, double y) {
  // Zero means no vertex is selected. It is reset first because both searches below run only while
  // it is zero, and a miss must not leave the earlier vertex selected.
  glSelectedVertexID = 0;
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  const double w = ReferenceCircleWidth(), h = ReferenceCircleHeight();
  // The colours set here carry meaning: PolygonDelete reads red lines or a red ellipse as the
  // whole shape being selected.
  const auto colourAll = [&](long handles, long lines) {
    // The arrays may have gaps: an element not loaded is passed over.
    for (long i = 1; i <= VertexCircle.UBound(); ++i)
      if (VertexCircle.Exists(i))
        VertexCircle.SetBorderColor(i, handles);
    for (long i = 1; i <= Line1.UBound(); ++i)
      if (Line1.Exists(i))
        Line1.SetBorderColor(i, lines);
  };
  if (shape.Style() != 2) {
    // The search stops at the first match, so where handles overlap the lowest-numbered vertex
    // wins.
    for (long i = 1; i <= shape.NumberOfLines() && glSelectedVertexID == 0; ++i) {
      const double xv = shape.FirstX(i), yv = shape.FirstY(i);
      if (float(xv - w / 2) <= x && x <= float(xv + w / 2) && float(yv - h) <= y && y <= float(yv + h / 2))
        glSelectedVertexID = i;
    }
  } else {
    // With a negative ScaleHeight y grows upwards and a handle's bottom lies below its top in
    // value. A top of 50 and a height of 4 give a bottom of 46, and min and max below put the two
    // in order.
    const double down = GraphicsPictureBox->ScaleHeight() < 0 ? -1.0 : 1.0;
    for (long i = 1; i <= 4 && glSelectedVertexID == 0; ++i) {
      if (!VertexCircle.Exists(i))
        continue;
      const double left = VertexCircle.Left(i), top = VertexCircle.Top(i);
      const double bottom = top + down * VertexCircle.Height(i);
      if (left <= x && x <= left + VertexCircle.Width(i) && std::min(top, bottom) <= y &&
          y <= std::max(top, bottom))
        glSelectedVertexID = i;
    }
  }
  if (glSelectedVertexID > 0) {
    // The left button picks one vertex, shown red among blue. The right button picks the whole
    // shape, shown all red, and a drag then moves it as one.
    if (button == 1) {
      colourAll(kBlue, kBlue);
      VertexCircle.SetBorderColor(glSelectedVertexID, kRed);
      if (shape.Style() == 2)
        shpCircle->SetBorderColor(kBlue);
    } else if (button == 2) {
      colourAll(kRed, kRed);
      if (shape.Style() == 2)
        shpCircle->SetBorderColor(kRed);
    }
    return;
  }
  if (button == 2) {
    // Must come before the menu opens, because PopUpPolygonMenu uses the remembered side to tell
    // whether a vertex can be inserted.
    RememberTheSideForANewVertex(x, y);
    PopUpPolygonMenu();
    return;
  }
  if (button != 1)
    return;
  // Taken by value, so these three stay fixed while the calls below change the shapes.
  const auto [nearest, distance, segment] = NearestShape();
  // A left press away from all shapes is the way out of editing.
  if (!nearest || float(distance) > w) {
    EndTheEditing();
    return;
  }
  if (nearest == gclsCurrentPolygon) {
    // A press close to a side of the polygon under edit puts a new vertex there. The reach is half
    // a circle width, and a segment of -1 means no side was found; otherwise the press changes
    // nothing.
    if (shape.Style() == 1 && float(distance) <= float(w / 2) && segment != -1) {
      shape.BreakALineSegmentIntoTwoLines(segment, x, y);
      SetTheVertices(shape);
      SetPolygonLines(shape);
    }
    return;
  }
  // The press landed on another shape, so editing moves over to it. The reference named shape
  // still refers to the former polygon and must not be used from here on.
  gclsCurrentPolygon = nearest;
  if (nearest->Style() != 2)
    shpCircle->SetVisible(false);
  ShowShapeForEditing(nearest);
  ApplyCommandState();
  RedrawThePicture();
  GraphicsPictureBox->unsetCursor();
}

void frmMap::RememberTheSideForANewVertex(double x, double y) {
  // Cleared first, so a press that is not near a side cannot leave an earlier side on offer.
  glVertexInsertionLine = -1;
  const auto &[nearest, distance, segment] = NearestShape();
  // Reading nearest is possible only because it equals gclsCurrentPolygon by then, which must be
  // set during editing. Only polygons take an extra vertex.
  if (nearest != gclsCurrentPolygon || nearest->Style() != 1 || float(distance) > ReferenceCircleWidth())
    return;
  glVertexInsertionLine = segment;
  gdVertexInsertionX = x;
  gdVertexInsertionY = y;
}

// The overlays and all editing state are cleared before ApplyCommandState and the redraw, so both
// work from the idle state.
void frmMap::EndTheEditing() {
  VertexCircle.UnloadAll();
  Line1.UnloadAll();
  shpCircle->SetVisible(false);
  gbPolygonIsBeingEdited = false;
  gclsCurrentPolygon.reset();
  glVertexInsertionLine = -1;
  ApplyCommandState();
  RedrawThePicture();
}

void frmMap::PopUpPolygonMenu() {
  // The last argument offers vertex insertion only during editing and with a remembered side, as
  // sides are numbered from 1 and -1 stands for none.
  CurrentPlotWindowHost().PopUpPolygonMenu(static_cast<bool>(gclsCurrentPolygon),
                                           static_cast<bool>(gclsCopiedPolygon),
                                           gbPolygonIsBeingEdited && glVertexInsertionLine >= 1);
}

// ---- double click ----

void frmMap::GraphicsPictureBox_DblClick() {
  // The order matters: gclsCanvasEvents is tested for null before the later conditions call it.
  if (!ProjectIsOpen() || !gclsCanvasEvents ||
      plot::CurrentPictureContentTests().PictureContentHasNoColorLegend(glPictureContent) ||
      gclsCanvasEvents->AddingJudgmentalPoints() || !gclsCanvasEvents->PolygonEditingIsOn())
    return;
  if (gbNewPolygonInProgress && gclsCurrentPolygon) {
    FinishTheShapeInProgress();
    return;
  }
  if (!gbPolygonIsBeingEdited)
    return;
  // With no handle picked, a double click ends the editing; with one picked, it opens the
  // coordinate editor.
  if (glSelectedVertexID < 1) {
    EndTheEditing();
    return;
  }
  // The editor starts from the pointer's position, not from the vertex's stored coordinates.
  double easting = mCurrentX, northing = mCurrentY;
  bool ok = false;
  frmPolygonPointEditor editor;
  editor.ShowTheForm(easting, northing, ok);
  editor.UnloadTheForm();
  // The entered position is passed on as a pointer move with the left button down, so it takes the
  // route of a drag and needs no second way of changing the shape.
  if (ok)
    GraphicsPictureBox_MouseMove(1, 0, easting, northing);
}

void frmMap::FinishTheShapeInProgress() {
  GraphicsPictureBox->unsetCursor();
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (shape.Style() != 1) {
    // An ellipse or rectangle still in progress is dropped.
    if (shape.Style() == 2)
      shpCircle->SetVisible(false);
    else
      Line1.UnloadAll();
    gbNewPolygonInProgress = false;
    gclsCurrentPolygon.reset();
    ApplyCommandState();
    return;
  }
  const long n = shape.NumberOfLines();
  // The shape's last line may have no element loaded: there is none to take away then.
  if (n != 0 && Line1.Exists(n))
    Line1.Unload(n);
  shape.RemoveALineSegment(n);
  if (!level)
    return;
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(gclsCurrentPolygon);
  if (level->NumberOfLineSegmentsOnThisLevel() > 0) {
    // The redraw depends on this result: a failed computation has put up the error screen, which a
    // redraw would replace.
    const bool included = glPictureContent == 11 || RecomputeInclusions();
    gbNewPolygonInProgress = false;
    if (included)
      RedrawThePicture();
    Line1.UnloadAll();
  }
  RefillPolygonList();
  ApplyCommandState();
}

// ---- Delete key ----

void frmMap::PolygonDelete() {
  // A selected vertex is required even for deleting a whole shape, because the right press that
  // marks it all red also picks a handle.
  if (!gclsCurrentPolygon || glSelectedVertexID < 1)
    return;
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (shape.Style() != 2) {
    // The last line's colour tells the two cases apart: a right press turned all lines red, a left
    // press left them blue. With no lines loaded, the shape is not taken as whole.
    const long last = Line1.UBound();
    const bool whole = last >= 1 && Line1.Item(last).borderColor == kRed;
    if (whole) {
      // The shape must leave the collection before the reset below. The reference named shape
      // depends on a live owner, and its name is needed for the removal.
      if (level)
        level->CollectionOfPolygonsAtThisLevel()->Remove(shape.Name());
      gclsCurrentPolygon.reset();
      gbPolygonIsBeingEdited = false;
      Line1.UnloadAll();
      VertexCircle.UnloadAll();
      glSelectedVertexID = 0;
    } else {
      // A rectangle keeps its four corners: its corner drags rely on them.
      if (shape.Style() == 1)
        DeleteVertex(shape, glSelectedVertexID);
      // The number must not survive the removal, or a second Delete would act on whichever vertex
      // now carries it.
      glSelectedVertexID = 0;
    }
  } else if (shpCircle->BorderColor() == kRed) {
    if (level)
      level->CollectionOfPolygonsAtThisLevel()->Remove(shape.Name());
    gclsCurrentPolygon.reset();
    // Red marks a whole selection, so the colour is turned back before shpCircle serves another
    // ellipse.
    shpCircle->SetBorderColor(kBlue);
    shpCircle->SetVisible(false);
    gbPolygonIsBeingEdited = false;
    glSelectedVertexID = 0;
    VertexCircle.UnloadAll();
  }
  // Without a current contaminant the inclusions are not computed and the picture is redrawn
  // directly. Otherwise a redraw follows only if the computation succeeded.
  const bool included = kova::CurrentSession().CurrentContaminant() <= 0 || RecomputeInclusions();
  if (included)
    RedrawThePicture();
  RefillPolygonList();
}

// ---- follow-ups ----

bool frmMap::RecomputeInclusions() {
  // A fresh report is used for each run, so an ErrorID of 0 speaks for this run alone. On false
  // the error screen is already showing and callers must not redraw over it.
  clsErrorReport errors;
  modSharedPolygonFunctions::ConfigureInclusionsForCurrentPicture(errors);
  if (errors.ErrorID() == 0)
    return true;
  // Include flags that could not be worked out are not drawn as if they were valid.
  gbNullPictureShown = true;
  DrawTheErrorScreen(plot::NullPictureMessage(errors.ErrorDescription()));
  return false;
}

void frmMap::RefillPolygonList() {
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  StepForm *site = gcolStepForms ? gcolStepForms->Item("23") : nullptr;
  // The list is filled only if the form collection, form 23 and the list control all exist; if one
  // is absent the call does nothing.
  if (auto *list = site ? site->ctlAs<QListWidget>("lstPolygonsOnThisLayer") : nullptr)
    modSharedPolygonFunctions::FillPolygonListBox(level.get(), *list, gbShowOnlyActivePolygons);
}
