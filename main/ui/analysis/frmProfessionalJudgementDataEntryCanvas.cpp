// The canvas of the prior painting window: the tool bar, and the press, move and release
// of the pointer in painting mode (brush strokes, bucket fills, the brush preview and the
// pointer read-out) and in shape mode when no shape is selected (drawing new polygons,
// rectangles and ellipses, and the highlight of the shape under the pointer).
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsPolygonLevel.h"
#include "main/site/ShapeEditing.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/EllipseShapePlacement.h"
#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/VbColor.h"

namespace {

// Blue marks a shape being drawn or the one under the pointer, red an ellipse just stored, and
// white stands for class 0 in the brush preview.
constexpr long kBlue = forms::RGBColor(0, 0, 255);
constexpr long kRed = forms::RGBColor(255, 0, 0);
constexpr long kBlack = forms::RGBColor(0, 0, 0);
constexpr long kWhite = forms::RGBColor(255, 255, 255);

// The small pictures of the tool bar's buttons.
QIcon ToolPicture(const QString &key) {
  // The key picks the drawing, and an unknown key falls through every branch and gives a fully
  // transparent icon. All coordinates are pixels of this 24 by 24 picture, so a new drawing has to
  // stay within 0 to 24.
  QPixmap picture(24, 24);
  // A new QPixmap starts with undefined contents, so without this fill stray pixels could show
  // around the drawing.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  if (key == "paintbrush") {
    p.setBrush(QColor(160, 110, 60));
    p.drawPolygon(QPolygonF({{15, 3}, {20, 8}, {11, 15}, {9, 13}}));
    p.setBrush(QColor(30, 120, 220));
    p.drawEllipse(QRectF(3, 14, 8, 8));
  } else if (key == "paintbucket") {
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF({{4, 10}, {12, 3}, {20, 11}, {12, 19}}));
    p.setBrush(QColor(30, 120, 220));
    p.drawEllipse(QRectF(17, 14, 5, 7));
  } else if (key == "erase") {
    p.setBrush(QColor(250, 160, 180));
    p.drawPolygon(QPolygonF({{3, 15}, {12, 5}, {21, 12}, {13, 21}}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{3, 15}, {7, 11}, {15, 18}, {13, 21}}));
  } else if (key == "polygon") {
    p.setBrush(QColor(220, 235, 255));
    p.drawPolygon(QPolygonF({{3, 18}, {6, 5}, {14, 9}, {21, 4}, {19, 20}}));
  } else if (key == "ellipse") {
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(2, 6, 20, 12));
  } else if (key == "rectangle") {
    p.setBrush(QColor(220, 235, 255));
    p.drawRect(QRectF(3, 6, 18, 12));
  } else if (key == "undopaint") {
    QPainterPath arc;
    arc.moveTo(6, 10);
    arc.cubicTo(10, 3, 21, 5, 19, 15);
    arc.cubicTo(18, 19, 13, 21, 9, 19);
    // Qt fills a path with the current brush even when the path is open, so the brush stays off
    // until the arrow's curve has been stroked.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(arc);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{2, 6}, {10, 7}, {5, 14}}));
  }
  return QIcon(picture);
}

} // namespace

// Fills the tool bar and routes its clicks to Toolbar1_ButtonClick. The two combo boxes are placed
// here but not created here, so they must exist before this runs.
void frmProfessionalJudgementDataEntry::AddTheToolButtons() {
  using Style = forms::FormsToolBar::ButtonStyle;
  // Each key is used in three places: here, in ToolPicture for the icon and in
  // Toolbar1_ButtonClick for the action. A key changed in one place only loses its picture or does
  // nothing when clicked. Undo is a plain button because it is an action, not a mode that stays
  // pressed.
  const struct {
    const char *key, *text;
    Style style;
  } buttons[] = {
      {"paintbrush", "Paintbrush", Style::Check},
      {"paintbucket", "Autofill", Style::Check},
      {"erase", "Erase", Style::Check},
      {"polygon", "Draw/Edit Polygons", Style::Check},
      {"ellipse", "Draw/Edit Ellipse", Style::Check},
      {"rectangle", "Draw/Edit Rectangle", Style::Check},
      {"undopaint", "Undo Paint", Style::Default},
  };
  for (const auto &b : buttons)
    Toolbar1->AddButton(b.key, b.text, b.style, {}, ToolPicture(b.key))->setToolTip(b.text);
  Toolbar1->addSeparator();
  Toolbar1->addWidget(cmbDepth);
  Toolbar1->addWidget(cmbBrushSize);
  Toolbar1->SetPressed("paintbrush", true);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key); });
}

