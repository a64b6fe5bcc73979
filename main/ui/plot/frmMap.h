#pragma once
// The plot window "Plot" (an MDI child of the main window): the canvas every 2D map and
// graph is drawn on, the colour legend box, the error screen, the 3D viewer, and all mouse
// work on the canvas: zooming, shifting, drawing the site boundary, measuring, point
// information, judgmental samples, polygon editing, the cost-curve lines and the rose
// diagram's direction. The window is made once and never closed by the analyst.
#include <QLabel>
#include <QPushButton>
#include <QRectF>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "main/plot/NullPictureMessage.h"
#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "main/ui/plot/PlotOverlayArray.h"
#include "viewer3d/control/Oxel3DControl.h"

class GisOverlay3DLayer;
class clsPolygonStructure;
class clsPolygonLevel;
class colUserSamples;

class frmMap : public QWidget, public oxel::IHasDBForSavingViews {
  Q_OBJECT
public:
  frmMap();
  ~frmMap() override;

  // The window's own caption, which it reads while it shows no picture.
  static constexpr const char *kCaption = "Plot";

  // ---- frame ----
  PlotCanvas *GraphicsPictureBox;
  // The colour legend box inside the canvas (the renderers draw into it).
  forms::PictureBox *pbxColorLegend;
  QLabel *Label1;
  QLabel *lblGeneralMessage[2];
  QLabel *pbxOOPSProbSolution;
  QLabel *lblErrorScreenHyperlink;
  // The line under the error screen's fixed texts that says what went wrong.
  QLabel *lblErrorText;
  QLabel *lblInfoLabel;
  QLabel *lblAngleUpdate;
  QWidget *shpFindLabelCircle;
  // The invisible circle of 120 x 120 twips on the canvas whose width sizes the sample
  // symbols of a map.
  QWidget *shpReferenceCircle;
  QPushButton *cmdDoneWithJudgmental;
  // The 3D viewer's widget, a sibling of the canvas.
  QWidget *Oxel3D1 = nullptr;

  // The scale of the last map drawn on the canvas and the canvas's scale size then.
  double PlotTimeWidth = 0;
  double PlotTimeHeight = 0;
  double PictureScaleLeft = 0;
  double PictureScaleTop = 0;
  double PictureScaleWidth = 0;
  double PictureScaleHeight = 0;
  // Set while a map with GIS overlays is shown zoomed.
  bool GISViewWasZoomed = false;
  double MaximumEstimatedValue = 0;
  double MinimumEstimatedValue = 0;

  // The canvas fills the window's client area.
  void MatchThePictureToTheForm();
  // The resize rule: the picture on the canvas is drawn anew for the new size; under the error
  // screen or with the 3D view shown the canvas and the error screen are laid out.
  void Form_Resize();
  // Moves the legend box's top-left corner to a point of the canvas in user units; the maps
  // drawn next place the box beside themselves again.
  void MoveTheColorLegend(double left, double top);
  // A drop on the canvas: only the legend box is taken, and it stays where the analyst put it.
  void GraphicsPictureBox_DragDrop(const QString &sourceName, double x, double y);
  // True once the analyst has dragged the legend box (until it is moved by the program).
  bool LegendBoxPlacedByAnalyst() const { return mLegendPlacedByAnalyst; }

  // ---- reset and error screen ----
  // Before a new picture: hides every part of the error screen; the last picture stays
  // until the new one is drawn.
  void ResetThePlotWindow();
  // Without a project nothing of the last picture stays: the canvas is blank and the colour
  // legend box hidden.
  void ForgetThePicture();
  // The same, but the error screen's picture keeps its visibility.
  void ClearThePlotPicture();
  // Shows the error screen's fixed texts in place of the picture and, under them, the
  // message's screen line as it is.
  void DrawTheErrorScreen(const plot::NullPictureMessage &message);
  void lblErrorScreenHyperlink_Click();

