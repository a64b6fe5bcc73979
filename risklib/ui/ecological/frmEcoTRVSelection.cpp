#include "risklib/ui/ecological/frmEcoTRVSelection.h"

#include "risklib/common/LibraryMessage.h"
#include "risklib/ecological/TRVHierarchyStore.h"
#include "risklib/ui/ecological/frmEcoTRVHierarchy.h"

frmEcoTRVSelection::frmEcoTRVSelection(QWidget *parent)
    : EcoSourceChoiceWindow(
          {.window = "frmEcoTRVSelection",
           .caption = "Ecological TRV Selection",
           .width = 7065,
           .closePolicy = ClosePolicy::Cancel,
           .helpContext = 3103,
           .prompt = "Select one of the following TRV choices before proceeding with the ecological risk "
                     "assessment.",
           .promptAt = {720, 360, 4695, 495},
           .frame = "Toxicity Reference Value &Choices:",
           .frameAt = {960, 1080, 5175, 2055},
           .oneSource = "Screen Using O&ne TRV Source",
           .oneSourceAt = {1320, 1440, 3135, 495},
           .oneSourceChosen = true,
           .list = "cmbTRVChoices",
           .listLeft = 1560,
           .prioritised = "Screen Using a Priorititized &List of TRV Sources",
           .prioritisedAt = {1320, 2400, 4695, 495},
           .ok = {960, 3480, 1095, 375},
           .cancel = {3960, 3480, 1095, 375},
           .help = {2460, 3480, 1095, 375}},
          parent),
      cmbTRVChoices(mList) {}

std::vector<std::string> frmEcoTRVSelection::ReadChoices() {
  if (trvhierarchy::ChoicesFieldOf(MediaType()).empty())
    plova::Inform("Invalid Media Type");
  return mDatabase ? trvhierarchy::ReadChoices(*mDatabase, MediaType()) : std::vector<std::string>();
}

void frmEcoTRVSelection::EditHierarchy() {
  if (trvhierarchy::HierarchyFieldOf(MediaType()).empty()) {
    plova::Inform("Invalid media type.");
    return;
  }
  frmEcoTRVHierarchy hierarchy;
  EditIn(hierarchy,
         mDatabase ? trvhierarchy::ReadHierarchy(*mDatabase, MediaType()) : std::vector<std::string>());
}