// Turns a tool click into the state that the pointer handlers read: mbFillMode,
// mbPolygonEditingIsOn, mlShapeStyle and mlCurrentProbabilityIndex. Nothing is painted or drawn
// until the pointer is pressed, except that undo acts at once.
void frmProfessionalJudgementDataEntry::Toolbar1_ButtonClick(const QString &key) {
  // The check buttons are released by hand so that one tool at most looks pressed. The undo button
  // is left out because it has no pressed state to clear.
  const auto releaseAllBut = [this](const QString &pressed) {
    for (const char *other : {"paintbrush", "paintbucket", "erase", "polygon", "ellipse", "rectangle"})
      if (pressed != other)
        Toolbar1->SetPressed(other, false);
  };
  // Shared by the three shape tools, which differ only in the style number. An unfinished polygon
  // has to be dealt with first, before the new style and the editing mode take effect.
  const auto shapeTool = [&](long style) {
    // A polygon still being drawn is closed, or dropped when it has too few vertices.
    if (mbIAmDrawingAPolygon)
      EndAPolygonCutOff();
    mbFillMode = false;
    mlShapeStyle = style;
    releaseAllBut(key);
    Toolbar1->SetPressed(key, true);
    Toolbar1->update();
    mbPolygonEditingIsOn = true;
    ProfessionalJudgmentPolygonEditTool(mbPolygonEditingIsOn);
  };
  if (key == "paintbrush") {
    mbFillMode = false;
    mbPolygonEditingIsOn = false;
    releaseAllBut(key);
    // Erasing sets the class index to 0, so going back to the brush reads the chosen option button
    // again to recover the class to paint with.
    mlCurrentProbabilityIndex = ProbabilityIndex();
  } else if (key == "paintbucket") {
    // A second click on the bucket switches filling off again. The button then shows as released,
    // and since shape mode is off too, the next press paints a brush stroke.
    mbFillMode = !mbFillMode;
    mbPolygonEditingIsOn = false;
    releaseAllBut(key);
    Toolbar1->SetPressed(key, mbFillMode);
    mlCurrentProbabilityIndex = ProbabilityIndex();
  } else if (key == "erase") {
    // Erasing is painting with class 0: PaintingMove writes index 0 into the cells and colours
    // them white.
    mlCurrentProbabilityIndex = 0;
    mbFillMode = false;
    releaseAllBut(key);
  } else if (key == "polygon") {
    // Style 1 is a polygon, 2 an ellipse and 3 a rectangle. The same numbers come back from
    // Style() and decide how the pointer handlers treat a shape.
    shapeTool(1);
  } else if (key == "ellipse") {
    shapeTool(2);
  } else if (key == "rectangle") {
    shapeTool(3);
  } else if (key == "undopaint") {
    // UndoLayer gives the layer that was restored, which need not be the one on show. If it is
    // another layer, the depth list is moved to it. Layer IDs count from 1 and list indexes from
    // 0, so layer 3 selects index 2. A value below 1 changes nothing on the display.
    const long layer = UndoLayer();
    Toolbar1->Button("undopaint")->setEnabled(mUndo->NumberOfUndos() > 0);
    if (layer == CurrentLayerID())
      DrawAvailableData();
    else if (layer >= 1)
      cmbDepth->SetListIndex(static_cast<int>(layer - 1));
  }
}

// ---- dispatch ----

void frmProfessionalJudgementDataEntry::pbxProfessionalJudgementEntry_MouseDown(int button, int shift,
                                                                                float x, float y) {
  // A press goes to one handler only, tested in this order: painting, drawing a new shape, editing
  // a selected shape, and last the idle case. Drawing is tested before editing, so a polygon in
  // progress keeps receiving its vertices.
  if (!mbPolygonEditingIsOn) {
    PaintingPress(button, x, y);
    return;
  }
  // The position is stored on the canvas because NearestShape reads it from there and takes no
  // coordinates of its own. Leaving this out would make the search use an earlier pointer
  // position.
  pbxProfessionalJudgementEntry->CurrentX = x;
  pbxProfessionalJudgementEntry->CurrentY = y;
  if (mbIAmDrawingAPolygon) {
    // Only a polygon grows by separate presses. An ellipse or rectangle is made in one drag, so a
    // further press while it is being drawn is swallowed.
    if (mclsActivePolygonStructure && mclsActivePolygonStructure->Style() == 1)
      AddAPolygonVertex(x, y);
    return;
  }
  if (mbIAmEditingAPolygon) {
    PressWhileEditing(button, x, y);
    return;
  }
  IdleShapePress(button, x, y);
}

