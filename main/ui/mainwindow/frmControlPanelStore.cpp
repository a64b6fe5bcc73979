// Storing the step forms' parameters into the program-wide settings.
//
// The store runs in two stages. The first reads and converts every value that the step
// forms hold into copies of the records it changes; a text that does not convert raises
// there, before anything program-wide has changed. The second stage hands the copies to
// the program-wide objects and finally writes the contaminant's variography set to the
// project. A failed store therefore leaves every setting as it was before the store.
#include "main/ui/mainwindow/frmControlPanel.h"

#include "main/data/SiteBoundaryFollowing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "main/core/DatabaseTransaction.h"
#include "main/core/ProjectContaminantList.h"
#include "main/core/ProjectSiteBoundary.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/CorrelationModelingTable.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/EntryStore.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/vbrt/Format.h"

#include "main/core/Session.h"
#include "main/ui/WindowState.h"
#include "main/ui/frmControlPanelSupport.h"

using namespace modGlobalVariables;
using namespace panelsupport;

namespace {

constexpr long kResultsGalleryMedium = 10;

QString TextOf(const StepForm *form, const char *name, int index = -1) {
  auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr;
  return box ? box->text() : QString();
}
// A check box whose value is 1.
bool Checked(const StepForm *form, const char *name) {
  auto *box = form ? form->ctlAs<forms::FormsCheckBox>(name) : nullptr;
  return box && box->Value() == forms::vbChecked;
}
// An option button whose value is True.
bool Selected(const StepForm *form, const char *name, int index = -1) {
  auto *option = form ? form->ctlAs<QAbstractButton>(name, index) : nullptr;
  return option && option->isChecked();
}
// Whether the analyst has typed in the box since the program last filled it.
bool Typed(const StepForm *form, const char *name, int index = -1) {
  auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr;
  return box && box->isModified();
}
int ListIndexOf(const StepForm *form, const char *name) {
  auto *combo = form ? form->ctlAs<QComboBox>(name) : nullptr;
  return combo ? combo->currentIndex() : -1;
}

// The text of a box as a number, or `empty` for an empty box; a box that still shows `held`
// as the fill wrote it gives `held` with all its digits; a text that is not a number raises 13.
double NumberOr(const QString &text, double empty, double held = kUnset) {
  return text.isEmpty() ? empty : vbrt::NumberUnlessRetyped(text.toStdString(), held);
}
// The same as a 32-bit whole number (half to even); out of range raises 6.
long WholeOr(const QString &text, long empty) {
  return text.isEmpty() ? empty : vbrt::CLng(text.toStdString());
}
// What an empty box gives: the step's default, or, while the analyst only looks, the setting
// held when its box shows it empty because it was never given.
double EmptyBoxGives(double stepDefault, double held, bool heldShowsEmpty, bool whileLooking) {
  return whileLooking && heldShowsEmpty ? held : stepDefault;
}
bool NotGiven(double held) {
  return held <= kUnset;
}
// An empty box keeps the value held.
std::optional<double> NumberIfGiven(const QString &text, double held) {
  if (text.isEmpty())
    return std::nullopt;
  return vbrt::NumberUnlessRetyped(text.toStdString(), held);
}

// The four grid boxes of a form and its choice of giving the grid by size ("Size", option
// 0) or by number read into a copy of `grid`, laid over `site`; nullopt when the form lacks the boxes.
std::optional<clsGridDefinition> ReadGridBoxes(const StepForm *form, const clsGridDefinition &grid,
                                               const clsDataSpatialExtent *site) {
  if (!form)
    return std::nullopt;
  auto *sizeEasting = form->ctlAs<QLineEdit>("txtSizeEasting");
  auto *sizeNorthing = form->ctlAs<QLineEdit>("txtSizeNorthing");
  auto *numberEasting = form->ctlAs<QLineEdit>("txtNumberEasting");
  auto *numberNorthing = form->ctlAs<QLineEdit>("txtNumberNorthing");
  if (!sizeEasting || !sizeNorthing || !numberEasting || !numberNorthing)
    return std::nullopt;
  const auto *bySize = form->ctlAs<QAbstractButton>("optGridSpec", 0);
  return modDatabaseOperations::ReadGridBoxesOverTheSite(
      bySize ? bySize->isChecked() : grid.GridSpecificationBySize(), *sizeEasting, *sizeNorthing,
      *numberEasting, *numberNorthing, grid, site);
}

// A grid step's derived boxes (the grid step's, the sample design step's) show what the grid
// taken is over the site boundary in force (the sizes that follow from counts typed, say), as the
// step applies it.
void ShowTheDerivedGridBoxes(StepForm *form, const clsGridDefinition &grid,
                             const clsDataSpatialExtent *site) {
  auto *sizeEasting = form ? form->ctlAs<QLineEdit>("txtSizeEasting") : nullptr;
  auto *sizeNorthing = form ? form->ctlAs<QLineEdit>("txtSizeNorthing") : nullptr;
  auto *numberEasting = form ? form->ctlAs<QLineEdit>("txtNumberEasting") : nullptr;
  auto *numberNorthing = form ? form->ctlAs<QLineEdit>("txtNumberNorthing") : nullptr;
  if (sizeEasting && sizeNorthing && numberEasting && numberNorthing)
    modDatabaseOperations::ShowDerivedGridBoxes(grid, *sizeEasting, *sizeNorthing, *numberEasting,
                                                *numberNorthing, site);
}

// The grid as read, in the record every holder shares.
void TakeGridEntries(clsGridDefinition &grid, const clsGridDefinition &read) {
  grid = read;
}

template <class T> void SetPerContaminant(std::vector<T> &values, long contaminant, T value, T fill) {
  if (contaminant < 0)
    return;
  if (values.size() <= static_cast<size_t>(contaminant))
    values.resize(static_cast<size_t>(contaminant) + 1, fill);
  values[static_cast<size_t>(contaminant)] = value;
}

// Everything the store writes, read and converted from the step forms before any of it is
// handed over.
struct StagedStore {
  // the contaminant current and its estimation settings in the program-wide state
  long chemical = 0;
  clsGeospatialParameters *current = nullptr;
  // the values never given keep their marker (the analyst only looks)
  bool whileLooking = false;
  // the same for the sample design step
  bool designAsGiven = false;
  // a sample design is run next: it works with what the step shows, the project keeps what was given
  bool designRun = false;
  // an entry is stored as it is made: nothing is prepared for a picture or a run
  bool asEntered = false;
  // sampling step: random seed, tie break, radial and grid style, 2D and 3D hot spot
  std::optional<clsSampleDesignParameters> designParameters;
  std::optional<clsRadialSampleDesign> radial;
  std::shared_ptr<clsElipGrid> elipGrid;
  std::shared_ptr<clsElipGrid> runElipGrid; // the one a design run works with
  std::optional<clsMorvelEllipGridParameters> morvel;
  std::optional<clsStandardSampleDesignParameters> standard;
  // the current contaminant's estimation settings
  std::optional<clsGeospatialParameters> geospatial;
  std::optional<clsMARSSIMSampleDesign> marssim;
  std::optional<long> verticalInterpolationOption;
  bool coreSamples = false;
  bool initialDesigns = false;
  bool showSamplesOnOtherLayers = false;
  bool simulatedSampling = false;
  long methodForNumberOfSamples = 0;
  long samplingChoice = 0;
  // the project's design, kept while the session works with the list's (see below)
  std::optional<long> projectsDesign;
  long numberOfNewSamples = -999;
  bool plotError = false, plotAbsoluteError = false, plotPercentageError = false;
  std::optional<clsDataSpatialExtent> siteBoundaries;
  bool siteBoundariesTyped = false;
  std::optional<clsGridDefinition> stepGrid; // null when the current grid is static
  std::optional<clsGridDefinition> sampleGrid;
  double density = -999;
  bool calculateOverburden = false;
  bool useForAll = false;

