/*
 * Carries out the picture tools of the main tool bar on the map window. The class holds nothing
 * but its host: most tools flip a switch in the session's selection or in the shared canvas
 * events, hide the guide lines that belonged to the old mode, and have the menus and tool bar
 * brought up to date. The cost line tools read the curves of the session, choosing them by the
 * current picture content. Output, printing and copying bring the plot window forward before they
 * touch the picture. The returned bool tells the tool bar whether its closing steps are still to
 * be run.
 */
#include "main/ui/commands/PictureToolCommands.h"

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/modCommonFileFunctions.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/analysis/CostLineQuery.h"
#include "main/ui/frmPageSetup.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/modPictureBoxtoClipboard.h"
#include "main/ui/plot/PicturePrinting.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace commands {

namespace {
// The first value is compared with glPictureContent and the second with the session's
// sampleDesignID; RestoreTool needs both to match before it moves the sample markers.
constexpr long kNewSamplesPicture = 13;
constexpr long kJudgmentalDesign = 6;
} // namespace

// Only prepares the export: the chosen folder and file go to the control panel, and nothing is
// written here. CopyToFileTool returns true even when the user backs out of the choice.
void PictureToolCommands::OutputToFile() {
  mHost.ShowThePlotWindow();
  clsErrorReport report;
  report.setErrorLocation("\\TheMainToolBar_ButtonClick");
  std::string folder, fileName;
  bool ok = false;
  using namespace modGlobalVariables;
  // Without a media record the media id is 0, here and in the other tools that need one.
  const long mediaId =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  const bool estimated = plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(
      glPictureContent, mediaId, kova::CurrentSession().Settings().sampleDesignID);
  modCommonFileFunctions::ChoosePictureOutputFile(estimated, folder, fileName, ok);
  // No file was chosen, so the step panel keeps whatever it showed before.
  if (!ok)
    return;
  QString exportFolder = QString::fromStdString(folder);
  QString exportFile = QString::fromStdString(fileName);
  mHost.ControlPanel().SetupExport(exportFolder, exportFile);
}

bool PictureToolCommands::CostLinePointerTool() {
  using namespace modGlobalVariables;
  clsSelectionState *selection = kova::CurrentSession().Selection();
  if (!selection)
    return true;
  // The switch is flipped first, so the test below reads the new state: off means that this click
  // has just ended the pointer.
  selection->setCostLinePointerOn(!selection->CostLinePointerOn());
  if (!selection->CostLinePointerOn()) {
    mHost.Map().TheCostLines[1]->SetVisible(false);
    mHost.Map().TheCostLines[2]->SetVisible(false);
    return true;
  }
  // Without a cost curve there is no end point to place the lines on.
  const std::vector<double> &x = kova::CurrentSession().Curves().costCurveX;
  const std::vector<double> &y = kova::CurrentSession().Curves().costCurveY;
  // The shorter list sets the limit, so that index n - 1 exists in both. With fewer than two
  // entries index 1, used below, would not exist.
  const size_t n = std::min(x.size(), y.size());
  if (n < 2)
    return true;
  const bool blockScale =
      kova::CurrentSession().Records().remedialDesign &&
      kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScaleOf(
          (kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId()
                                                      : 0)) == 1;
  // The lines meet at opposite ends of the curve for the two scales. With n = 5, the block scale
  // takes x[1] and y[4], and any other scale takes x[4] and y[1]. Element 0 is not used.
  const double lineX = blockScale ? x[1] : x[n - 1];
  const double lineY = blockScale ? y[n - 1] : y[1];
  mHost.Map().MoveTheCostLines(static_cast<float>(lineX), static_cast<float>(lineY));
  return true;
}

bool PictureToolCommands::CostLineQueryTool() {
  using namespace modGlobalVariables;
  // Both pointers stay null for picture contents that have no curve to query, and then no form is
  // opened.
  const std::vector<double> *x = nullptr;
  const std::vector<double> *y = nullptr;
  analysis::CurveEnds ends;
  if (glPictureContent == 12 || glPictureContent == 40) {
    x = &kova::CurrentSession().Curves().costCurveX;
    y = &kova::CurrentSession().Curves().costCurveY;
    // A goal above the cost curve cleans nothing more than its highest goal; below a block
    // scale curve every block is cleaned as at its first goal, while below the lowest site
    // average no cleaning reaches.
    if (glPictureContent == 12) {
      const auto &design = kova::CurrentSession().Records().remedialDesign;
      // Only content 12 sets the ends: the first flag is true on the block scale alone, the second
      // in either case. Content 40 keeps the defaults of CurveEnds.
      ends = {design && design->DecisionFrameworkScaleOf(
                            (kova::CurrentSession().Records().mediaData
                                 ? kova::CurrentSession().Records().mediaData->MediaId()
                                 : 0)) == 1,
              true};
    }
  } else if (glPictureContent == 43 || glPictureContent == 44) {
    x = &kova::CurrentSession().Curves().cdfValues;
    y = &kova::CurrentSession().Curves().cdfFrequencies;
  }
  const auto &properties = kova::CurrentSession().Records().pictureProperties;
  if (x && properties)
    analysis::CurrentCostLineQuery().ShowTheForm(*x, *y, properties->CurrentXAxisNumberFormat(),
                                                 properties->CurrentYAxisNumberFormat(), ends);
  return true;
}