// Follows the same order of modes as the press, so a move reaches the handler that belongs to the
// press before it. The canvas position must be updated before HoverHighlight, which searches from
// it.
void frmProfessionalJudgementDataEntry::pbxProfessionalJudgementEntry_MouseMove(int button, int shift,
                                                                                float x, float y) {
  if (!mbPolygonEditingIsOn) {
    PaintingMove(button, x, y);
    return;
  }
  pbxProfessionalJudgementEntry->CurrentX = x;
  pbxProfessionalJudgementEntry->CurrentY = y;
  if (mbIAmDrawingAPolygon)
    RubberBand(button, x, y);
  else if (mbIAmEditingAPolygon)
    MoveWhileEditing(button, x, y);
  else
    HoverHighlight(x, y);
}

void frmProfessionalJudgementDataEntry::pbxProfessionalJudgementEntry_MouseUp(int button, int shift, float x,
                                                                              float y) {
  // Cleared before the mode is looked at, so a release ends a brush stroke whichever mode is on.
  mbPainting = false;
  if (!mbPolygonEditingIsOn)
    return;
  // A release completes an ellipse or rectangle, whereas a polygon stays in drawing mode across
  // many presses and releases until EndAPolygonCutOff is called.
  if (mbIAmDrawingAPolygon) {
    if (mclsActivePolygonStructure && mclsActivePolygonStructure->Style() != 1)
      StoreOrDiscardTheNewShape();
    return;
  }
  if (mbIAmEditingAPolygon)
    ReleaseWhileEditing(button, x, y);
}

// ---- painting mode ----

void frmProfessionalJudgementDataEntry::PaintingPress(int, double x, double y) {
  // With no valid layer the press does nothing at all: no undo step is taken and painting does not
  // start.
  const long layer = CurrentLayerID();
  if (layer < 1 || layer > mlAlphaBetaChoiceID.Layers())
    return;
  // Called before any cell changes, and once per press, not once per move, so a long stroke does
  // not ask for an undo step at every pointer event.
  UpdateUndo(layer);
  Toolbar1->Button("undopaint")->setEnabled(mUndo->NumberOfUndos() >= 1);
  if (!mbFillMode) {
    mbPainting = true;
    // Paints at the point of the press straight away, otherwise a click without movement would
    // leave no mark.
    PaintingMove(1, x, y);
    return;
  }
  // The layer decides the kind of fill: one with a polygon level is filled by polygon, any other
  // goes through the grid fill.
  if (CurrentPolygonLevel())
    FillThePolygon(x, y, mlCurrentProbabilityIndex, layer);
  else
    PaintBucketFill(x, y, layer, mlCurrentProbabilityIndex);
}

// Runs for every move in painting mode, pressed or not. Cells change only while mbPainting is set,
// but the brush preview and the read-out follow the pointer in both cases.
void frmProfessionalJudgementDataEntry::PaintingMove(int, double x, double y) {
  long c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  DetermineRowAndColumnIDs(x, y, c0, c1, r0, r1, mlBrushSize);
  // Column and row IDs count from 1, so a value below 1 means that the pointer has no cell.
  // Nothing is painted then, and the preview is hidden.
  const bool inside = c0 >= 1 && r0 >= 1;
  const long layer = CurrentLayerID();
  if (mbPainting && inside && layer >= 1 && layer <= mlAlphaBetaChoiceID.Layers()) {
    // The picture and the stored class indexes are changed together over the same block of cells,
    // which keeps the display in step with the data without a full redraw.
    PaintTheBox(c0, c1, r0, r1, FillColourOf(mlCurrentProbabilityIndex));
    priorpainting::UpdateTheAlphaAndBetaValues(layer, r0, r1, c0, c1, mlAlphaBetaChoiceID,
                                               mlCurrentProbabilityIndex);
  }
  shpReferenceCircle->hide();
  if (!inside) {
    shpProbabilityBrush->SetVisible(false);
  } else {
    const clsGridDefinition &grid = *mclsGeospatial->GridDefinition();
    // Width and height of the preview in cells: brush size 2 gives 4 by 4, size 1 gives 3 by 3,
    // any other a single cell.
    const double k = mlBrushSize == 2 ? 4 : mlBrushSize == 1 ? 3 : 1;
    const long colour =
        mlCurrentProbabilityIndex == 0 ? kWhite : mclsAlphaAndBeta->color(mlCurrentProbabilityIndex);
    shpProbabilityBrush->SetBorderColor(colour);
    shpProbabilityBrush->SetFillColor(colour);
    // Turns cell IDs into map coordinates. Column c0 begins after c0 - 1 whole cells, while r1
    // whole cells reach the far edge of row r1. With both origins at 0 and cells of 10, c0 = 3 and
    // r1 = 5 place the preview at x = 20, y = 50.
    shpProbabilityBrush->Move(grid.Xbegin() + static_cast<double>(c0 - 1) * grid.XSize(),
                              grid.Ybegin() + static_cast<double>(r1) * grid.YSize(), grid.XSize() * k,
                              grid.YSize() * k);
    shpProbabilityBrush->SetVisible(true);
  }
  StatusText(
      1, QString::fromStdString(priorpainting::PointerReadout(static_cast<float>(x), static_cast<float>(y))));
}

