// The step forms' own routines that show stored settings in their controls: the
// interpolation method list, the sampling step's custom design list, 3D hot-spot and
// radial boxes, and the MARSSIM step's design and grid style lists.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "main/core/Session.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/MARSSIMDesignStore.h"
#include "main/ui/MarssimStepContent.h"
#include "main/ui/MarssimStepSelection.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/frmControlPanelSupport.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace {

// The text of a stored number; the unset markers (-999, and -1e20 for the 3D hot-spot
// sizes) show as an empty box.
QString ShownNumber(double value) {
  // The test is exact, so only the marker itself empties the box; every other value, -999
  // included, goes on to `SettingText`.
  return value == -1e20 ? QString() : panelsupport::SettingText(value);
}

// An unset value overwrites the box with empty text, so the number of a record shown earlier
// doesn't linger. A control that isn't found under the name is passed over silently.
void ShowIn(const StepForm &form, const char *name, double value) {
  if (auto *box = form.ctlAs<QLineEdit>(name))
    box->setText(ShownNumber(value));
}

// Works in one direction only: a false `selected` leaves the button as it is. A stored value that
// matches none of a group's buttons therefore keeps the selection the group had before.
void Select(const StepForm &form, const char *name, bool selected) {
  if (auto *option = form.ctlAs<forms::FormsOptionButton>(name))
    if (selected)
      option->SetValue(true);
}

// The method code is the index into the table, with an empty entry 0 as filler. A code outside 1
// to 5 gives an empty string, which the switch message then shows as empty parentheses.
QString MethodText(long method) {
  static const std::array<const char *, 6> texts = {"",
                                                    "Nearest Neighbor",
                                                    "Inverse Distance",
                                                    "Ordinary Kriging",
                                                    "Indicator Kriging",
                                                    "Natural Neighbor"};
  return method >= 1 && method <= 5 ? QString(texts[static_cast<size_t>(method)]) : QString();
}

// The goal "Draw a variance map": ordinary kriging is its only method, and its steps leave
// out "Interpolation methods".
constexpr long kVarianceMapGoal = 8;

// What the analyst is told when the stored method is not allowed and the first allowed one
// is taken: where else to choose, or, for a variance map, why there is no choice.
QString SwitchedMethodMessage(long stored, long taken, long goalId) {
  // With stored method 5 and taken method 3 this reads "(Natural Neighbor) cannot be used ...
  // (Ordinary Kriging)".
  const QString switched = "Your current interpolation choice (" + MethodText(stored) +
                           ") cannot be used with this analysis. Switching to the first valid "
                           "interpolation scheme (" +
                           MethodText(taken) + "). ";
  if (goalId == kVarianceMapGoal)
    return switched + "A variance map is always made with " + MethodText(taken) +
           ", the only valid interpolant for it.";
  return switched + "You may wish to switch to another valid interpolant under the step "
                    "\"Interpolation methods\".";
}

} // namespace

// ---------------------------------------------------------------- interpolation step