  // with a current contaminant only
  bool contaminantCurrent = false;
  bool showOnlyIncluded = false;
  bool useOnlySelectedData = false;
  std::optional<long> decisionBasis;
  double doseCriteria = -999;
  bool logNormal = false;
  std::optional<long> decisionScale;
  double costPerBlock = -999;
  bool useSeparation = false;
  double separation = 0;
  std::optional<long> aocSimulations;
  bool minimizeAreaOfConcern = false;

  // with a current contaminant that is not pooled
  bool ownSettings = false;
  std::shared_ptr<clsVariographySet> variography;
  std::optional<clsVariographyCutoff> cutoff;
  std::optional<double> backfill;
};

} // namespace

// The sampling choice of the design list: `stored` without a selection (the list then shows
// no design, as under a goal without sample designs, so the project's choice stays), 26 under
// the MARSSIM design goal, else the design type at the list position; without simulated
// sampling the designs that simulate are exchanged for their counterparts that do not.
static long SamplingChoiceOfDesignList(int listIndex, long goalId, bool simulatedSampling, long stored) {
  if (listIndex < 0)
    return stored;
  long choice = 0;
  if (goalId == 27) {
    choice = 26;
  } else {
    const auto &table = modGlobalVariables::galDesignTypeOfComboIndex;
    if (listIndex < static_cast<int>(table.size()))
      choice = table[static_cast<size_t>(listIndex)];
  }
  if (!simulatedSampling) {
    if (choice == 1)
      choice = 14;
    if (choice == 4)
      choice = 16;
    if (choice == 2)
      choice = 17;
    if (choice == 3)
      choice = 15;
  }
  return choice;
}

// The step forms the halfway load reads.
struct HalfwaySteps {
  StepForm *query;
  frmStepCorrelationModeling *correlation;
  StepForm *grid;
  StepForm *search;
  frmStepInterpolationChoice *interpolation;
  StepForm *cost;
  frmStepSampleDesign *sampling;
  frmStepEmptyFileExtents *site;
  StepForm *decision;
  StepForm *crossValidation;
  StepForm *lisa;
  frmStepSetupMarssimSampling *marssim;
  StepForm *ecological;
};

HalfwaySteps StepsOfThePanel(colStepForms &forms) {
  HalfwaySteps f;
  f.query = forms.Item(1);
  f.correlation = forms.Get<frmStepCorrelationModeling>(11);
  f.grid = forms.Item(12);
  f.search = forms.Item(13);
  f.interpolation = forms.Get<frmStepInterpolationChoice>(14);
  f.cost = forms.Item(15);
  f.sampling = forms.Get<frmStepSampleDesign>(16);
  f.site = forms.Get<frmStepEmptyFileExtents>(23);
  f.decision = forms.Item(26);
  f.crossValidation = forms.Item(28);
  f.lisa = forms.Item(30);
  f.marssim = forms.Get<frmStepSetupMarssimSampling>(32);
  f.ecological = forms.Item(35);
  return f;
}