// ---- shape mode, nothing selected ----

void frmProfessionalJudgementDataEntry::NearestShape(std::shared_ptr<clsPolygonStructure> &shape,
                                                     double &distance, long &segment) const {
  // The results are set to "nothing found" first, so a layer without a polygon level gives a null
  // shape and a distance far beyond any reach. Callers test the pointer before they trust the
  // distance.
  shape.reset();
  distance = 1e20;
  segment = -1;
  if (const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel())
    level->PolygonStructureClosestToAPoint(pbxProfessionalJudgementEntry->CurrentX,
                                           pbxProfessionalJudgementEntry->CurrentY, shape, distance, segment);
}

// Either button within the reference circle's width of a shape, the limit included, selects that
// shape. Farther away, the left button starts a new shape, and the right button opens the menu
// only when a copied shape is held.
void frmProfessionalJudgementDataEntry::IdleShapePress(int button, double x, double y) {
  std::shared_ptr<clsPolygonStructure> nearest;
  double distance = 0;
  long segment = -1;
  NearestShape(nearest, distance, segment);
  if ((button == 1 || button == 2) && nearest && distance <= ReferenceCircleWidth()) {
    SelectTheShape(nearest);
    return;
  }
  if (button == 1)
    StartANewShape(x, y);
  else if (button == 2 && mclsCopiedPolygonStructure)
    PopUpThePolygonMenu();
}

void frmProfessionalJudgementDataEntry::StartANewShape(double x, double y) {
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  // Checked before drawing mode is switched on, so a layer without polygons is not left with a
  // drawing in progress.
  if (!level)
    return;
  auto shape = std::make_shared<clsPolygonStructure>();
  mbIAmDrawingAPolygon = true;
  shapeediting::StartShapeAt(*shape, mlShapeStyle, x, y);
  // Ellipses and rectangles stay out of the level's collection until the release, where an empty
  // one can still be dropped. A polygon joins the collection at once.
  if (mlShapeStyle == 2 || mlShapeStyle == 3) {
    mclsActivePolygonStructure = shape;
    return;
  }
  mclsActivePolygonStructure =
      level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  Line1.UnloadAll();
  VertexCircle.UnloadAll();
  Line1.Load(1);
  Line1.SetBorderColor(1, kBlue);
  Line1.SetStart(1, x, y);
  Line1.SetEnd(1, x, y);
  Line1.SetVisible(1, true);
  Line1.Load(2);
  Line1.SetBorderColor(2, kBlack);
  Line1.SetStart(2, x, y);
  Line1.SetEnd(2, x, y);
  Line1.SetVisible(2, true);
  Line1.SetEnd(1, Line1.Item(2).x1, Line1.Item(2).y1);
}

void frmProfessionalJudgementDataEntry::AddAPolygonVertex(double x, double y) {
  clsPolygonStructure &shape = *mclsActivePolygonStructure;
  // The highest line index also serves as the index of the shape's last segment, so Line1 and the
  // segments must stay numbered alike.
  const long n = Line1.UBound();
  shape.setSecondX(n, x);
  shape.setSecondY(n, y);
  shape.setFirstX(1, x);
  shape.setFirstY(1, y);
  shape.AddLineSegmentWithSimpleCoordinates(n + 1, x, y, x, y);
  shape.setLineID(n + 1, n + 1);
  Line1.Load(n + 1);
  Line1.SetBorderColor(n + 1, kBlue);
  Line1.SetStart(n + 1, x, y);
  Line1.SetEnd(n + 1, x, y);
  if (n + 1 > 1 && Line1.Exists(n))
    Line1.SetEnd(n, x, y);
  if (Line1.Exists(1))
    Line1.SetStart(1, Line1.Item(n + 1).x2, Line1.Item(n + 1).y2);
  Line1.SetVisible(n + 1, true);
}

