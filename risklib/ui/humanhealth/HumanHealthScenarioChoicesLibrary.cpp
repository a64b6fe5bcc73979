/*
 * Carries the user's risk choices into the scenario dialog and back. The toxicological profiles
 * must be loaded first, because PrepareDialog looks up each chosen contaminant in them to decide
 * what the dialog offers. ShowScenarioChoices then shows the dialog, records whether it was
 * cancelled and lets TakeAnswer copy the accepted choices back.
 */
#include "risklib/ui/humanhealth/HumanHealthScenarioChoicesLibrary.h"

#include "platform/forms/Hourglass.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/humanhealth/frmHHHumanHealthRiskScenario.h"

void HumanHealthScenarioChoicesLibrary::SetTableOfToxicologicalProfiles(dao::Recordset &records) {
  modHHRiskFunctions::LoadToxicologicalProfiles(mProfiles, records);
}

void HumanHealthScenarioChoicesLibrary::PrepareDialog(frmHHHumanHealthRiskScenario &dialog) const {
  // Profiles and at least one contaminant are required; the error is raised before any field of
  // the dialog is touched.
  if (!mProfiles || ToxicologicalIndexes().empty())
    vbrt::Raise(91);
  long radionuclides = 0, chemicals = 0;
  // Each contaminant adds to exactly one of the two counters. Two radionuclides and one chemical
  // give 2 and 1, so both kinds may be selected in the dialog.
  for (long index : ToxicologicalIndexes())
    (mProfiles->Item(std::to_string(index))->Radionuclide() ? radionuclides : chemicals) += 1;
  const bool single = ToxicologicalIndexes().size() == 1;
  // Stands in when several contaminants are pooled: the carcinogen flags then come from a default
  // profile and not from any one contaminant. It must live as long as the reference bound to it
  // below.
  const clsHHToxicologicalProfile nobody;
  const clsHHToxicologicalProfile &reference =
      single ? *mProfiles->Item(std::to_string(ToxicologicalIndexes().front())) : nobody;
  dialog.AllowBothRadAndNonRadSelection = radionuclides > 0 && chemicals > 0;
  dialog.MediaId = MediaChoice;
  dialog.RadID = AnatypeChoice;
  dialog.CarcID = CarcinogenicChoice;
  dialog.ScenarioId = ScenarioChoice;
  dialog.PathwayId = PathwayChoice;
  dialog.AgeID = AgeChoice;
  dialog.setWindowTitle(QString::fromStdString("Human Health Zida Scenario for " +
                                               (single ? reference.Name() : std::string("Pooled Data"))));
  dialog.Radionuclide = radionuclides > 0;
  dialog.Carcinogen = reference.Carcinogen();
  dialog.Noncarcinogen = reference.Noncarcinogen();
  dialog.BothCarcinogenAndNonCarcinogen = reference.Carcinogen() && reference.Noncarcinogen();
  // The dialog holds nine components; the choices never give more than eight.
  dialog.NumberOfComponentPathways = std::min<long>(NumberOfComponentPathways(), 9);
  // Component slots count from 1 on both sides; slot 0 of the dialog's list is not filled.
  for (long k = 1; k <= dialog.NumberOfComponentPathways; ++k)
    dialog.ComponentPathwayIDs[static_cast<size_t>(k)] = ComponentPathways(k);
}

void HumanHealthScenarioChoicesLibrary::TakeAnswer(const frmHHHumanHealthRiskScenario &dialog) {
  // After a cancel all earlier choices stay as they were.
  if (!dialog.Ok())
    return;
  AnatypeChoice = dialog.RadID;
  CarcinogenicChoice = dialog.CarcID;
  ScenarioChoice = dialog.ScenarioId;
  PathwayChoice = dialog.PathwayId;
  AgeChoice = dialog.AgeID;
  // A count of 0 keeps the component list already held. A count of 3 copies slots 1 to 3, as the
  // end of the range is exclusive.
  if (dialog.NumberOfComponentPathways > 0)
    ReplaceComponentPathways(
        std::vector<long>(dialog.ComponentPathwayIDs.begin() + 1,
                          dialog.ComponentPathwayIDs.begin() + 1 + dialog.NumberOfComponentPathways));
}

void HumanHealthScenarioChoicesLibrary::ShowScenarioChoices() {
  frmHHHumanHealthRiskScenario dialog;
  PrepareDialog(dialog);
  forms::SetScreenMousePointer(forms::vbDefault);
  dialog.ShowScenarioOptions();
  Canceled = !dialog.Ok();
  TakeAnswer(dialog);
}

template <> std::unique_ptr<HumanHealthScenarioChoices> plova::MakeWindow<HumanHealthScenarioChoices>() {
  return std::make_unique<HumanHealthScenarioChoicesLibrary>();
}
