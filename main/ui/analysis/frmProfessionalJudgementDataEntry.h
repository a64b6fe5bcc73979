#pragma once
// "Professional Judgement": the modal window in which the analyst paints one Geobayesian
// prior. Every block of every layer of the prior's grid gets a value class (a Beta
// distribution with a colour), painted with a brush of three sizes, a bucket that fills a
// region of one class or the blocks inside (or outside) the shapes of the layer's polygon
// level, and an eraser, with an undo of the last five presses. In shape mode the analyst
// draws and edits the polygons, ellipses and rectangles of the shown layer's polygon level.
// The window paints on its own copy of the class grid: "Done" stores the value classes,
// the grid and every block's probability and variance in the prior's three tables as one
// transaction (a failed save keeps the window open with the painting), "Cancel" drops the
// painting. Polygon levels, shapes and value classes are the program's own objects, so
// their changes stay either way. A new window is made for every opening.
#include <memory>
#include <string>
#include <vector>

#include "main/analysis/PriorPainting.h"
#include "main/analysis/PriorUndoStore.h"
#include "main/core/PriorClassGrid.h"
#include "main/ui/plot/PlotOverlayArray.h"
#include "platform/forms/DialogBase.h"

class PlotCanvas;
class PlotCanvasItem;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class IPlotWindowForFillers;
class clsAlphaBetaData;
class clsDataSpatialExtent;
class clsGISDraw;
class clsGeospatialParameters;
class clsLegend;
class clsPictureProperties;
class clsPolygonLevel;
class clsPolygonStructure;
class clslayer;
class colAxisFormats;
class colLayer;
class colLayerDesigns;
class colPolygonLevels;
class colTitles;
namespace dao {
class Database;
}
namespace forms {
class CommonDialog;
class FormsCheckBox;
class FormsComboBox;
class FormsOptionButton;
class FormsToolBar;
class PictureBox;
} // namespace forms