void frmProfessionalJudgementDataEntry::RubberBand(int button, double x, double y) {
  if (!mclsActivePolygonStructure)
    return;
  clsPolygonStructure &shape = *mclsActivePolygonStructure;
  switch (shape.Style()) {
  case 3:
    // The pointer is the corner opposite the one where the drag began.
    shapeediting::MoveRectangleCorner(shape, 3, x, y);
    SetPolygonLines(shape);
    break;
  case 1: {
    const long id = shape.LineID(shape.NumberOfLines());
    if (Line1.Exists(id)) {
      Line1.SetEnd(id, x, y);
      if (Line1.Exists(1))
        Line1.SetStart(1, Line1.Item(id).x2, Line1.Item(id).y2);
    }
    break;
  }
  case 2:
    // The ellipse is stretched only while the left button alone is reported as held.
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

void frmProfessionalJudgementDataEntry::StoreOrDiscardTheNewShape() {
  mbIAmDrawingAPolygon = false;
  // Keeps the shape alive in this method, since the member is reset or replaced below.
  const std::shared_ptr<clsPolygonStructure> shape = mclsActivePolygonStructure;
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (shape->Style() == 3) {
    Line1.UnloadAll();
    // Corners 1 and 3 are opposite, so equal coordinates mean there was no drag: a press and
    // release at (5,5) stores nothing and leaves the map as it was.
    if (shape->FirstX(1) == shape->FirstX(3) && shape->FirstY(1) == shape->FirstY(3)) {
      mclsActivePolygonStructure.reset();
      return;
    }
    if (level)
      mclsActivePolygonStructure =
          level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
    pbxProfessionalJudgementEntry->ForeColor = kBlack;
    pbxProfessionalJudgementEntry->FillColor = kBlack;
    pbxProfessionalJudgementEntry->DrawWidth = 1;
    DrawAvailableData();
    RefillTheShapeList();
    return;
  }
  // A zero in either second value of segment 1 counts as no ellipse: the shape is dropped and its
  // outline hidden. Otherwise it is stored and outlined in red.
  if (shape->SecondX(1) == 0 || shape->SecondY(1) == 0) {
    mclsActivePolygonStructure.reset();
    shpCircle->SetVisible(false);
  } else {
    if (level)
      mclsActivePolygonStructure =
          level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
    modSharedPolygonFunctions::PositionEllipseShape(shape->FirstX(1), shape->FirstY(1), shape->SecondX(1),
                                                    shape->SecondY(1), *shpCircle);
    shpCircle->SetBorderColor(kRed);
    RefillTheShapeList();
  }
  DrawAvailableData();
}

// Makes the shape within reach the active one and outlines it in blue if it is an ellipse. The
// coordinates passed in are not used, as the search reads the position stored on the canvas.
void frmProfessionalJudgementDataEntry::HoverHighlight(double, double) {
  std::shared_ptr<clsPolygonStructure> nearest;
  double distance = 0;
  long segment = -1;
  NearestShape(nearest, distance, segment);
  if (nearest && distance <= ReferenceCircleWidth()) {
    // While the pointer stays on the same shape its outline is already up, so rebuilding it at
    // every move is avoided.
    if (nearest == mclsActivePolygonStructure)
      return;
    mclsActivePolygonStructure = nearest;
    // An ellipse is shown with shpCircle and other styles with Line1. Each branch clears the other
    // display, so the outline of the shape just left does not remain.
    if (nearest->Style() == 2) {
      Line1.UnloadAll();
      modSharedPolygonFunctions::PositionEllipseShape(nearest->FirstX(1), nearest->FirstY(1),
                                                      nearest->SecondX(1), nearest->SecondY(1), *shpCircle);
      shpCircle->SetBorderColor(kBlue);
    } else {
      shpCircle->SetVisible(false);
      SetPolygonLines(*nearest);
    }
    return;
  }
  // Once no shape is in reach, the outline and the active shape are dropped together. With no
  // active shape there is nothing to clear.
  if (mclsActivePolygonStructure) {
    Line1.UnloadAll();
    shpCircle->SetVisible(false);
    mclsActivePolygonStructure.reset();
  }
}
