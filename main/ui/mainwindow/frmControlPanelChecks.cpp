// The checks of the typed step parameters.
#include "main/ui/mainwindow/frmControlPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/analysis/modStatisticalFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsResult.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/EstimationLimits.h"
#include "main/model/ModellingCore.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/PictureContentTests.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/ExportSetup.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/StoreFailureShown.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/QuietResponder.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include "main/ui/WindowState.h"
#include "main/ui/frmControlPanelSupport.h"

#include <optional>

using namespace modGlobalVariables;
using namespace panelsupport;

namespace {

// The text of a box of a step's window ("" when the step has no window).
QString StepText(colStepForms &forms, long step, const char *name, int index = -1) {
  return BoxText(forms.Item(step), name, index);
}
// Whether an option of a step's window is chosen.
bool StepOptionSet(colStepForms &forms, long step, const char *name, int index = -1) {
  // A step without a window and a window without that control both read as "not chosen". A check
  // that depends on an option, such as the post remedial one on step 26, is therefore skipped and
  // not refused when the step was never opened.
  auto *option = forms.Item(step) ? forms.Item(step)->ctlAs<QAbstractButton>(name, index) : nullptr;
  return option && option->isChecked();
}

// Refuses the step parameters with the message; the check stops there.
bool RefuseAndStop(const char *message) {
  // The returned false only ends the caller's chain of checks. Neither this helper nor its callers
  // write gbStepParametersOK after it, so they rely on Refuse to record the refusal in that flag.
  Refuse(message);
  return false;
}
// Refuses the entry of a step box with the message; the check stops there.
bool RefuseBoxAndStop(StepForm *form, const char *name, int index, const char *message) {
  Refuse(form, name, index, message);
  return false;
}

// The cost pictures price the blocks they clean at the cost the Cost Parameters step holds.
const char *const kCostNeeded = "You must enter a cost greater than zero in the \"Cost per unit volume\" box "
                                "of the Cost Parameters step.";

// The spatial-statistic designs work out their statistic within the LISA search radius.
const char *const kLISARadiusNeeded =
    "Before performing a Ripley's K, Moran's I or Geary's C sample design, you must specify a positive LISA "
    "search radius under the Lisa Parameters step.";

// Shared by two checks. The halfway check shows it for a whole number that does not fit 32 bits,
// and CheckTheNewSamples shows it for a value outside 1 to 1000.
const char *const kNewSamplesRange =
    "You must enter an integer value greater than 0 and less than or equal to 1000 for the number of new "
    "samples.";

// Zero and negative values both fail. The callers test IsNumericText first and rely on
// short-circuit evaluation, so the conversion is not handed text that is no number.
bool AboveZero(const QString &text) {
  return vbrt::CDbl(text.toStdString()) > 0;
}
// Tests for a fraction, not for size: 2.5 rounds to 2 and fails, while 3000000000 passes although
// it does not fit 32 bits. Callers that need a bounded count must test the range separately.
bool Whole(double value) {
  return std::nearbyint(value) == value;
}

// Design kinds that place new samples.
bool NewSampleDesign(long design) {
  // Works by exclusion: a code that is not listed, including 0, counts as placing new samples, so
  // a new design kind gets the sample count checks unless it is added here. Code 26 is what
  // DesignKindCode reports for goal 27, which therefore skips those checks.
  switch (design) {
  case 6:
  case 10:
  case 11:
  case 12:
  case 13:
  case 18:
  case 26:
  case 29:
  case 30:
    return false;
  default:
    return true;
  }
}

// Contents whose picture is computed by interpolating the data.
bool InterpolatingContent(long content, long design) {
  // Decides whether a single contaminant goes through CheckTheInterpolation. Content 13 counts
  // only for designs 1, 3 and 20, and the range 23 to 29 includes both ends. A new interpolated
  // picture must be added here, or its search neighbourhood and models go unchecked.
  return content == 8 || content == 9 || content == 10 || content == 12 || content == 14 || content == 17 ||
         (content >= 23 && content <= 29) || content == 33 || content == 36 ||
         (content == 13 && (design == 1 || design == 3 || design == 20));
}

// Contents of a pooled risk picture whose contaminants are all checked.
bool PooledRiskContent(long content, long design) {
  // A narrower list than InterpolatingContent: content 8, for example, is checked for a single
  // contaminant but does not start the check of the pooled ones. Of the designs under content 13,
  // only design 1 is included.
  return content == 10 || content == 12 || content == 17 || (content == 13 && design == 1);
}

const char *const kCdfOrderOfTheAnalyte =
    "During calculation of global CDF values required to perform indicator kriging, it was discovered that "
    "CDF values are not in strict increasing order. The indicator cutoffs set while performing experimental "
    "variography or correlation modeling may not be sufficient here.  Make sure cutoffs are in ascending "
    "order and the number of data falling below each cutoff increases with each cutoff value. This "
    "condition can result in errors in calculation or the software itself. To fix this condition, you will "
    "need to return to experimental variography or correlation modeling and choose different cutoffs.  If "
    "you have a polygon turned on with Use Only Selected Data chosen on the Geospatial tab, make sure you "
    "click this option in the variography and correlation windows as well.";

// The sample values (1-based) to test the indicator cutoffs on: every sample, or only the
// selected ones when "Use only selected data during interpolation." is ticked.
long TakeSamplesForTheCdf(std::vector<double> &values) {
  // The samples come from the session's current analyte arrays, not from a contaminant passed in.
  // A caller that tests another contaminant must load its samples first, as the pooled check does
  // through RetrieveSamplesWithInclusion.
  const CurrentAnalyteData &state = kova::CurrentSession().Analyte();
  StepForm *site = gcolStepForms ? gcolStepForms->Item(23) : nullptr;
  auto *selectedOnly = site ? site->ctlAs<forms::FormsCheckBox>("chkUseOnlySelectedData") : nullptr;
  // When the site step has no window, or the window has no such tick box, the choice reads as not
  // ticked and the whole sample set is used.
  const bool useOnlySelected = selectedOnly && selectedOnly->Value() == forms::vbChecked;
  std::vector<double> eastings, northings, depths;
  long count = 0;
  modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
      state.sampleValues, state.sampleEastings, state.sampleNorthings, state.sampleDepths, state.dataIncluded,
      values, eastings, northings, depths, useOnlySelected, count);
  // The count may be zero, for instance when no sample is selected. The two callers treat that
  // differently: the single contaminant's check refuses it, while the pooled check accepts the
  // contaminant without testing its cutoffs.
  return count;
}

// Whether the fractions of the values not above each cutoff increase strictly.
bool CdfIncreasesStrictly(const clsVariographySet &variography, const std::vector<double> &values) {
  // Two cutoffs with no sample between them give equal fractions and fail. With the samples 1, 2,
  // 3 and 4, the cutoffs 2 and 3 give 0.5 and 0.75 and pass, but the cutoffs 2 and 2.5 both give
  // 0.5 and are refused.
  const long cutoffs = variography.Count();
  std::vector<double> fractions;
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(cutoffs, variography.ReturnArrayOfCutoffValues(),
                                                          values, fractions, true);
  // The comparison call takes these two as further arguments. They are not read afterwards,
  // because the refusals do not say which pair of cutoffs is at fault.
  long first = 0, second = 0;
  return modStatisticalFunctions::CheckValuesStrictlyIncreasing(cutoffs, fractions, first, second);
}

// The variography set of a contaminant; an empty one when none is held.
std::shared_ptr<clsVariographySet> VariographySetOf(long contaminant) {
  // The keys are contaminant numbers written as text, and the collection is searched by walking
  // it, so a missing key is an ordinary result. Callers may dereference the returned pointer
  // without a null test. For a held set the pointer shares ownership with the collection, so
  // changes made through it reach the stored set.
  const std::string key = std::to_string(contaminant);
  if (kova::CurrentSession().Records().variographySets)
    for (auto it = kova::CurrentSession().Records().variographySets->begin();
         it != kova::CurrentSession().Records().variographySets->end(); ++it)
      if (it.Key() == key)
        return *it;
  return std::make_shared<clsVariographySet>();
}

std::shared_ptr<clsGeospatialParameters> GeospatialParametersOf(long contaminant) {
  // Unlike VariographySetOf, this returns null when nothing is held. RetrieveSamplesWithInclusion
  // relies on that to fall back to the session's own layers and to treat the grid as absent.
  const std::string key = std::to_string(contaminant);
  if (kova::CurrentSession().Records().geospatialParameters)
    for (auto it = kova::CurrentSession().Records().geospatialParameters->begin();
         it != kova::CurrentSession().Records().geospatialParameters->end(); ++it)
      if (it.Key() == key)
        return *it;
  return nullptr;
}

