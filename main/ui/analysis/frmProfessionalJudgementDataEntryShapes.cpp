// Shapes on the prior painting window's canvas: selecting a shape and dragging its
// vertices, corners or ellipse handles, inserting a vertex, moving a whole shape, the
// Delete key, the double click that finishes a drawing or an edit, the pop-up menu's copy
// and paste, and the line controls, vertex markers and ellipse handles that show a shape.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "main/core/clsPolygonLevel.h"
#include "main/site/ShapeEditing.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/EllipseShapePlacement.h"
#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr long kBlue = forms::RGBColor(0, 0, 255);
constexpr long kRed = forms::RGBColor(255, 0, 0);
constexpr long kBlack = forms::RGBColor(0, 0, 0);
constexpr int kDeleteKey = 46;

// Style 1 is a free outline whose segments can be split, 2 an ellipse and 3 a rectangle. An
// ellipse uses segment 1 alone, with the centre in FirstX and FirstY and the full width and height
// in SecondX and SecondY, so code that treats these values as line ends must not run on it.
bool IsEllipse(const clsPolygonStructure &shape) {
  return shape.Style() == 2;
}

} // namespace

// ---- the controls that show a shape ----

void frmProfessionalJudgementDataEntry::SetPolygonLines(const clsPolygonStructure &shape) {
  // Line i shows segment i of the shape, and the drag code relies on that match. Each line is set
  // up under its own IgnoreErrors, so one failing control does not keep the rest from being shown.
  Line1.Reload(shape.NumberOfLines());
  for (long i = 1; i <= shape.NumberOfLines(); ++i)
    vbrt::IgnoreErrors([&] {
      Line1.SetBorderColor(i, kBlue);
      Line1.SetStart(i, shape.FirstX(i), shape.FirstY(i));
      Line1.SetEnd(i, shape.SecondX(i), shape.SecondY(i));
      Line1.SetVisible(i, true);
    });
}

// Marker i stands on the start of segment i, which is what this window calls vertex i. The
// reference size used here is also the size PressWhileEditing tests against, so the visible marker
// and the area that reacts agree.
void frmProfessionalJudgementDataEntry::SetTheVertices(const clsPolygonStructure &shape) {
  VertexCircle.Reload(shape.NumberOfLines());
  const double w = ReferenceCircleWidth(), h = ReferenceCircleHeight();
  for (long i = 1; i <= shape.NumberOfLines(); ++i)
    vbrt::IgnoreErrors([&] {
      VertexCircle.SetSize(i, w, h);
      VertexCircle.Centre(i, shape.FirstX(i), shape.FirstY(i));
      VertexCircle.SetVisible(i, true);
      VertexCircle.SetBorderColor(i, kBlue);
    });
}

// Rebuilds the four handles from the shape's present centre and size. Stretching and moving call
// it after each change, so the handles follow the outline. It sets no colour, which is why
// MoveEllipseDuringEditing colours them again.
void frmProfessionalJudgementDataEntry::SetVerticesForCircleEditing(const clsPolygonStructure &shape) {
  if (!IsEllipse(shape))
    return;
  VertexCircle.Reload(4);
  const double w = ReferenceCircleWidth(), h = ReferenceCircleHeight();
  for (long i = 1; i <= 4; ++i)
    vbrt::IgnoreErrors([&] {
      double x = 0, y = 0;
      shapeediting::EllipseHandleCentre(shape, i, x, y);
      VertexCircle.SetSize(i, w, h);
      VertexCircle.Centre(i, x, y);
      VertexCircle.SetVisible(i, true);
    });
}

// ---- selecting and editing ----

void frmProfessionalJudgementDataEntry::SelectTheShape(const std::shared_ptr<clsPolygonStructure> &shape) {
  // Whichever kind is selected, the controls of the other kind are taken away: lines for an
  // ellipse, the circle for an outline. Reloading the markers replaces those of the shape selected
  // before. The active vertex is not touched, so callers see to it that it is 0.
  mclsActivePolygonStructure = shape;
  mbIAmEditingAPolygon = true;
  if (IsEllipse(*shape)) {
    Line1.UnloadAll();
    modSharedPolygonFunctions::PositionEllipseShape(shape->FirstX(1), shape->FirstY(1), shape->SecondX(1),
                                                    shape->SecondY(1), *shpCircle);
    shpCircle->SetBorderColor(kBlue);
    SetVerticesForCircleEditing(*shape);
  } else {
    shpCircle->SetVisible(false);
    SetTheVertices(*shape);
    SetPolygonLines(*shape);
  }
  pbxProfessionalJudgementEntry->setCursor(Qt::ArrowCursor);
}