  // ---- 3D viewer hosting ----
  oxel::Oxel3DControl &Oxel3D() { return *mOxel3D; }
  // Installs a viewer (the window keeps it); its widget replaces the previous one.
  void SetOxel3D(std::unique_ptr<oxel::Oxel3DControl> control);
  dao::Database *getDB() override;
  std::string getTableNameForViews() override { return "Oxel3D_Views"; }
  std::string getFieldNameViewName() override { return "Oxel3D_ViewName"; }
  std::string getFieldNameViewData() override { return "Oxel3D_ViewData"; }
  void Oxel3D1_NeedArrays();
  void Oxel3D1_NeedValueAndIncludeArrays();
  void Oxel3D1_NeedValueArray();
  std::shared_ptr<oxel::clsGISStructurePrint>
  AddGISLayer(const std::shared_ptr<oxel::clsGISStructurePrint> &clsGIS, const std::string &key,
              bool bReDrawImmediatelY);
  void RemoveGISLayerIfThere(const std::shared_ptr<oxel::clsGISStructurePrint> &clsGIS);
  // Hands the site's DXF overlays to the viewer's map layers under a number that identifies
  // each (drawn at the next picture), and takes back those the site no longer has. The
  // viewer draws no shape files: while it draws the maps, the analyst is told once of each
  // shape-file overlay switched on that it leaves out.
  void HandGISOverlaysTo3D();
  // The overlays the viewer holds, in the site's order.
  const std::vector<std::shared_ptr<GisOverlay3DLayer>> &OverlaysIn3D() const { return mOverlays3D; }

  // ---- canvas mouse dispatch, zoom and shift ----
  // The pointer arrives in the canvas's user units at full precision: projected
  // coordinates of millions keep their fractions (only the pick tests round to single).
  void GraphicsPictureBox_MouseDown(int button, int shift, double x, double y);
  void GraphicsPictureBox_MouseMove(int button, int shift, double x, double y);
  void GraphicsPictureBox_MouseUp(int button, int shift, double x, double y);
  void GraphicsPictureBox_Click();
  void GraphicsPictureBox_KeyDown(int keyCode, int shift);
  // The rubber band of zooming and of drawing the site boundary.
  PlotCanvasItem *Shape5;
  // The cost lines (1 and 2; element 0 unused), the shift cross-hair and measuring line,
  // and the shift drag line.
  std::array<PlotCanvasItem *, 3> TheCostLines{};
  PlotCanvasItem *XShiftLine;
  PlotCanvasItem *YShiftLine;
  PlotCanvasItem *TraceLine;
  // The size of the hidden reference circle (120 x 120 twips) in the canvas's user units.
  double ReferenceCircleWidth() const;
  double ReferenceCircleHeight() const;

  // ---- judgmental samples ----
  PlotOverlayArray JudgementalSamplePoint;
  bool JudgmentalSampleIsBeingMoved = false;
  long SelectedJudgmentalSampleKey = 0;
  void AddJudgementalVertices(long alNumberofNewSamples, const std::vector<double> &adNewX,
                              const std::vector<double> &adNewY, const std::vector<double> &adNewZ,
                              const std::vector<long> &alCoreID, colUserSamples &acolUserSamples);
  void MoveJudgementalVertices(long alNumberofNewSamples, const std::vector<double> &adNewX,
                               const std::vector<double> &adNewY);
  static void ConvertJudementalSampleCollectionToStandardNewSampleArrays(
      const colUserSamples &acolUserDefinedSamples, std::vector<double> &adNewX, std::vector<double> &adNewY,
      std::vector<double> &adNewZ, long &alNumberofNewSamples);
  // Removes every judgmental sample marker but the template element 0.
  void RemoveAllJudgementalVertices();
  void RevealJudgementalVertices(const colUserSamples &acolUserSamples, double adZCrossMin,
                                 double adZCrossMax);
  void cmdDoneWithJudgmental_Click();

  // ---- cost lines and the rose diagram ----
  // The two cost lines through the cost curve at the pointer's goal, with the read-out.
  void MoveTheCostLines(float alTheX, float alTheY);

  // ---- polygon editing ----
  // Vertex handles and shape lines of the shape drawn or edited (element 0: hidden
  // templates), and the outline of an ellipse.
  PlotOverlayArray VertexCircle;
  PlotOverlayArray Line1;
  PlotCanvasItem *shpCircle;
  void SetPolygonLines(clsPolygonStructure &shape);
  void SetTheVertices(clsPolygonStructure &shape);
  void SetVerticesForCircleEditing(clsPolygonStructure &shape);
  void DeleteVertex(clsPolygonStructure &shape, long vertexID);
  void GraphicsPictureBox_DblClick();
  void MoveThePolygonLinesDuringEditing(clsPolygonStructure &shape, long v, double x, double y);
  void StretchEllipseDuringEditing(clsPolygonStructure &shape, long v, double x, double y);
  void MoveEllipseDuringEditing(clsPolygonStructure &shape, long v, double x, double y);
  // Removes the vertex markers but the template.
  void RemoveVertexMarkers();
  // Removes the temporary segments but the template and hides the ellipse outline.
  void RemoveTemporaryShapeSegments();