// A whole search count typed into a box, or the unset marker when it cannot be one.
long WholeSetting(double value) {
  // The bounds lie half a unit outside the 32-bit range because the conversion rounds:
  // 2147483647.4 still becomes 2147483647, while 2147483647.5 would round up past the limit. The
  // negated test also catches a NaN. The marker returned here is later reported by
  // UnsetSearchValueFault as a missing entry.
  if (!(value > -2147483648.5 && value < 2147483647.5))
    return static_cast<long>(kUnset);
  return vbrt::CLng(value);
}

// The scratch estimation settings of the typed interpolation and search neighbourhood steps,
// with the current contaminant's stored interpolation method.
clsGeospatialParameters ScratchSettingsOfTheSteps(colStepForms &forms) {
  // The search fields start at the unset marker, so a box that is empty or holds no number can be
  // told from one holding a real value. UnsetSearchValueFault looks for this same marker. A search
  // field added to the checks must be marked here too, or its default would pass for an entry.
  clsGeospatialParameters scratch;
  scratch.setInverseDistancePower(kUnset);
  scratch.setSearchRadiusAlongMajorAxis(kUnset);
  scratch.setSearchRadiusAlongMinorAxis(kUnset);
  scratch.setMajorAxisVerticalSearchAngle(kUnset);
  scratch.setRotationAngleAboutMajorAxis(kUnset);
  scratch.setVerticalSearchRadius(kUnset);
  scratch.setMajorAxisHorizontalSearchAngle(kUnset);
  scratch.setMinimumData(static_cast<long>(kUnset));
  scratch.setMaximumData(static_cast<long>(kUnset));
  scratch.setOctant(static_cast<long>(kUnset));
  if (auto *interpolation = forms.Get<frmStepInterpolationChoice>(14)) {
    // Passed because the call takes it; the answer is not used when the scratch settings are
    // built.
    bool useForAll = true;
    interpolation->HalfwayLoadInterpolationParameters(kova::CurrentSession().CurrentContaminant(),
                                                      kova::CurrentSession().Contaminants().count, scratch,
                                                      modGlobalVariables::galMethodOfComboIndex, useForAll);
  }
  if (StepForm *search = forms.Item(13)) {
    // Text that is no number leaves the field at its unset marker and raises no message here. The
    // refusal comes later from CheckGeospatialParameters, which can name the missing entry.
    auto typed = [&](const char *name, int index, auto &&set) {
      const QString text = BoxText(search, name, index);
      if (IsNumericText(text))
        set(vbrt::CDbl(text.toStdString()));
    };
    typed("PowerTextBox", -1, [&](double v) { scratch.setInverseDistancePower(v); });
    typed("SearchParametersTextBox", 0, [&](double v) { scratch.setSearchRadiusAlongMajorAxis(v); });
    typed("SearchParametersTextBox", 1, [&](double v) { scratch.setSearchRadiusAlongMinorAxis(v); });
    typed("SearchParametersTextBox", 3, [&](double v) { scratch.setMajorAxisHorizontalSearchAngle(v); });
    typed("SearchParametersTextBox", 6, [&](double v) { scratch.setMinimumData(WholeSetting(v)); });
    typed("SearchParametersTextBox", 7, [&](double v) { scratch.setMaximumData(WholeSetting(v)); });
    typed("SearchParametersTextBox", 8, [&](double v) { scratch.setOctant(WholeSetting(v)); });
    // With two dimensional data the vertical radius and the two extra angles stay unset. That
    // causes no refusal, because UnsetSearchValueFault tests those three only for three
    // dimensional data. Note that the boxes are not in the order of the setters: box 4 is the
    // vertical angle and box 5 the rotation.
    if (kova::CurrentSession().Settings().dataAre3D) {
      typed("SearchParametersTextBox", 2, [&](double v) { scratch.setVerticalSearchRadius(v); });
      typed("SearchParametersTextBox", 5, [&](double v) { scratch.setRotationAngleAboutMajorAxis(v); });
      typed("SearchParametersTextBox", 4, [&](double v) { scratch.setMajorAxisVerticalSearchAngle(v); });
    }
  }
  // Runs last, so that the stored method replaces whatever the interpolation step's load put into
  // the scratch settings. Without stored parameters the scheme stays as that load left it.
  if (clsGeospatialParameters *stored = CurrentGeospatialParameters())
    scratch.setChosenInterpolationScheme(stored->ChosenInterpolationScheme());
  return scratch;
}

} // namespace

long frmControlPanel::DesignKindCode() const {
  // For goal 27 the sampling choice is ignored and the code is 26, whatever design was picked
  // under another goal.
  return mGoalId == 27 ? 26 : CurrentSamplingChoice();
}

// The LISA radius, the site extents and the correlation step's cone and models.
bool frmControlPanel::CheckTheCorrelationSteps(long content, bool threeD, clsErrorReport &errors) {
  // The collection is dereferenced without a test, here and in the sibling checks.
  // CheckTheStepParameters must therefore have returned already when gcolStepForms is null.
  colStepForms &forms = *gcolStepForms;
  auto text = [&](long step, const char *name, int index = -1) { return StepText(forms, step, name, index); };
  auto *correlation = forms.Get<frmStepCorrelationModeling>(11);
  if (content == 37) {
    const QString radius = text(30, "txtLISASearchRadius");
    if (radius.isEmpty() || !IsNumericText(radius) || !AboveZero(radius))
      return RefuseAndStop("You must enter a valid search radius for the LISA model.");
  }
  if (auto *site = forms.Get<frmStepEmptyFileExtents>(23))
    if (!site->FullCheckOfEmptyExtentValues()) {
      // FullCheckOfEmptyExtentValues answers by its return value, so the shared flag is cleared
      // here. Without this the check would stop, yet CheckForm's callers would still read the
      // parameters as accepted.
      gbStepParametersOK = false;
      return false;
    }
  if ((content == 5 || content == 34) && correlation) {
    bool result = true;
    correlation->CheckConeForm(threeD, result);
    gbStepParametersOK = result;
    if (!result)
      return false;
  }
  if (content == 5 && correlation) {
    // A missing combo box gives -1, which matches none of the three tested positions, so the
    // "nothing to plot" refusal needs the three combo boxes to be present and set that way
    // together.
    auto index = [&](const char *name) {
      auto *combo = correlation->ctlAs<QComboBox>(name);
      return combo ? combo->currentIndex() : -1;
    };
    if (index("cmbFirstCorrelationModel") == 0 && index("cmbSecondCorrelationModel") == 0 &&
        index("cmbDirection") == 3)
      return RefuseAndStop(
          "You have not chosen to plot anything. Both variography and model selections are set to "
          "nothing/not used.");
  }
  if (content == 5 && !modGlobalVariables::gbAutoFitInProgress && correlation) {
    // Starts as false, unlike the cone check above, so the model passes only if the call reports
    // success. The test is skipped while an automatic fit is running.
    bool result = false;
    correlation->CheckCorrelationModelParameters(result, threeD, errors);
    gbStepParametersOK = result;
    if (!result)
      return false;
  }
  return true;
}

// The grid boxes of a picture built on a grid, and the hot spot designs' entries.
bool frmControlPanel::CheckTheGridAndHotSpots(long content, long design, long medium) {
  colStepForms &forms = *gcolStepForms;
  auto *sampling = forms.Get<frmStepSampleDesign>(16);
  // The grid boxes that the picture's grid is built from are fitted to the site.
  if (plot::CurrentPictureContentTests().PictureContentIsBasedOnAGridDefinition(content, design, medium) &&
      kova::CurrentSession().Records().siteBoundaries) {
    // Stays null for medium 8, except in the three designs that take their grid from the sample
    // design window. With no window the control lookups below give null too, and the fitting is
    // skipped.
    StepForm *grid = nullptr;
    // Designs 13, 29 and 30 are typed on the sample design step, which has its own grid boxes
    // under the same names as those of step 12. Choosing the wrong window would fit boxes that the
    // picture does not use.
    if (content == 13 && (design == 13 || design == 29 || design == 30))
      grid = forms.Item(16);
    else if (medium != 8)
      grid = forms.Item(12);
    auto *bySize = grid ? grid->ctlAs<QAbstractButton>("optGridSpec", 0) : nullptr;
    auto *se = grid ? grid->ctlAs<QLineEdit>("txtSizeEasting") : nullptr;
    auto *sn = grid ? grid->ctlAs<QLineEdit>("txtSizeNorthing") : nullptr;
    auto *ne = grid ? grid->ctlAs<QLineEdit>("txtNumberEasting") : nullptr;
    auto *nn = grid ? grid->ctlAs<QLineEdit>("txtNumberNorthing") : nullptr;
    // Fitting happens only when the five controls exist together; a window that lacks one of them
    // is passed over without a refusal.
    if (bySize && se && sn && ne && nn) {
      modDatabaseOperations::FitGridCellsToSite(bySize->isChecked(), *se, *sn, *ne, *nn,
                                                *kova::CurrentSession().Records().siteBoundaries,
                                                gbStepParametersOK);
      if (!gbStepParametersOK)
        return false;
      // The fitted counts are whole: a grid too large for an estimation stops here, before
      // any picture sizes an array for it.
      const std::string refusal = estimation::GridRefusal(
          std::llround(vbrt::CDbl(ne->text().toStdString())),
          std::llround(vbrt::CDbl(nn->text().toStdString())),
          kova::CurrentSession().Records().layers ? kova::CurrentSession().Records().layers->Count() : 1);
      // An empty text means the grid is accepted. The layer count is part of the test and counts
      // as 1 when no layers are held, so a 100 by 200 grid with 5 layers is judged with those
      // three figures and not by its plan size alone.
      if (!refusal.empty())
        return RefuseAndStop(refusal.c_str());
    }
  }
  if (content == 13 && (design == 10 || design == 11 || design == 12 || design == 18) && sampling) {
    // The hot spot check comes after the fitting, so it sees the grid boxes as fitted. It reports
    // through the flag it is handed, which is still true at this point because earlier refusals
    // have returned.
    sampling->CheckFormHotSpot(design, gbStepParametersOK);
    if (!gbStepParametersOK)
      return false;
  }
  return true;
}