// The sample design step's entries, the MARSSIM design, the layers' interpolation point
// and the cross validation choices.
void StageTheSampleDesign(const HalfwaySteps &f, long chemical, long goalId, clsGeospatialParameters *current,
                          StagedStore &s) {
  const std::vector<long> &methods = modGlobalVariables::galMethodOfComboIndex;
  frmStepInterpolationChoice *interpolation = f.interpolation;
  frmStepSampleDesign *sampling = f.sampling;
  frmStepEmptyFileExtents *site = f.site;
  StepForm *crossValidation = f.crossValidation;
  frmStepSetupMarssimSampling *marssim = f.marssim;
  if (sampling && kova::CurrentSession().Records().sampleDesignParameters) {
    s.designParameters = *kova::CurrentSession().Records().sampleDesignParameters;
    sampling->HalfwayLoadRandomSeed(*s.designParameters);
    sampling->HalfwayLoadTieBreakerOptions(*s.designParameters);
    if (sampling->mclsElipGrid) {
      s.elipGrid = sampling->mclsElipGrid->Clone();
      sampling->CheckTwoDEllipGridParameters(*s.elipGrid, -999, s.designAsGiven);
      if (s.designRun) {
        s.runElipGrid = sampling->mclsElipGrid->Clone();
        sampling->CheckTwoDEllipGridParameters(*s.runElipGrid, -999, false);
      }
    }
    s.radial = *kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign();
    sampling->HalfwayLoadRadialNestedParameters(*s.radial);
    sampling->HalfwayLoadSimpleGridStyle(*s.designParameters);
  }
  if (current)
    s.geospatial = *current;
  if (kova::CurrentSession().ProjectKind() == 1 && interpolation && s.geospatial)
    interpolation->ReadInTheInterpolationMethodFromTheComboBox(
        chemical, kova::CurrentSession().Contaminants().count, *s.geospatial, methods);
  if (marssim && kova::CurrentSession().Records().marssimSampleDesign) {
    s.marssim = *kova::CurrentSession().Records().marssimSampleDesign;
    marssim->HalfwayLoad(*s.marssim);
  }
  if (kova::CurrentSession().Records().layerDesigns &&
      kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign() &&
      !kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign()->FixedOrLocked()) {
    if (Selected(site, "optLayerInterpolatePoint", 0))
      s.verticalInterpolationOption = 0;
    else if (Selected(site, "optLayerInterpolatePoint", 1))
      s.verticalInterpolationOption = 1;
  }
  s.coreSamples = Checked(sampling, "chkCoreSample");
  s.showSamplesOnOtherLayers = Checked(sampling, "chkShowSamplesOnOtherLayers");
  if (sampling) {
    s.initialDesigns = sampling->mbInitialSampleDesigns;
    s.simulatedSampling = sampling->mbSimulatedSampling;
    s.methodForNumberOfSamples = sampling->mlMethodForChoosingNumberOfSamples;
  }
  s.samplingChoice =
      SamplingChoiceOfDesignList(ListIndexOf(sampling, "cmbSampleDesigns"), goalId, s.simulatedSampling,
                                 kova::CurrentSession().Settings().sampleDesignID);
  // While the analyst only looks, before a picture and before a sample design run, the first
  // design of a list the program filled is the one the session works with, and the project
  // keeps its own; the tick that showing a design with a simulated variant sets is the
  // design's (the sampling choice above is taken with it), and the project's flag changes only
  // with the analyst's click.
  if (s.designAsGiven && sampling) {
    const kova::ProjectSettings &settings = kova::CurrentSession().Settings();
    const long projects = settings.heldSampleDesignID.value_or(settings.sampleDesignID);
    if (!sampling->DesignChosenByTheAnalyst() && s.samplingChoice != projects)
      s.projectsDesign = projects;
    if (!sampling->SimulatedSamplingSetByTheAnalyst())
      s.simulatedSampling = settings.simulatedSampling;
  }
  s.numberOfNewSamples = WholeOr(TextOf(sampling, "txtNumberOfNewSamples"), -999);
  s.plotError = Selected(crossValidation, "optCrossValidateOptions", 0);
  s.plotAbsoluteError = Selected(crossValidation, "optCrossValidateOptions", 1);
  s.plotPercentageError = Selected(crossValidation, "optCrossValidateOptions", 2);
}

