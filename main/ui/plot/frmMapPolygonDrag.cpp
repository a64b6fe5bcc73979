// Polygon editing, move and release side: the hover highlight, the rubber bands of new
// shapes, reshaping by a handle, moving a whole shape, and finishing a new ellipse or
// rectangle on release.
#include "main/ui/plot/frmMap.h"

#include <cmath>

#include "main/core/CanvasEditingState.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/colPolygons.h"
#include "main/core/modGlobalVariables.h"
#include "main/site/ShapeEditing.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/EllipseShapePlacement.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {
constexpr long kBlue = forms::RGBColor(0, 0, 255);
constexpr long kRed = forms::RGBColor(255, 0, 0);

} // namespace

// Routes a pointer move by editing state: hover when idle, then a new shape, then a reshape or
// move. True means the move was used here, false leaves it to the caller.
bool frmMap::PolygonMove(int button, double x, double y) {
  if (!gbNewPolygonInProgress && !gbPolygonIsBeingEdited)
    return HoverHighlight(x, y);
  if (gbNewPolygonInProgress && gclsCurrentPolygon) {
    RubberBandOfANewShape(button, x, y);
    return true;
  }
  // A drag needs a handle picked by the preceding press. The two methods called here dereference
  // gclsCurrentPolygon unchecked, so it must be set whenever gbPolygonIsBeingEdited is.
  if (gbPolygonIsBeingEdited && glSelectedVertexID >= 1 && (button == 1 || button == 2)) {
    if (button == 1)
      DragAShapeUnderEdit(button, x, y);
    else
      MoveTheWholeShape(x, y);
    return true;
  }
  return false;
}

// The highlighted shape is held in gclsCurrentPolygon, the same variable that names the shape
// being drawn or edited. That is why this runs only while neither is in progress.
bool frmMap::HoverHighlight(double, double) {
  const auto &[nearest, distance, segment] = NearestShape();
  // Excluded shapes cannot be picked from here, so they are not highlighted either.
  if (nearest && !nearest->Exclude() && float(distance) <= ReferenceCircleWidth()) {
    // The highlight is already drawn, so nothing is reloaded while the pointer stays near one
    // shape.
    if (gclsCurrentPolygon == nearest)
      return true;
    gclsCurrentPolygon = nearest;
    // Ellipses are drawn by shpCircle and other shapes by Line1 items. Each branch clears the
    // other kind first, or the previous highlight would stay beside the new one.
    if (nearest->Style() == 2) {
      Line1.UnloadAll();
      modSharedPolygonFunctions::PositionEllipseShape(nearest->FirstX(1), nearest->FirstY(1),
                                                      nearest->SecondX(1), nearest->SecondY(1), *shpCircle);
      shpCircle->SetBorderColor(kBlue);
    } else {
      shpCircle->SetVisible(false);
      SetPolygonLines(*nearest);
    }
    return true;
  }
  // The pointer has left the highlighted shape, so it must stop being the current one as well as
  // disappear.
  if (gclsCurrentPolygon) {
    Line1.UnloadAll();
    shpCircle->SetVisible(false);
    gclsCurrentPolygon.reset();
  }
  return false;
}

void frmMap::RubberBandOfANewShape(int button, double x, double y) {
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  switch (shape.Style()) {
  case 1: {
    const long k = shape.LineID(shape.NumberOfLines());
    if (Line1.Exists(k))
      Line1.SetEnd(k, x, y);
    if (Line1.Exists(1))
      Line1.SetStart(1, x, y);
    break;
  }
  case 3:
    // The pointer is the corner opposite the one where the drag began.
    shapeediting::MoveRectangleCorner(shape, 3, x, y);
    SetPolygonLines(shape);
    break;
  case 2:
    // An ellipse is sized only while the left button is held; a move without it leaves the size
    // alone.
    if (button != 1)
      break;
    shapeediting::SpanEllipseTo(shape, x, y);
    modSharedPolygonFunctions::PositionEllipseShape(shape.FirstX(1), shape.FirstY(1), shape.SecondX(1),
                                                    shape.SecondY(1), *shpCircle);
    shpCircle->SetBorderColor(kBlue);
    break;
  default:
    break;
  }
}

