// The prior painting window itself: its controls, the opening and handing back, the layer
// list, redrawing, the block under a point, the two modes and the save.
#include "main/ui/analysis/frmProfessionalJudgementDataEntry.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsLegend.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/ui/DrawingFailureMessages.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr long kHelpContext = 1504;
// An index into optProbabilityChoice, the middle of the classes 1 to 7; LoadTheWindow selects it
// at each opening.
constexpr long kDefaultClass = 4;
// A colour number holds red in its lowest byte and blue in its third, so 255 shifted by 16 bits,
// 16711680, is pure blue.
constexpr long kBlue = 255L << 16;
// The reference marker: 135 x 120 twips, 9 x 8 pixels at 15 twips a pixel.
constexpr double kReferenceWidthPixels = 9;
constexpr double kReferenceHeightPixels = 8;

// One size serves as width and height, so the vertex marker of 17 pixels is round; the line
// template passes 0.
PlotOverlayItem Template(int kind, long color, int borderWidth, double pixels) {
  PlotOverlayItem item;
  item.kind = kind;
  item.borderColor = color;
  item.borderWidth = borderWidth;
  item.pixelWidth = pixels;
  item.pixelHeight = pixels;
  return item;
}

// The painting window as the map renderer sees a plot window: its map canvas, a colour
// legend box of its own that stays hidden (the "Probability" frame shows the classes), and
// the reference marker. The window keeps its own caption.
class PaintingWindowForFillers : public IPlotWindowForFillers {
public:
  // Holds references and owns nothing. The window keeps this object in a unique_ptr member, which
  // is destroyed before the base class deletes the child widgets referred to here.
  PaintingWindowForFillers(forms::PictureBox &canvas, forms::PictureBox &legend, QWidget &reference)
      : mCanvas(canvas), mLegend(legend), mReference(reference) {}
  QObject *Form() override { return nullptr; }
  void HideTheCostLines() override {}
  forms::Canvas &ColorLegendBox() override { return mLegend; }
  void SetColorLegendBoxVisible(bool) override {}
  double ColorLegendBoxLeft() const override { return mCanvas.ScaleLeft(); }
  double ColorLegendBoxTop() const override { return mCanvas.ScaleTop(); }
  // Sizes arrive in map units and are turned into whole pixels, at least 1. With 0.5 units a
  // pixel, a width of 50.2 becomes 100 pixels, and ColorLegendBoxWidth then reports 50. The
  // absolute value is needed because units per pixel are negative along an axis that runs against
  // the pixel direction.
  void SetColorLegendBoxSize(double width, double height) override {
    const int wide = static_cast<int>(std::lround(std::abs(width / mCanvas.UnitsPerPixelX())));
    const int high = static_cast<int>(std::lround(std::abs(height / mCanvas.UnitsPerPixelY())));
    mLegend.resize(std::max(wide, 1), std::max(high, 1));
  }
  double ColorLegendBoxWidth() const override { return std::abs(mLegend.width() * mCanvas.UnitsPerPixelX()); }
  double ColorLegendBoxHeight() const override {
    return std::abs(mLegend.height() * mCanvas.UnitsPerPixelY());
  }
  QObject *ReferenceCircle() override { return &mReference; }
  void SetPlotTimeSize(double, double) override {}
  void SetPictureScale(double, double, double, double) override {}

private:
  forms::PictureBox &mCanvas, &mLegend;
  QWidget &mReference;
};

// The rectangle is in twips. Auto-default is switched off because a dialog would otherwise let
// Enter press one of these buttons, and here that could store or drop the painting.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption, QRectF tw) {
  auto *button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  PlaceTw(button, name, tw.left(), tw.top(), tw.width(), tw.height());
  return button;
}

} // namespace

