// The checks of the typed step parameters.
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

namespace {

// Decides whether the values typed in the step forms are fit to use, in a tolerant pass and a
// strict one. HalfwayCheck looks at what has been typed so far and mostly lets empty boxes
// through, while CheckForm runs it first and then demands what the requested picture content
// needs. Both leave their verdict in the global gbStepParametersOK and stop at the first refusal,
// so the order of the checks decides which message the user sees. Forms are looked up by step
// number in gcolStepForms, and a step whose form is absent is generally skipped. The small helpers
// here convert text and classify design kinds for these two passes.
bool AboveZero(const QString &text) {
  return vbrt::CDbl(text.toStdString()) > 0;
}
// A value is whole when rounding leaves it unchanged: 12 passes, while 2.5 rounds to 2 and fails.
// It works on doubles, so it sets no upper limit.
bool Whole(double value) {
  return std::nearbyint(value) == value;
}

// Design kinds that place new samples.
bool NewSampleDesign(long design) {
  // Kinds not listed count as placing new samples. A design kind added later therefore gets the
  // sample number and separation checks of CheckForm until it is listed here.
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

} // namespace

// Goal 27 gives kind 26 whatever the design list holds. Kind 26 is among the exclusions of
// NewSampleDesign, so that goal skips the new sample checks.
long frmControlPanel::DesignKindCode() const {
  return mGoalId == 27 ? 26 : CurrentSamplingChoice();
}

// Callers read the outcome from gbStepParametersOK, not from a return value. During a controlled
// load the method leaves before touching the flag, which then keeps its earlier value.
void frmControlPanel::CheckForm(long content) {
  if (gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile())
    return;
  const long design = DesignKindCode();
  gbStepParametersOK = true;
  // Must come before the checks below. It refuses non-numeric text in the boxes it covers but
  // accepts empty ones, so what follows mainly adds presence, sign and range.
  HalfwayCheck();
  if (!gbStepParametersOK || !gcolStepForms)
    return;
  colStepForms &forms = *gcolStepForms;
  const long medium = gclsMediaData ? gclsMediaData->MediaId() : 0;
  const long analysis = gclsAnalysisTypes ? gclsAnalysisTypes->SelectedAnalysis() : 0;
  const bool single = !PooledEntry();
  auto text = [&](long step, const char *name, int index = -1) {
    return BoxText(forms.Item(step), name, index);
  };
  // A missing form or a missing control counts as an option that is not chosen, so the checks
  // depending on it are skipped.
  auto optionSet = [&](long step, const char *name, int index = -1) {
    auto *option = forms.Item(step) ? forms.Item(step)->ctlAs<QAbstractButton>(name, index) : nullptr;
    return option && option->isChecked();
  };

  // The radius is mandatory for this content. An empty box or "0" gets through HalfwayCheck but is
  // refused here. The numeric test stands before AboveZero because AboveZero converts the text
  // without testing it.
  if (content == 37) {
    const QString radius = text(30, "txtLISASearchRadius");
    if (radius.isEmpty() || !IsNumericText(radius) || !AboveZero(radius))
      return Refuse("You must enter a valid search for radius for the LISA model.");
  }
  // Applies to every picture content. The verdict comes back as a return value, so the flag has to
  // be cleared here.
  if (auto *site = forms.Get<frmStepEmptyFileExtents>(23))
    if (!site->FullCheckOfEmptyExtentValues()) {
      gbStepParametersOK = false;
      return;
    }
  if (content == 5)
    if (StepForm *correlation = forms.Item(11)) {
      // A missing combo gives -1, the same as a Qt combo with no selection. That matches neither 0
      // nor 3 below, so it cannot trigger the refusal.
      auto index = [&](const char *name) {
        auto *combo = correlation->ctlAs<QComboBox>(name);
        return combo ? combo->currentIndex() : -1;
      };
      if (index("cmbFirstCorrelationModel") == 0 && index("cmbSecondCorrelationModel") == 0 &&
          index("cmbDirection") == 3)
        return Refuse(
            "You have not chosen to plot anything. Both variography and model selections are set to "
            "nothing/not used.");
    }
  if (content == 10 && medium != 8) {
    const QString density = text(26, "txtDensity");
    if (density.isEmpty() || !IsNumericText(density) || !AboveZero(density))
      return Refuse("You must specify a density parameter greater than zero (set decision criteria).");
  }
  // Testing for empty text is enough, because HalfwayCheck has already refused anything typed here
  // that is not numeric.
  if (single && optionSet(26, "DecisionFrameworkOption", 1) && medium != 8 &&
      (content == 10 || content == 12) && text(26, "txtPostRemedial").isEmpty())
    return Refuse("You must specify a valid post remedial concentration when choosing a remedial design or "
                  "performing a cost benefit analysis.");
  // Picture contents that lead to the layer warning below. Content 13 belongs to them only for
  // designs 1, 3 and 20; the range 23 to 29 includes both ends.
  const bool interpolating = content == 8 || content == 9 || content == 10 || content == 12 ||
                             content == 14 || content == 17 || (content >= 23 && content <= 29) ||
                             content == 33 || content == 36 ||
                             (content == 13 && (design == 1 || design == 3 || design == 20));
  if (single && interpolating && !PanelStateStandIn().threeDData && gcolLayer) {
    for (const auto &layer : *gcolLayer) {
      // A null layer gets thickness 0 and is skipped by the next test before it is dereferenced. A
      // layer from 4 to 10 has thickness 6 and raises the warning if it is set to interpolate; one
      // from 10 to 10 is flat and does not.
      const double thickness = layer ? layer->ZMaximum() - layer->ZMinimum() : 0;
      if (!layer || !layer->Interpolate() || thickness == 0)
        continue;
      const int answer = forms::MsgBox(
          QString::fromStdString(
              "Warning: You have two dimensional data and are attempting to interpolate over one or more "
              "layer(s) "
              "that is not a surface layer. In particular, you have a layer that has thickness " +
              vbrt::GeneralNumber(thickness) +
              " and depending on your choice for interpolating at either the middle or top of the layer, and "
              "you "
              "interpolation scheme, there may not be sufficient data close enought to complete the task. In "
              "general, contouring 2d data in a 3d layering scheme is not recommended as results can be "
              "unexpected "
              "or unreliable. Do you wish to continue?"),
          forms::vbYesNo);
      // Answering No refuses the picture through the flag, with no further message.
      if (answer == forms::vbNo) {
        gbStepParametersOK = false;
        return;
      }
      // One Yes covers all the layers, so the user is asked at most once per check even when
      // several have thickness.
      break;
    }
  }
  if (content == 13 && (design == 21 || design == 22 || design == 23)) {
    const QString radius = text(30, "txtLISASearchRadius");
    // Kept apart from the sign test below so that only numeric text reaches the conversion in
    // AboveZero.
    if (radius.isEmpty() || !IsNumericText(radius))
      return Refuse(
          "Before performing a Ripley's K, Moran's I Moran's I Product, Geary's C or Geary's C Product "
          "sample design, you must specify a positive  LISA search radius under the Lisa Parameters step.");
    if (!AboveZero(radius))
      return Refuse(
          "Before performing a Ripley's K, Moran's I Moran's I Product, Geary's C or Geary's C Product "
          "sample design, you must specify a positive LISA search radius under the Lisa Parameters step.");
  }
  const bool newSamples = content == 13 && design != 13 && NewSampleDesign(design);
  // True only when a design that places new samples is combined with option 0 of step 16. It gates
  // both passes over the sample number further down.
  const bool youPick = newSamples && optionSet(16, "optNumberOfNewSamples", 0);
  if (content == 13 && design == 20) {
    const QString simulations = text(16, "txtNumberOfAreaOfConcernSampleSimulations");
    // HalfwayCheck lets this box stay empty; design 20 needs a whole number above zero, so "0" is
    // refused here.
    if (simulations.isEmpty() || !IsNumericText(simulations) || !AboveZero(simulations) ||
        !Whole(vbrt::CDbl(simulations.toStdString())))
      return Refuse("You must enter a valid number of simulations.");
  }
  if (newSamples && forms.Item(16)) {
    auto *separate = forms.Item(16)->ctlAs<forms::FormsCheckBox>("chkNewSampleSeparation");
    const QString distance = text(16, "txtNewSampleSeparationDistance");
    // The distance matters only while the box is ticked. Unticked, an empty or zero distance is
    // accepted.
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
    if (!(std::nearbyint(vbrt::CDbl(samples.toStdString())) > 0))
      return Refuse("You must enter a positive value for the number of new samples.");
  }
  // The dose is required only when content, analysis 3, medium 2 and the dose based option all
  // agree. Otherwise the box may stay empty.
  if ((content == 9 || content == 10 || content == 12 || (content == 13 && design == 3)) && analysis == 3 &&
      medium == 2 && optionSet(35, "optEcoDecisionDoseBased")) {
    const QString dose = text(35, "txtDoseCriteria");
    if (dose.isEmpty() || !IsNumericText(dose))
      return Refuse(
          "You must enter a valid numerical dose criteria when using dose based decision modeling.");
  }
  // The cost is demanded only for these two contents and only while glChemicalId is above 0.
  if ((content == 12 || content == 40) && glChemicalId > 0) {
    const QString cost = text(15, "txtCostPerBlock");
    if (!IsNumericText(cost))
      return Refuse("You must enter a valid cost/unit number.");
    if (!AboveZero(cost))
      return Refuse("You must enter a cost/block greater than zero.");
  }
  // Second pass over the sample number, after the dose and cost checks, so their messages come
  // first. The conversion relies on the first pass having refused empty and non-numeric text.
  if (youPick) {
    const double value = vbrt::CDbl(samples.toStdString());
    if (!Whole(value))
      return Refuse("You must enter an integer value for the number of new samples.");
    // The bounds are inclusive: 1000 passes and 1001 is refused. Zero does not get this far, since
    // the first pass already stops it.
    if (value < 1 || value > 1000)
      return Refuse(
          "You must enter an integer value greater than 0 and less than or equal to 1000 for the number "
          "of new samples.");
  }
}

// ---------------------------------------------------------------- checks

void frmControlPanel::HalfwayCheck() {
  // The flag is reset on entry, so an earlier refusal does not carry over. With no step forms at
  // all, the check ends as passed.
  gbStepParametersOK = true;
  if (!gcolStepForms)
    return;
  colStepForms &forms = *gcolStepForms;
  if (auto *design = forms.Get<frmStepSampleDesign>(16)) {
    // The checks run in this order and the loop ends at the first that clears the flag. They are
    // called through member pointers in one braced list, so a check added here needs the same
    // signature as the others.
    for (auto check :
         {&frmStepSampleDesign::HalfwayCheckHotSpot, &frmStepSampleDesign::HalfwayCheckRandomSeed,
          &frmStepSampleDesign::HalfwayCheckMorvelEllipGridParameters,
          &frmStepSampleDesign::HalfwayCheckTieBreakerOptions,
          &frmStepSampleDesign::HalfwayCheckRadialNestedParameters}) {
      (design->*check)(gbStepParametersOK);
      if (!gbStepParametersOK)
        return;
    }
  }
  if (auto *site = forms.Get<frmStepEmptyFileExtents>(23)) {
    site->HalfWayCheckEmptyExtents();
    if (!gbStepParametersOK)
      return;
    // A maximum below its minimum would be stored as an inverted site boundary.
    if (!(gclsEventSuppression && gclsEventSuppression->ControlledLoadOfKOVAFile()) &&
        !site->FullCheckOfEmptyExtentValues()) {
      gbStepParametersOK = false;
      return;
    }
  }
  if (auto *interpolation = forms.Get<frmStepInterpolationChoice>(14))
    interpolation->HalfwayCheck();

  // Empty text is not an error at this stage. Where a value is mandatory, CheckForm asks for it.
  auto notNumeric = [](StepForm *form, const char *name, int index = -1) {
    const QString text = BoxText(form, name, index);
    return !text.isEmpty() && !IsNumericText(text);
  };
  if (notNumeric(forms.Item(30), "txtLISASearchRadius"))
    return Refuse("You must enter a valid search for radius for the LISA model.");
  if (notNumeric(forms.Item(35), "txtDoseCriteria"))
    return Refuse("You must enter a valid numerical entry for the eco decision dose criteria.");
  // Steps 12 and 16 use the same box names for their grids. All four boxes must be found, because
  // they are dereferenced for the shared check.
  for (long step : {12L, 16L}) {
    StepForm *form = forms.Item(step);
    auto *se = form ? form->ctlAs<QLineEdit>("txtSizeEasting") : nullptr;
    auto *sn = form ? form->ctlAs<QLineEdit>("txtSizeNorthing") : nullptr;
    auto *ne = form ? form->ctlAs<QLineEdit>("txtNumberEasting") : nullptr;
    auto *nn = form ? form->ctlAs<QLineEdit>("txtNumberNorthing") : nullptr;
    if (se && sn && ne && nn) {
      modDatabaseOperations::CheckGridSpecificationEntries(*se, *sn, *ne, *nn, gbStepParametersOK);
      if (!gbStepParametersOK)
        return;
    }
  }
  if (StepForm *search = forms.Item(13)) {
    // All nine boxes are tested as numbers first, because the loop over the counts converts boxes
    // 6 to 8 without testing them again.
    for (int i = 0; i <= 8; ++i)
      if (notNumeric(search, "SearchParametersTextBox", i))
        return Refuse("You have not entered a correct value into the geospatial model parameter.");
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
      // The limit is compared as a double, before the whole number test, so that an oversized
      // entry gets its own message. For example, 2147483648 is too large, 2147483647 passes this
      // line, and 12.5 goes on to be refused as not whole.
      if (vbrt::CDbl(text.toStdString()) > 2147483647.0)
        return Refuse(c.tooLarge);
      if (!IsWhole32(text))
        return Refuse(c.notWhole);
    }
    if (notNumeric(search, "PowerTextBox"))
      return Refuse("You must enter a valid numerical power value.");
  }
  if (StepForm *query = forms.Item(1)) {
    auto *logNormal = query->ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
    if (logNormal && logNormal->Value() == forms::vbChecked) {
      const auto &values = PanelStateStandIn().sampleValues;
      // Values are read from index 1, so a list with one element or none leaves the assumption
      // alone. The negated comparison also catches a NaN, which a plain test for zero or less
      // would miss.
      for (size_t i = 1; i < values.size(); ++i)
        if (!(values[i] > 0)) {
          forms::MsgBox(
              "You may not assume a log normal distribution as some data values are less than or equal to "
              "zero.  KOVA is now turning off this assumption.",
              forms::vbOKOnly);
          // This corrects the setting instead of refusing it: the flag stays as it was and the
          // remaining checks go on. With values 3.2, 0 and -1 the message appears once, at the 0,
          // because the loop then ends.
          logNormal->SetValue(forms::vbUnchecked);
          break;
        }
    }
  }
  if (notNumeric(forms.Item(26), "txtPostRemedial"))
    return Refuse("You must have a numerical value for the post remediation concentration.");
  if (notNumeric(forms.Item(26), "txtDensity"))
    return Refuse(
        "You must have a numerical value greater than 0 and less than or equal to 1 for the density "
        "parameter (set decision criteria).");
  if (notNumeric(forms.Item(15), "txtCostPerBlock"))
    return Refuse("You must enter a valid cost/unit number > 0.");
  if (StepForm *design = forms.Item(16)) {
    const QString samples = BoxText(design, "txtNumberOfNewSamples");
    if (!samples.isEmpty()) {
      // Two steps give two messages: "abc" is refused here as not a number, and "2.5" below as not
      // an integer.
      if (!IsNumericText(samples))
        return Refuse("You must enter a valid integer value for the number of new samples.");
      if (!IsWhole32(samples))
        return Refuse("You must enter an integer value for the number of new samples.");
    }
    const QString simulations = BoxText(design, "txtNumberOfAreaOfConcernSampleSimulations");
    // An empty box passes whatever the design; CheckForm requires the number only for design 20.
    if (!simulations.isEmpty() && !(IsNumericText(simulations) && IsWhole32(simulations)))
      return Refuse("You must enter a valid number of simulations.");
    if (notNumeric(design, "txtNewSampleSeparationDistance"))
      return Refuse("You may enter only positive numbers for the minimum separation distance requirement.");
  }
}