void frmMap::DragAShapeUnderEdit(int, double x, double y) {
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  const long v = glSelectedVertexID;
  switch (shape.Style()) {
  // Moving a polygon's vertex affects only its own handle. A rectangle's corner takes neighbouring
  // corners with it, so that case re-centres its handles from the changed shape.
  case 1:
    if (VertexCircle.Exists(v))
      VertexCircle.Centre(v, x, y);
    MoveThePolygonLinesDuringEditing(shape, v, x, y);
    break;
  case 3:
    MoveThePolygonLinesDuringEditing(shape, v, x, y);
    // A corner whose handle is not loaded has none to move.
    for (long i = 1; i <= shape.NumberOfLines(); ++i)
      if (VertexCircle.Exists(i)) {
        VertexCircle.Centre(i, shape.FirstX(i), shape.FirstY(i));
        VertexCircle.SetBorderColor(i, kBlue);
        VertexCircle.SetVisible(i, true);
      }
    break;
  case 2:
    StretchEllipseDuringEditing(shape, v, x, y);
    break;
  default:
    break;
  }
}

// Changes the stored shape as well as the drawn lines. PolygonRelease calls it too, so it must not
// depend on a handle being loaded.
void frmMap::MoveThePolygonLinesDuringEditing(clsPolygonStructure &shape, long v, double x, double y) {
  if (shape.Style() == 1) {
    shapeediting::MovePolygonVertex(shape, v, x, y);
    // The lines from and to the vertex move where they are loaded.
    if (Line1.Exists(v))
      Line1.SetStart(v, x, y);
    const long before = v < 2 ? shape.NumberOfLines() : v - 1;
    if (Line1.Exists(before)) {
      Line1.SetEnd(before, x, y);
      Line1.SetVisible(before, true);
    }
    return;
  }
  // Only a rectangle gets past this point, and only with a corner number from 1 to 4.
  if (shape.Style() != 3 || v < 1 || v > 4)
    return;
  shapeediting::MoveRectangleCorner(shape, v, x, y);
  SetPolygonLines(shape);
}

void frmMap::StretchEllipseDuringEditing(clsPolygonStructure &shape, long v, double x, double y) {
  shapeediting::StretchEllipse(shape, v, x, y);
  // The outline's colour is state, since PolygonDelete takes a red ellipse as selected whole. It
  // is read before the repositioning and put back afterwards.
  const long colour = shpCircle->BorderColor();
  modSharedPolygonFunctions::PositionEllipseShape(shape.FirstX(1), shape.FirstY(1), shape.SecondX(1),
                                                  shape.SecondY(1), *shpCircle);
  shpCircle->SetBorderColor(colour);
  SetVerticesForCircleEditing(shape);
}

// Shifts the ellipse by the gap between handle v and the pointer, changing only the First
// coordinates so its size stays. With the handle at 10, the pointer at 13 and FirstX 4, FirstX
// becomes 7.
void frmMap::MoveEllipseDuringEditing(clsPolygonStructure &shape, long v, double x, double y) {
  const double hx = VertexCircle.CentreX(v), hy = VertexCircle.CentreY(v);
  shape.setFirstX(1, shape.FirstX(1) + x - hx);
  shape.setFirstY(1, shape.FirstY(1) + y - hy);
  modSharedPolygonFunctions::PositionEllipseShape(shape.FirstX(1), shape.FirstY(1), shape.SecondX(1),
                                                  shape.SecondY(1), *shpCircle);
  // The handles must follow at once, because the next move measures its gap from the handle's
  // centre; a stale one would add the same shift again.
  SetVerticesForCircleEditing(shape);
}