void frmStepInterpolationChoice::FillInTheInterpolationMethodComboBox(
    forms::FormsComboBox &combo, long chemicalId, long numberOfContaminants,
    const clsGeospatialParameters &parameters, bool threeDData, long goalId, long samplingChoice,
    std::vector<long> &choices) {
  combo.Clear();
  // Entry 0 is filler, so the method of list position p is always found at `choices[p + 1]`.
  choices.assign(1, 0);
  if (chemicalId > numberOfContaminants) {
    // A pooled entry has no method of its own.
    mToldSwitch.reset();
    // The single entry still gets a code, so that `choices` stays one longer than the list. The
    // early return leaves the estimation option buttons untouched.
    combo.AddItem("Not applicable");
    choices.push_back(5);
    combo.SetListIndex(0);
    return;
  }
  // The order matters: the first method is the fallback when the stored one isn't allowed. The
  // goal is tested before the data's dimension, so a variance map of 3D data still offers only
  // method 3. Goal 18 with a sampling choice other than 2 or 4 gets one of the general lists.
  // Those differ in method 5, which 3D data doesn't offer.
  std::vector<long> methods;
  if (goalId == kVarianceMapGoal)
    methods = {3};
  else if (goalId == 9 || (goalId == 18 && (samplingChoice == 2 || samplingChoice == 4)))
    methods = {3, 4};
  else if (threeDData)
    methods = {2, 3, 4, 1};
  else
    methods = {5, 2, 3, 4, 1};
  // Both lists grow in the same pass and must stay in step. Methods {3, 4} give `choices` = {0, 3,
  // 4}, with "Ordinary Kriging" at list position 0.
  for (long method : methods) {
    choices.push_back(method);
    combo.AddItem(MethodText(method));
  }
  // The stored estimation option serves directly as the button's index; when no button has that
  // index, the selection stays.
  if (auto *option =
          ctlAs<forms::FormsOptionButton>("optIKParameter", static_cast<int>(parameters.EstimationOption())))
    option->SetValue(true);
  // Looks for the stored method among the allowed ones. For 3D data `choices` is {0, 2, 3, 4, 1},
  // so a stored method 4 is found at k = 3 and selects list position 2.
  for (size_t k = 1; k < choices.size(); ++k)
    if (choices[k] == parameters.ChosenInterpolationScheme()) {
      // The stored method fits again, so the remembered switch is forgotten; if the same switch is
      // needed later, the analyst is told of it anew.
      mToldSwitch.reset();
      combo.SetListIndex(static_cast<int>(k - 1));
      return;
    }
  // `parameters` is const here, so the switch only changes the list's selection. The contaminant
  // takes the new method when `cmbInterpolationMethod_Click` stores it.
  const ToldSwitch switched{chemicalId, parameters.ChosenInterpolationScheme(), choices[1]};
  // Only the last switch is remembered. The same contaminant with the same two methods is switched
  // silently, while a switch told for another contaminant in between makes the message appear
  // again.
  if (mToldSwitch == switched) {
    combo.SetListIndex(0);
    return;
  }
  // Recorded before the message opens, so a fill that runs while it is showing finds the switch
  // already told and doesn't repeat it.
  mToldSwitch = switched;
  forms::MsgBox(SwitchedMethodMessage(parameters.ChosenInterpolationScheme(), choices[1], goalId),
                forms::vbOKOnly);
  combo.SetListIndex(0);
}

void frmStepInterpolationChoice::FillInTheInterpolationForm(forms::FormsComboBox &combo, long chemicalId,
                                                            long numberOfContaminants,
                                                            const clsGeospatialParameters &parameters,
                                                            bool threeDData, long goalId, long samplingChoice,
                                                            std::vector<long> &choices, bool useForAll) {
  FillInTheInterpolationMethodComboBox(combo, chemicalId, numberOfContaminants, parameters, threeDData,
                                       goalId, samplingChoice, choices);
  // Runs for a pooled entry too: the early return in the method list's fill ends only that
  // routine.
  ShowIn(*this, "txtPercentile", parameters.EstimationPercentile());
  if (auto *box = ctlAs<forms::FormsCheckBox>("chkUseForAllContaminants"))
    box->SetValue(useForAll ? forms::vbChecked : forms::vbUnchecked);
}

void frmStepInterpolationChoice::cmbInterpolationMethod_Click() {
  // Filling the list selects an entry by program. Without this guard the fallback entry of a fill
  // would be stored over the contaminant's own method, and `MethodChanged` would run for a change
  // the analyst never made.
  if (CurrentStepPanelHost().FillingInTheForm() ||
      (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile()))
    return;
  // The table must be the one built together with the list now showing, because the list position
  // is translated through it. Without current parameters nothing is stored, yet `MethodChanged`
  // below still runs.
  if (clsGeospatialParameters *parameters = panelsupport::CurrentGeospatialParameters())
    ReadInTheInterpolationMethodFromTheComboBox(kova::CurrentSession().CurrentContaminant(),
                                                kova::CurrentSession().Contaminants().count, *parameters,
                                                modGlobalVariables::galMethodOfComboIndex);
  if (MethodChanged)
    MethodChanged();
}

// ---------------------------------------------------------------- sampling step

void frmStepSampleDesign::FillInTheJudgementalComboBox(const std::vector<std::string> &names,
                                                       const std::string &chosen) {
  auto *combo = ctlAs<forms::FormsComboBox>("cmbJudgementalDesign");
  if (!combo)
    return;
  combo->Clear();
  // Position 0 stands unless a name matches, so an unknown or deleted design falls back to the
  // first entry.
  int selected = 0;
  // Names start at index 1, so a vector of size 0 or 1 leaves the list empty and nothing is
  // selected.
  for (size_t i = 1; i < names.size(); ++i) {
    combo->AddItem(QString::fromStdString(names[i]));
    if (names[i] == chosen)
      selected = combo->NewIndex();
  }
  if (combo->ListCount() > 0)
    combo->SetListIndex(selected);
}

