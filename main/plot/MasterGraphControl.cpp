#include "main/plot/MasterGraphControl.h"

#include <initializer_list>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/NullPictureMessage.h"
#include "main/plot/PictureSetups.h"
#include "main/plot/PictureSetupsSupport.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modMapTargets.h"
#include "platform/vbrt/RtError.h"

namespace plot {

namespace {

MainWindowSeam *gMainWindow = nullptr;
PlotWindowSeam *gPlotWindow = nullptr;
std::shared_ptr<clsMapStructure> gMap = std::make_shared<clsMapStructure>();

using namespace modGlobalVariables;
namespace lib = modGraphicFunctionsLibrary;

long Content() {
  return glPictureContent;
}

bool ContentIs(std::initializer_list<long> contents) {
  for (long c : contents)
    if (Content() == c)
      return true;
  return false;
}

// The histogram of the blocks (content 6) is counted with the maps by the content tests, but
// its bars are plain: a colour legend beside it would explain nothing and cover the last bars.
bool HidesTheLegendBox(long content) {
  return lib::PictureContentHasNoColorLegend(content) || lib::PictureContentIsAHistogram(content) ||
         kova::CurrentSession().ProjectKind() == 2;
}

long MediumId() {
  return kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                    : 0;
}

// Circles for the data symbols; prior data take the prior's block sizes, flat. Applied on
// every draw, graphs included, at this place of the case order: the later map set-ups read
// them.
void ApplyDataSymbolSettings() {
  if (!kova::CurrentSession().Records().pictureProperties)
    vbrt::Raise(91);
  kova::CurrentSession().Records().pictureProperties->setPlotDataAsCircles_BlocksIfFalse(true);
  if (MediumId() != 8)
    return;
  kova::CurrentSession().Records().pictureProperties->setDataBlockXSize(
      kova::CurrentSession().Settings().priorDataBlockXSize);
  kova::CurrentSession().Records().pictureProperties->setDataBlockYSize(
      kova::CurrentSession().Settings().priorDataBlockYSize);
  kova::CurrentSession().Records().pictureProperties->setDataBlockZSize(0);
}

bool DesignBoundariesApply() {
  const bool marssim = (kova::CurrentSession().Records().analysisTypes &&
                        kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() ==
                            kova::analyses::kMARSSIMDataAnalysis) ||
                       kova::CurrentSession().Settings().sampleDesignID == 26;
  return marssim && kova::CurrentSession().Records().marssimSampleDesign &&
         kova::CurrentSession().Records().marssimSampleDesign->MARSSIMDesignWasLocked();
}

// The estimation parameters, site boundaries and data extent of a new sample design. (The
// three-dimensional hot-spot design keeps no parameters of its own yet, so it is given the
// current analyte's like every other design.)
void ChooseNewSampleDesignInputs(DrawContext &draw) {
  if (MediumId() == 8) {
    draw.designEstimation = CurrentAnalyteEstimation();
    draw.designSiteBoundaries = kova::CurrentSession().Records().siteBoundaries;
    draw.designDataExtent = kova::CurrentSession().Records().dataExtent;
    return;
  }
  draw.designEstimation = kova::CurrentSession().ProjectKind() == 1
                              ? CurrentAnalyteEstimation()
                              : std::make_shared<clsGeospatialParameters>();
  draw.designSiteBoundaries = DesignBoundariesApply()
                                  ? kova::CurrentSession().Records().marssimSampleDesign->SiteBoundaries()
                                  : kova::CurrentSession().Records().siteBoundaries;
  draw.designDataExtent = draw.designSiteBoundaries;
}

// Step 6: each case tested on its own, in this order; gives whether a set-up drew a
// complete picture.
bool Dispatch(DrawContext &draw) {
  PictureSetups &setups = CurrentPictureSetups();
  bool complete = false;
  const auto run = [&](std::initializer_list<long> contents, bool (PictureSetups::*setup)(DrawContext &)) {
    if (ContentIs(contents)) {
      draw.content = Content();
      complete = (setups.*setup)(draw);
    }
  };
  run({41}, &PictureSetups::SetupResultsGalleryPicture);
  run({34}, &PictureSetups::SetupRoseDiagram);
  run({2}, &PictureSetups::SetupHistogramGraph);
  run({6}, &PictureSetups::SetupHistogramGraph);
  run({43}, &PictureSetups::SetupCDFGraph);
  run({44}, &PictureSetups::SetupCDFGraph);
  run({5}, &PictureSetups::SetupCorrelationModelGraph);
  run({12}, &PictureSetups::SetupCostCurveGraph);
  run({40}, &PictureSetups::SetupCostCurveGraph);
  run({11}, &PictureSetups::SetupSiteMap);
  ApplyDataSymbolSettings();
  run({1}, &PictureSetups::SetupDataPlotMap);
  run({36}, &PictureSetups::SetupCrossValidationMap);
  run({20}, &PictureSetups::SetupGeneralDataScreenMap);
  run({19}, &PictureSetups::SetupDataScreenMap);
  run({18}, &PictureSetups::SetupTotalPointRiskMap);
  run({32}, &PictureSetups::SetupPointDoseMap);
  run({7}, &PictureSetups::SetupGridMap);
  for (long blockMap : {8L, 37L, 17L, 33L, 10L, 39L, 14L, 9L, 30L, 23L, 24L, 31L})
    run({blockMap}, &PictureSetups::SetupBlockMap);
  if (ContentIs({13, 42}))
    ChooseNewSampleDesignInputs(draw);
  run({13, 42}, &PictureSetups::SetupNewSampleMap);
  return complete;
}

// What failed without ending the picture is told once the drawing is over; without a main
// window the caller reads it from the map description.
void TellTheFailures(const DrawingFailures &failures) {
  if (!gMainWindow)
    return;
  for (const std::string &text : failures.Texts())
    gMainWindow->TellDrawingFailure(text);
}

void DrawTheErrorScreen(const clsErrorReport &report) {
  if (gMainWindow)
    gMainWindow->SetupANullPicture(NullPictureMessage::FromErrorRecord(report));
}

} // namespace

std::shared_ptr<clsMapStructure> CurrentMapDescription() {
  return gMap;
}

void SetDrawWindows(MainWindowSeam *mainWindow, PlotWindowSeam *plotWindow) {
  gMainWindow = mainWindow;
  gPlotWindow = plotWindow;
}

MainWindowSeam *DrawMainWindow() {
  return gMainWindow;
}

PlotWindowSeam *DrawPlotWindow() {
  return gPlotWindow;
}

void MasterGraphControl(PlotWindowSeam *aForm, forms::Canvas &apbxPictureBoxToPlotIn, QObject *aStatusBar,
                        forms::Canvas *apbxTheSourcePictureBox, bool abTwoDimensionalOnly) {
  if (Content() == 0)
    return;
  clsErrorReport report;
  report.setErrorLocation("MasterGraphControl");
  try {
    gMap = std::make_shared<clsMapStructure>();
    if (aForm)
      aForm->HideFindLabelCircle();
    gMap->UseDefaultMorvelView = gbUseDefault3DView;
    if (aStatusBar)
      modMapTargets::SetStatusPanelText(aStatusBar, 2, "");
    if (aForm)
      aForm->HideInfoLabel();
    if (aForm && (HidesTheLegendBox(Content()) || Content() == 34))
      aForm->SetColorLegendBoxVisible(false);
    if (gMainWindow && !lib::PictureContentIsAHistogram(Content()) && !lib::PictureContentIsACDF(Content()))
      gMainWindow->UncheckHistogramAndCDFMenus();

    DrawContext draw;
    draw.plotWindow = aForm;
    draw.target = &apbxPictureBoxToPlotIn;
    draw.statusBar = aStatusBar;
    draw.source = apbxTheSourcePictureBox;
    draw.twoDimensionalOnly = abTwoDimensionalOnly;
    draw.show3DView = gMainWindow && gMainWindow->Show3DView();
    draw.map = gMap;
    draw.errorReport = &report;
    const bool complete = Dispatch(draw);
    TellTheFailures(gMap->Failures);

    gbUseDefault3DView = gMap->UseDefaultMorvelView;
    if (gMainWindow) {
      // Only a complete picture may go into a report.
      if (complete)
        gMainWindow->EnableTheAddToReportButton();
      gMainWindow->ControlMenuAndToolBarPropertiesOfMainForm();
    }
    if (aForm && HidesTheLegendBox(Content()))
      aForm->SetColorLegendBoxVisible(false);
  } catch (const vbrt::RtError &error) {
    // A print document of a failed picture is thrown away, not sent half drawn.
    drawing::KillDocumentIfPrinter(apbxPictureBoxToPlotIn);
    TellTheFailures(gMap->Failures);
    if (ContentIs({3, 4, 21, 22}))
      return;
    report.setErrorDescription(error.Description());
    report.setErrorID(error.Number());
    DrawTheErrorScreen(report);
  }
}

} // namespace plot
