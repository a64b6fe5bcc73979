// The sampling step's judgmental designs: naming a new design, editing its samples on the
// canvas, storing them when the editing ends, and deleting a design.
#include <QAbstractButton>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsUserSample.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/ui/SampleDesignWindows.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/plot/frmMap.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {

// Serves both as a list entry and as the customDesignName that means no stored design is chosen;
// it is recognised by comparing the text.
const char *const kNew = "(New)";
const char *const kHowToAdd =
    "Add your own sample locations by clicking on the picture. When you're done press the Finished button. "
    "If you want to add more points later, just press Show The Results again.";

// The editing state lives in the canvas events object. Without that object setting it does
// nothing, and AddingJudgmentalPoints below answers false.
void SetAddingJudgmentalPoints(bool adding) {
  if (gclsCanvasEvents)
    gclsCanvasEvents->setAddingJudgmentalPoints(adding);
}

bool AddingJudgmentalPoints() {
  return gclsCanvasEvents && gclsCanvasEvents->AddingJudgmentalPoints();
}

// The design name list always starts with an unused element and "(New)".
std::vector<std::string> &DesignNames() {
  if (kova::CurrentSession().Settings().customDesignNames.size() < 2)
    kova::CurrentSession().Settings().customDesignNames = {std::string(), kNew};
  return kova::CurrentSession().Settings().customDesignNames;
}

// Reports a missing project in the same form as a failed store, so that callers need to test only
// ErrorID.
void NoProjectIsOpen(clsErrorReport &errors) {
  errors.setErrorID(91);
  errors.setErrorDescription("No project is open");
}

void ShowStoreFailure(const std::string &what, const std::string &description,
                      const std::string &advice = {}) {
  forms::MsgBox(QString::fromStdString(what + " (" + description + ")." + advice), forms::vbOKOnly);
}

} // namespace

// Flips the state first, and the handler then acts on the new value: a click while not editing
// starts the editing, the next one ends it and stores the samples.
void frmStepSampleDesign::cmdEditJudgmentalDesign_Click() {
  SetAddingJudgmentalPoints(!AddingJudgmentalPoints());
  HandleNewAndExistingJudgmentalEditing();
}

void frmStepSampleDesign::HandleNewAndExistingJudgmentalEditing() {
  if (AddingJudgmentalPoints())
    StartTheJudgmentalEditing();
  else
    EndTheJudgmentalEditing();
}

void frmStepSampleDesign::ShowTheEditingState(bool editing) {
  if (auto *edit = ctlAs<QAbstractButton>("cmdEditJudgmentalDesign"))
    edit->setText(editing ? "Done" : "Edit");
  design::SampleDesignWindows &windows = design::CurrentSampleDesignWindows();
  if (editing)
    windows.ShowTheDoneButton();
  else
    windows.HideTheDoneButton();
}

// Expects the adding state to be off already. It stores the samples first and passes them on to
// the session's new sample arrays only when that succeeded.
void frmStepSampleDesign::EndTheJudgmentalEditing() {
  design::SampleDesignWindows &windows = design::CurrentSampleDesignWindows();
  ShowTheEditingState(false);
  // An analyst who placed nothing still needs a collection to store, so a missing one becomes an
  // empty one.
  if (!gcolUserSamples)
    gcolUserSamples = std::make_shared<colUserSamples>();
  clsErrorReport errors;
  if (kova::CurrentSession().ProjectDatabase())
    modDatabaseOperations::SaveUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(),
                                                       kova::CurrentSession().Settings().customDesignName,
                                                       *gcolUserSamples, errors);
  else
    NoProjectIsOpen(errors);
  if (errors.ErrorID() != 0) {
    // The samples on the canvas are the only copy of the analyst's work: the editing goes
    // on so that Done can store them again, and the stored design stays as it was.
    ShowStoreFailure("The sample design \"" + kova::CurrentSession().Settings().customDesignName +
                         "\" could not be stored",
                     errors.ErrorDescription(),
                     " Its samples stay on the picture: press Done to store them again.");
    // The click on Done had switched the state off. With it back on, the next click flips it to
    // off again and so comes back to this method for another try.
    SetAddingJudgmentalPoints(true);
    ShowTheEditingState(true);
    windows.ApplyCommandState();
    return;
  }
  frmMap::ConvertJudementalSampleCollectionToStandardNewSampleArrays(
      *gcolUserSamples, kova::CurrentSession().Analyte().newSampleEastings,
      kova::CurrentSession().Analyte().newSampleNorthings, kova::CurrentSession().Analyte().newSampleDepths,
      kova::CurrentSession().Settings().numberOfNewSamplesReturned);
  windows.ApplyCommandState();
  if (ShowResults)
    ShowResults();
}

// Asks for a name, stores an empty design under it and makes it the current one. Each failing path
// returns false and switches the adding state off, since cmdEditJudgmentalDesign_Click had already
// switched it on.
bool frmStepSampleDesign::MakeANewJudgmentalDesign() {
  const std::string name = design::CurrentSampleDesignWindows().AskForANewDesignName(
      kova::CurrentSession().ProjectDatabase().get());
  if (name.empty()) {
    SetAddingJudgmentalPoints(false);
    return false;
  }
  clsErrorReport errors;
  if (kova::CurrentSession().ProjectDatabase())
    modDatabaseOperations::AddANewUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), name,
                                                          errors);
  else
    NoProjectIsOpen(errors);
  if (errors.ErrorID() != 0) {
    // Without a stored design there is nothing the canvas could add samples to.
    SetAddingJudgmentalPoints(false);
    forms::MsgBox(
        QString::fromStdString("An error has occurred " + errors.ErrorDescription() +
                               ") in storing the new sample design.  Try another name for the design."),
        forms::vbOKOnly);
    return false;
  }
  // A reference to the session's own list, so push_back changes the session. It comes after the
  // store, so a failed store adds no name.
  std::vector<std::string> &names = DesignNames();
  names.push_back(name);
  kova::CurrentSession().Settings().customDesignName = name;
  {
    // The new design is empty: choosing it in the list must not draw it.
    stepformsupport::FlagOn filling(gbFillingDesignList);
    FillInTheJudgementalComboBox(names, kova::CurrentSession().Settings().customDesignName);
  }
  // Each array keeps one element while the count is 0, so that element stands for no sample.
  kova::CurrentSession().Analyte().newSampleEastings = {0.0};
  kova::CurrentSession().Analyte().newSampleNorthings = {0.0};
  kova::CurrentSession().Analyte().newSampleDepths = {0.0};
  galNewSampleCoreIDs = {0};
  kova::CurrentSession().Settings().numberOfNewSamplesReturned = 0;
  return true;
}