  // Where the label search's circle stands, in the canvas's user units.
  QRectF FindLabelCircleBox;

protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // frame
  void BuildErrorScreen();
  void BuildCanvasItems();
  void StackTheErrorScreen();
  // A shown legend box that the canvas no longer reaches moves back onto its right or bottom
  // edge.
  void KeepTheLegendOnTheCanvas();
  void LegendBoxEvent(QEvent *event);
  void ShowTheLegendBorder(bool shown);
  bool mLegendBorderShown = false;
  bool mLegendPlacedByAnalyst = false;
  // shared
  bool ProjectIsOpen() const;
  void ApplyCommandState();
  void ShowStatus(const QString &text);
  // Redraws the current picture and puts the judgmental markers over it again.
  void RedrawThePicture();
  std::shared_ptr<clsPolygonLevel> CurrentPolygonLevel() const;
  double CurrentLayerInterpolationPoint() const;
  bool PictureIsAMap() const;
  bool PictureCanCarryPolygons() const;
  // zoom and shift
  void StartTheRubberBand(double x, double y);
  void ResizeTheRubberBand(double x, double y);
  void FinishTheRubberBand(double x, double y);
  void FinishTheZoom();
  void ShowTheSiteBoxInTheSiteStep(double xmin, double xmax, double ymin, double ymax);
  void ShiftPress(double x, double y);
  void ShiftMove(double x, double y);
  void ShiftRelease(double x, double y, bool fullForm);
  void PlaceTheCrossHair(double x, double y);
  // judgmental samples
  void JudgmentalPress(double x, double y);
  void JudgmentalMove(double x, double y);
  void JudgmentalRelease(double x, double y);
  void JudgmentalDelete();
  void PlaceMarker(long key, double x, double y);
  void AddOneJudgmentalSample(double x, double y, double z, long coreID, bool visible);
  bool PointIsIncluded(double x, double y, double z) const;
  // measuring and point information
  bool MeasuringPress(double x, double y);
  void MeasuringMove(double x, double y);
  void PointQuery(double x, double y, bool onClick);
  void ShowCoordinates(double x, double y);
  // cost lines and the rose diagram
  void ShowTheRoseAngle(double x, double y);
  void RoseDiagramClick();
  // polygon editing
  bool PolygonPress(int button, double x, double y);
  void PressWhileDrawingAPolygon(double x, double y);
  bool PressWithNothingInProgress(int button, double x, double y);
  void StartANewShape(double x, double y);
  void PressOnAShapeUnderEdit(int button, double x, double y);
  void ShowShapeForEditing(const std::shared_ptr<clsPolygonStructure> &shape);
  void EndTheEditing();
  void PopUpPolygonMenu();
  // Remembers the side of the polygon under edit next to a right press, for the polygon
  // menu's "Insert A Vertex"; none when the press is off its sides.
  void RememberTheSideForANewVertex(double x, double y);
  bool PolygonMove(int button, double x, double y);
  bool HoverHighlight(double x, double y);
  void RubberBandOfANewShape(int button, double x, double y);
  void DragAShapeUnderEdit(int button, double x, double y);
  void MoveTheWholeShape(double x, double y);
  bool PolygonRelease(int button, double x, double y);
  void FinishANewEllipseOrRectangle();
  void PolygonDelete();
  void FinishTheShapeInProgress();
  // False (the error screen shown) when the include flags could not be worked out.
  bool RecomputeInclusions();
  void RefillPolygonList();
  void TellOfShapeFilesLeftOutOf3D(const std::vector<std::string> &shapeFiles);

  std::unique_ptr<oxel::Oxel3DControl> mOxel3D;
  std::vector<std::shared_ptr<GisOverlay3DLayer>> mOverlays3D;
  // The shape files the analyst was told the 3D view leaves out.
  std::set<std::string> mShapeFilesToldOf3D;
  std::vector<double> mRemediationValues;
  // rubber band and shift
  bool mRubberBandActive = false;
  double mBandX0 = 0, mBandY0 = 0;
  bool mShiftPressed = false;
  double mShiftX = 0, mShiftY = 0;
  // the canvas's last drawing position (press and move)
  double mCurrentX = 0, mCurrentY = 0;
  // The shape of the current layer nearest to that position, searched for at most once
  // per pointer event (the hover highlight and the point query share it).
  struct ShapeNearThePointer {
    std::shared_ptr<clsPolygonStructure> shape;
    double distance = 1e20;
    long segment = -1;
  };
  std::optional<ShapeNearThePointer> mShapeNearThePointer;
  void SetThePointer(double x, double y);
  const ShapeNearThePointer &NearestShape();
  // legend box drag
  bool mDraggingLegend = false;
};
