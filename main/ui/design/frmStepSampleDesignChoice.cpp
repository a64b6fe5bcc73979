// The sampling step's design list: which designs a project offers, the choice of one, its
// description and help topic, and how the number of new samples is chosen.
#include <QComboBox>
#include <QLabel>

#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/SampleDesignWindows.h"
#include "main/ui/StepForms.h"
#include "main/ui/design/SampleDesignKinds.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"

using namespace modGlobalVariables;

// Turns the list position into a design code through galDesignTypeOfComboIndex, which must hold
// the codes in the order of the list entries: with codes 10 and 18, position 1 gives 18. A missing
// list, no selection or a position beyond the array gives 0, which cmbSampleDesigns_Click takes as
// no design.
long frmStepSampleDesign::DesignCodeOfTheList() const {
  auto *list = ctlAs<QComboBox>("cmbSampleDesigns");
  const int index = list ? list->currentIndex() : -1;
  if (index < 0 || index >= static_cast<int>(galDesignTypeOfComboIndex.size()))
    return 0;
  return galDesignTypeOfComboIndex[static_cast<size_t>(index)];
}

// Fills the list and the code array from one sequence, so that position and code agree. The
// unnamed flag is not used.
void frmStepSampleDesign::PopulateSampleDesignComboBox(bool, std::vector<long> &indexToDesignCode,
                                                       long projectKind, bool hardData, long medium,
                                                       bool pooled, long analysisType) {
  auto *list = ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
  if (!list)
    return;
  list->Clear();
  mDesignChosenByTheAnalyst = false;
  indexToDesignCode = design::SampleDesignsOffered(projectKind, hardData, medium, pooled, analysisType);
  for (long code : indexToDesignCode)
    list->AddItem(QString::fromStdString(design::SampleDesignListName(code)));
  // Selected last, when the entries and their codes are complete, so that whatever the selection
  // starts can look up the code.
  if (list->ListCount() > 0)
    list->SetListIndex(0);
}

// Outside loading, a click takes over the chosen design and brings the steps in line with it.
// While a project loads, an already set mlSamplingChoice is kept and the steps are left alone.
void frmStepSampleDesign::cmbSampleDesigns_Click() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbSampleDesigns");
  if (!list)
    return;
  list->setToolTip(list->Text());
  design::SampleDesignWindows &windows = design::CurrentSampleDesignWindows();
  if (!modGlobalizedRoutines::gbProjectIsLoading) {
    mlSamplingChoice = DesignCodeOfTheList();
    windows.RefillTheInterpolationStep();
    windows.RelayTheSteps();
    SetSampleDesignDescription(mlSamplingChoice);
    windows.ShowTheCurrentStep(mlSamplingChoice);
    // Option 0 belongs to mGridBySize being true, option 1 to false.
    if (auto *gridSpec = ctlAs<forms::FormsOptionButton>("optGridSpec", mGridBySize ? 0 : 1))
      gridSpec->SetValue(true);
    // True also when there is no canvas events object at all.
    bool noCanvasEvent = !(gclsCanvasEvents && gclsCanvasEvents->CanvasEventInProgress());
    SetEnableDisableForHotSpotSearchDesigns(noCanvasEvent);
    windows.SetTheNumberOfSamplesOptions(DesignCodeOfTheList(), noCanvasEvent);
  }
  // A choice of 0 is filled from the list even during loading, so that the description and help
  // topic belong to a listed design.
  if (list->ListCount() > 0 && mlSamplingChoice == 0) {
    mlSamplingChoice = DesignCodeOfTheList();
    SetSampleDesignDescription(mlSamplingChoice);
  }
  SetHelpContextIdBasedOnSampleDesign(mlSamplingChoice);
}

void frmStepSampleDesign::SetSampleDesignDescription(long sampleDesign) {
  std::string description;
  // A code without a description leaves the label's previous text in place.
  if (!design::SampleDesignDescription(sampleDesign, description))
    return;
  if (auto *label = ctlAs<QLabel>("lblSampleDesignDescription"))
    label->setText(QString::fromStdString(description));
}

void frmStepSampleDesign::SetHelpContextIdBasedOnSampleDesign(long sampleDesign) {
  modDatabaseOperations::SetFormHelpContext(*this, design::SampleDesignHelpContextId(sampleDesign));
}

void frmStepSampleDesign::optNumberOfNewSamples_Click(int index) {
  // The method is remembered during loading too; only the redrawing of the step waits.
  mlMethodForChoosingNumberOfSamples = index;
  if (!modGlobalizedRoutines::gbProjectIsLoading)
    design::CurrentSampleDesignWindows().ShowTheCurrentStep(DesignCodeOfTheList());
}

void frmStepSampleDesign::SetUpForm() {
  // The radial preview keeps its own drawing surface and scale with the radial settings.
  if (auto *styles = ctlAs<QComboBox>("cmbSimpleGridStyle"))
    modDatabaseOperations::FillGridTypeCombo(
        *styles, kova::CurrentSession().Records().sampleDesignParameters
                     ? kova::CurrentSession().Records().sampleDesignParameters->SimpleGridStyle()
                     : 1);
}