// Line1 and VertexCircle bind to the canvas in the initializer list, and members are initialized
// in the order the class declares them. The canvas pointer must therefore stay declared before
// both arrays.
frmProfessionalJudgementDataEntry::frmProfessionalJudgementDataEntry(QWidget *parent)
    : forms::DialogBase(parent), pbxProfessionalJudgementEntry(new PlotCanvas(this)),
      Line1(*pbxProfessionalJudgementEntry, Template(PlotOverlayItem::Line, kBlue, 2, 0)),
      VertexCircle(*pbxProfessionalJudgementEntry, Template(PlotOverlayItem::Circle, kBlue, 1, 17)) {
  SetUpFixedDialog(*this, "frmProfessionalJudgementDataEntry", "Professional Judgement", 11790, 7935);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  BuildTheToolBar();
  BuildTheCanvas();
  BuildTheProbabilityFrame();
  BuildThePolygonLayersFrame();
  cmdHelp = Button(this, "cmdHelp", "Help", {7455, 6975, 960, 375});
  Command1 = Button(this, "Command1", "Refresh", {8475, 6975, 960, 375});
  Command3 = Button(this, "Command3", "Cancel", {9495, 6975, 960, 375});
  Command2 = Button(this, "Command2", "Done", {10515, 6975, 960, 375});
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  PlaceTw(StatusBar1, "StatusBar1", 0, 7515, 11790, 420);
  // StatusText finds these labels again as the status bar's direct children, in the order made
  // here. Stretch 1 and 2 give the second panel the larger share of the width. Plain text keeps an
  // error description with angle brackets from being read as markup.
  for (int panel = 1; panel <= 2; ++panel) {
    auto *label = new QLabel(StatusBar1);
    label->setObjectName(QString("StatusBar1_Panel%1").arg(panel));
    label->setTextFormat(Qt::PlainText);
    StatusBar1->addPermanentWidget(label, panel == 1 ? 1 : 2);
  }
  mnuPolygon = new QMenu("Polygon", this);
  mnuPolygon->setObjectName("mnuPolygon");
  mnuCopyPolygon = mnuPolygon->addAction("Copy Polygon");
  mnuCopyPolygon->setObjectName("mnuCopyPolygon");
  mnuPastePolygon = mnuPolygon->addAction("Paste Polygon");
  mnuPastePolygon->setObjectName("mnuPastePolygon");

  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(Command1, &QPushButton::clicked, this, [this] { DrawAvailableData(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(mnuCopyPolygon, &QAction::triggered, this, [this] { mnuCopyPolygon_Click(); });
  connect(mnuPastePolygon, &QAction::triggered, this, [this] { mnuPastePolygon_Click(); });
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

// Defined here rather than in the header because the unique_ptr to IPlotWindowForFillers needs the
// complete type to delete it, and the header just declares the name.
frmProfessionalJudgementDataEntry::~frmProfessionalJudgementDataEntry() = default;

void frmProfessionalJudgementDataEntry::BuildTheToolBar() {
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  SetGeometryTw(*Toolbar1, {0, 0, 11790, 480});
  cmbDepth = new forms::FormsComboBox(this);
  cmbDepth->setObjectName("cmbDepth");
  cmbDepth->setToolTip("Vertical Layer");
  cmbDepth->setMinimumWidth(150);
  cmbBrushSize = new forms::FormsComboBox(this);
  cmbBrushSize->setObjectName("cmbBrushSize");
  cmbBrushSize->setToolTip("Paintbrush Size");
  cmbBrushSize->setMinimumWidth(80);
  connect(cmbDepth, &forms::FormsComboBox::Click, this, [this] { cmbDepth_Click(); });
  connect(cmbBrushSize, &forms::FormsComboBox::Click, this, [this] { cmbBrushSize_Click(); });
  AddTheToolButtons();
}

// The colour labels are plain QLabels without a click signal, so a mouse release on one of them
// counts as the click. Returning true ends the handling of that release; other events go on to the
// base class.
bool frmProfessionalJudgementDataEntry::eventFilter(QObject *watched, QEvent *event) {
  // The brush preview follows the pointer only while it is over the canvas.
  if (watched == pbxProfessionalJudgementEntry && event->type() == QEvent::Leave)
    shpProbabilityBrush->SetVisible(false);
  if (event->type() == QEvent::MouseButtonRelease)
    for (int i = 1; i <= 7; ++i)
      if (watched == lblColor[i]) {
        lblColor_Click(i);
        return true;
      }
  return forms::DialogBase::eventFilter(watched, event);
}

void frmProfessionalJudgementDataEntry::BuildTheCanvas() {
  PlotCanvas &canvas = *pbxProfessionalJudgementEntry;
  canvas.installEventFilter(this);
  PlaceTw(&canvas, "pbxProfessionalJudgementEntry", 120, 540, 7215, 6375);
  canvas.setCursor(Qt::CrossCursor);
  // Without tracking, Qt reports moves just while a button is held, and the brush preview could
  // not follow an idle pointer.
  canvas.setMouseTracking(true);
  // A unit square with y pointing up: the top edge is 1 and the bottom edge 0.
  canvas.Scale(0, 1, 1, 0);
  shpReferenceCircle = new QWidget(&canvas);
  shpReferenceCircle->setObjectName("shpReferenceCircle");
  shpReferenceCircle->resize(static_cast<int>(kReferenceWidthPixels),
                             static_cast<int>(kReferenceHeightPixels));
  shpReferenceCircle->hide();
  mLegendBox = new forms::PictureBox(this);
  mLegendBox->setObjectName("pbxColorLegend");
  mLegendBox->resize(53, 278);
  mLegendBox->hide();
  shpProbabilityBrush = canvas.AddItem(PlotOverlayItem::Rectangle, "shpProbabilityBrush");
  shpCircle = canvas.AddItem(PlotOverlayItem::Oval, "shpCircle");
  shpCircle->SetBorderColor(kBlue);
  canvas.AddItemLayer(&Line1);
  canvas.AddItemLayer(&VertexCircle);
  // Made after the canvas, the legend box and the marker, since it takes references to them.
  mFillersWindow = std::make_unique<PaintingWindowForFillers>(canvas, *mLegendBox, *shpReferenceCircle);
  connect(&canvas, &forms::PictureBox::MouseDown, this, [this](int b, int s, double x, double y) {
    pbxProfessionalJudgementEntry_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
  });
  connect(&canvas, &forms::PictureBox::MouseMove, this, [this](int b, int s, double x, double y) {
    pbxProfessionalJudgementEntry_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
  });
  connect(&canvas, &forms::PictureBox::MouseUp, this, [this](int b, int s, double x, double y) {
    pbxProfessionalJudgementEntry_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
  });
  connect(&canvas, &forms::PictureBox::DblClick, this, [this] { pbxProfessionalJudgementEntry_DblClick(); });
  connect(&canvas, &PlotCanvas::KeyDown, this,
          [this](int code, int shift) { pbxProfessionalJudgementEntry_KeyDown(code, shift); });
}

// ---- opening and closing ----

void frmProfessionalJudgementDataEntry::ShowProfessionalJudgementForm(Opening &opening) {
  // HandBack runs however the window was hidden, so the caller's current layer is restored after
  // Cancel too. The painted grid is not part of what goes back; it reaches the caller through the
  // database.
  LoadTheWindow(opening);
  ShowModal();
  HandBack(opening);
}

// Sets the window's state from the opening and must run before drawing or painting. The geospatial
// parameters and their grid definition are required, as they are dereferenced untested. A missing
// value-class record or layer collection is replaced by a new object, and HandBack gives the
// caller the new value-class record.
void frmProfessionalJudgementDataEntry::LoadTheWindow(const Opening &opening) {
  msDataName = opening.dataName;
  mbShowOnlyActivePolygons = opening.showOnlyActivePolygons;
  mdbKOVAFile = opening.db;
  mclsGeospatial = opening.geospatial;
  mclsDataExtent = opening.dataExtent;
  mclsAlphaAndBeta = opening.alphaAndBeta ? opening.alphaAndBeta : std::make_shared<clsAlphaBetaData>();
  mcolCurrentLayers = opening.currentLayers ? opening.currentLayers : std::make_shared<colLayer>();
  mcolPolygonLevels = opening.polygonLevels;
  mcolLayerDesigns = opening.layerDesigns;
  mlKOVAFileType = opening.kovaFileType;
  mcolAxisFormats = opening.axisFormats;
  mcolTitleFormats = opening.titleFormats;
  // The layer collection is shared with the caller, and the window moves its current layer while
  // it is open. The id has to be read before that happens, or HandBack would restore the wrong
  // layer.
  mRememberedLayerID = mcolCurrentLayers->CurrentLayerID();

  const clsGridDefinition &grid = *mclsGeospatial->GridDefinition();
  mUndo = std::make_unique<PriorUndoStore>(grid.NumberOfX(), grid.NumberOfY());

  mclsGISLayers.clear();
  // The overlay list starts at index 1, so a vector of size 1 holds just the unused entry and
  // counts as having no overlays.
  mbGISLayersExist = opening.gisLayers && opening.gisLayers->size() > 1;
  if (mbGISLayersExist)
    mclsGISLayers = *opening.gisLayers;

  cmbBrushSize->Clear();
  for (const char *size : {"Small", "Medium", "Large"})
    cmbBrushSize->AddItem(size);
  cmbBrushSize->SetListIndex(0);

  // A record of the window's own, so that turning ShowingXY on does not alter the session's. The
  // GIS flag and the radius multiplier alone are taken over from there.
  mclsPictureProperties = std::make_shared<clsPictureProperties>();
  mclsPictureProperties->setShowingXY(true);
  if (kova::CurrentSession().Records().pictureProperties) {
    mclsPictureProperties->setShowingGIS(kova::CurrentSession().Records().pictureProperties->ShowingGIS());
    mclsPictureProperties->setRadiusMultiplier(
        kova::CurrentSession().Records().pictureProperties->RadiusMultiplier());
  }

  const long layers = mclsGeospatial->Layers() ? mclsGeospatial->Layers()->Count() : 0;
  // Strokes change this member and not the caller's grid. When no grid is given, a new one is made
  // from the column, row and layer counts.
  mlAlphaBetaChoiceID =
      opening.classes ? *opening.classes : PriorClassGrid(grid.NumberOfX(), grid.NumberOfY(), layers);
  mlShapeStyle = 1;
  SetOptionAndColors(*mclsAlphaAndBeta);

  {
    const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
    // The flag is up while the program itself fills the list and selects the level. It has to be
    // lowered afterwards, or it would still be up when the analyst picks an entry.
    mbSuppressPolygonLevelClick = true;
    if (mcolPolygonLevels)
      modDatabaseOperations::FillPolygonLevelCombo(*mcolPolygonLevels, *cmbPolygonLevels,
                                                   level ? level->Name() : std::string());
    mbSuppressPolygonLevelClick = false;
  }

  cmbDepth->Clear();
  for (long layer = 1; layer <= mcolCurrentLayers->NumberOfLayers(); ++layer)
    cmbDepth->AddItem(QString::fromStdString(priorpainting::LayerCaption(*mcolCurrentLayers->Item(layer))));
  mbSuppressPolygonLevelClick = true;
  if (cmbDepth->ListCount() > 0)
    cmbDepth->SetListIndex(0);
  mbSuppressPolygonLevelClick = false;

  pbxProfessionalJudgementEntry->setCursor(Qt::CrossCursor);
  optProbabilityChoice[kDefaultClass]->SetValue(true);
  // Enables the painting tools but leaves the level list's Edit button alone, which is why that
  // button is set separately below. Entry 0 of the level list stands for no level, so Edit and
  // Delete need an index above 0.
  ToolsEnabledForPolygonFunctions(true);
  Toolbar1->Button("undopaint")->setEnabled(false);
  const bool levelChosen = cmbPolygonLevels->ListIndex() > 0;
  cmdEditSpaceDefinitions->setEnabled(levelChosen);
  cmdDeletePolygonLevel->setEnabled(levelChosen);
  // List entries count from 0 and layers from 1. With no layers the index is -1, which gives id 0,
  // the same value CurrentLayerID reports when there is no collection.
  mcolCurrentLayers->setCurrentLayerID(cmbDepth->ListIndex() + 1);
  // Set last, so that FormUnload does not try to store a window whose loading broke off part way.
  mLoaded = true;
}

// Restores the layer id noted at loading in the shared collection. The value-class record is
// handed back because LoadTheWindow may have created it.
void frmProfessionalJudgementDataEntry::HandBack(Opening &opening) const {
  if (mcolCurrentLayers)
    mcolCurrentLayers->setCurrentLayerID(mRememberedLayerID);
  opening.showOnlyActivePolygons = mbShowOnlyActivePolygons;
  opening.alphaAndBeta = mclsAlphaAndBeta;
}

void frmProfessionalJudgementDataEntry::UnloadTheForm() {
  Unload();
}

// mLoaded guards Command2_Click, which dereferences the value classes that loading supplies.
// mSaved keeps a prior stored by "Done" from being written again here.
void frmProfessionalJudgementDataEntry::FormUnload() {
  // Unloading with a project open stores the painting as "Done" does.
  if (!kova::CurrentSession().ProjectFileName().empty() && mLoaded && !mSaved)
    Command2_Click();
}

void frmProfessionalJudgementDataEntry::closeEvent(QCloseEvent *event) {
  // The event is refused in both cases, because hiding is left to Command2_Click or
  // HideWithCancel. If the save fails, nothing hides the window and it stays open.
  event->ignore();
  if (!kova::CurrentSession().ProjectFileName().empty()) {
    // A painting that cannot be stored is not thrown away with the window.
    Command2_Click();
    return;
  }
  HideWithCancel();
}

void frmProfessionalJudgementDataEntry::Command3_Click() {
  HideWithCancel();
}

// The save comes first, and an error returns before mSaved is set or the window is hidden, so the
// analyst can try again. Without a database the save is skipped, and the window still hides with
// OK and returns true.
bool frmProfessionalJudgementDataEntry::Command2_Click() {
  if (mdbKOVAFile) {
    try {
      priorpainting::SaveThePaintedPrior(*mdbKOVAFile, msDataName, *mclsAlphaAndBeta, mlAlphaBetaChoiceID);
    } catch (const vbrt::RtError &e) {
      forms::MsgBox(QString::fromStdString(e.Description()) +
                        "\nThe prior was not stored; the painting is still here. Press Cancel to give it up.",
                    forms::vbOKOnly);
      return false;
    }
  }
  // Set before hiding, so an unload that follows finds the painting already stored.
  mSaved = true;
  HideWithOk();
  return true;
}

// ---- layers and redrawing ----

long frmProfessionalJudgementDataEntry::CurrentLayerID() const {
  return mcolCurrentLayers ? mcolCurrentLayers->CurrentLayerID() : 0;
}

// Null when there is no layer collection, no current layer, or no polygon level on that layer;
// callers have to test for it.
std::shared_ptr<clsPolygonLevel> frmProfessionalJudgementDataEntry::CurrentPolygonLevel() const {
  if (!mcolCurrentLayers)
    return nullptr;
  const std::shared_ptr<clslayer> layer = mcolCurrentLayers->CurrentLayer();
  return layer ? layer->PolygonLevel() : nullptr;
}

// The current layer is set before the redraw, as the map and CurrentPolygonLevel both read it from
// the collection. The level list is then matched to the layer by name: a layer without a level
// selects entry 0, and the search starts at 1 to pass over that entry. If no name matches, the
// selection stays as it was.
void frmProfessionalJudgementDataEntry::cmbDepth_Click() {
  if (cmbDepth->ListIndex() < 0 || !mcolCurrentLayers)
    return;
  mcolCurrentLayers->setCurrentLayerID(cmbDepth->ListIndex() + 1);
  DrawAvailableData();
  const std::shared_ptr<clsPolygonLevel> level = CurrentPolygonLevel();
  if (!level) {
    SelectPolygonLevelQuietly(0);
    return;
  }
  RefillTheShapeList();
  const QString name = QString::fromStdString(level->Name());
  for (int entry = 1; entry < cmbPolygonLevels->ListCount(); ++entry)
    if (cmbPolygonLevels->List(entry) == name) {
      SelectPolygonLevelQuietly(entry);
      return;
    }
}

void frmProfessionalJudgementDataEntry::cmbBrushSize_Click() {
  // The list index is itself the brush size: 0 small, 1 medium, 2 large. Reordering the entries in
  // LoadTheWindow would change what each caption paints.
  mlBrushSize = cmbBrushSize->ListIndex();
}

// Rebuilds the whole map from the window's state and does nothing until geospatial parameters and
// value classes are loaded. The class grid is passed by address, so the map shows the painting as
// it stands, stored or not.
void frmProfessionalJudgementDataEntry::DrawAvailableData() {
  if (!mclsGeospatial || !mclsAlphaAndBeta)
    return;
  modGraphicFunctionsLibrary::PriorDataMapInputs inputs;
  inputs.priorName = msDataName;
  inputs.titleLayers = mcolCurrentLayers;
  inputs.dataExtent = mclsDataExtent;
  inputs.pictureProperties = mclsPictureProperties;
  inputs.estimation = mclsGeospatial;
  inputs.gisOverlays = mbGISLayersExist ? &mclsGISLayers : nullptr;
  // Developed anew for each redraw, so edited value classes show up in the colours of the blocks.
  inputs.legend = DevelopLegendForProbability(*mclsAlphaAndBeta);
  inputs.classes = &mlAlphaBetaChoiceID;
  inputs.layers = mcolCurrentLayers;
  inputs.axisFormats = mcolAxisFormats;
  inputs.titles = mcolTitleFormats;
  inputs.statusBar = StatusBar1;
  inputs.plotWindow = mFillersWindow.get();
  inputs.target = pbxProfessionalJudgementEntry;
  inputs.rendererStatusBar = StatusBar1;
  clsMapStructure map;
  // An error ends up in the second status panel instead of leaving the click handler, and the
  // window stays usable. Failures collected in the map are told afterwards in either case.
  try {
    modGraphicFunctionsLibrary::SetupProfessionalJudgmentMap(map, inputs);
  } catch (const vbrt::RtError &e) {
    StatusText(2, QString::fromStdString("The map could not be drawn (" + e.Description() + ")."));
  }
  uiplot::TellDrawingFailures(map.Failures);
  // The map is drawn on the same canvas as the strokes, so the line style is put back to solid
  // whatever the drawing left behind.
  pbxProfessionalJudgementEntry->DrawStyle = forms::vbSolid;
}

void frmProfessionalJudgementDataEntry::DetermineRowAndColumnIDs(double x, double y, long &columnStart,
                                                                 long &columnEnd, long &rowStart,
                                                                 long &rowEnd, long brushSize) const {
  // The shared routine works on one struct; the four references are packed into it and written
  // back afterwards, so callers can keep separate variables.
  priorpainting::BlockRange range{columnStart, columnEnd, rowStart, rowEnd};
  priorpainting::DetermineRowAndColumnIDs(*mclsGeospatial->GridDefinition(), x, y, range, brushSize);
  columnStart = range.columnStart;
  columnEnd = range.columnEnd;
  rowStart = range.rowStart;
  rowEnd = range.rowEnd;
}

// Switches between the two modes: the shape tools get the opposite of what the painting tools get.
// In shape mode the layer and level lists are locked too, so the level being drawn on cannot be
// changed from them.
void frmProfessionalJudgementDataEntry::ToolsEnabledForPolygonFunctions(bool enabled) {
  for (const char *key : {"paintbrush", "paintbucket", "erase"})
    Toolbar1->Button(key)->setEnabled(enabled);
  // Undo is offered only while a copy is stored.
  Toolbar1->Button("undopaint")->setEnabled(enabled && mUndo && mUndo->NumberOfUndos() > 0);
  for (QWidget *control : std::initializer_list<QWidget *>{cmbDepth, cmbBrushSize, cmbPolygonLevels,
                                                           lstPolygonsOnThisLayer, cmdAddPolygonLevel})
    control->setEnabled(enabled);
  cmdDeletePolygonLevel->setEnabled(enabled && cmbPolygonLevels->ListIndex() > 0);
  for (const char *key : {"polygon", "ellipse", "rectangle"})
    Toolbar1->Button(key)->setEnabled(!enabled);
}

// Panels count from 1 and follow the order in which the constructor made the labels. A number
// outside 1 to 2 is ignored.
void frmProfessionalJudgementDataEntry::StatusText(long panel, const QString &text) {
  const QList<QLabel *> panels = StatusBar1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
  if (panel >= 1 && panel <= panels.size())
    panels[static_cast<qsizetype>(panel - 1)]->setText(text);
}

// Follows the canvas's current scale, so the result must be asked for again after the scale
// changes. At 2 map units a pixel, the 9 pixels are 18 units wide.
double frmProfessionalJudgementDataEntry::ReferenceCircleWidth() const {
  return kReferenceWidthPixels * std::abs(pbxProfessionalJudgementEntry->UnitsPerPixelX());
}

// Units per pixel are negative in y when the map's y axis points up, hence the absolute value: at
// -2 units a pixel, the 8 pixels give a height of 16.
double frmProfessionalJudgementDataEntry::ReferenceCircleHeight() const {
  return kReferenceHeightPixels * std::abs(pbxProfessionalJudgementEntry->UnitsPerPixelY());
}