// The density and the post remedial concentration of the decision criteria.
bool frmControlPanel::CheckTheDecisionCriteria(long content, long medium, bool single) {
  colStepForms &forms = *gcolStepForms;
  auto text = [&](long step, const char *name, int index = -1) { return StepText(forms, step, name, index); };
  auto optionSet = [&](long step, const char *name, int index = -1) {
    return StepOptionSet(forms, step, name, index);
  };
  // Only the lower bound is tested here, because HalfwayCheck has already refused a density above
  // 1. Together they allow values above 0 up to 1: an entry of 1.2 stops in the halfway check,
  // while 0 or an empty box gets this far and is refused when content 10 needs the value.
  if (content == 10 && medium != 8) {
    const QString density = text(26, "txtDensity");
    if (density.isEmpty() || !IsNumericText(density) || !AboveZero(density))
      return RefuseAndStop("You must specify a density parameter greater than zero (set decision criteria).");
  }
  // Testing for an empty box is enough, since HalfwayCheck ran first and refused text that is no
  // number. The entry is demanded only for a single contaminant with the second decision framework
  // option chosen.
  if (single && optionSet(26, "DecisionFrameworkOption", 1) && medium != 8 &&
      (content == 10 || content == 12) && text(26, "txtPostRemedial").isEmpty())
    return RefuseAndStop(
        "You must specify a valid post remedial concentration when choosing a remedial design or "
        "performing a cost benefit analysis.");
  return true;
}

// The estimation settings of a single contaminant's interpolated picture: the layers of two
// dimensional data, the interpolation form, the geospatial parameters and the indicator CDF.
bool frmControlPanel::CheckTheInterpolation(long content, long design, bool threeD) {
  colStepForms &forms = *gcolStepForms;
  // The typed values are judged on a scratch copy, so a refused entry does not reach the
  // contaminant's stored parameters.
  const clsGeospatialParameters scratch = ScratchSettingsOfTheSteps(forms);
  if (!threeD && kova::CurrentSession().Records().layers) {
    for (const auto &layer : *kova::CurrentSession().Records().layers) {
      // Layers that are missing, not interpolated or of zero thickness raise no warning. The first
      // remaining one does, and the loop then ends: with thicknesses 0, 5 and 3, all interpolated,
      // the analyst is asked once, about the 5.
      const double thickness = layer ? layer->ZMaximum() - layer->ZMinimum() : 0;
      if (!layer || !layer->Interpolate() || thickness == 0)
        continue;
      const int answer = forms::MsgBox(
          QString::fromStdString(
              "Warning: You have two dimensional data and are attempting to interpolate over one or more "
              "layer(s) that is not a surface layer. In particular, you have a layer that has thickness " +
              vbrt::GeneralNumber(thickness) +
              " and depending on your choice for interpolating at either the middle or top of the layer, "
              "and "
              "you interpolation scheme, there may not be sufficient data close enough to complete the "
              "task. "
              "In general, contouring 2d data in a 3d layering scheme is not recommended as results can be "
              "unexpected or unreliable. Do you wish to continue?"),
          forms::vbYesNo);
      // Declining ends the check with the flag cleared and no further message, since the analyst
      // has just answered the question. Any other answer lets the remaining checks run.
      if (answer == forms::vbNo) {
        gbStepParametersOK = false;
        return false;
      }
      break;
    }
  }
  const long scheme = scratch.ChosenInterpolationScheme();
  // The interpolation form is checked only for the kriging schemes, 3 and 4, and for a shorter
  // list of contents than InterpolatingContent. Content 13 with design 3, for example, reaches
  // this function but skips this form check.
  if ((scheme == 3 || scheme == 4) && (content == 8 || content == 10 || content == 12 || content == 17 ||
                                       content == 33 || (content == 13 && (design == 1 || design == 20))))
    if (auto *interpolation = forms.Get<frmStepInterpolationChoice>(14)) {
      interpolation->CheckInterpolationForm(gbStepParametersOK, modGlobalVariables::galMethodOfComboIndex);
      if (!gbStepParametersOK)
        return false;
    }
  // A second copy, because CheckGeospatialParameters takes its settings by non-const reference
  // while the scratch settings are held const here.
  clsGeospatialParameters checked = scratch;
  const std::shared_ptr<clsVariographySet> variography =
      VariographySetOf(kova::CurrentSession().CurrentContaminant());
  std::string description;
  // CheckGeospatialParameters shows its own message when it refuses, so the description is not
  // shown again here. The marker passed to it must be the kUnset that filled the scratch settings,
  // otherwise empty boxes would go unnoticed.
  bool canProceed = true;
  CheckGeospatialParameters(
      checked, *variography, threeD, kUnset, modGlobalVariables::galCorrelationModelOfComboIndex,
      kova::CurrentSession().Settings().cutoffIndex, threeD, description, canProceed, false, content, design);
  if (!canProceed) {
    gbStepParametersOK = false;
    return false;
  }
  auto *methods = forms.Item(14) ? forms.Item(14)->ctlAs<QComboBox>("cmbInterpolationMethod") : nullptr;
  // The table of methods is read one slot above the combo index: index 2 reads entry 3. A combo
  // box with nothing selected reports -1, which gives slot 0, the same slot as a missing combo
  // box. The size test below keeps a longer combo list from reading past the table.
  const size_t position = methods ? static_cast<size_t>(methods->currentIndex() + 1) : 0;
  if (position < modGlobalVariables::galMethodOfComboIndex.size() &&
      modGlobalVariables::galMethodOfComboIndex[position] == 4) {
    std::vector<double> values;
    // Having no samples is refused with the same message as tied fractions, because the cutoffs
    // cannot be shown to separate any data. The sample test comes first, so the CDF is not worked
    // out on an empty set.
    if (TakeSamplesForTheCdf(values) <= 0 || !CdfIncreasesStrictly(*variography, values))
      return RefuseAndStop(kCdfOrderOfTheAnalyte);
  }
  return true;
}

// Every contaminant of a pooled risk picture, under the chosen risk scenario.
bool frmControlPanel::CheckThePooledRisk(long content, long design, long analysis) {
  if (analysis == 2) {
    // The normal pointer is restored before the risk scenario is asked for, so the analyst does
    // not choose under an hourglass. The hourglass goes back on afterwards for the longer
    // contaminant check.
    forms::SetScreenMousePointer(forms::vbDefault);
    // A scenario that cannot be chosen keeps the current one: the check goes on with it.
    if (kova::CurrentSession().Records().riskParameters) {
      clsErrorReport scenarioErrors;
      analysis::CurrentHumanHealthRiskServices().ChooseRiskScenario(
          kova::CurrentSession(), 0, *kova::CurrentSession().Records().riskParameters, scenarioErrors);
      // A cancel stops the check: nothing is to be drawn, and nothing was refused.
      if (scenarioErrors.UserCanceled()) {
        forms::SetScreenMousePointer(forms::vbDefault);
        gbStepParametersOK = false;
        // Clearing the flag alone would look like a refused entry. This second flag records that
        // the analyst backed out, so that the two outcomes can be told apart.
        mCheckWasCanceled = true;
        return false;
      }
      if (scenarioErrors.ErrorID() != 0)
        forms::MsgBox(QString::fromStdString(scenarioErrors.ErrorDescription()), forms::vbInformation);
    }
    forms::SetScreenMousePointer(forms::vbHourglass);
    kova::CurrentSession().Settings().mapDrawSwitch = 1;
  }
  CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(content, design);
  // The contaminant check has no return value and reports through the shared flag. The pointer is
  // put back on a refusal because the branch above may have left the hourglass on.
  if (!gbStepParametersOK) {
    forms::SetScreenMousePointer(forms::vbDefault);
    return false;
  }
  return true;
}

