// The main window's null picture and site services: the error screen in place of a
// picture, the commands a null picture concerns, the current site boundaries, the
// site-scale warning, the layer design chosen by name and the pooled crossing test.
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"

#include <QAction>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/MsgBox.h"

// Keeps the main window consistent when no picture can be drawn and answers questions about the
// site in view. Drawing the error screen and disabling the picture commands are separate steps, so
// a caller that needs both makes both calls. The null picture flag is only ever raised here, so
// clearing it is left to the caller. The boundary choice works from its arguments alone and
// answers through its last two, while the scale warning reads the session's records and the global
// picture content.
void frmTheMainForm::SetupANullPicture(bool &abANullPictureIsPresent,
                                       const plot::NullPictureMessage &asErrorMessage) {
  // The error screen shows its fixed texts and, under them, the caller's line.
  abANullPictureIsPresent = true;
  Map().DrawTheErrorScreen(asErrorMessage);
}

// Only disables; nothing here turns the commands back on once a picture exists. The names are
// lookup keys and must match those of the toolbar and menu, because the returned pointers are used
// directly.
void frmTheMainForm::SetEnabledAndDisabledPropertiesForANullPicture() {
  for (const char *key : {"PrintTool", "CopyToFileTool", "InformationTool", "StatisticsTool",
                          "TableScreenTool", "DataRiskTool"})
    TheMainToolBar->Button(key)->setEnabled(false);
  for (const char *name : {"mnuLegendManager", "ShowHistogramMenu", "mnuShowCDF", "ScreenMenu",
                           "DataRiskMenu", "ToxicologicalParametersMenu", "mnuBenchmarkScreen",
                           "mnuCalculateRatios", "mnuScreenAgainstCustomValues", "InformationMenu"})
    MenuItem(name)->setEnabled(false);
}

// Both outputs are written on every path. The boundaries may come back null, when the chosen
// source is absent, so callers must test them.
void frmTheMainForm::DetermineCurrentSiteBoundaries(
    long alKOVAFileType, const clsSelectionState &aclsSelectionState, const clsMediaData &aclsMediaData,
    const clsAnalysisTypes &aclsAnalysisTypes,
    const std::shared_ptr<clsDataSpatialExtent> &aclsUserDefinedSiteBoundaries, const clsResult *aclsResult,
    const clsMARSSIMSampleDesign *aclsMARSSIMDesign,
    std::shared_ptr<clsDataSpatialExtent> &aclsSiteBoundaries, bool &abUserBoundariesAreInEffect) {
  abUserBoundariesAreInEffect = false;
  const auto useTheAnalystsBoundaries = [&] {
    aclsSiteBoundaries = aclsUserDefinedSiteBoundaries;
    abUserBoundariesAreInEffect = true;
  };
  const auto designBoundaries = [&] {
    return aclsMARSSIMDesign ? aclsMARSSIMDesign->SiteBoundaries() : nullptr;
  };
  // For file type 2 neither the analysis nor the medium is consulted. With interview 27 and a
  // locked design the design's boundaries apply; with the same interview and an unlocked design
  // the user's apply and the flag becomes true.
  if (alKOVAFileType == 2) {
    const bool lockedDesignGoal = aclsSelectionState.interview() == 27 && aclsMARSSIMDesign &&
                                  aclsMARSSIMDesign->MARSSIMDesignWasLocked();
    if (lockedDesignGoal)
      aclsSiteBoundaries = designBoundaries();
    else
      useTheAnalystsBoundaries();
    return;
  }
  // The analysis is tested before the medium, so medium 10 under the MARSSIM analysis still takes
  // the design's boundaries, not the result's extent.
  if (aclsAnalysisTypes.SelectedAnalysis() == kova::analyses::kMARSSIMDataAnalysis)
    aclsSiteBoundaries = designBoundaries();
  else if (aclsMediaData.MediaId() == 10)
    aclsSiteBoundaries = aclsResult ? aclsResult->DataExtent() : nullptr;
  else
    useTheAnalystsBoundaries();
}

void frmTheMainForm::SiteScaleWarningDueToSpaceDefinitionChange() {
  using namespace modGlobalVariables;
  // Without a remedial design this is false, and the picture content alone then decides. A missing
  // medium is looked up as 0.
  const bool blockScale =
      TheSession().Records().remedialDesign &&
      TheSession().Records().remedialDesign->DecisionFrameworkScaleOf(
          TheSession().Records().mediaData ? TheSession().Records().mediaData->MediaId() : 0) == 1;
  if (blockScale || glPictureContent != 10)
    return;
  forms::MsgBox(
      "Warning! By changing the polygonal view or turning it off, the site scale decision framework "
      "results may not reflect the blocks needed to be remediated within the new region. If you are "
      "turning a polygon on it will simply trim off the results of the previous application. You must "
      "reapply the remedial map with the new polygon in place to obtain the results for the new region.",
      forms::vbCritical, "WARNING!");
}

void frmTheMainForm::ManuallySwitchLayerDesign(forms::FormsComboBox &acmbLayerDesignComboBox,
                                               const std::string &asNameToSwitchTo) {
  const QString name = QString::fromStdString(asNameToSwitchTo);
  // The match is exact, including case, and the first one wins. An unknown name leaves the
  // selection as it was.
  for (int i = 0; i < acmbLayerDesignComboBox.ListCount(); ++i) {
    if (acmbLayerDesignComboBox.List(i) == name) {
      acmbLayerDesignComboBox.SetListIndex(i);
      return;
    }
  }
}

bool frmTheMainForm::RepopulateSampleDesignBox(long currentContaminant, long previousContaminant,
                                               long numberOfContaminants) {
  if (currentContaminant == previousContaminant)
    return false;
  // Numbers above the count of contaminants mean pooled data. With 5 contaminants, going from 3 to
  // 6 gives true, while 2 to 4 gives false.
  const bool currentIsPooled = currentContaminant > numberOfContaminants;
  const bool previousIsPooled = previousContaminant > numberOfContaminants;
  return currentIsPooled != previousIsPooled;
}