// A press is tried first as a hit on a vertex or handle of the active shape, then as a right click
// for the menu, and last as a left click on the nearest shape. An active shape must exist.
// Resetting the vertex first means that a press which misses leaves later moves and releases
// without effect.
void frmProfessionalJudgementDataEntry::PressWhileEditing(int button, double x, double y) {
  mlActiveVertexID = 0;
  clsPolygonStructure &shape = *mclsActivePolygonStructure;
  const double w = ReferenceCircleWidth(), h = ReferenceCircleHeight();
  // The colours carry state: pbxProfessionalJudgementEntry_KeyDown takes a red outline to mean
  // that the whole shape is marked. Indexes without a control are passed over by IgnoreErrors.
  const auto colourAll = [this](long markers, long lines) {
    for (long i = 1; i <= VertexCircle.UBound(); ++i)
      vbrt::IgnoreErrors([&] { VertexCircle.SetBorderColor(i, markers); });
    for (long i = 0; i <= Line1.UBound(); ++i)
      vbrt::IgnoreErrors([&] { Line1.SetBorderColor(i, lines); });
  };
  if (!IsEllipse(shape)) {
    // The reacting area is a rectangle of the marker's size around the vertex: with a width of 8,
    // a vertex at x = 100 is hit from 96 to 104. Where markers overlap, the lowest number wins.
    for (long i = 1; i <= shape.NumberOfLines() && mlActiveVertexID == 0; ++i)
      if (std::abs(x - shape.FirstX(i)) <= w / 2 && std::abs(y - shape.FirstY(i)) <= h / 2)
        mlActiveVertexID = i;
  } else {
    for (long i = 1; i <= 4 && mlActiveVertexID == 0; ++i) {
      if (!VertexCircle.Exists(i))
        continue;
      // The canvas's y axis points up, so Top is the larger value and a handle reaches from Top -
      // Height to Top.
      const double left = VertexCircle.Left(i), top = VertexCircle.Top(i);
      if (left <= x && x <= left + VertexCircle.Width(i) && top - VertexCircle.Height(i) <= y && y <= top)
        mlActiveVertexID = i;
    }
  }
  if (mlActiveVertexID > 0) {
    if (button == 1) {
      // Everything goes back to blue first, which also takes off a mark left by an earlier right
      // press; otherwise the Delete key would remove the shape instead of the vertex.
      colourAll(kBlue, kBlue);
      VertexCircle.SetBorderColor(mlActiveVertexID, kRed);
      if (IsEllipse(shape))
        shpCircle->SetBorderColor(kBlue);
    } else if (button == 2) {
      // The whole shape is marked: a right drag moves it, the Delete key removes it.
      colourAll(kRed, kRed);
      if (IsEllipse(shape))
        shpCircle->SetBorderColor(kRed);
    }
    return;
  }
  if (button == 2) {
    PopUpThePolygonMenu();
    return;
  }
  if (button != 1)
    return;
  std::shared_ptr<clsPolygonStructure> nearest;
  double distance = 0;
  long segment = -1;
  NearestShape(nearest, distance, segment);
  // The marker width is also the tolerance for picking a shape. With a width of 8, a click at a
  // distance of 9 deselects, one at 6 on the active shape changes nothing, and one at 3 on an
  // active free outline adds a vertex.
  if (!nearest || distance > w) {
    Deselect();
    return;
  }
  if (nearest == mclsActivePolygonStructure) {
    if (shape.Style() == 1 && distance <= w / 2 && segment != -1) {
      // The split adds a segment, so the markers and lines are rebuilt to match the new count and
      // numbering.
      shape.BreakALineSegmentIntoTwoLines(segment, x, y);
      SetTheVertices(shape);
      SetPolygonLines(shape);
    }
    return;
  }
  SelectTheShape(nearest);
  DrawAvailableData();
  pbxProfessionalJudgementEntry->setCursor(Qt::ArrowCursor);
}

// Each control clean-up is guarded separately, so a failure in one cannot keep the editing flag,
// the shape and the vertex from being cleared.
void frmProfessionalJudgementDataEntry::Deselect() {
  vbrt::IgnoreErrors([this] { VertexCircle.UnloadAll(); });
  vbrt::IgnoreErrors([this] { Line1.UnloadAll(); });
  vbrt::IgnoreErrors([this] { shpCircle->SetVisible(false); });
  mbIAmEditingAPolygon = false;
  mclsActivePolygonStructure.reset();
  mlActiveVertexID = 0;
  DrawAvailableData();
}