// The new samples of a sample design, the dose criteria and the cost per unit.
void frmControlPanel::CheckTheNewSamples(long content, long design, long medium, long analysis) {
  colStepForms &forms = *gcolStepForms;
  auto text = [&](long step, const char *name, int index = -1) { return StepText(forms, step, name, index); };
  auto optionSet = [&](long step, const char *name, int index = -1) {
    return StepOptionSet(forms, step, name, index);
  };
  // Stays false for contents other than 13, which also makes youPick false. The count box is then
  // neither required nor judged, even if it still holds text.
  const bool newSamples = content == 13 && NewSampleDesign(design);
  // A design that does not show the count (Threshold Radial) never reads it, whatever
  // another design left in the box.
  const bool youPick = newSamples && SamplingChoiceShowsNumberOfNewSamples(design) &&
                       optionSet(16, "optNumberOfNewSamples", 0);
  // The halfway check lets an empty simulations box pass, since most designs do not need it.
  // Design 20 does, so here the entry must be present, whole and above zero.
  if (content == 13 && design == 20) {
    const QString simulations = text(16, "txtNumberOfAreaOfConcernSampleSimulations");
    if (simulations.isEmpty() || !IsNumericText(simulations) || !AboveZero(simulations) ||
        !modGeneralModeling::ValueIsWholeNumber(vbrt::CDbl(simulations.toStdString())))
      return Refuse("You must enter a valid number of simulations.");
  }
  if (newSamples && forms.Item(16)) {
    // The distance matters only while the box is ticked. An unusable value left behind an unticked
    // box does not block the design.
    auto *separate = forms.Item(16)->ctlAs<forms::FormsCheckBox>("chkNewSampleSeparation");
    const QString distance = text(16, "txtNewSampleSeparationDistance");
    if (separate && separate->Value() == forms::vbChecked &&
        (distance.isEmpty() || !IsNumericText(distance) || !AboveZero(distance)))
      return Refuse(
          "When choosing to separate your new samples by a minimum distance, you must provide a valid "
          "minimum separation distance value .");
  }
  const QString samples = text(16, "txtNumberOfNewSamples");
  if (youPick) {
    if (samples.isEmpty())
      return Refuse("You must enter the number of new samples .");
    if (!IsNumericText(samples))
      return Refuse("You must enter the number of new samples.");
    // The value is rounded before the sign test, so 0.4 becomes 0 and is refused as not positive.
    // 0.6 becomes 1 and passes here, then is refused further down as not being an integer. Zero
    // and negative counts also stop here.
    if (!(std::nearbyint(vbrt::CDbl(samples.toStdString())) > 0))
      return Refuse("You must enter a positive value for the number of new samples.");
  }
  // The dose is required only for analysis 3 in medium 2 with the dose based option chosen. Its
  // sign is not tested, only that it is present and numeric.
  if ((content == 9 || content == 10 || content == 12 || (content == 13 && design == 3)) && analysis == 3 &&
      medium == 2 && optionSet(35, "optEcoDecisionDoseBased")) {
    const QString dose = text(35, "txtDoseCriteria");
    if (dose.isEmpty() || !IsNumericText(dose))
      return Refuse(
          "You must enter a valid numerical dose criteria when using dose based decision modeling.");
  }
  // The cost is demanded only while a contaminant numbered above zero is current. Both faults
  // share one message, which names the step, because that step need not be the one on screen.
  if ((content == 12 || content == 40) && kova::CurrentSession().CurrentContaminant() > 0) {
    const QString cost = text(15, "txtCostPerBlock");
    if (!IsNumericText(cost))
      return Refuse(kCostNeeded);
    if (!AboveZero(cost))
      return Refuse(kCostNeeded);
  }
  // The count was shown to be numeric above, so it can be converted directly here. Both 1 and 1000
  // are accepted. Since this comes last, a missing dose or cost is reported before a fractional or
  // too large count.
  if (youPick) {
    const double value = vbrt::CDbl(samples.toStdString());
    if (!Whole(value))
      return Refuse("You must enter an integer value for the number of new samples.");
    if (value < 1 || value > 1000)
      return Refuse(kNewSamplesRange);
  }
}

void frmControlPanel::CheckForm(long content) {
  {
    // The inner braces end this object's life before the refused box is brought on screen. That
    // matters because showing the box may switch to another step, which should happen after the
    // taking of entries is over.
    refusedstepbox::TakingTheEntries taking;
    CheckTheStepParameters(content);
  }
  // The analyst mends the refused box where it stands; no error picture is drawn over the
  // picture on screen.
  if (!gbStepParametersOK && refusedstepbox::Box()) {
    BringTheRefusedBoxOnScreen();
    // Must be set after the checks, because CheckTheStepParameters resets it when it starts. A
    // refusal that is tied to no box leaves the flag as the checks left it.
    mCheckWasCanceled = true;
  }
}

void frmControlPanel::CheckTheStepParameters(long content) {
  mCheckWasCanceled = false;
  // While a KOVA file is being loaded the check leaves gbStepParametersOK as it was, so the flag
  // then does not describe the present entries.
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  clsErrorReport errors;
  errors.setErrorLocation("CheckForm");
  const long design = DesignKindCode();
  if (gcolStepForms)
    if (StepForm *correlation = gcolStepForms->Item(11)) {
      // Moving the current cell makes Qt commit an editor still open in the cell being left, so
      // the value just typed is in the table before the checks read it. The first grid moves to
      // the top row of its column, the second to the first column of its row.
      if (auto *grid = correlation->ctlAs<QTableWidget>("grdVariographyParameters"))
        grid->setCurrentCell(0, grid->currentColumn());
      if (auto *grid = correlation->ctlAs<QTableWidget>("grdCorrelationModelParameters"))
        grid->setCurrentCell(grid->currentRow(), 0);
    }
  // The checks mostly clear this flag and do not set it, so it has to start out true. Several of
  // them report through nothing else, and a leftover false would look like a new refusal.
  gbStepParametersOK = true;
  HalfwayCheck();
  // The null test protects the helpers below, which dereference gcolStepForms. With no step
  // windows there is nothing typed to check, and the flag stays true.
  if (!gbStepParametersOK || !gcolStepForms)
    return;
  colStepForms &forms = *gcolStepForms;
  // Absent records give 0 for the medium and the analysis. A medium of 0 differs from 8, so the
  // grid and density checks that exempt medium 8 still apply.
  const long medium =
      kova::CurrentSession().Records().mediaData ? kova::CurrentSession().Records().mediaData->MediaId() : 0;
  const long analysis = kova::CurrentSession().Records().analysisTypes
                            ? kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()
                            : 0;
  const bool single = !PooledEntry();
  const bool threeD = kova::CurrentSession().Settings().dataAre3D;
  auto text = [&](long step, const char *name, int index = -1) { return StepText(forms, step, name, index); };
  auto *sampling = forms.Get<frmStepSampleDesign>(16);

  // The checks run one after another and the first refusal ends the sequence, so the analyst deals
  // with one fault at a time. The order also matters for the data: the halfway check has already
  // thrown out non-numeric text, and the grid is fitted before the interpolation is judged.
  if (!CheckTheCorrelationSteps(content, threeD, errors))
    return;
  if (!CheckTheGridAndHotSpots(content, design, medium))
    return;
  if (!CheckTheDecisionCriteria(content, medium, single))
    return;
  const bool interpolating = InterpolatingContent(content, design);
  // A single contaminant is judged on what is typed in the step windows. A pooled picture takes
  // the branch below instead, where the stored parameters of the pooled contaminants are judged.
  if (single && interpolating) {
    if (!CheckTheInterpolation(content, design, threeD))
      return;
  }
  if (!single && PooledRiskContent(content, design)) {
    if (!CheckThePooledRisk(content, design, analysis))
      return;
  }
  // The halfway check accepts an empty LISA radius because few pictures use it. These three
  // designs cannot do without it, so it must now be present and above zero.
  if (content == 13 && (design == 21 || design == 22 || design == 23)) {
    const QString radius = text(30, "txtLISASearchRadius");
    if (radius.isEmpty() || !IsNumericText(radius) || !AboveZero(radius))
      return Refuse(kLISARadiusNeeded);
  }
  // Design 13 ends here whether or not the sample design window exists. It has no count of new
  // samples, and the tie breaker check below is not meant to run for it.
  if (content == 13 && design == 13) {
    if (sampling)
      sampling->CheckMorvelEllipGridParameters(gbStepParametersOK);
    return;
  }
  if (content == 13 && sampling) {
    // The nested radial parameters are looked at only after the tie breaker options were accepted,
    // since both calls report through the same flag and the second must not start on a refusal.
    sampling->CheckTieBreakerOptions(gbStepParametersOK, design);
    if (!gbStepParametersOK)
      return;
    if (design == 9) {
      sampling->CheckRadialNestedParameters(gbStepParametersOK);
      if (!gbStepParametersOK)
        return;
    }
  }
  CheckTheNewSamples(content, design, medium, analysis);
}