void frmMap::MoveTheWholeShape(double x, double y) {
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  const long v = glSelectedVertexID;
  if (shape.Style() == 2) {
    MoveEllipseDuringEditing(shape, v, x, y);
    return;
  }
  // The offset from where vertex v is drawn to the pointer; coordinates stay doubles.
  // The items move in one pass each; the shape takes the lines' new ends.
  const double dx = x - Line1.Item(v).x1, dy = y - Line1.Item(v).y1;
  Line1.Translate(dx, dy);
  VertexCircle.Translate(dx, dy);
  // The drawn lines are the source here: their ends are copied back so shape and overlay hold the
  // same numbers. A side without a loaded line keeps its old coordinates.
  for (long i = 1; i <= shape.NumberOfLines(); ++i) {
    if (!Line1.Exists(i))
      continue;
    const PlotOverlayItem &line = Line1.Item(i);
    shape.setFirstX(i, line.x1);
    shape.setFirstY(i, line.y1);
    shape.setSecondX(i, line.x2);
    shape.setSecondY(i, line.y2);
  }
}

// ---- release ----

bool frmMap::PolygonRelease(int button, double x, double y) {
  if (gbPolygonIsBeingEdited && gclsCurrentPolygon) {
    if (button == 1) {
      if (glSelectedVertexID >= 1) {
        // Polygons and rectangles take the release point as the final position. An ellipse keeps
        // what the last move gave it.
        if (gclsCurrentPolygon->Style() != 2)
          MoveThePolygonLinesDuringEditing(*gclsCurrentPolygon, glSelectedVertexID, x, y);
        // Inclusions are worked out once at release, not at each move of the drag. Picture content
        // 11 goes without them.
        if (glPictureContent != 11)
          RecomputeInclusions();
      }
      return true;
    }
    if (button == 2)
      RedrawThePicture();
  }
  // A polygon in progress is not ended by a release, since it grows press by press until a double
  // click.
  if (!gbNewPolygonInProgress || !gclsCurrentPolygon || gclsCurrentPolygon->Style() == 1)
    return false;
  FinishANewEllipseOrRectangle();
  RefillPolygonList();
  ApplyCommandState();
  return true;
}

void frmMap::FinishANewEllipseOrRectangle() {
  gbNewPolygonInProgress = false;
  // This copy of the pointer keeps the shape alive for the rest of the method, even when
  // gclsCurrentPolygon is reset or replaced.
  const std::shared_ptr<clsPolygonStructure> shape = gclsCurrentPolygon;
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  const bool ellipse = shape->Style() == 2;
  // Catches a press without a drag: an ellipse with no extent in one direction, or a rectangle
  // whose opposite corners 1 and 3 coincide. Such a shape is dropped without joining the level.
  const bool empty = ellipse ? (shape->SecondX(1) == 0 || shape->SecondY(1) == 0)
                             : (shape->FirstX(1) == shape->FirstX(3) && shape->FirstY(1) == shape->FirstY(3));
  if (empty || !level) {
    gclsCurrentPolygon.reset();
    if (ellipse)
      shpCircle->SetVisible(false);
    else
      Line1.UnloadAll();
    return;
  }
  if (!ellipse)
    shape->setName("Rectangle");
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  if (ellipse) {
    modSharedPolygonFunctions::PositionEllipseShape(shape->FirstX(1), shape->FirstY(1), shape->SecondX(1),
                                                    shape->SecondY(1), *shpCircle);
    shpCircle->SetBorderColor(kRed);
  }
  // When RecomputeInclusions fails it has already drawn the error screen, so false must suppress
  // the redraw below. Content 11 counts as included without computing.
  const bool included = glPictureContent == 11 || RecomputeInclusions();
  if (!ellipse)
    Line1.UnloadAll();
  if (included)
    RedrawThePicture();
}