// A left drag changes the picked vertex, corner or handle, and a right drag moves the whole shape.
// The shape itself is changed during the drag but the map is not redrawn; that waits for
// ReleaseWhileEditing.
void frmProfessionalJudgementDataEntry::MoveWhileEditing(int button, double x, double y) {
  if (mlActiveVertexID <= 0 || !mclsActivePolygonStructure)
    return;
  clsPolygonStructure &shape = *mclsActivePolygonStructure;
  const long v = mlActiveVertexID;
  if (button == 1) {
    switch (shape.Style()) {
    case 1:
      vbrt::IgnoreErrors([&] { VertexCircle.Centre(v, x, y); });
      MoveTheVertex(shape, v, x, y);
      break;
    case 3:
      // Moving one corner of a rectangle shifts its neighbours too, so all markers are placed
      // again, whereas a free outline needs only the dragged one.
      MoveTheVertex(shape, v, x, y);
      for (long i = 1; i <= shape.NumberOfLines(); ++i)
        vbrt::IgnoreErrors([&] {
          VertexCircle.Centre(i, shape.FirstX(i), shape.FirstY(i));
          VertexCircle.SetVisible(i, true);
          VertexCircle.SetBorderColor(i, kBlue);
        });
      break;
    case 2:
      StretchEllipseDuringEditing(shape, v, x, y);
      break;
    default:
      break;
    }
    return;
  }
  if (button != 2)
    return;
  if (IsEllipse(shape)) {
    MoveEllipseDuringEditing(shape, v, x, y);
    return;
  }
  // The whole shape moves so that the picked vertex comes under the pointer; its stored
  // coordinates move by the offset and keep their full precision.
  if (!Line1.Exists(v))
    return;
  // The offset is measured from where the picked vertex is shown now. If line v starts at (10, 20)
  // and the pointer is at (13, 18), everything moves by 3 and -2. Lines and shape must shift by
  // the same amount, or the next move would start from a wrong position.
  const double dx = x - Line1.Item(v).x1, dy = y - Line1.Item(v).y1;
  for (long i = 1; i <= shape.NumberOfLines(); ++i) {
    shape.setFirstX(i, shape.FirstX(i) + dx);
    shape.setFirstY(i, shape.FirstY(i) + dy);
    shape.setSecondX(i, shape.SecondX(i) + dx);
    shape.setSecondY(i, shape.SecondY(i) + dy);
  }
  Line1.Translate(dx, dy);
  VertexCircle.Translate(dx, dy);
}

void frmProfessionalJudgementDataEntry::ReleaseWhileEditing(int button, double x, double y) {
  if (!mclsActivePolygonStructure || mlActiveVertexID <= 0)
    return;
  clsPolygonStructure &shape = *mclsActivePolygonStructure;
  if (button == 1 && !IsEllipse(shape)) {
    // The release point is applied as the final position, since it can differ from the last
    // reported move. A right drag has already moved the shape and needs only the redraw.
    MoveTheVertex(shape, mlActiveVertexID, x, y);
    // The markers stand where the vertices ended.
    for (long i = 1; i <= shape.NumberOfLines(); ++i)
      vbrt::IgnoreErrors([&] { VertexCircle.Centre(i, shape.FirstX(i), shape.FirstY(i)); });
  }
  // The map under the markers shows the shape where it now is.
  if (button == 1 || button == 2)
    DrawAvailableData();
}

void frmProfessionalJudgementDataEntry::MoveTheVertex(clsPolygonStructure &shape, long vertex, double x,
                                                      double y) {
  if (shape.Style() == 1) {
    shapeediting::MovePolygonVertex(shape, vertex, x, y);
    // A vertex is the start of its own segment and the end of the one before it. In an outline of
    // 5 segments, vertex 3 also ends segment 2, and vertex 1 ends segment 5, which closes the
    // outline.
    const long before = vertex == 1 ? shape.NumberOfLines() : vertex - 1;
    vbrt::IgnoreErrors([&] { Line1.SetStart(vertex, x, y); });
    vbrt::IgnoreErrors([&] { Line1.SetEnd(before, x, y); });
    return;
  }
  if (shape.Style() != 3)
    return;
  shapeediting::MoveRectangleCorner(shape, vertex, x, y);
  // All lines are placed anew because a corner drag changes more than the two that meet at this
  // corner.
  SetPolygonLines(shape);
}