// ---------------------------------------------------------------- checks

namespace {

// A box holding text that is no number.
bool NotNumeric(StepForm *form, const char *name, int index = -1) {
  // An empty box is no fault at this stage, and neither is a missing window, whose text reads as
  // empty. Whether a value is required depends on the picture and is decided later by
  // CheckTheStepParameters.
  const QString text = BoxText(form, name, index);
  return !text.isEmpty() && !IsNumericText(text);
}

// The sample design's own checks and the site extents; false when one refused.
bool HalfwayCheckDesignAndSite(colStepForms &forms) {
  // The member checks are run through pointers so that they share one stop rule: the flag is
  // tested after each call, and the first refusal keeps the later ones from showing further
  // messages.
  if (auto *design = forms.Get<frmStepSampleDesign>(16)) {
    for (auto check :
         {&frmStepSampleDesign::HalfwayCheckHotSpot, &frmStepSampleDesign::HalfwayCheckRandomSeed,
          &frmStepSampleDesign::HalfwayCheckMorvelEllipGridParameters,
          &frmStepSampleDesign::HalfwayCheckTieBreakerOptions,
          &frmStepSampleDesign::HalfwayCheckRadialNestedParameters}) {
      (design->*check)(gbStepParametersOK);
      if (!gbStepParametersOK)
        return false;
    }
  }
  if (auto *site = forms.Get<frmStepEmptyFileExtents>(23)) {
    // This call takes no flag argument, so its result can only be read from gbStepParametersOK,
    // which is still true at this point. The full check that follows is left out while a KOVA file
    // is loading.
    site->HalfWayCheckEmptyExtents();
    if (!gbStepParametersOK)
      return false;
    // A maximum below its minimum would be stored as an inverted site boundary.
    if (!(gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile()) &&
        !site->FullCheckOfEmptyExtentValues()) {
      gbStepParametersOK = false;
      return false;
    }
  }
  return true;
}

// The LISA radius, the dose criteria, the grid entries and the search neighbourhood; false
// when one was refused.
bool HalfwayCheckTypedEntries(colStepForms &forms) {
  if (NotNumeric(forms.Item(30), "txtLISASearchRadius"))
    return RefuseBoxAndStop(forms.Item(30), "txtLISASearchRadius", -1,
                            "You must enter a valid search radius for the LISA model.");
  if (NotNumeric(forms.Item(35), "txtDoseCriteria"))
    return RefuseBoxAndStop(forms.Item(35), "txtDoseCriteria", -1,
                            "You must enter a valid numerical entry for the eco decision dose criteria.");
  // The grid step and the sample design step use the same four box names, so one loop serves both.
  // A window without the four boxes is skipped.
  for (long step : {12L, 16L}) {
    StepForm *form = forms.Item(step);
    auto *se = form ? form->ctlAs<QLineEdit>("txtSizeEasting") : nullptr;
    auto *sn = form ? form->ctlAs<QLineEdit>("txtSizeNorthing") : nullptr;
    auto *ne = form ? form->ctlAs<QLineEdit>("txtNumberEasting") : nullptr;
    auto *nn = form ? form->ctlAs<QLineEdit>("txtNumberNorthing") : nullptr;
    if (se && sn && ne && nn) {
      modDatabaseOperations::CheckGridSpecificationEntries(*se, *sn, *ne, *nn, gbStepParametersOK);
      if (!gbStepParametersOK)
        return false;
    }
  }
  if (StepForm *search = forms.Item(13)) {
    // The nine boxes are confirmed to be numbers before the count limits are tested. The loop
    // further down converts the text straight away and depends on this.
    for (int i = 0; i <= 8; ++i)
      if (NotNumeric(search, "SearchParametersTextBox", i))
        return RefuseBoxAndStop(search, "SearchParametersTextBox", i,
                                "You have not entered a correct value into the geospatial model parameter.");
    // Describes one of the three boxes that must hold a whole count, with separate messages for a
    // value that is too large and for one that is not whole.
    struct Count {
      int box;
      const char *tooLarge;
      const char *notWhole;
    };
    static const Count counts[] = {{6, "The largest value possible for minimum number of data is 2147483647.",
                                    "You must enter an integer value for the minimum data."},
                                   {7, "The largest value possible for maximum number of data is 2147483647.",
                                    "You must enter an integer value for the maximum number of data."},
                                   {8, "The largest value possible for the octant is 2147483647.",
                                    "You must enter integer values for the octant option.  The octant "
                                    "parameter is the maximum number of data "
                                    "you wish to use in each quadrant surrounding the node."}};
    for (const Count &c : counts) {
      const QString text = BoxText(search, "SearchParametersTextBox", c.box);
      if (text.isEmpty())
        continue;
      // Size is tested before wholeness so that the message fits the fault: 3000000000 is told the
      // largest value, while 2.5 is told to be an integer. In the other order the first would be
      // refused as if it had a fraction.
      if (vbrt::CDbl(text.toStdString()) > 2147483647.0)
        return RefuseBoxAndStop(search, "SearchParametersTextBox", c.box, c.tooLarge);
      if (!IsWhole32(text))
        return RefuseBoxAndStop(search, "SearchParametersTextBox", c.box, c.notWhole);
    }
    if (NotNumeric(search, "PowerTextBox"))
      return RefuseBoxAndStop(search, "PowerTextBox", -1, "You must enter a valid numerical power value.");
  }
  return true;
}

// A log normal assumption that data at or below zero rule out is turned off, and said so.
void DropAnImpossibleLogNormalAssumption(colStepForms &forms) {
  // This changes the analyst's choice instead of refusing it, so the flag stays true and the check
  // goes on. For the same reason it runs only when the halfway checks are allowed to correct
  // entries.
  if (StepForm *query = forms.Item(1)) {
    auto *logNormal = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
    if (logNormal && logNormal->Value() == forms::vbChecked) {
      const auto &values = kova::CurrentSession().Analyte().sampleValues;
      // The samples start at slot 1, so slot 0 is not judged. The negated comparison catches zero,
      // negative values and NaN. One such value is enough, and the loop stops there so that the
      // message appears once.
      for (size_t i = 1; i < values.size(); ++i)
        if (!(values[i] > 0)) {
          forms::MsgBox(
              "You may not assume a log normal distribution as some data values are less than or equal to "
              "zero.  KOVA is now turning off this assumption.",
              forms::vbOKOnly);
          logNormal->SetValue(forms::vbUnchecked);
          break;
        }
    }
  }
}

// The post remedial concentration, the density, the cost per unit and the sample design's numbers
// (the number of new samples only where the chosen design shows it; with no design chosen yet,
// always).
void HalfwayCheckDecisionAndDesignEntries(colStepForms &forms, long design) {
  // Nothing is returned because this is the last of the halfway checks; a refusal is left in the
  // flag by Refuse. An empty box is accepted here, and CheckTheDecisionCriteria asks for the value
  // when the picture needs it.
  if (NotNumeric(forms.Item(26), "txtPostRemedial"))
    return Refuse(forms.Item(26), "txtPostRemedial", -1,
                  "You must have a numerical value for the post remediation concentration.");
  // The density is a fraction: above 1 is refused here, 0 and below by the picture's check.
  const QString density = BoxText(forms.Item(26), "txtDensity");
  // The numeric test stands first, so the comparison with 1 converts only text that is a number.
  // An entry of 1.65 is refused here, and 1 is accepted.
  if (NotNumeric(forms.Item(26), "txtDensity") ||
      (!density.isEmpty() && vbrt::CDbl(density.toStdString()) > 1))
    return Refuse(
        forms.Item(26), "txtDensity", -1,
        "You must have a numerical value greater than 0 and less than or equal to 1 for the density "
        "parameter (set decision criteria).");
  if (NotNumeric(forms.Item(15), "txtCostPerBlock"))
    return Refuse(forms.Item(15), "txtCostPerBlock", -1, "You must enter a valid cost/unit number > 0.");
  if (StepForm *sampling = forms.Item(16)) {
    const QString samples = BoxText(sampling, "txtNumberOfNewSamples");
    // A number left over from another design is ignored when the chosen design does not show the
    // box. Design 0 stands for no choice yet, and the entry is then judged in case the design to
    // come uses it.
    if (!samples.isEmpty() && (design == 0 || SamplingChoiceShowsNumberOfNewSamples(design))) {
      // The three tests run from the most basic fault upwards: "abc" is no number, 2.5 is no
      // integer, and 3000000000 is whole but too large. A value such as 5000 passes all three and
      // is refused by CheckTheNewSamples once the design uses the count.
      if (!IsNumericText(samples))
        return Refuse(sampling, "txtNumberOfNewSamples", -1,
                      "You must enter a valid integer value for the number of new samples.");
      // A whole number too large to count is told the limit, not that it is no integer.
      if (!Whole(vbrt::CDbl(samples.toStdString())))
        return Refuse(sampling, "txtNumberOfNewSamples", -1,
                      "You must enter an integer value for the number of new samples.");
      if (!IsWhole32(samples))
        return Refuse(sampling, "txtNumberOfNewSamples", -1, kNewSamplesRange);
    }
    const QString simulations = BoxText(sampling, "txtNumberOfAreaOfConcernSampleSimulations");
    if (!simulations.isEmpty() && !(IsNumericText(simulations) && IsWhole32(simulations)))
      return Refuse(sampling, "txtNumberOfAreaOfConcernSampleSimulations", -1,
                    "You must enter a valid number of simulations.");
    // Only text that is no number is refused here. Whether the distance is above zero is judged by
    // CheckTheNewSamples, and only when the separation box is ticked.
    if (NotNumeric(sampling, "txtNewSampleSeparationDistance"))
      return Refuse(sampling, "txtNewSampleSeparationDistance", -1,
                    "You may enter only positive numbers for the minimum separation distance requirement.");
  }
}

} // namespace