void frmStepSampleDesign::cmbJudgementalDesign_Click() {
  auto *combo = ctlAs<forms::FormsComboBox>("cmbJudgementalDesign");
  if (!combo)
    return;
  const QString text = combo->Text();
  combo->setToolTip(text);
  const bool isNew = text == "(New)";
  if (auto *remove = ctl("cmdDeleteJudgmentalDesign"))
    remove->setEnabled(!isNew);
  // The tool tip and the Delete button are already updated at this point, so they follow the
  // selection during a fill as well. `ShowResults` is tested because calling an empty
  // `std::function` throws.
  if (!gbFillingDesignList && !isNew && ShowResults)
    ShowResults();
}

void frmStepSampleDesign::FillTieBreakerOptions(const clsSampleDesignParameters &parameters) {
  const long tieBreaker = parameters.TieBreaker();
  // Tie breakers 1 and 2 share button 1, so the buttons alone can't tell which of the two is
  // stored. The result 0 means no button: the lookup is skipped and the former selection stays.
  const int option = tieBreaker == 1 || tieBreaker == 2 ? 1 : tieBreaker == 3 ? 2 : tieBreaker == 4 ? 3 : 0;
  if (auto *chosen = option ? ctlAs<forms::FormsOptionButton>("optTieBreak", option) : nullptr)
    chosen->SetValue(true);
  ShowIn(*this, "txtRandomSeedForTieBreaker", static_cast<double>(parameters.TieBreakerSeed()));
}

void frmStepSampleDesign::FillRandomSeed(const clsSampleDesignParameters &parameters) {
  ShowIn(*this, "txtRandomSeedForAllDesigns", static_cast<double>(parameters.RandomSeed()));
}

void frmStepSampleDesign::FillInMorvelEllipGridParameters(const clsMorvelEllipGridParameters &design) {
  ShowIn(*this, "txtMorvelEllipgridEllipseXLength", design.EllipseXSize());
  ShowIn(*this, "txtMorvelEllipgridEllipseYLength", design.EllipseYSize());
  ShowIn(*this, "txtMorvelEllipgridEllipseZLength", design.EllipseZSize());
  ShowIn(*this, "txtMorvelEllipgridNumberOfSimulations", static_cast<double>(design.NumberOfSimulations()));
}

void frmStepSampleDesign::FillInRadialNestedParameters(const clsRadialSampleDesign &radial) {
  // At most one of the four comparisons holds, so at most one type button is selected. The user
  // type below is shown whatever the radial type is.
  const long type = radial.RadialType();
  Select(*this, "rbtnCorners", type == 1);
  Select(*this, "rbtnNeighbors", type == 2);
  Select(*this, "rbtnBoth", type == 3);
  Select(*this, "rbtnUserDefined", type == 4);
  Select(*this, "rbtnAngle", radial.UserType() == 1);
  Select(*this, "rbtnSampleNum", radial.UserType() == 2);
  // The boxes are written after the buttons, so the stored numbers are what remains even if
  // selecting a button changes the boxes.
  ShowIn(*this, "txtbxUserAngle", radial.UserDefinedRadialAngle());
  ShowIn(*this, "txtbxUserNumber", static_cast<double>(radial.NumberOfSamples()));
  ShowIn(*this, "txtbxDistFixed", radial.Distance());
}

// ---------------------------------------------------------------- MARSSIM step

void frmStepSetupMarssimSampling::FillInTheForm(const kova::Session &session) {
  // A session without analysis types passes 0 as the analysis; missing media are passed on as
  // null, which the other overload turns into media id 0.
  const auto &records = session.Records();
  FillInTheForm(session.ProjectDatabase().get(), records.marssimSampleDesigns.get(),
                records.analysisTypes ? records.analysisTypes->SelectedAnalysis() : 0,
                session.CurrentContaminant(), records.mediaData.get());
}

