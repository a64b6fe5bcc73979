// Filling the step forms from the program-wide settings: the reverse of the store, so
// that what the forms show is what the next store writes back.
#include "main/ui/mainwindow/frmControlPanel.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>

#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/vbrt/Format.h"

#include "main/core/Session.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/WindowState.h"
#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;
using stepformsupport::FlagOn;

namespace {

void ShowText(StepForm *form, const char *name, const QString &text, int index = -1) {
  if (auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr)
    box->setText(text);
}

// A stored number in its text box; unset (-999) shows as an empty box, so that a value
// never carries over from what the box showed for another contaminant.
void ShowSetting(StepForm *form, const char *name, double value, int index = -1) {
  ShowText(form, name, SettingText(value), index);
}

void Check(StepForm *form, const char *name, bool checked) {
  if (auto *box = form ? form->ctlAs<forms::FormsCheckBox>(name) : nullptr)
    box->SetValue(checked ? forms::vbChecked : forms::vbUnchecked);
}

void SetOption(StepForm *form, const char *name, int index, bool selected) {
  if (auto *option = form ? form->ctlAs<forms::FormsOptionButton>(name, index) : nullptr)
    option->SetValue(selected);
}

void ShowGrid(StepForm *form, const clsGridDefinition *stored) {
  if (!form || !stored)
    return;
  // What the grid will be over the site boundary in force.
  const clsGridDefinition shownGrid =
      modDatabaseOperations::GridOverTheSite(*stored, kova::CurrentSession().Records().siteBoundaries.get());
  const clsGridDefinition *grid = &shownGrid;
  auto *sizeEasting = form->ctlAs<QLineEdit>("txtSizeEasting");
  auto *sizeNorthing = form->ctlAs<QLineEdit>("txtSizeNorthing");
  auto *numberEasting = form->ctlAs<QLineEdit>("txtNumberEasting");
  auto *numberNorthing = form->ctlAs<QLineEdit>("txtNumberNorthing");
  if (sizeEasting && sizeNorthing && numberEasting && numberNorthing)
    modDatabaseOperations::ShowGridSpecification(*grid, *sizeEasting, *sizeNorthing, *numberEasting,
                                                 *numberNorthing);
  // "Size" (0) or "Number" (1), as the analyst gave the grid.
  SetOption(form, "optGridSpec", grid->GridSpecificationBySize() ? 0 : 1, true);
}

} // namespace

void frmControlPanel::FillInTheForm(const clsGeospatialParameters *parameters) {
  FillInTheForm(parameters, kova::CurrentSession().Records().projectGridDefinition.get());
}

void frmControlPanel::FillInTheForm(const clsGeospatialParameters *parameters,
                                    const clsGridDefinition *gridDefinition) {
  if (!gcolStepForms)
    return;
  // The forms' own handlers stay quiet while their controls are set from the state, and
  // are heard again however the fill ends.
  FlagOn filling(mbFillingInTheForm);
  FillSiteAndSamplingSettings(gridDefinition);
  if (kova::CurrentSession().CurrentContaminant() > 0)
    FillCurrentContaminantSettings(parameters);
  // The boxes show what the project holds; a text the check refused waits in its box again when
  // the steps are filled anew for the contaminant they showed. A fill for another contaminant
  // (a switch, or a road that shows another) leaves the texts behind: shown in the middle of a
  // switch, a text the check refuses would stop the switch halfway.
  if (mbTakingTheEntries)
    return;
  mStepBoxTexts.NoteTheTaken(*gcolStepForms);
  mStepBoxTexts.ShowTheWaiting(WhoseEntriesWait(), *gcolStepForms);
}