void frmControlPanel::HalfwayCheck() {
  // The ordinary check may also correct entries, by clearing a percentile that is no number and by
  // turning off an impossible log normal assumption.
  RunTheHalfwayChecks(true);
}

// With correcting false, the two steps that alter the analyst's entries are left out while the
// refusals stay the same. This lets a caller ask how the entries stand without changing them. A
// new step that modifies a window belongs behind this flag too.
void frmControlPanel::RunTheHalfwayChecks(bool correcting) {
  gbStepParametersOK = true;
  if (!gcolStepForms)
    return;
  colStepForms &forms = *gcolStepForms;
  if (!HalfwayCheckDesignAndSite(forms))
    return;
  // The interpolation step's check clears a percentile that is no number.
  if (correcting)
    if (auto *interpolation = forms.Get<frmStepInterpolationChoice>(14))
      interpolation->HalfwayCheck();

  if (!HalfwayCheckTypedEntries(forms))
    return;
  if (correcting)
    DropAnImpossibleLogNormalAssumption(forms);
  HalfwayCheckDecisionAndDesignEntries(forms, DesignKindCode());
}

bool frmControlPanel::TheStepEntriesWouldPassTheHalfwayCheck() {
  // The trial run uses the same global flag as the real checks, so its earlier value is kept and
  // put back. Otherwise merely asking would overwrite the result of the last real check.
  const bool before = gbStepParametersOK;
  {
    // Held for the length of the trial run only. The braces end it before the result is read, so
    // later message boxes are not affected.
    const forms::QuietResponder quiet;
    RunTheHalfwayChecks(false);
  }
  const bool pass = gbStepParametersOK;
  gbStepParametersOK = before;
  return pass;
}

void frmControlPanel::BringTheRefusedBoxOnScreen() {
  if (!refusedstepbox::Box())
    return;
  const long step = refusedstepbox::StepIdOf(refusedstepbox::Box());
  // The screen changes only when the refused box belongs to another step. If that step is already
  // shown, or the box has no step id, the code goes straight to the focus.
  if (step != 0 && step != mCurrentStepId && gclsInterview) {
    long position = 0;
    // Steps are numbered from 1, so a position of 0 can mean "not in this goal's list". The second
    // loop condition ends the search at the first match.
    for (long p = 1; p <= gclsInterview->NumberOfSteps() && position == 0; ++p)
      if (gclsInterview->Step(p) == step)
        position = p;
    // A box of a step the goal does not list is still shown, so that the analyst can mend
    // what the check refused.
    if (position > 0)
      ui::RunTellingAFailedStore([this, position] { lblStep_Click(position); });
    else
      vbrt::IgnoreErrors([this, step] { ShowTheStepForm(step, CurrentSamplingChoice()); });
  }
  // Tested again because showing another step runs that step's handlers, after which there may be
  // no refused box left to focus.
  if (!refusedstepbox::Box())
    return;
  refusedstepbox::FocusTheBox();
  mRefusedBoxBroughtOnScreen = true;
}

bool frmControlPanel::TheStepEntriesPassTheHalfwayCheck() {
  {
    // As in CheckForm, the taking of entries ends with the braces, before the screen may move to
    // another step. Unlike CheckForm, this runs only the halfway check, so missing entries that a
    // particular picture would need are not refused.
    refusedstepbox::TakingTheEntries taking;
    HalfwayCheck();
  }
  if (gbStepParametersOK)
    return true;
  BringTheRefusedBoxOnScreen();
  return false;
}

bool frmControlPanel::TheTypedEntriesLetTheGoalChange() {
  {
    refusedstepbox::TakingTheEntries taking;
    HalfwayCheck();
  }
  if (gbStepParametersOK)
    return true;
  const std::vector<long> &listed = galInterviewIdOfComboIndex;
  forms::FormsComboBox *goals = CurrentStepPanelHost().GoalList();
  // The search begins one slot in, because slot 0 of the list holds no goal. The test for an empty
  // list is needed for that, as stepping past the beginning of an empty vector is undefined.
  if (goals && !listed.empty())
    if (const auto kept = std::find(listed.begin() + 1, listed.end(), mGoalId); kept != listed.end()) {
      // Putting the old goal back in the list would otherwise emit the change signal and start
      // another goal change while this one is being turned down.
      const QSignalBlocker quiet(goals);
      // Converts from the list counted from 1 to the combo index counted from 0: a goal found in
      // slot 3 is shown at index 2.
      goals->SetListIndex(static_cast<int>(kept - listed.begin()) - 1);
    }
  BringTheRefusedBoxOnScreen();
  return false;
}

// ---------------------------------------------------------------- estimation settings