void frmProfessionalJudgementDataEntry::StretchEllipseDuringEditing(clsPolygonStructure &shape, long vertexID,
                                                                    double x, double y) {
  shapeediting::StretchEllipse(shape, vertexID, x, y);
  const double cx = shape.FirstX(1), cy = shape.FirstY(1), w = shape.SecondX(1), h = shape.SecondY(1);
  // The control is placed by its left and top edge with y pointing up: a centre of (50, 40) with
  // width 20 and height 10 gives left 40 and top 45.
  shpCircle->Move(cx - w / 2, cy + h / 2, w, h);
  SetVerticesForCircleEditing(shape);
}

void frmProfessionalJudgementDataEntry::MoveEllipseDuringEditing(clsPolygonStructure &shape, long vertex,
                                                                 double x, double y) {
  if (!VertexCircle.Exists(vertex))
    return;
  // The handle's centre is taken from the control before the handles are rebuilt below. Its
  // distance to the pointer is the shift of the ellipse's centre, so the picked handle ends up
  // under the pointer and the size stays the same.
  const double hx = VertexCircle.Left(vertex) + VertexCircle.Width(vertex) / 2;
  const double hy = VertexCircle.Top(vertex) - VertexCircle.Height(vertex) / 2;
  shape.setFirstX(1, shape.FirstX(1) + x - hx);
  shape.setFirstY(1, shape.FirstY(1) + y - hy);
  // The colour is kept over the repositioning and given to the rebuilt handles too, so an ellipse
  // marked red for the Delete key is still marked after a right drag.
  const long colour = shpCircle->BorderColor();
  modSharedPolygonFunctions::PositionEllipseShape(shape.FirstX(1), shape.FirstY(1), shape.SecondX(1),
                                                  shape.SecondY(1), *shpCircle);
  shpCircle->SetBorderColor(colour);
  SetVerticesForCircleEditing(shape);
  for (long i = 1; i <= 4; ++i)
    vbrt::IgnoreErrors([&] { VertexCircle.SetBorderColor(i, colour); });
}

// ---- commands ----

void frmProfessionalJudgementDataEntry::DeleteVertex(clsPolygonStructure &shape, long vertexID) {
  // A rectangle keeps its four corners, which its corner drags and the site's editing rely on.
  if (shape.NumberOfLines() < 3 || shape.Style() == 3)
    return;
  // The segment count drops, so both sets of controls are rebuilt instead of one marker being
  // removed.
  shape.RemoveALineSegment(vertexID);
  SetTheVertices(shape);
  SetPolygonLines(shape);
}

// What is deleted depends on the colour set by the last press: a red outline means the whole shape
// goes, while a blue one on a free outline means only the picked vertex. An ellipse that is not
// red stays as it is.
void frmProfessionalJudgementDataEntry::pbxProfessionalJudgementEntry_KeyDown(int keyCode, int) {
  if (keyCode != kDeleteKey || !mbIAmEditingAPolygon || !mclsActivePolygonStructure || mlActiveVertexID < 1)
    return;
  clsPolygonStructure &shape = *mclsActivePolygonStructure;
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (!IsEllipse(shape)) {
    const bool whole = Line1.Exists(1) && Line1.Item(1).borderColor == kRed;
    if (whole) {
      if (level)
        vbrt::IgnoreErrors([&] { level->CollectionOfPolygonsAtThisLevel()->Remove(shape.Name()); });
      // The reset follows the removal because shape is a reference into this pointer, and once the
      // level has let the shape go, the pointer may be all that keeps it alive.
      mclsActivePolygonStructure.reset();
      mbIAmEditingAPolygon = false;
      mlActiveVertexID = 0;
      Line1.UnloadAll();
      VertexCircle.UnloadAll();
    } else {
      DeleteVertex(shape, mlActiveVertexID);
    }
  } else if (shpCircle->BorderColor() == kRed) {
    if (level)
      vbrt::IgnoreErrors([&] { level->CollectionOfPolygonsAtThisLevel()->Remove(shape.Name()); });
    mclsActivePolygonStructure.reset();
    // The same circle control serves one ellipse after another, so the red mark is taken off
    // before it is hidden.
    shpCircle->SetBorderColor(kBlue);
    shpCircle->SetVisible(false);
    mbIAmEditingAPolygon = false;
    mlActiveVertexID = 0;
    VertexCircle.UnloadAll();
  }
  DrawAvailableData();
  RefillTheShapeList();
}