// A click has three outcomes: it starts measuring when that is off, ends it when it is on but
// idle, and during a measurement also drops the one in progress and hides its line.
bool PictureToolCommands::MeasuringTool() {
  auto &events = modGlobalVariables::gclsCanvasEvents;
  if (events) {
    if (events->MeasuringDistance() && events->ActualMeasuringInProgress()) {
      events->setMeasuringDistance(false);
      events->setActualMeasuringInProgress(false);
      mHost.Map().XShiftLine->SetVisible(false);
    } else {
      events->setMeasuringDistance(!events->MeasuringDistance());
    }
  }
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool PictureToolCommands::ZoomOutTool() {
  if (auto &events = modGlobalVariables::gclsCanvasEvents)
    events->setZoomingOut(!events->ZoomingOut());
  // The trace line is hidden whichever way the switch went, so no leftover of a zoom frame stays
  // on the picture.
  mHost.Map().TraceLine->SetVisible(false);
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool PictureToolCommands::ZoomInTool() {
  if (auto &events = modGlobalVariables::gclsCanvasEvents)
    events->setZoomingIn(!events->ZoomingIn());
  mHost.Map().TraceLine->SetVisible(false);
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool PictureToolCommands::ShiftPictureTool() {
  if (auto &events = modGlobalVariables::gclsCanvasEvents)
    events->setShiftingPicture(!events->ShiftingPicture());
  mHost.Map().XShiftLine->SetVisible(false);
  mHost.Map().YShiftLine->SetVisible(false);
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool PictureToolCommands::RestoreTool() {
  using namespace modGlobalVariables;
  frmMap &map = mHost.Map();
  if (kova::CurrentSession().Records().pictureProperties) {
    // Cleared before the dispatcher is called below, so that the redraw already meets an unzoomed
    // picture.
    kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(false);
    if (kova::CurrentSession().Records().pictureProperties->ShowingXY() &&
        kova::CurrentSession().Records().pictureProperties->ShowingGIS())
      map.GISViewWasZoomed = false;
  }
  // The legend goes to the upper left corner of the picture box in its current scale coordinates.
  map.MoveTheColorLegend(map.GraphicsPictureBox->ScaleLeft(), map.GraphicsPictureBox->ScaleTop());
  plot::CurrentPictureDispatcher().MasterGraphControl();
  // The markers keep their size on the screen, so the restored scale moves their centres
  // off the samples until they are placed again.
  if (glPictureContent == kNewSamplesPicture &&
      kova::CurrentSession().Settings().sampleDesignID == kJudgmentalDesign) {
    // The number passed along is the last index of the list, so 11 entries give 10.
    const std::vector<double> &eastings = kova::CurrentSession().Analyte().newSampleEastings;
    map.MoveJudgementalVertices(static_cast<long>(eastings.size()) - 1, eastings,
                                kova::CurrentSession().Analyte().newSampleNorthings);
  }
  const long mediaId =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  // The polygon is unloaded only when the picture rests on a grid definition and the current layer
  // has a polygon level; the second question is not asked when the first fails.
  if (plot::CurrentPictureContentTests().PictureContentIsBasedOnAGridDefinition(
          glPictureContent, kova::CurrentSession().Settings().sampleDesignID, mediaId) &&
      mHost.CurrentLayerHasAPolygonLevel())
    mHost.UnloadThePolygon();
  return true;
}

bool PictureToolCommands::CopyToFileTool() {
  OutputToFile();
  return true;
}

bool PictureToolCommands::PrintTool() {
  mHost.ShowThePlotWindow();
  // The try block spans the closing steps too, so a runtime error raised by them is reported with
  // the same message. Other exception types pass through.
  try {
    frmPageSetup dialog;
    if (dialog.ShowForm())
      plotprinting::PrintTheCurrentPicture(false);
    // Runs whether the dialog was accepted or canceled; only the printing itself depends on the
    // answer.
    mHost.RunClosingSteps();
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                         ") occurred while printing.  Terminating print job."));
    vbrt::Err().Clear();
  }
  // The closing steps ran inside the print job's error handling.
  return false;
}

bool PictureToolCommands::CopyTool() {
  mHost.ShowThePlotWindow();
  forms::PictureBox &canvas = *mHost.Map().GraphicsPictureBox;
  // The four scale values are read before the copy and set again after it, so that the canvas
  // keeps its coordinates even if copying changes them.
  const double left = canvas.ScaleLeft();
  const double height = canvas.ScaleHeight();
  const double width = canvas.ScaleWidth();
  const double top = canvas.ScaleTop();
  forms::Clipboard::Clear();
  modPictureBoxtoClipboard::CopyPictureToClipboard(canvas, false);
  // Each statement on its own, errors ignored, as the copy leaves them.
  vbrt::IgnoreErrors([&] { canvas.SetScaleLeft(left); });
  vbrt::IgnoreErrors([&] { canvas.SetScaleHeight(height); });
  vbrt::IgnoreErrors([&] { canvas.SetScaleWidth(width); });
  vbrt::IgnoreErrors([&] { canvas.SetScaleTop(top); });
  return true;
}

} // namespace commands