namespace {

// The first search value still unset (equal to `unsetMarker`), as its message.
std::optional<std::string> UnsetSearchValueFault(const clsGeospatialParameters &p, bool threeDData,
                                                 long method, double unsetMarker) {
  // One row per search value: whether it applies to this data and method, the value itself and the
  // message. The order of the rows decides which missing entry is reported first.
  struct Unset {
    bool applies;
    double value;
    const char *message;
  };
  const Unset unsetValues[] = {
      {true, p.SearchRadiusAlongMajorAxis(),
       "You must enter a numerical value for the Major Radius (search neighborhood)."},
      {true, p.MajorAxisHorizontalSearchAngle(),
       "You must enter a numerical value for the XY Angle (search neighborhood)."},
      {true, p.SearchRadiusAlongMinorAxis(),
       "You must enter a numerical value for the Minor Radius (search neighborhood)."},
      {true, static_cast<double>(p.Octant()),
       "You must enter a numerical value for the Octant (search neighborhood)."},
      {true, static_cast<double>(p.MinimumData()),
       "You must enter a numerical value for the Min Data (search neighborhood)."},
      {true, static_cast<double>(p.MaximumData()),
       "You must enter a numerical value for the Max Data (search neighborhood)."},
      {threeDData, p.MajorAxisVerticalSearchAngle(),
       "You must enter a numerical value for the Z Angle (search neighborhood)."},
      {threeDData, p.RotationAngleAboutMajorAxis(),
       "You must enter a numerical value for the Rotation Angle (search neighborhood)."},
      {threeDData, p.VerticalSearchRadius(),
       "You must enter a numerical value for the Vertical Radius (search neighborhood)."},
      {method == 2, p.InverseDistancePower(),
       "You must enter a numerical power value for inverse distance method (search neighborhood)."},
  };
  // Exact comparison works because the marker was stored unchanged. The octant and the two counts
  // went through a conversion to long and back, so the marker must be a whole number that a long
  // can hold, or an empty count box would not be recognised.
  for (const Unset &u : unsetValues)
    if (u.applies && u.value == unsetMarker)
      return std::string(u.message);
  return std::nullopt;
}

// The first search radius, data count, octant, angle or power out of its range, as its message.
std::optional<std::string> SearchNeighbourhoodFault(const clsGeospatialParameters &p, bool threeDData,
                                                    long method) {
  const char *const radiusLimit = "You must enter a value less than 1E+14 for each search radius "
                                  "(search neighborhood).";
  const char *const radiusZero =
      "You must enter a value greater than zero for each search radius (search neighborhood).";
  // The limit itself is refused: a radius must be below 1E+14. The tests against zero are written
  // in negated form so that a NaN is refused as well.
  const double limit = 1e14;
  if (p.SearchRadiusAlongMajorAxis() >= limit)
    return std::string(radiusLimit);
  if (!(p.SearchRadiusAlongMajorAxis() > 0))
    return std::string(radiusZero);
  if (!(p.SearchRadiusAlongMinorAxis() > 0))
    return std::string(radiusZero);
  if (p.SearchRadiusAlongMinorAxis() >= limit)
    return std::string(radiusLimit);
  if (!(p.MinimumData() > 0))
    return std::string(
        "You must enter an integer value greater than zero for the minimum number of data (search "
        "neighborhood).");
  if (!(p.MaximumData() > 0))
    return std::string(
        "You must enter an integer value greater than zero for the maximum number of data (search "
        "neighborhood).");
  // Equal counts are accepted, so 4 and 4 pass while 5 and 4 are refused. Both counts are already
  // known to be above zero at this point.
  if (p.MinimumData() > p.MaximumData())
    return std::string(
        "The minimum number of data points must be less than the maximum number of data points (search "
        "neighborhood).");
  // Zero is a valid entry and means that the octant option is not used, so only negative values
  // are refused.
  if (p.Octant() < 0)
    return std::string(
        "You must enter an integer greater than or equal to 0 for the octant search option.  If you do "
        "not want to use this option enter zero (search neighborhood).");
  if (p.MajorAxisHorizontalSearchAngle() < 0 || p.MajorAxisHorizontalSearchAngle() > 180)
    return std::string(
        "You must enter a positive value between 0 and 180 for the XY Angle, the angle of the major axis "
        "(search neighborhood).");
  // These values are judged only for three dimensional data, because with two dimensional data
  // they still hold the unset marker, which could be out of range and would cause a false refusal.
  if (threeDData) {
    if (p.VerticalSearchRadius() >= limit)
      return std::string(radiusLimit);
    if (!(p.VerticalSearchRadius() > 0))
      return std::string(radiusZero);
    // The dip is entered as a negative angle: -30 is accepted and 30 is refused. Both 0 and -180
    // are allowed.
    if (p.MajorAxisVerticalSearchAngle() > 0 || p.MajorAxisVerticalSearchAngle() < -180)
      return std::string(
          "You must enter a value between 0 and -180 for the Z Angle.  This is the dip below the "
          "horizontal (search neighborhood).");
    if (p.RotationAngleAboutMajorAxis() < 0 || p.RotationAngleAboutMajorAxis() > 180)
      return std::string(
          "You must enter a positive value between 0 and 180 for the rotation of the search ellipse on "
          "its major axis (search neighborhood).");
  }
  if (method == 2 && (p.InverseDistancePower() < 1 || p.InverseDistancePower() > 10))
    return std::string("You must enter a power value between 1 and 10.");
  return std::nullopt;
}

// A kriging percentile the picture cannot use, as its message.
std::optional<std::string> KrigingPercentileFault(const clsGeospatialParameters &p, long method,
                                                  long pictureContent, long samplingChoice) {
  // The estimation option and percentile matter only to the two kriging methods, so values left
  // over under another method cause no refusal.
  if (method == 3 || method == 4) {
    const long medium = kova::CurrentSession().Records().mediaData
                            ? kova::CurrentSession().Records().mediaData->MediaId()
                            : 0;
    // For a picture that uses the interpolant, the percentile must lie strictly between 0 and 1,
    // so 0.05 passes while 0, 1 and the -999 marker are refused.
    const double percentile = p.EstimationPercentile();
    if (plot::CurrentPictureContentTests().PictureContentUsesTheInterpolant(pictureContent, medium,
                                                                            samplingChoice) &&
        p.EstimationOption() == 2 && (percentile == -999 || !(percentile > 0 && percentile < 1)))
      return std::string(
          "You must specify a valid percentile parameter (0,1) when build a percentile map using either "
          "ordinary or indicator kriging.");
    // A percentile of 0.5 is the median, which is still an estimate of the value itself and can be
    // compared with a sample. Other percentiles are refused for cross validation.
    if (p.EstimationOption() == 2 && pictureContent == 36 && percentile != 0.5)
      return std::string(
          "Cross validation cannot be performed with the percentile option selected in your interpolation "
          "parameters. Cross validation is used to determine how well the model is approximating known "
          "sampled "
          "values. The percentile option is useful in understanding the point-wise distribution at unsampled "
          "locations but not in determining how well the percentile is approximating the unsampled value.");
  }
  return std::nullopt;
}

} // namespace

void frmControlPanel::CheckGeospatialParameters(
    clsGeospatialParameters &parameters, clsVariographySet &variography, bool threeDData, double unsetMarker,
    const std::vector<long> &modelOfComboIndex, long cutoffIndex, bool threeDModel,
    std::string &errorDescription, bool &canProceed, bool pooled, long pictureContent, long samplingChoice) {
  // Both outputs are reset first, so values left from an earlier contaminant cannot be mistaken
  // for this one's result. Methods 1 and 5 then pass without their search settings or models being
  // looked at.
  canProceed = true;
  errorDescription.clear();
  const long method = parameters.ChosenInterpolationScheme();
  if (method == 1 || method == 5)
    return;
  // Shows the message and also hands it back. The pooled check needs the text to build a second
  // message that names the contaminant.
  auto fail = [&](const std::string &message) {
    canProceed = false;
    errorDescription = message;
    forms::MsgBox(QString::fromStdString(message), forms::vbOKOnly);
  };
  const clsGeospatialParameters &p = parameters;
  // Comes before the range checks, so that an empty box is reported as missing and not as a radius
  // or angle out of range.
  if (const auto fault = UnsetSearchValueFault(p, threeDData, method, unsetMarker))
    return fail(*fault);

  // The correlation model typed on the correlation step belongs to the cutoff on show there.
  auto takeTypedModel = [&](long cutoff) {
    // In a pooled check the contaminant being judged need not be the one whose model is on screen,
    // so the typed model must not be loaded into its set. For a single contaminant only the
    // displayed cutoff is taken from the screen: with cutoff 2 of 4 on show, the other three come
    // from the set.
    if (pooled || cutoff != cutoffIndex || !gcolStepForms)
      return;
    if (auto *correlation = gcolStepForms->Get<frmStepCorrelationModeling>(11))
      correlation->LoadCorrelationModelParameters(variography.Cutoff(cutoff), threeDModel, modelOfComboIndex);
  };
  // An incomplete model's refusal also names its first empty box.
  auto emptyBox = [&](long cutoff) {
    const std::string box = estimation::EmptyModelBox(variography.Cutoff(cutoff), threeDModel);
    return box.empty() ? std::string() : " The " + box + " is empty.";
  };
  // The model typed on the correlation step is refused there, as its own check refuses it: the
  // step comes on screen with the refused box, which the refusal names.
  auto refuseTheTypedModel = [&](long cutoff) {
    // Returns true only if the correlation step refused the model itself. On false the caller goes
    // on to its own general message, so an incomplete model is refused either way.
    auto *correlation = gcolStepForms ? gcolStepForms->Get<frmStepCorrelationModeling>(11) : nullptr;
    if (pooled || cutoff != cutoffIndex || !correlation)
      return false;
    errorDescription = correlation->RefuseTheIncompleteModel(variography.Cutoff(cutoff), threeDModel);
    // An empty description means that the step found nothing to refuse, and the outcome stays
    // positive until the caller decides.
    canProceed = errorDescription.empty();
    return !canProceed;
  };
  if (method == 3) {
    // Ordinary kriging keeps its one model at cutoff 0, while the indicator cutoffs are numbered
    // from 1. The typed model must be loaded before IsComplete is asked, or the test would judge
    // the model as it stood before the latest entries.
    takeTypedModel(0);
    if (!variography.Cutoff(0).IsComplete()) {
      if (refuseTheTypedModel(0))
        return;
      return fail("You must provide a valid semi-variogram model for ordinary kriging (correlation model)." +
                  emptyBox(0));
    }
  } else if (method == 4) {
    // Without cutoffs the loop below would run zero times and the method would pass with no model
    // at all.
    if (variography.Count() == 0)
      return fail("You must have at least one cutoff to perform indicator kriging .");
    for (long i = 1; i <= variography.Count(); ++i) {
      takeTypedModel(i);
      if (!variography.Cutoff(i).IsComplete() && refuseTheTypedModel(i))
        return;
      if (!variography.Cutoff(i).IsComplete())
        return fail("You must provide a valid semi-variogram model for each cutoff in indicator kriging "
                    "(correlation model). Cutoff number " +
                    std::to_string(i) + " is incomplete." + emptyBox(i));
    }
  }

  // The models are judged before the search neighbourhood ranges, so an incomplete model is the
  // first fault reported when both are wrong.
  if (const auto fault = SearchNeighbourhoodFault(p, threeDData, method))
    return fail(*fault);

  if (const auto fault = KrigingPercentileFault(p, method, pictureContent, samplingChoice))
    return fail(*fault);
}

// ---------------------------------------------------------------- pooled pictures