class frmProfessionalJudgementDataEntry : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmProfessionalJudgementDataEntry(QWidget *parent = nullptr);
  ~frmProfessionalJudgementDataEntry() override;

  // What the window is opened on (the caller's objects; the class grid is copied).
  struct Opening {
    dao::Database *db = nullptr;
    std::string dataName;
    long kovaFileType = 0;
    std::shared_ptr<clsGeospatialParameters> geospatial;
    std::shared_ptr<clsDataSpatialExtent> dataExtent;
    std::shared_ptr<colLayer> currentLayers;
    colLayerDesigns *layerDesigns = nullptr;
    const PriorClassGrid *classes = nullptr;
    const std::vector<std::shared_ptr<clsGISDraw>> *gisLayers = nullptr; // from index 1
    std::shared_ptr<colAxisFormats> axisFormats;
    std::shared_ptr<colTitles> titleFormats;
    colPolygonLevels *polygonLevels = nullptr;
    bool showOnlyActivePolygons = false;
    std::shared_ptr<clsAlphaBetaData> alphaAndBeta;
  };

  // --- opening and closing (the prior painting window)
  // Opens the window on the prior, shows it modally and returns when it is hidden: the
  // current layer is then the one current at entry, `showOnlyActivePolygons` and
  // `alphaAndBeta` hold the window's flag and value-class record.
  void ShowProfessionalJudgementForm(Opening &opening);
  // The opening without showing the window (ShowProfessionalJudgementForm's first part).
  void LoadTheWindow(const Opening &opening);
  // What the window hands back when it is hidden.
  void HandBack(Opening &opening) const;
  void UnloadTheForm();
  void CheckForm(bool &ok) {}
  void LoadTheForm(long numberOfRows, long numberOfColumns) {}
  // Redraws the shown layer's blocks, overlays and polygon level.
  void DrawAvailableData();
  // True: painting mode (painting tools, lists and level buttons usable, shape tools not);
  // false: shape mode. The level list's "Edit" keeps its state.
  void ToolsEnabledForPolygonFunctions(bool enabled);
  // The blocks a brush of the size covers around the point; all 0 outside the grid.
  void DetermineRowAndColumnIDs(double x, double y, long &columnStart, long &columnEnd, long &rowStart,
                                long &rowEnd, long brushSize) const;
  // "Done": stores the prior and hides the window; a save that fails is told and the window
  // stays open with its painting. False when nothing was stored.
  bool Command2_Click();
  void Command3_Click();
  void cmbDepth_Click();
  void cmbBrushSize_Click();

  // --- value classes (the "Probability" frame)
  void SetOptionAndColors(const clsAlphaBetaData &classes);
  long ProbabilityIndex() const;
  std::shared_ptr<clsLegend> DevelopLegendForProbability(const clsAlphaBetaData &classes) const;
  void optProbabilityChoice_Click(int index);
  void lblColor_Click(int index);
  void cmdEdit_Click();
  void cmdDefault_Click();

  // --- painting, fills and undo
  void DrawABox(double x, double y, double width, double height, forms::PictureBox &box,
                const std::string &fillColor);
  void PaintTheBox(long columnStart, long columnEnd, long rowStart, long rowEnd,
                   const std::string &fillColor);
  void PaintBucketFill(double x, double y, long layer, long newClass);
  void FillThePolygon(double x, double y, long currentClass, long layer);
  // The include flags of one layer (block order of all layers, from 1): with the point in
  // no included shape the blocks whose centres lie outside every included shape of
  // `level`, otherwise those whose centres lie in an included shape of `containing`.
  void SetBlockValuesForPolygonAutoFill(long nx, double xSize, double xBegin, long ny, double ySize,
                                        double yBegin, long layer, std::vector<bool> &includeBlock,
                                        const clsPolygonLevel *level, const clsPolygonLevel *containing,
                                        bool pointIsNotInAPolygon) const;
  bool BlockIsAdjacentToSameTypeBlock(long column, long row, long layer, long classIndex) const;
  void UpdateUndo(long layer);
  long UndoLayer();

  // --- the polygon layers panel
  void cmbPolygonLevels_Click();
  void cmdAddPolygonLevel_Click();
  void cmdDeletePolygonLevel_Click();
  void cmdEditSpaceDefinitions_Click();
  void chkShowOnlyActivePolygons_Click();
  void lstPolygonsOnThisLayer_Click();

  // --- the canvas: tools, strokes, shapes
  void Toolbar1_ButtonClick(const QString &key);
  void pbxProfessionalJudgementEntry_MouseDown(int button, int shift, float x, float y);
  void pbxProfessionalJudgementEntry_MouseMove(int button, int shift, float x, float y);
  void pbxProfessionalJudgementEntry_MouseUp(int button, int shift, float x, float y);
  void pbxProfessionalJudgementEntry_DblClick();
  void pbxProfessionalJudgementEntry_KeyDown(int keyCode, int shift);
  void mnuCopyPolygon_Click();
  void mnuPastePolygon_Click();
  void ProfessionalJudgmentPolygonEditTool(bool polygonEditingIsOn);
  void DeleteVertex(clsPolygonStructure &shape, long vertexID);
  void StretchEllipseDuringEditing(clsPolygonStructure &shape, long vertexID, double x, double y);
  void SetPolygonLines(const clsPolygonStructure &shape);
  void SetTheVertices(const clsPolygonStructure &shape);
  void SetVerticesForCircleEditing(const clsPolygonStructure &shape);
  // The marker size W and H: the reference marker's width and height in map units.
  double ReferenceCircleWidth() const;
  double ReferenceCircleHeight() const;

  // --- state that the tests and the caller read
  const PriorClassGrid &ClassGrid() const { return mlAlphaBetaChoiceID; }
  PriorClassGrid &ClassGrid() { return mlAlphaBetaChoiceID; }
  long CurrentProbabilityIndex() const { return mlCurrentProbabilityIndex; }
  long BrushSize() const { return mlBrushSize; }
  bool FillMode() const { return mbFillMode; }
  bool PolygonEditingIsOn() const { return mbPolygonEditingIsOn; }
  bool DrawingAPolygon() const { return mbIAmDrawingAPolygon; }
  bool EditingAPolygon() const { return mbIAmEditingAPolygon; }
  long ShapeStyle() const { return mlShapeStyle; }
  long ActiveVertexID() const { return mlActiveVertexID; }
  const std::shared_ptr<clsPolygonStructure> &ActivePolygonStructure() const {
    return mclsActivePolygonStructure;
  }
  const std::shared_ptr<clsPolygonStructure> &CopiedPolygonStructure() const {
    return mclsCopiedPolygonStructure;
  }
  const std::shared_ptr<clsAlphaBetaData> &AlphaAndBeta() const { return mclsAlphaAndBeta; }
  const PriorUndoStore &UndoStore() const { return *mUndo; }
  bool ShowOnlyActivePolygons() const { return mbShowOnlyActivePolygons; }
  colLayer &CurrentLayers() const { return *mcolCurrentLayers; }
  // The shown layer (1-based) and its polygon level (none when it has none).
  long CurrentLayerID() const;
  std::shared_ptr<clsPolygonLevel> CurrentPolygonLevel() const;

  // --- controls
  forms::FormsToolBar *Toolbar1;
  forms::FormsComboBox *cmbDepth;
  forms::FormsComboBox *cmbBrushSize;
  PlotCanvas *pbxProfessionalJudgementEntry;
  QWidget *shpReferenceCircle;
  PlotCanvasItem *shpCircle;
  PlotCanvasItem *shpProbabilityBrush;
  PlotOverlayArray Line1;
  PlotOverlayArray VertexCircle;
  QGroupBox *frameProbability;
  forms::FormsOptionButton *optProbabilityChoice[8] = {};
  QLabel *lblColor[8] = {};
  forms::PictureBox *Picture1;
  QWidget *Shape3;
  QPushButton *cmdEdit;
  QPushButton *cmdDefault;
  forms::CommonDialog *CommonDialog1;
  QGroupBox *framePolygonLayers;
  forms::FormsComboBox *cmbPolygonLevels;
  QPushButton *cmdEditSpaceDefinitions;
  QPushButton *cmdAddPolygonLevel;
  QPushButton *cmdDeletePolygonLevel;
  QListWidget *lstPolygonsOnThisLayer;
  forms::FormsCheckBox *chkShowOnlyActivePolygons;
  QPushButton *cmdHelp;
  QPushButton *Command1;
  QPushButton *Command3;
  QPushButton *Command2;
  QStatusBar *StatusBar1;
  QMenu *mnuPolygon;
  QAction *mnuCopyPolygon;
  QAction *mnuPastePolygon;