void frmProfessionalJudgementDataEntry::pbxProfessionalJudgementEntry_DblClick() {
  if (!mbPolygonEditingIsOn)
    return;
  // This runs before the flags are cleared and the shape is let go, because closing off a free
  // outline needs the active shape. A rectangle needs no such step.
  if (mbIAmDrawingAPolygon && mclsActivePolygonStructure) {
    if (mclsActivePolygonStructure->Style() == 1)
      EndAPolygonCutOff();
    else if (IsEllipse(*mclsActivePolygonStructure))
      shpCircle->SetVisible(false);
  }
  if (mbIAmEditingAPolygon) {
    VertexCircle.UnloadAll();
    Line1.UnloadAll();
    shpCircle->SetVisible(false);
    mclsActivePolygonStructure.reset();
    mlActiveVertexID = 0;
  }
  pbxProfessionalJudgementEntry->setCursor(Qt::ArrowCursor);
  mbIAmEditingAPolygon = false;
  mbIAmDrawingAPolygon = false;
  pbxProfessionalJudgementEntry->ForeColor = kBlack;
  pbxProfessionalJudgementEntry->FillColor = kBlack;
  pbxProfessionalJudgementEntry->DrawWidth = 1;
  DrawAvailableData();
  RefillTheShapeList();
}

void frmProfessionalJudgementDataEntry::EndAPolygonCutOff() {
  mbIAmDrawingAPolygon = false;
  // The local pointer keeps the shape alive even when it is removed from the level below. The
  // active shape is not reset here; that is left to the callers.
  const std::shared_ptr<clsPolygonStructure> shape = mclsActivePolygonStructure;
  if (!shape || shape->Style() != 1)
    return;
  // The last segment is the rubber band that followed the pointer.
  const long last = shape->NumberOfLines();
  vbrt::IgnoreErrors([&] { Line1.Unload(last); });
  // With 4 stored segments, 3 remain and the shape stays in the level; with 3, only 2 remain and
  // it is removed again.
  if (last >= 1)
    shape->RemoveALineSegment(last);
  // An outline of fewer than three vertices encloses nothing: it does not stay in the level.
  if (shape->NumberOfLines() < 3)
    if (const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel())
      vbrt::IgnoreErrors([&] { level->CollectionOfPolygonsAtThisLevel()->Remove(shape->Name()); });
  Line1.UnloadAll();
  RefillTheShapeList();
}

void frmProfessionalJudgementDataEntry::PopUpThePolygonMenu() {
  mnuPolygon->setEnabled(true);
  mnuCopyPolygon->setEnabled(static_cast<bool>(mclsActivePolygonStructure));
  // Pasting needs both a copied shape and a level on the shown layer to receive it.
  mnuPastePolygon->setEnabled(static_cast<bool>(mclsCopiedPolygonStructure) && CurrentPolygonLevel());
  mnuPolygon->popup(QCursor::pos());
}

void frmProfessionalJudgementDataEntry::mnuCopyPolygon_Click() {
  // The clone is taken at the moment of copying, so later edits of the original do not reach it.
  // Pasting clones once more, so the same copy can be pasted repeatedly without the pasted shapes
  // sharing data.
  if (mclsActivePolygonStructure)
    mclsCopiedPolygonStructure = mclsActivePolygonStructure->Clone();
}

void frmProfessionalJudgementDataEntry::mnuPastePolygon_Click() {
  // The copy joins the shown layer's level (under a name of its own) and is selected, so
  // the analyst can move it where it belongs.
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (!mclsCopiedPolygonStructure || !level || !mbPolygonEditingIsOn)
    return;
  // A drawing in progress is closed off first, because SelectTheShape replaces the active shape
  // that EndAPolygonCutOff works on.
  if (mbIAmDrawingAPolygon)
    EndAPolygonCutOff();
  // The copy is named after its kind, as a new shape is.
  auto copy = mclsCopiedPolygonStructure->Clone();
  copy->setName(std::string());
  // The shape returned by the collection is the one selected, so that edits reach the member of
  // the level.
  const std::shared_ptr<clsPolygonStructure> pasted =
      level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(copy);
  VertexCircle.UnloadAll();
  Line1.UnloadAll();
  SelectTheShape(pasted);
  mlActiveVertexID = 0;
  DrawAvailableData();
  RefillTheShapeList();
}

// Clears the drawing and editing state in both directions, but removes controls only for true. The
// active shape is not released here.
void frmProfessionalJudgementDataEntry::ProfessionalJudgmentPolygonEditTool(bool polygonEditingIsOn) {
  mbIAmDrawingAPolygon = false;
  mbIAmEditingAPolygon = false;
  mlActiveVertexID = 0;
  if (polygonEditingIsOn) {
    VertexCircle.UnloadAll();
    Line1.UnloadAll();
    shpCircle->SetVisible(false);
    shpProbabilityBrush->SetVisible(false);
    pbxProfessionalJudgementEntry->setCursor(Qt::ArrowCursor);
  } else {
    pbxProfessionalJudgementEntry->setCursor(Qt::CrossCursor);
  }
}