void frmStepSetupMarssimSampling::FillInTheForm(dao::Database *, colMARSSIMSampleDesigns *designs,
                                                long analysisType, long chemicalId,
                                                const clsMediaData *media) {
  // These three are kept for later picks and for the refill after a deletion. `mDesigns` is a
  // plain pointer that this form doesn't own, so the form must be filled again whenever the
  // project's collection is replaced.
  mDesigns = designs;
  mAnalysisType = analysisType;
  mChemicalId = chemicalId;
  auto *list = ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList");
  if (list) {
    list->Clear();
    // A fill whose selection runs no handler keeps the current design selected when it is
    // listed, so the list never shows another design than the one the analysis works on;
    // otherwise the first entry is selected and its handler makes it current.
    int selected = 0;
    for (const std::string &entry :
         design::MARSSIMDesignListEntries(designs, analysisType, chemicalId, media ? media->MediaId() : 0)) {
      list->AddItem(QString::fromStdString(entry));
      // An unnamed current design is never matched, which leaves the first entry selected.
      if (gbFillingDesignList && kova::CurrentSession().Records().marssimSampleDesign &&
          !kova::CurrentSession().Records().marssimSampleDesign->Name().empty() &&
          entry == kova::CurrentSession().Records().marssimSampleDesign->Name())
        selected = list->NewIndex();
    }
    if (list->ListCount() > 0)
      list->SetListIndex(selected);
  }
  // Set after the selection because it reads the list's text. During a fill with
  // `gbFillingDesignList` set, the click handler returns before its own update of this label.
  if (auto *name = ctlAs<QLabel>("lblMARSSIMDesignName"))
    name->setText("Design Name: " + (list ? list->Text() : QString()));
  // Filled only while empty, so "Triangular" (position 1) is just the starting choice and a later
  // fill keeps the style already selected.
  if (auto *styles = ctlAs<forms::FormsComboBox>("cmbSimpleGridStyle"); styles && styles->ListCount() == 0) {
    styles->AddItem("Square");
    styles->AddItem("Triangular");
    styles->SetListIndex(1);
  }
  design::SelectDefaultChoicesWhereNoneIs(*this);
}

void frmStepSetupMarssimSampling::cmbMARSSIMSampleDesignList_Click() {
  if (gbFillingDesignList)
    return;
  auto *list = ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList");
  // With nothing listed the current design stays as it is.
  if (!list || list->ListIndex() < 0)
    return;
  if (auto *name = ctlAs<QLabel>("lblMARSSIMDesignName"))
    name->setText("Design Name: " + list->Text());
  // An entry that yields no design leaves the current design and the controls as they are, but the
  // follow-up calls below still run. The session's design is replaced first, so those calls
  // already find the picked one.
  if (auto picked = design::DesignOfEntry(mDesigns, list->Text().toStdString())) {
    kova::CurrentSession().Records().marssimSampleDesign = picked;
    design::SetupFormForDesign(*this, *picked);
  }
  design::AfterMarssimDesignPicked();
  if (DesignPicked)
    DesignPicked();
}

void frmStepSetupMarssimSampling::cmdDelete_Click() {
  auto *list = ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList");
  if (!list || !mDesigns || !kova::CurrentSession().ProjectDatabase())
    return;
  // Copied before anything is deleted, since the refill below clears the list and its text.
  const std::string name = list->Text().toStdString();
  // A name the collection doesn't hold ends here without a question, because `Contains` is tested
  // before the message box is evaluated.
  if (!mDesigns->Contains(name) ||
      forms::MsgBox(
          QString::fromStdString("Are you sure you want to delete you MARSSIM design " + name + "?"),
          forms::vbYesNo) != forms::vbYes)
    return;
  // On a run-time error the list, the selection and the current design are left alone. Exceptions
  // of other types pass through to the caller.
  try {
    marssimstore::DeleteDesign(*kova::CurrentSession().ProjectDatabase(), *mDesigns, name);
  } catch (const vbrt::RtError &e) {
    forms::MsgBox(QString::fromStdString("An error (" + std::to_string(e.Number()) +
                                         ") occurred while deleting the MARSSIM design: " + e.Description() +
                                         " The design was kept."));
    return;
  }
  // Uses the analysis type and contaminant of the last fill, while the media come from the session
  // as it is now.
  FillInTheForm(kova::CurrentSession().ProjectDatabase().get(), mDesigns, mAnalysisType, mChemicalId,
                kova::CurrentSession().Records().mediaData.get());
  // Called directly so that the current design, the controls and the label follow the entry
  // selected after the refill instead of staying with the deleted design.
  cmbMARSSIMSampleDesignList_Click();
}