public slots:
  // Escape neither closes nor stores the painting.
  void reject() override {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void FormUnload() override;
  void closeEvent(QCloseEvent *event) override;

private:
  void BuildTheToolBar();
  void AddTheToolButtons();
  void BuildTheProbabilityFrame();
  void BuildThePolygonLayersFrame();
  void BuildTheCanvas();
  void ShowTheClassPreview(long classIndex);
  void StatusText(long panel, const QString &text);
  // The fill colour of a class as the drawing routines take it (decimal text); class 0 white.
  std::string FillColourOf(long classIndex) const;
  void RefillTheShapeList();
  void RefillThePolygonLevelList(const std::string &name);
  void SelectPolygonLevelQuietly(int index);

  // Canvas branches.
  void PaintingPress(int button, double x, double y);
  void PaintingMove(int button, double x, double y);
  void IdleShapePress(int button, double x, double y);
  void StartANewShape(double x, double y);
  void AddAPolygonVertex(double x, double y);
  void RubberBand(int button, double x, double y);
  void StoreOrDiscardTheNewShape();
  void HoverHighlight(double x, double y);
  void SelectTheShape(const std::shared_ptr<clsPolygonStructure> &shape);
  void PressWhileEditing(int button, double x, double y);
  void MoveWhileEditing(int button, double x, double y);
  void ReleaseWhileEditing(int button, double x, double y);
  void Deselect();
  void PopUpThePolygonMenu();
  void MoveTheVertex(clsPolygonStructure &shape, long vertex, double x, double y);
  void MoveEllipseDuringEditing(clsPolygonStructure &shape, long vertex, double x, double y);
  // The nearest shape of the shown layer's level to the canvas's CurrentX, CurrentY.
  void NearestShape(std::shared_ptr<clsPolygonStructure> &shape, double &distance, long &segment) const;
  // A polygon cut off while drawn: kept closed when it has three vertices, else removed.
  void EndAPolygonCutOff();

  std::unique_ptr<IPlotWindowForFillers> mFillersWindow;
  forms::PictureBox *mLegendBox = nullptr;

  dao::Database *mdbKOVAFile = nullptr;
  std::string msDataName;
  long mlKOVAFileType = 0;
  std::shared_ptr<clsGeospatialParameters> mclsGeospatial;
  std::shared_ptr<clsDataSpatialExtent> mclsDataExtent;
  std::shared_ptr<clsPictureProperties> mclsPictureProperties;
  std::shared_ptr<colLayer> mcolCurrentLayers;
  colLayerDesigns *mcolLayerDesigns = nullptr;
  colPolygonLevels *mcolPolygonLevels = nullptr;
  std::shared_ptr<colAxisFormats> mcolAxisFormats;
  std::shared_ptr<colTitles> mcolTitleFormats;
  std::vector<std::shared_ptr<clsGISDraw>> mclsGISLayers;
  bool mbGISLayersExist = false;
  std::shared_ptr<clsAlphaBetaData> mclsAlphaAndBeta;
  PriorClassGrid mlAlphaBetaChoiceID;
  long mlCurrentProbabilityIndex = 0;
  long mlBrushSize = 0;
  bool mbFillMode = false;
  bool mbPainting = false;
  std::unique_ptr<PriorUndoStore> mUndo;
  bool mbShowOnlyActivePolygons = false;
  bool mbPolygonEditingIsOn = false;
  bool mbIAmDrawingAPolygon = false;
  bool mbIAmEditingAPolygon = false;
  long mlShapeStyle = 1;
  std::shared_ptr<clsPolygonStructure> mclsActivePolygonStructure;
  long mlActiveVertexID = 0;
  std::shared_ptr<clsPolygonStructure> mclsCopiedPolygonStructure;
  bool mbSuppressPolygonLevelClick = false;
  long mRememberedLayerID = 0;
  bool mLoaded = false;
  bool mSaved = false;
};
