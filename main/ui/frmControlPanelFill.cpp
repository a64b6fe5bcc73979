// Filling the step forms from the program-wide settings.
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

// Pushes the stored settings into the boxes of steps 13, 26 and 30, the reverse of HalfwayLoad.
// With no step forms or no parameters it returns before the filling flag is touched. A form or
// control that is not found is skipped, so a partly built set of forms still gets the values it
// has boxes for.
void frmControlPanel::FillInTheForm(const clsGeospatialParameters *p) {
  if (!gcolStepForms || !p)
    return;
  // The forms' own handlers stay quiet while their controls are set from the state,
  // and are heard again whatever happens here.
  struct Filling {
    // The flag is cleared in the destructor, so an exception thrown while a control is being set
    // cannot leave the handlers muted. It is a plain bool, not a counter: a nested fill would
    // clear it when the inner one ends.
    Filling() { mbFillingInTheForm = true; }
    ~Filling() { mbFillingInTheForm = false; }
  } filling;
  StepForm *search = gcolStepForms->Item(13);
  StepForm *decision = gcolStepForms->Item(26);
  // The overburden check box and the scale options belong to the remedial design rather than to
  // one contaminant, so they are filled for a pooled entry too.
  if (decision && gclsRemedialDesign)
    if (auto *box = decision->ctlAs<forms::FormsCheckBox>("chkCalculateOverburden"))
      box->SetValue(gclsRemedialDesign->CalculateOverBurden() ? forms::vbChecked : forms::vbUnchecked);
  // The entry is pooled when the current contaminant number lies past the count of a non-empty
  // list: with 3 contaminants, number 4 is pooled, and with none, no number is. This branch
  // empties only the search and power boxes; the LISA, backfill and density controls keep what
  // they show.
  if (PooledEntry()) {
    // The pooled entries have no search settings of their own.
    for (int i = 0; i <= 8; ++i)
      if (auto *box = search ? search->ctlAs<QLineEdit>("SearchParametersTextBox", i) : nullptr)
        box->clear();
    if (auto *box = search ? search->ctlAs<QLineEdit>("PowerTextBox") : nullptr)
      box->clear();
  } else {
    FillContaminantSettings(*p);
  }
  if (decision && gclsRemedialDesign) {
    const long scale = gclsRemedialDesign->DecisionFrameworkScale();
    // The stored scale is one higher than the option's index: scale 1 selects option 0 and scale 2
    // selects option 1. Any other scale clears both, and HalfwayLoad then leaves the stored scale
    // alone.
    for (int i : {0, 1})
      if (auto *option = decision->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", i))
        option->SetValue(scale == i + 1);
  }
}

// Shows one contaminant's settings in the forms. The step form collection is used here without a
// test, so a caller must have made sure that it exists, as FillInTheForm does. The box indexes 0
// to 8 must match those in HalfwayLoad, or a value would be read back into a different setting.
void frmControlPanel::FillContaminantSettings(const clsGeospatialParameters &parameters) {
  const clsGeospatialParameters *p = &parameters;
  // SettingText turns the unset marker -999 into an empty box. The whole-number settings are
  // passed as double for the same reason: a minimum of -999 shows as blank, while 8 shows as 8.
  // Index -1 is used for boxes that are addressed by name alone.
  auto set = [](StepForm *form, const char *name, int index, double value) {
    if (auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr)
      box->setText(SettingText(value));
  };
  StepForm *search = gcolStepForms->Item(13);
  set(search, "SearchParametersTextBox", 0, p->SearchRadiusAlongMajorAxis());
  set(search, "SearchParametersTextBox", 1, p->SearchRadiusAlongMinorAxis());
  set(search, "SearchParametersTextBox", 2, p->VerticalSearchRadius());
  set(search, "SearchParametersTextBox", 3, p->MajorAxisHorizontalSearchAngle());
  set(search, "SearchParametersTextBox", 4, p->MajorAxisVerticalSearchAngle());
  set(search, "SearchParametersTextBox", 5, p->RotationAngleAboutMajorAxis());
  set(search, "SearchParametersTextBox", 6, static_cast<double>(p->MinimumData()));
  set(search, "SearchParametersTextBox", 7, static_cast<double>(p->MaximumData()));
  set(search, "SearchParametersTextBox", 8, static_cast<double>(p->Octant()));
  set(search, "PowerTextBox", -1, p->InverseDistancePower());
  StepForm *lisa = gcolStepForms->Item(30);
  set(lisa, "txtLISASearchRadius", -1, p->LISASearchRadius());
  // The stored choice is itself the index of the option to select. If no option has that index,
  // nothing is set and the present selection stays.
  if (auto *option = lisa ? lisa->ctlAs<forms::FormsOptionButton>("optLISAChoice",
                                                                  static_cast<int>(p->LISAModelChoice()))
                          : nullptr)
    option->SetValue(true);
  if (StepForm *decision = gcolStepForms->Item(26); decision && gclsRemedialDesign) {
    // Backfill is kept per contaminant and looked up by the current chemical id. An unset value
    // shows as 0 here instead of the blank that other settings get, so a later HalfwayLoad reads
    // the box as the number 0, not as unset. Density goes through the common path and does show
    // blank when unset.
    const double backfill = gclsRemedialDesign->PostRemediationConcentration(glChemicalId);
    if (auto *box = decision->ctlAs<QLineEdit>("txtPostRemedial"))
      box->setText(backfill == kUnset ? QString("0") : SettingText(backfill));
    set(decision, "txtDensity", -1, gclsRemedialDesign->Density());
  }
}