void frmControlPanel::FillSiteAndSamplingSettings(const clsGridDefinition *gridDefinition) {
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  auto *sampling = gcolStepForms->Get<frmStepSampleDesign>(16);

  CurrentStepPanelHost().DetermineCurrentSiteBoundaries();
  if (site && kova::CurrentSession().Records().siteBoundaries)
    site->FillInEmptyFileExtents(*kova::CurrentSession().Records().siteBoundaries,
                                 gbUserBoundariesAreDefined);

  if (sampling) {
    sampling->FillInTheJudgementalComboBox(kova::CurrentSession().Settings().customDesignNames,
                                           kova::CurrentSession().Settings().customDesignName);
    if (kova::CurrentSession().Records().morvelEllipGridParameters)
      sampling->FillInMorvelEllipGridParameters(*kova::CurrentSession().Records().morvelEllipGridParameters);
    ShowGrid(sampling, kova::CurrentSession().Records().sampleGridDefinition.get());
    if (kova::CurrentSession().Records().sampleDesignParameters &&
        kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign())
      sampling->FillInRadialNestedParameters(
          *kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign());
  }

  if (auto *marssim = gcolStepForms->Get<frmStepSetupMarssimSampling>(32)) {
    // Cleared afterwards even when a caller had set it before the fill.
    FlagOn fillingDesignList(gbFillingDesignList);
    marssim->FillInTheForm(kova::CurrentSession());
  }

  // The layering option is shown for fixed and locked designs too.
  if (auto design = kova::CurrentSession().Records().layerDesigns
                        ? kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign()
                        : nullptr)
    SetOption(site, "optLayerInterpolatePoint",
              static_cast<int>(design->VerticalInterpolationOptionForAllLayers()), true);

  // The project's number of new samples, with or without a contaminant shown: the store takes
  // the box back.
  ShowSetting(sampling, "txtNumberOfNewSamples",
              static_cast<double>(kova::CurrentSession().Settings().numberOfNewSamples));
  Check(sampling, "chkCoreSample", kova::CurrentSession().Settings().coreSamples);
  if (kova::CurrentSession().Records().sampleDesignParameters)
    Check(sampling, "chkShowSamplesOnOtherLayers",
          kova::CurrentSession().Records().sampleDesignParameters->ShowSamplesOnOtherLayers());

  if (StepForm *crossValidation = gcolStepForms->Item(28);
      crossValidation && kova::CurrentSession().Records().crossValidationInformation) {
    SetOption(crossValidation, "optCrossValidateOptions", 0,
              kova::CurrentSession().Records().crossValidationInformation->PlotError());
    SetOption(crossValidation, "optCrossValidateOptions", 1,
              kova::CurrentSession().Records().crossValidationInformation->PlotAbsoluteError());
    SetOption(crossValidation, "optCrossValidateOptions", 2,
              kova::CurrentSession().Records().crossValidationInformation->PlotPercentageError());
  }

  ShowGrid(gcolStepForms->Item(12), gridDefinition);
  Check(site, "chkShowOnlyActivePolygons", gbShowOnlyActivePolygons);
}

void frmControlPanel::FillTheSiteDependentSettings() {
  if (!gcolStepForms)
    return;
  FlagOn filling(mbFillingInTheForm);
  ShowGrid(gcolStepForms->Item(12), kova::CurrentSession().Records().projectGridDefinition.get());
  ShowGrid(gcolStepForms->Item(16), kova::CurrentSession().Records().sampleGridDefinition.get());
  const long chemical = kova::CurrentSession().CurrentContaminant();
  if (const clsGeospatialParameters *parameters = CurrentGeospatialParameters();
      parameters && chemical >= 1 && chemical <= kova::CurrentSession().Contaminants().count)
    FillContaminantSettings(*parameters);
}