// The site boundaries, the 3D hot spot search, the grids, the decision criteria and the
// interpolation parameters.
void StageTheSiteAndGrids(const HalfwaySteps &f, long chemical, StagedStore &s) {
  const std::vector<long> &methods = modGlobalVariables::galMethodOfComboIndex;
  StepForm *grid = f.grid;
  frmStepInterpolationChoice *interpolation = f.interpolation;
  frmStepSampleDesign *sampling = f.sampling;
  frmStepEmptyFileExtents *site = f.site;
  StepForm *decision = f.decision;
  if (gbUserBoundariesAreDefined && site && kova::CurrentSession().Records().siteBoundaries) {
    s.siteBoundaries = *kova::CurrentSession().Records().siteBoundaries;
    site->HalfwayLoadEmptyExtents(*s.siteBoundaries);
    s.siteBoundariesTyped = site->ExtentsTypedByTheAnalyst();
  }
  if (sampling && kova::CurrentSession().Records().morvelEllipGridParameters) {
    s.morvel = *kova::CurrentSession().Records().morvelEllipGridParameters;
    sampling->LoadMorvelEllipGridParameters(*s.morvel);
  }
  // The grids lie over the boundary in force once the store is done (the one typed, say).
  const clsDataSpatialExtent *inForce =
      s.siteBoundaries ? &*s.siteBoundaries : kova::CurrentSession().Records().siteBoundaries.get();
  if ((!kova::CurrentSession().Records().gridDefinition ||
       !kova::CurrentSession().Records().gridDefinition->GridIsStatic()) &&
      kova::CurrentSession().Records().projectGridDefinition)
    s.stepGrid = ReadGridBoxes(grid, *kova::CurrentSession().Records().projectGridDefinition, inForce);
  if (kova::CurrentSession().Records().sampleGridDefinition)
    s.sampleGrid = ReadGridBoxes(sampling, *kova::CurrentSession().Records().sampleGridDefinition, inForce);
  if (sampling && kova::CurrentSession().Records().sampleDesignParameters) {
    s.standard = *kova::CurrentSession().Records().sampleDesignParameters->StandardSampleDesignParameters();
    sampling->HalfwayLoadStandardSampleGridParameters(*s.standard, s.samplingChoice);
  }
  s.density = NumberOr(TextOf(decision, "txtDensity"), -999,
                       kova::CurrentSession().Records().remedialDesign
                           ? kova::CurrentSession().Records().remedialDesign->Density()
                           : kUnset);
  s.calculateOverburden = Checked(decision, "chkCalculateOverburden");
  if (kova::CurrentSession().ProjectKind() == 1 && interpolation && s.geospatial)
    interpolation->HalfwayLoadInterpolationParameters(chemical, kova::CurrentSession().Contaminants().count,
                                                      *s.geospatial, methods, s.useForAll);
}

// The typed search neighbourhood and LISA settings.
void StageTheSearchNeighbourhood(const HalfwaySteps &f, bool whileLooking, clsGeospatialParameters &p) {
  StepForm *search = f.search;
  StepForm *lisa = f.lisa;
  auto box = [&](int i) { return TextOf(search, "SearchParametersTextBox", i); };
  p.setSearchRadiusAlongMajorAxis(NumberOr(box(0), -999, p.SearchRadiusAlongMajorAxis()));
  p.setMinimumData(WholeOr(box(6), -999));
  p.setMaximumData(WholeOr(box(7), -999));
  p.setOctant(WholeOr(box(8), -999));
  p.setMajorAxisHorizontalSearchAngle(NumberOr(box(3), -999, p.MajorAxisHorizontalSearchAngle()));
  p.setSearchRadiusAlongMinorAxis(NumberOr(box(1), -999, p.SearchRadiusAlongMinorAxis()));
  const auto emptyGives = [whileLooking](double stepDefault, double held) {
    return EmptyBoxGives(stepDefault, held, NotGiven(held), whileLooking);
  };
  p.setMajorAxisVerticalSearchAngle(
      NumberOr(box(4), emptyGives(0, p.MajorAxisVerticalSearchAngle()), p.MajorAxisVerticalSearchAngle()));
  p.setRotationAngleAboutMajorAxis(
      NumberOr(box(5), emptyGives(0, p.RotationAngleAboutMajorAxis()), p.RotationAngleAboutMajorAxis()));
  if (auto radius = NumberIfGiven(TextOf(lisa, "txtLISASearchRadius"), p.LISASearchRadius()))
    p.setLISASearchRadius(*radius);
  for (int i = 1; i <= 3; ++i)
    if (Selected(lisa, "optLISAChoice", i))
      p.setLISAModelChoice(i);
  p.setVerticalSearchRadius(
      NumberOr(box(2), emptyGives(1.0, p.VerticalSearchRadius()), p.VerticalSearchRadius()));
  // A radius the analyst types is the analyst's from then on, that radius alone: the others keep
  // following the boundary.
  using Radius = clsGeospatialParameters::DefaultRadii;
  for (const auto &[index, radius] :
       {std::pair{0, Radius::Major}, std::pair{1, Radius::Minor}, std::pair{2, Radius::Vertical}})
    if (Typed(search, "SearchParametersTextBox", index))
      p.TakeTypedSearchRadius(radius);
  p.setInverseDistancePower(NumberOr(TextOf(search, "PowerTextBox"), -999, p.InverseDistancePower()));
}