void frmControlPanel::RetrieveSamplesWithInclusion(long contaminant) {
  CurrentAnalyteData &state = kova::CurrentSession().Analyte();
  RetrieveAnalyteSamples(contaminant);
  const std::shared_ptr<clsGeospatialParameters> parameters = GeospatialParametersOf(contaminant);
  // The contaminant's own layers come first and the session's layers are the fallback. There is no
  // such fallback for the grid, which counts as absent when the contaminant has no parameters.
  std::shared_ptr<colLayer> layers =
      parameters && parameters->Layers() ? parameters->Layers() : kova::CurrentSession().Records().layers;
  const std::shared_ptr<clsGridDefinition> grid = parameters ? parameters->GridDefinition() : nullptr;
  const long id = layers ? layers->CurrentLayerID() : 0;
  // Layer ids run from 1 to Count, and the id is checked before Item is called, since the current
  // id may be 0 or may no longer match the layers.
  const bool hasPolygonLevel = layers && id >= 1 && id <= layers->Count() && layers->Item(id) &&
                               layers->Item(id)->PolygonLevel() != nullptr;
  if (!hasPolygonLevel) {
    const long nx = grid ? grid->NumberOfX() : 0;
    const long ny = grid ? grid->NumberOfY() : 0;
    const long nz = layers ? layers->Count() : 0;
    const bool sized = nx > 0 && ny > 0 && nz > 0;
    // One flag per block, all false: a 20 by 10 grid with 3 layers gives 600. If any of the
    // dimensions is zero the array is emptied. The factors are widened before the multiplication
    // so that a large grid does not overflow a 32-bit long.
    state.blockIncluded.assign(
        sized ? static_cast<size_t>(nx) * static_cast<size_t>(ny) * static_cast<size_t>(nz) : 0, false);
  } else if (kova::CurrentSession().Records().mediaData) {
    clsErrorReport errors;
    model::CurrentModellingCore().ConfigureSpatialInclusions(1, layers.get(), grid.get(), errors,
                                                             *kova::CurrentSession().Records().mediaData);
  }
}

void frmControlPanel::CalculateNumberOfContaminantsAndCheckAllParametersUsedForContaminantsInPooledRiskMap(
    long pictureContent, long samplingChoice) {
  kova::Session &session = kova::CurrentSession();
  // The loop below makes each contaminant in turn the session's current one, so the original has
  // to be kept for restoring at the end.
  const long remembered = session.CurrentContaminant();
  // Set once a contaminant's samples replaced the current analyte's in the sample arrays.
  bool samplesReplaced = false;
  auto refuse = [](const std::string &message) {
    forms::MsgBox(QString::fromStdString(message), forms::vbOKOnly);
    gbStepParametersOK = false;
  };
  auto nameOf = [&session](long contaminant) {
    return contaminant >= 0 && contaminant < static_cast<long>(session.Contaminants().names.size())
               ? session.Contaminants().names[static_cast<size_t>(contaminant)]
               : std::string();
  };
  try {
    // The work sits in a lambda called at once, so that its many early returns leave only the
    // lambda. The restoring steps after the try block then run after a refusal as well as after
    // success.
    [&] {
      const long medium = session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
      long count = 0;
      std::vector<long> list;
      clsErrorReport selection;
      model::CurrentModellingCore().SelectPooledContaminantsByRiskType(
          session, session.Records().riskParameters ? session.Records().riskParameters->RadId() : 0,
          session.Records().riskParameters ? session.Records().riskParameters->CarcId() : 0, medium,
          session.Contaminants().ofMedium, count, list, selection);
      if (selection.ErrorID() != 0)
        return refuse(selection.ErrorDescription());
      long counted = 0;
      for (long i = 1; i <= count; ++i) {
        // The list is filled from slot 1. Reading it with at() turns a list shorter than the count
        // into an exception, which the handler below reports.
        const long contaminant = list.at(static_cast<size_t>(i));
        session.SetCurrentContaminant(contaminant);
        const std::string name = nameOf(contaminant);
        // Raises the classic "object variable not set" error, which the handler below catches and
        // shows like other failures.
        if (!session.Records().geospatialParameters)
          vbrt::Raise(91);
        // This refers to the contaminant's stored parameters, not to a scratch copy as in the
        // single check, because the pooled picture is drawn from what is stored for each
        // contaminant.
        clsGeospatialParameters &parameters =
            *session.Records().geospatialParameters->Item(std::to_string(contaminant));
        const long method = parameters.ChosenInterpolationScheme();
        // Percentile estimation is refused before the general check is called. For the kriging
        // methods, KrigingPercentileFault therefore finds no percentile option left to judge, and
        // the content number 17 passed below does not affect the outcome.
        if ((method == 3 || method == 4) && parameters.EstimationOption() == 2)
          return refuse(name +
                        " is set up to do percentile mapping. You must choose either mean or median "
                        "estimation for this contaminant before you can continue with pooled risk maps.");
        // The value -999 marks a post remediation concentration that was not given. It matters
        // only to contents 10 and 12 under decision framework 2, so other pooled pictures go on
        // without it.
        if ((pictureContent == 10 || pictureContent == 12) && session.Records().remedialDesign &&
            session.Records().remedialDesign->DecisionFrameworkScale() == 2 &&
            session.Records().remedialDesign->PostRemediationConcentration(contaminant) == -999)
          return refuse(
              "Contaminant " + name +
              " does not have a post remediation value specified.  You must choose this contaminant "
              "and enter the value before proceeding.");
        const std::shared_ptr<clsVariographySet> variography = VariographySetOf(contaminant);
        std::string description;
        bool canProceed = true;
        CheckGeospatialParameters(parameters, *variography, kova::CurrentSession().Settings().dataAre3D,
                                  kUnset, modGlobalVariables::galCorrelationModelOfComboIndex,
                                  session.Settings().cutoffIndex, session.Settings().threeDFramework,
                                  description, canProceed, true, 17, samplingChoice);
        if (!canProceed)
          return refuse("Error while modeling. Error = " + description + " for " + name +
                        ". Pooled modeling will now terminated until this error is corrected.  To fix the "
                        "problem, select " +
                        name + " and adjust the covariance parameters on the control panel.");
        // Only indicator kriging has cutoffs to test against the data. The other methods are
        // counted at once, which saves loading their samples.
        if (method != 4) {
          ++counted;
          continue;
        }
        // Set before the load, not after it, so that a load which fails halfway still leads to the
        // original samples being put back.
        samplesReplaced = true;
        RetrieveSamplesWithInclusion(contaminant);
        std::vector<double> values;
        // A contaminant without samples is counted and its cutoffs are not tested, since there are
        // no values to place below them. The single contaminant's check refuses in that case.
        if (TakeSamplesForTheCdf(values) <= 0 || CdfIncreasesStrictly(*variography, values)) {
          ++counted;
          continue;
        }
        return refuse(
            "During calculation of global CDF values required to perform indicator kriging, it was "
            "discovered "
            "that CDF values are not in strict increasing order for " +
            name +
            ".  The indicator cutoffs set in the covariance parameter tab may not be sufficient here.  Make "
            "sure "
            "the number of data falling below each cutoff increases with each cutoff value. This condition "
            "can "
            "result in errors in calculation or the software itself. To fix this condition, you will need to "
            "return to the covariance tab and choose different cutoffs.");
      }
      // Each pass of the loop either counts its contaminant or returns with a refusal. Reaching
      // this point with zero therefore means that the selection gave no contaminants.
      if (counted == 0)
        refuse("No contaminants fit the requested risk profile or no contaminants have any data within the "
               "selected region (check your polygon).");
    }();
  } catch (const std::exception &error) {
    // A runtime error carries its own description, which is preferred to the general text of the
    // exception.
    const auto *rt = dynamic_cast<const vbrt::RtError *>(&error);
    refuse("An error (" + (rt ? rt->Description() : std::string(error.what())) +
           ") has occurred while checking the CDF for pooled contaminants with an IK interpolant.  KOVA is "
           "terminating this request for now.");
  }
  // The contaminant number is restored first, and then its samples if they were replaced. Errors
  // during that reload are ignored so that they do not escape after the outcome has already been
  // reported.
  session.SetCurrentContaminant(remembered);
  // The sample arrays and include flags belong to the current analyte again, whatever the outcome.
  if (samplesReplaced)
    vbrt::IgnoreErrors([&] { RetrieveSamplesWithInclusion(remembered); });
}

void frmControlPanel::DetermineInterpolantEligibility() {
  CurrentStepPanelHost().ApplyCommandState();
  clsGeospatialParameters *parameters = CurrentGeospatialParameters();
  if (!parameters)
    return;
  const long method = parameters->ChosenInterpolationScheme();
  // A method outside 2 to 5 becomes 1, so a stored 0 or 6 is replaced, while a 1 is simply written
  // again. The change is made to the current contaminant's parameters themselves, not to a copy.
  if (method < 2 || method > 5)
    parameters->setChosenInterpolationScheme(1);
}