void frmControlPanel::FillCurrentContaminantSettings(const clsGeospatialParameters *parameters) {
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  auto *sampling = gcolStepForms->Get<frmStepSampleDesign>(16);
  StepForm *search = gcolStepForms->Item(13);
  StepForm *decision = gcolStepForms->Item(26);
  StepForm *ecological = gcolStepForms->Item(35);

  FillInterpolationStep(parameters);

  Check(site, "chkUseOnlySelectedData", kova::CurrentSession().Settings().useOnlySelectedData);
  ShowSetting(ecological, "txtDoseCriteria",
              PerContaminant(kova::CurrentSession().Settings().doseCriteria,
                             kova::CurrentSession().CurrentContaminant()));
  // Filled here only: the box stores itself through its own handler, which is quiet now.
  Check(gcolStepForms->Item(1), "chkIncludeOnlyRegisteredContaminants",
        kova::CurrentSession().Settings().showOnlyRegisteredContaminants);
  if (kova::CurrentSession().Records().remedialDesign)
    Check(decision, "chkCalculateOverburden",
          kova::CurrentSession().Records().remedialDesign->CalculateOverBurden());

  if (kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count) {
    // The pooled entries have no search settings of their own.
    for (int i = 0; i <= 8; ++i)
      ShowText(search, "SearchParametersTextBox", QString(), i);
    ShowText(search, "PowerTextBox", QString());
  } else if (parameters) {
    FillContaminantSettings(*parameters);
  }

  if (kova::CurrentSession().Records().remedialDesign) {
    const long scale = kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale();
    SetOption(decision, "DecisionFrameworkOption", 0, scale == 1);
    SetOption(decision, "DecisionFrameworkOption", 1, scale == 2);
  }
  if (kova::CurrentSession().Records().ecologicalRiskParameters) {
    const long basis = kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis();
    SetOption(ecological, "optEcoDecisionBenchmarkBased", -1, basis == 1);
    SetOption(ecological, "optEcoDecisionDoseBased", -1, basis == 2);
  }

  ShowSetting(gcolStepForms->Item(15), "txtCostPerBlock",
              PerContaminant(kova::CurrentSession().Settings().costPerBlock,
                             kova::CurrentSession().CurrentContaminant()));
  Check(sampling, "chkNewSampleSeparation", kova::CurrentSession().Settings().useSeparationDistance);
  ShowText(sampling, "txtNewSampleSeparationDistance",
           kova::CurrentSession().Settings().separationDistance > 0
               ? SettingText(kova::CurrentSession().Settings().separationDistance)
               : QString());
  if (kova::CurrentSession().Records().aocSampleDesignParameters) {
    ShowSetting(sampling, "txtNumberOfAreaOfConcernSampleSimulations",
                static_cast<double>(
                    kova::CurrentSession().Records().aocSampleDesignParameters->NumberOfSimulations()));
    const bool minimize = kova::CurrentSession().Records().aocSampleDesignParameters->MinimizeAreaOfConcern();
    SetOption(sampling, "optAreaOfConcernSampleDesign", 0, minimize);
    SetOption(sampling, "optAreaOfConcernSampleDesign", 1, !minimize);
  }
}

void frmControlPanel::FillContaminantSettings(const clsGeospatialParameters &p) {
  StepForm *search = gcolStepForms->Item(13);
  ShowSetting(search, "SearchParametersTextBox", p.SearchRadiusAlongMajorAxis(), 0);
  ShowSetting(search, "SearchParametersTextBox", static_cast<double>(p.MinimumData()), 6);
  ShowSetting(search, "SearchParametersTextBox", static_cast<double>(p.MaximumData()), 7);
  ShowSetting(search, "SearchParametersTextBox", p.MajorAxisHorizontalSearchAngle(), 3);
  ShowSetting(search, "SearchParametersTextBox", p.SearchRadiusAlongMinorAxis(), 1);
  ShowSetting(search, "SearchParametersTextBox", p.MajorAxisVerticalSearchAngle(), 4);
  ShowSetting(search, "SearchParametersTextBox", p.VerticalSearchRadius(), 2);
  // Any rotation at or below the unset marker counts as not given.
  const double rotation = p.RotationAngleAboutMajorAxis();
  ShowSetting(search, "SearchParametersTextBox", rotation > kUnset ? rotation : kUnset, 5);
  ShowSetting(search, "SearchParametersTextBox", static_cast<double>(p.Octant()), 8);
  ShowSetting(search, "PowerTextBox", p.InverseDistancePower());

  if (StepForm *decision = gcolStepForms->Item(26);
      decision && kova::CurrentSession().Records().remedialDesign) {
    // No backfill concentration entered shows as 0.
    const double backfill = kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(
        kova::CurrentSession().CurrentContaminant());
    ShowText(decision, "txtPostRemedial",
             backfill == kUnset ? kBackfillShownWhenNotGiven : SettingText(backfill));
  }
  StepForm *lisa = gcolStepForms->Item(30);
  ShowSetting(lisa, "txtLISASearchRadius", p.LISASearchRadius());
  if (kova::CurrentSession().Records().remedialDesign)
    ShowSetting(gcolStepForms->Item(26), "txtDensity",
                kova::CurrentSession().Records().remedialDesign->Density());
  SetOption(lisa, "optLISAChoice", static_cast<int>(p.LISAModelChoice()), true);
}