// The settings of the current contaminant: polygons, ecological decision, log normal, its
// variography, backfill and search neighbourhood (when its steps show its own), decision
// scale, cost and separation.
void StageTheContaminantSettings(const HalfwaySteps &f, long chemical, bool ownSettingsShown,
                                 const std::string &key, StagedStore &s) {
  StepForm *query = f.query;
  frmStepCorrelationModeling *correlation = f.correlation;
  StepForm *cost = f.cost;
  frmStepSampleDesign *sampling = f.sampling;
  frmStepEmptyFileExtents *site = f.site;
  StepForm *decision = f.decision;
  StepForm *ecological = f.ecological;
  auto *showOnly = site ? site->ctlAs<forms::FormsCheckBox>("chkShowOnlyActivePolygons") : nullptr;
  s.showOnlyIncluded = showOnly && showOnly->Value() != forms::vbUnchecked;
  s.useOnlySelectedData = Checked(site, "chkUseOnlySelectedData");
  if (Selected(ecological, "optEcoDecisionBenchmarkBased"))
    s.decisionBasis = 1;
  else if (Selected(ecological, "optEcoDecisionDoseBased"))
    s.decisionBasis = 2;
  s.doseCriteria = NumberOr(TextOf(ecological, "txtDoseCriteria"), -999,
                            PerContaminant(kova::CurrentSession().Settings().doseCriteria, chemical));
  s.logNormal = Checked(query, "chkAssumeLogNormal");

  s.ownSettings = ownSettingsShown;
  if (s.ownSettings) {
    if (kova::CurrentSession().Records().variographySets &&
        kova::CurrentSession().Records().variographySets->Count() > 0)
      for (auto it = kova::CurrentSession().Records().variographySets->begin();
           it != kova::CurrentSession().Records().variographySets->end(); ++it)
        if (it.Key() == key)
          s.variography = *it;
    if (s.variography && kova::CurrentSession().Settings().cutoffIndex >= 0 &&
        kova::CurrentSession().Settings().cutoffIndex <= 10) {
      s.cutoff = s.variography->Cutoff(kova::CurrentSession().Settings().cutoffIndex);
      s.cutoff->LogNormal = s.logNormal;
      s.cutoff->DirectionIndex =
          correlation ? ListIndexOf(correlation, "cmbDirection") : s.cutoff->DirectionIndex;
      if (correlation) {
        correlation->LoadCorrelationModelParameters(*s.cutoff, kova::CurrentSession().Settings().dataAre3D,
                                                    modGlobalVariables::galCorrelationModelOfComboIndex);
        correlation->LoadVariographyParameters(*s.cutoff, kova::CurrentSession().Settings().threeDFramework);
      }
    }
    const double backfill =
        kova::CurrentSession().Records().remedialDesign
            ? kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(chemical)
            : kUnset;
    const QString backfillText = TextOf(decision, "txtPostRemedial");
    // The 0 shown for a contaminant without a backfill is no backfill the analyst gave.
    if (!(s.whileLooking && backfill == kUnset && backfillText == kBackfillShownWhenNotGiven))
      s.backfill = NumberIfGiven(backfillText, backfill);
    if (s.geospatial) {
      StageTheSearchNeighbourhood(f, s.whileLooking, *s.geospatial);
    }
  }

  // A prior is decided block by block (clsRemedialDesign::DecisionFrameworkScaleOf); the scale
  // the analyst set for the measured data stays as it is while a prior is shown.
  const bool priorShown = kova::CurrentSession().Records().mediaData &&
                          kova::CurrentSession().Records().mediaData->MediaId() == 8;
  if (!priorShown && Selected(decision, "DecisionFrameworkOption", 0))
    s.decisionScale = 1;
  else if (!priorShown && Selected(decision, "DecisionFrameworkOption", 1))
    s.decisionScale = 2;
  s.costPerBlock = NumberOr(TextOf(cost, "txtCostPerBlock"), -999,
                            PerContaminant(kova::CurrentSession().Settings().costPerBlock, chemical));
  s.useSeparation = Checked(sampling, "chkNewSampleSeparation");
  const double separation = kova::CurrentSession().Settings().separationDistance;
  s.separation = NumberOr(TextOf(sampling, "txtNewSampleSeparationDistance"),
                          EmptyBoxGives(0, separation, separation <= 0, s.designAsGiven), separation);
  if (const QString simulations = TextOf(sampling, "txtNumberOfAreaOfConcernSampleSimulations");
      !simulations.isEmpty())
    s.aocSimulations = vbrt::CLng(simulations.toStdString());
  s.minimizeAreaOfConcern = Selected(sampling, "optAreaOfConcernSampleDesign", 0);
}