void frmStepSampleDesign::StartTheJudgmentalEditing() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbJudgementalDesign");
  // A missing or empty list is treated like the choice of "(New)".
  kova::CurrentSession().Settings().customDesignName =
      list && list->ListCount() > 0 ? list->Text().toStdString() : kNew;
  bool made = false;
  if (kova::CurrentSession().Settings().customDesignName == kNew) {
    made = MakeANewJudgmentalDesign();
    if (!made)
      return;
  }
  // Reached with an existing design or with one just stored; a cancelled or failed naming has
  // returned by now, before anything on the canvas changed.
  forms::MsgBox(kHowToAdd, forms::vbOKOnly);
  glPictureContent = 13;
  SetAddingJudgmentalPoints(true);
  ShowTheEditingState(true);
  design::SampleDesignWindows &windows = design::CurrentSampleDesignWindows();
  if (made) {
    // A fresh collection keeps the samples of the design edited before out of the new one.
    gcolUserSamples = std::make_shared<colUserSamples>();
    // Each canvas step has its own IgnoreErrors, so an error in one does not keep the following
    // ones from running.
    vbrt::IgnoreErrors([&] { windows.RemoveAllJudgementalVertices(); });
    vbrt::IgnoreErrors([&] {
      windows.AddJudgementalVertices(0, kova::CurrentSession().Analyte().newSampleEastings,
                                     kova::CurrentSession().Analyte().newSampleNorthings,
                                     kova::CurrentSession().Analyte().newSampleDepths, galNewSampleCoreIDs,
                                     *gcolUserSamples);
    });
    vbrt::IgnoreErrors([&] {
      const auto layer = kova::CurrentSession().Records().layers
                             ? kova::CurrentSession().Records().layers->CurrentLayer()
                             : nullptr;
      if (layer)
        windows.RevealJudgementalVertices(*gcolUserSamples, layer->ZMinimum(), layer->ZMaximum());
    });
  } else {
    if (ShowResults)
      ShowResults();
    // Set once more so that editing is on whatever ShowResults did to the state.
    SetAddingJudgmentalPoints(true);
  }
  windows.ApplyCommandState();
}

void frmStepSampleDesign::cmdDeleteJudgmentalDesign_Click() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbJudgementalDesign");
  if (!list || list->ListIndex() < 0)
    return;
  const std::string chosen = list->Text().toStdString();
  if (chosen == kNew)
    return;
  // A copy: the session's list is replaced only near the end, after the database has taken the
  // change, so a failure leaves it as it was.
  std::vector<std::string> names = DesignNames();
  // Answering No does not end the method: the unchanged names are stored again and the list is
  // refilled with "(New)" selected.
  const bool remove = forms::MsgBox(QString::fromStdString("Are you sure you want to delete " + chosen + "?"),
                                    forms::vbYesNo) == forms::vbYes;
  clsErrorReport errors;
  if (!kova::CurrentSession().ProjectDatabase()) {
    NoProjectIsOpen(errors);
  } else if (remove) {
    // The names start with an unused element that the list does not show, so positions are one
    // behind. With the names "", "(New)", "A", "B", choosing "B" is list position 2 and element 3.
    const size_t element = static_cast<size_t>(list->ListIndex()) + 1;
    if (element < names.size())
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(element));
    modDatabaseOperations::DeleteUserDefinedSampleDesign(*kova::CurrentSession().ProjectDatabase(), chosen,
                                                         names, errors);
  } else {
    try {
      // This call reports failure by raising an error, which is copied into errors so that both
      // branches share the test below.
      modDatabaseOperations::SaveUserDefinedSampleNames(*kova::CurrentSession().ProjectDatabase(), names);
    } catch (const vbrt::RtError &e) {
      errors.setErrorID(e.Number());
      errors.setErrorDescription(e.Description());
    }
  }
  if (errors.ErrorID() != 0) {
    ShowStoreFailure(remove ? "The sample design \"" + chosen + "\" could not be deleted"
                            : "The list of sample designs could not be stored",
                     errors.ErrorDescription());
    return;
  }
  kova::CurrentSession().Settings().customDesignNames = names;
  // The picture is cleared only when the deleted design is the current one; deleting another
  // leaves its markers alone.
  if (remove && kova::CurrentSession().Settings().customDesignName == chosen) {
    // The design on the picture is gone: so are its markers.
    kova::CurrentSession().Settings().customDesignName = kNew;
    vbrt::IgnoreErrors([] { design::CurrentSampleDesignWindows().RemoveAllJudgementalVertices(); });
  }
  // Held while the list is refilled, so that selecting "(New)" is not taken for a choice by the
  // analyst.
  stepformsupport::FlagOn filling(gbFillingDesignList);
  FillInTheJudgementalComboBox(kova::CurrentSession().Settings().customDesignNames, kNew);
}
