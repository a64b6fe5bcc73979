// Storing the step forms' parameters into the program-wide settings.
#include "main/ui/frmControlPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "main/core/StandInDesignRecords.h"
#include "main/core/StandInModellingServices.h"
#include "main/core/StandInResultsAndReports.h"
#include "main/core/StandInSiteSpace.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modDatabaseOperations.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/PictureDispatcherStandIn.h"
#include "main/ui/StandInPanelState.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;

// ---------------------------------------------------------------- store and fill

void frmControlPanel::HalfwayLoad() {
  // Reads the boxes back into the settings that FillInTheForm shows. Nothing is stored unless both
  // the forms and the current contaminant's parameters exist, and that includes the remedial
  // design values further down.
  if (!gcolStepForms)
    return;
  clsGeospatialParameters *p = CurrentGeospatialParameters();
  if (!p)
    return;
  if (StepForm *search = gcolStepForms->Item(13)) {
    auto box = [&](int i) { return BoxText(search, "SearchParametersTextBox", i); };
    // An empty box is stored as the unset marker -999, and a box that is not found reads as empty,
    // so it overwrites the setting with -999 as well. Text such as 12.5 is stored as that number.
    p->setSearchRadiusAlongMajorAxis(StoredSetting(box(0)));
    p->setSearchRadiusAlongMinorAxis(StoredSetting(box(1)));
    p->setVerticalSearchRadius(StoredSetting(box(2)));
    p->setMajorAxisHorizontalSearchAngle(StoredSetting(box(3)));
    p->setMajorAxisVerticalSearchAngle(StoredSetting(box(4)));
    p->setRotationAngleAboutMajorAxis(StoredSetting(box(5)));
    // The whole-number settings use the same marker, as a long, so a blank box survives a store
    // followed by a fill as a blank box.
    p->setMinimumData(StoredWholeSetting(box(6)));
    p->setMaximumData(StoredWholeSetting(box(7)));
    p->setOctant(StoredWholeSetting(box(8)));
    p->setInverseDistancePower(StoredSetting(BoxText(search, "PowerTextBox")));
  }
  if (StepForm *lisa = gcolStepForms->Item(30)) {
    p->setLISASearchRadius(StoredSetting(BoxText(lisa, "txtLISASearchRadius")));
    // The index of the checked option is the value stored, which is what FillContaminantSettings
    // uses to select it again. With no option checked the earlier choice stays; if several were
    // checked, the last one visited would win.
    for (int i : lisa->members("optLISAChoice"))
      if (auto *option = lisa->ctlAs<QAbstractButton>("optLISAChoice", i); option && option->isChecked())
        p->setLISAModelChoice(i);
  }
  // These values live in the remedial design, not in the geospatial parameters. The backfill
  // concentration is filed under the current chemical id, so that id must still belong to the
  // contaminant whose values are in the boxes; density has one value for the whole design.
  if (StepForm *decision = gcolStepForms->Item(26); decision && gclsRemedialDesign) {
    gclsRemedialDesign->setPostRemediationConcentration(glChemicalId,
                                                        StoredSetting(BoxText(decision, "txtPostRemedial")));
    gclsRemedialDesign->setDensity(StoredSetting(BoxText(decision, "txtDensity")));
    // Neither option selected keeps the stored scale.
    for (int i : {0, 1})
      if (auto *option = decision->ctlAs<QAbstractButton>("DecisionFrameworkOption", i);
          option && option->isChecked())
        gclsRemedialDesign->setDecisionFrameworkScale(i + 1);
    // Only the checked state counts as true; any other state of the box is stored as false.
    if (auto *box = decision->ctlAs<forms::FormsCheckBox>("chkCalculateOverburden"))
      gclsRemedialDesign->setCalculateOverBurden(box->Value() == forms::vbChecked);
  }
}