// The staged design and grid settings go to the program-wide state; gives the layers' common
// interpolation point.
std::optional<long> CommitTheDesignSettings(const StagedStore &s, frmStepSampleDesign *sampling) {
  // The count of the last design's new samples stays with that design until a step or a run
  // works with the steps again.
  if (!s.asEntered)
    kova::CurrentSession().Settings().numberOfNewSamplesReturned = 0;
  if (s.designParameters) {
    kova::CurrentSession().Records().sampleDesignParameters->setRandomSeed(s.designParameters->RandomSeed());
    kova::CurrentSession().Records().sampleDesignParameters->setTieBreaker(s.designParameters->TieBreaker());
    kova::CurrentSession().Records().sampleDesignParameters->setTieBreakerSeed(
        s.designParameters->TieBreakerSeed());
    kova::CurrentSession().Records().sampleDesignParameters->setSimpleGridStyle(
        s.designParameters->SimpleGridStyle());
    *kova::CurrentSession().Records().sampleDesignParameters->RadialSampleDesign() = *s.radial;
  }
  if (s.elipGrid) {
    // The step keeps the design as given; a design run works with what the step shows.
    *sampling->mclsElipGrid = *s.elipGrid;
    kova::ProjectRecords &records = kova::CurrentSession().Records();
    records.elipGrid = s.runElipGrid ? s.runElipGrid : sampling->mclsElipGrid->Clone();
    records.heldElipGrid = s.runElipGrid && !(*s.runElipGrid == *s.elipGrid) ? s.elipGrid->Clone() : nullptr;
  }
  if (s.marssim)
    *kova::CurrentSession().Records().marssimSampleDesign = *s.marssim;
  if (s.verticalInterpolationOption)
    kova::CurrentSession()
        .Records()
        .layerDesigns->CurrentLayerDesign()
        ->setVerticalInterpolationOptionForAllLayers(*s.verticalInterpolationOption);
  // The new samples of every design lie where the current design places its values, as the
  // site set-up step shows it.
  std::optional<long> pointInLayer;
  if (kova::CurrentSession().Records().layerDesigns &&
      kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign())
    pointInLayer = kova::CurrentSession()
                       .Records()
                       .layerDesigns->CurrentLayerDesign()
                       ->VerticalInterpolationOptionForAllLayers();
  kova::CurrentSession().Settings().coreSamples = s.coreSamples;
  kova::CurrentSession().Settings().initialSampleDesigns = s.initialDesigns;
  if (kova::CurrentSession().Records().sampleDesignParameters)
    kova::CurrentSession().Records().sampleDesignParameters->setShowSamplesOnOtherLayers(
        s.showSamplesOnOtherLayers);
  kova::CurrentSession().Settings().simulatedSampling = s.simulatedSampling;
  kova::CurrentSession().Settings().numberOfSamplesMethod = s.methodForNumberOfSamples;
  kova::CurrentSession().Settings().sampleDesignID = s.samplingChoice;
  if (s.projectsDesign)
    kova::CurrentSession().Settings().heldSampleDesignID = s.projectsDesign;
  kova::CurrentSession().Settings().numberOfNewSamples = s.numberOfNewSamples;
  if (kova::CurrentSession().Records().crossValidationInformation) {
    kova::CurrentSession().Records().crossValidationInformation->setPlotError(s.plotError);
    kova::CurrentSession().Records().crossValidationInformation->setPlotAbsoluteError(s.plotAbsoluteError);
    kova::CurrentSession().Records().crossValidationInformation->setPlotPercentageError(
        s.plotPercentageError);
  }
  if (s.siteBoundaries) {
    kova::CurrentSession().Records().siteBoundaries->setEastingMinimum(s.siteBoundaries->EastingMinimum());
    kova::CurrentSession().Records().siteBoundaries->setEastingMaximum(s.siteBoundaries->EastingMaximum());
    kova::CurrentSession().Records().siteBoundaries->setNorthingMinimum(s.siteBoundaries->NorthingMinimum());
    kova::CurrentSession().Records().siteBoundaries->setNorthingMaximum(s.siteBoundaries->NorthingMaximum());
  }
  if (kova::CurrentSession().Records().morvelEllipGridParameters) {
    if (s.morvel) {
      kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseXSize(s.morvel->EllipseXSize());
      kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseYSize(s.morvel->EllipseYSize());
      kova::CurrentSession().Records().morvelEllipGridParameters->setEllipseZSize(s.morvel->EllipseZSize());
      kova::CurrentSession().Records().morvelEllipGridParameters->setNumberOfSimulations(
          s.morvel->NumberOfSimulations());
    }
    if (pointInLayer)
      kova::CurrentSession().Records().morvelEllipGridParameters->setPointInLayerToSample(*pointInLayer);
  }
  if (s.stepGrid) {
    TakeGridEntries(*kova::CurrentSession().Records().projectGridDefinition, *s.stepGrid);
    kova::CurrentSession().Records().projectGridDefinition->setGridIsStatic(false);
    kova::CurrentSession().Records().gridDefinition = kova::CurrentSession().Records().projectGridDefinition;
  }
  if (s.sampleGrid)
    TakeGridEntries(*kova::CurrentSession().Records().sampleGridDefinition, *s.sampleGrid);
  return pointInLayer;
}

// The staged geospatial settings, with the grids and layers they share.
void CommitTheGeospatialSettings(const StagedStore &s, std::optional<long> pointInLayer,
                                 clsGeospatialParameters *current) {
  if (kova::CurrentSession().Records().sampleDesignParameters) {
    const auto &standard =
        kova::CurrentSession().Records().sampleDesignParameters->StandardSampleDesignParameters();
    if (s.standard)
      standard->setUnaligned(s.standard->Unaligned());
    if (pointInLayer)
      standard->setPointToSampleInTheLayer(*pointInLayer);
    if (kova::CurrentSession().Records().sampleGridDefinition)
      standard->setGridDefinition(kova::CurrentSession().Records().sampleGridDefinition);
  }
  if (kova::CurrentSession().Records().remedialDesign) {
    kova::CurrentSession().Records().remedialDesign->setDensity(s.density);
    kova::CurrentSession().Records().remedialDesign->setCalculateOverBurden(s.calculateOverburden);
  }
  if (kova::CurrentSession().Records().morvelEllipGridParameters) {
    kova::CurrentSession().Records().morvelEllipGridParameters->GeospatialParameters()->setLayers(
        kova::CurrentSession().Records().layers);
    if (kova::CurrentSession().Records().sampleGridDefinition)
      kova::CurrentSession()
          .Records()
          .morvelEllipGridParameters->GeospatialParameters()
          ->setSampleGridDefinition(kova::CurrentSession().Records().sampleGridDefinition);
  }
  if (current && s.geospatial)
    *current = *s.geospatial;
  if (kova::CurrentSession().Records().geospatialParameters) {
    // Every entry without a grid of its own shares the step grid and the current layers.
    for (const auto &entry : *kova::CurrentSession().Records().geospatialParameters)
      if (kova::CurrentSession().Records().projectGridDefinition &&
          (!entry->GridDefinition() || !entry->GridDefinition()->GridIsStatic())) {
        entry->setGridDefinition(kova::CurrentSession().Records().projectGridDefinition);
        entry->setLayers(kova::CurrentSession().Records().layers);
      }
    kova::CurrentSession().Records().geospatialParameters->setUseSamePercentileValueForAllContaminants(
        s.useForAll);
    if (s.useForAll && current)
      for (const auto &entry : *kova::CurrentSession().Records().geospatialParameters)
        entry->setEstimationPercentile(current->EstimationPercentile());
  }
}

// The staged settings of the current contaminant, then its correlation models to the project.
void CommitTheContaminantSettings(StagedStore &s, long chemical) {
  gbShowOnlyActivePolygons = s.showOnlyIncluded;
  kova::CurrentSession().Settings().useOnlySelectedData = s.useOnlySelectedData;
  if (s.decisionBasis && kova::CurrentSession().Records().ecologicalRiskParameters)
    kova::CurrentSession().Records().ecologicalRiskParameters->setDecisionBasis(*s.decisionBasis);
  SetPerContaminant(kova::CurrentSession().Settings().doseCriteria, chemical, s.doseCriteria, -999.0);
  SetPerContaminant(kova::CurrentSession().Contaminants().logTransformed, chemical, s.logNormal, false);
  if (s.cutoff)
    s.variography->Cutoff(kova::CurrentSession().Settings().cutoffIndex) = *s.cutoff;
  if (s.variography)
    s.variography->UseOnlySelectedData(kova::CurrentSession().Settings().useOnlySelectedData);
  if (s.backfill && kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(chemical, *s.backfill);
  if (s.decisionScale && kova::CurrentSession().Records().remedialDesign)
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(*s.decisionScale);
  if (!s.asEntered)
    kova::CurrentSession().Settings().analysisBasedDecisionAnalysis = true;
  SetPerContaminant(kova::CurrentSession().Settings().costPerBlock, chemical, s.costPerBlock, -999.0);
  kova::CurrentSession().Settings().useSeparationDistance = s.useSeparation;
  kova::CurrentSession().Settings().separationDistance = s.separation;
  if (kova::CurrentSession().Records().aocSampleDesignParameters) {
    if (s.aocSimulations)
      kova::CurrentSession().Records().aocSampleDesignParameters->setNumberOfSimulations(*s.aocSimulations);
    kova::CurrentSession().Records().aocSampleDesignParameters->setMinimizeAreaOfConcern(
        s.minimizeAreaOfConcern);
  }
  // The one write to the project file, last, once every setting is in place.
  if (s.variography && kova::CurrentSession().ProjectDatabase())
    kova::Storing([&] {
      modDatabaseOperations::WriteCorrelationModels(*kova::CurrentSession().ProjectDatabase(), chemical,
                                                    *s.variography);
    });
}

namespace {

// Everything read and converted from the step forms for a store on `occasion`; nothing of the
// session is changed yet.
StagedStore StageTheStepEntries(const HalfwaySteps &f, frmControlPanel::StoreOccasion occasion, long goalId) {
  using Occasion = frmControlPanel::StoreOccasion;
  StagedStore s;
  s.chemical = kova::CurrentSession().CurrentContaminant();
  s.current = CurrentGeospatialParameters();
  const long chemical = s.chemical;
  const bool pooled = chemical > kova::CurrentSession().Contaminants().count;
  s.asEntered = occasion == Occasion::AsEntered;
  s.whileLooking = occasion == Occasion::WhileLooking || s.asEntered;
  s.designRun = occasion == Occasion::BeforeASampleDesign;
  s.designAsGiven = s.whileLooking || occasion == Occasion::BeforeAPicture || s.designRun;

  StageTheSampleDesign(f, chemical, goalId, s.current, s);
  StageTheSiteAndGrids(f, chemical, s);

  s.contaminantCurrent = chemical >= 1;
  // The pooled data share no settings of their own, and a stored result's goal shows none of
  // its steps: what the hidden steps hold is not its own (looking at a stored result changes
  // nothing of it).
  const auto &mediumOf = kova::CurrentSession().Contaminants().mediumOf;
  const bool storedResult = chemical >= 0 && static_cast<size_t>(chemical) < mediumOf.size() &&
                            mediumOf[static_cast<size_t>(chemical)] == kResultsGalleryMedium;
  if (s.contaminantCurrent)
    StageTheContaminantSettings(f, chemical, !pooled && !storedResult, std::to_string(chemical), s);
  return s;
}

// The staged values handed to the program-wide state; gives whether the site boundary moved the
// defaults that follow it.
bool CommitTheStagedStore(const HalfwaySteps &f, StagedStore &s) {
  // A boundary typed in the site step is the analyst's own from now on.
  if (s.siteBoundariesTyped)
    modDatabaseOperations::TakeTheSiteBoundaryAsTheAnalysts(kova::CurrentSession());
  const std::optional<long> pointInLayer = CommitTheDesignSettings(s, f.sampling);
  CommitTheGeospatialSettings(s, pointInLayer, s.current);
  // The default search radii and the grid the grid steps propose follow a moved boundary.
  const bool boundaryMoved = modDatabaseOperations::MoveTheDefaultsWithTheSite(kova::CurrentSession());
  if (s.contaminantCurrent)
    CommitTheContaminantSettings(s, s.chemical);
  return boundaryMoved;
}

} // namespace

void frmControlPanel::HalfwayLoad(StoreOccasion occasion) {
  if (!gcolStepForms)
    return;
  const HalfwaySteps f = StepsOfThePanel(*gcolStepForms);
  StagedStore s = StageTheStepEntries(f, occasion, mGoalId);
  const bool boundaryMoved = CommitTheStagedStore(f, s);
  // The step forms show what was stored once every setting is in place.
  const kova::ProjectRecords &records = kova::CurrentSession().Records();
  if (s.stepGrid)
    ShowTheDerivedGridBoxes(f.grid, *records.projectGridDefinition, records.siteBoundaries.get());
  if (s.sampleGrid)
    ShowTheDerivedGridBoxes(f.sampling, *records.sampleGridDefinition, records.siteBoundaries.get());
  if (boundaryMoved)
    FillTheSiteDependentSettings();
}

bool frmControlPanel::StoreTheEntries(bool tell) {
  kova::Session &session = kova::CurrentSession();
  if (!session.ProjectDatabase())
    return true;
  // While the project loads, the steps are filled or a command holds a transaction open, the
  // windows do not yet (or no longer) show what is entered: the store waits for its end.
  if (modGlobalizedRoutines::gbProjectIsLoading || mbFillingInTheForm ||
      dao::DBEngine().Workspaces(0).TransactionDepth() > 0) {
    entrystore::Note();
    return false;
  }
  // The working copy takes all of it or nothing of it; the session keeps the entries either way,
  // and the next store tries again.
  bool taken = false;
  try {
    kova::DatabaseTransaction store;
    taken = TakeTheStepEntriesAsEntered();
    modGlobalizedRoutines::UpdateAllSettings(*session.ProjectDatabase(), nullptr, 0);
    store.Commit();
    mEntryStoreFailureTold = false;
  } catch (const vbrt::RtError &failure) {
    TellAFailedStoreOfTheEntries(failure, tell);
  }
  return taken;
}

bool frmControlPanel::TakeTheStepEntriesAsEntered() {
  // A step entry the check would refuse, or a text that is no number, is no entry yet: it stays
  // in its box, and the steps' other entries wait with it (they are taken together, as a save
  // takes them). A failed write of the correlation models the store writes at once goes on to
  // the caller, the entries taken.
  if (!gcolStepForms)
    return true;
  stepformsupport::FlagOn taking(mbTakingTheEntries);
  struct PutBack {
    StepBoxTexts &texts;
    const std::string owner;
    ~PutBack() { texts.PutBack(owner, *gcolStepForms); }
  } putBack{mStepBoxTexts, WhoseEntriesWait()};
  if (!SetTheRefusedBoxesAside())
    return false;
  const bool parametersOK = gbStepParametersOK;
  struct KeepTheCheck {
    const bool &kept;
    ~KeepTheCheck() { gbStepParametersOK = kept; }
  } keep{parametersOK};
  try {
    HalfwayLoad(StoreOccasion::AsEntered);
  } catch (const kova::StoreFailure &) {
    throw;
  } catch (const vbrt::RtError &) {
    return false;
  }
  mStepBoxTexts.NoteTheTaken(*gcolStepForms);
  return mStepBoxTexts.NoneSetAside();
}

std::string frmControlPanel::WhoseEntriesWait() {
  // The working copy, and the contaminant shown by its name and medium (a pooled entry by its
  // medium alone): an addition that numbers the contaminants anew keeps what it names.
  const kova::Session &session = kova::CurrentSession();
  const ProjectContaminantList &list = session.Contaminants();
  const long shown = session.CurrentContaminant();
  const auto at = static_cast<size_t>(shown);
  std::string owner = session.WorkingCopyName() + "\n";
  if (shown > list.count)
    owner += "pooled " + std::to_string(shown - list.count);
  else if (shown >= 1 && at < list.names.size())
    owner += list.names[at] + "\n" + (at < list.mediumOf.size() ? std::to_string(list.mediumOf[at]) : "");
  return owner;
}

bool frmControlPanel::SetTheRefusedBoxesAside() {
  // Each round sets one refused box aside, showing what it held when last taken; a box that
  // held it then, a grid or a list the check refuses keeps every entry waiting with it.
  for (;;) {
    if (TheStepEntriesWouldPassTheHalfwayCheck())
      return true;
    if (!mStepBoxTexts.SetAside(qobject_cast<QLineEdit *>(refusedstepbox::Box())))
      return false;
  }
}

void frmControlPanel::TellAFailedStoreOfTheEntries(const vbrt::RtError &failure, bool tell) {
  // Told once: every change after it tries again, and a save tells its own failure. Left untold,
  // the entry stays noted for the next store to tell.
  if (!tell) {
    entrystore::Note();
  } else if (!mEntryStoreFailureTold) {
    mEntryStoreFailureTold = true;
    riskcommands::ShowStoreFailure(failure);
  }
}

bool frmControlPanel::SavingWouldChangeTheFile() {
  // A failed write is not told here: the question it leads to says what is at stake, and a Yes
  // tells the save's own failure. An entry that could not be taken is work no save can take yet.
  if (!StoreTheEntries(false) || !TheStepEntriesWouldPassTheHalfwayCheck())
    return true;
  return modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession());
}
