/*
 * Runs the statistics commands on the session's shared state: the current picture, the current
 * analyte's samples and blocks, the report being worked on and the sample design parameters.
 * Commands that can write to the report release it first, hand its directory and working name (or
 * the report collection) to the library, and reload it before they end, also after a cancel. The
 * distribution views work differently: they compute a view from two global picture codes, store
 * the new codes and redraw. The two sample size commands edit local copies of the parameters and
 * write them back after an OK.
 */
#include "main/ui/commands/StatisticsCommands.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/commands/RiskAnalysisSupport.h"

#include <QAction>
#include <QComboBox>

#include <tuple>

#include "main/analysis/RiskLibrary.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDuplicates.h"
#include "main/model/ModellingCore.h"
#include "main/model/TwoDataSets.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/results/ReportHandOver.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/DistributionViews.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/frmChooseTwoContaminants.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

using namespace modGlobalVariables;

namespace commands {

namespace {

// The medium id that must be available before a MARSSIM data analysis is set up.
constexpr long kSoil = 2;
using kova::analyses::kMARSSIMDataAnalysis;
// The picture content code for which StatisticsTool ignores the include flags.
constexpr long kCrossValidationMap = 36;

// Gives an empty string instead of reading outside the name list, so callers can pass the current
// contaminant unchecked. With 5 names, index 4 gives the last one, while 5 and -1 give "". The
// negative test must stay in front of the cast to size_t, which would turn -1 into a huge index.
std::string ContaminantName(long contaminant) {
  return contaminant >= 0 &&
                 contaminant < static_cast<long>(kova::CurrentSession().Contaminants().names.size())
             ? kova::CurrentSession().Contaminants().names[static_cast<size_t>(contaminant)]
             : std::string();
}

// A site without data, or a project whose data were never imported, has no analyte of its
// own: the sample size windows then work for a default one.
bool ProjectHasNoMeasuredData() {
  // Kind 2 counts as having no data whatever the session says about samples; kind 1 counts so
  // while it has no sample data; a project of another kind does not, even when it has no samples.
  return kova::CurrentSession().ProjectKind() == 2 ||
         (kova::CurrentSession().ProjectKind() == 1 && !kova::CurrentSession().ProjectHasSampleData());
}

} // namespace

// ---------------------------------------------------------------- distribution views

namespace {

// Carries out what ShowHistogram or ShowCDF of statisticsmenu decided. Either action may be null,
// and a check the view leaves unset keeps its present state. Both distribution commands come
// through here so that the two global codes, the two checks and the picture change together.
void ApplyDistributionView(MainWindowHost &host, QAction *histogram, QAction *cdf,
                           const statisticsmenu::DistributionView &view) {
  if (!view.changes) {
    // No cumulative distribution is shown on this histogram, so its check stays off, also
    // when the click has already ticked it.
    if (cdf)
      cdf->setChecked(false);
    // The global picture codes stay as they were and nothing is redrawn.
    return;
  }
  // The next click passes this code back to statisticsmenu together with glPictureContent, so both
  // must be stored whenever the view changes.
  glPictureContentBeforeDistribution = view.pictureBeforeDistribution;
  if (histogram && view.histogramChecked)
    histogram->setChecked(*view.histogramChecked);
  if (cdf && view.cdfChecked)
    cdf->setChecked(*view.cdfChecked);
  // The new content has to be in place before the two calls below, because neither takes it as an
  // argument.
  glPictureContent = view.content;
  host.ControlMenuAndToolBarPropertiesOfMainForm();
  // Redraws last, after the codes and the menu agree with the new view.
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

// The distribution views are of the blocks only where the blocks hold values a statistic
// describes; a data picture, and a picture of flags or of no blocks of its own, shows the
// distribution of its samples.
bool CurrentPictureShowsTheSamples() {
  // True for a data plot, and also for another picture whose block values have no name.
  // StatisticsTool uses the same empty name to turn from block statistics to sample statistics, so
  // the two should keep agreeing.
  return plot::CurrentPictureContentTests().PictureContentIsDataPlot(
             glPictureContent, kova::CurrentSession().Settings().sampleDesignID) ||
         modGraphicFunctionsLibrary::BlockValuesName(riskcommands::CurrentPictureBlockValues()).empty();
}

} // namespace

void StatisticsCommands::ShowHistogramMenu() {
  // The view is worked out from the global codes before ApplyDistributionView overwrites them.
  // Both menu items go in, since one click can change both checks.
  ApplyDistributionView(mHost, mHost.MenuItem("ShowHistogramMenu"), mHost.MenuItem("mnuShowCDF"),
                        statisticsmenu::ShowHistogram(glPictureContent, glPictureContentBeforeDistribution,
                                                      CurrentPictureShowsTheSamples()));
}

void StatisticsCommands::mnuShowCDF() {
  ApplyDistributionView(mHost, mHost.MenuItem("ShowHistogramMenu"), mHost.MenuItem("mnuShowCDF"),
                        statisticsmenu::ShowCDF(glPictureContent, glPictureContentBeforeDistribution,
                                                CurrentPictureShowsTheSamples()));
}

// ---------------------------------------------------------------- statistics into the report

bool StatisticsCommands::StatisticsTool() {
  mHost.ShowThePlotWindow();
  // Paired with the reload at the end. The release happens even when there are no reports or no
  // media data, so nothing between the two may return early.
  results::ReleaseCurrentReport(kova::CurrentSession());
  if (kova::CurrentSession().Records().htmlReports && kova::CurrentSession().Records().mediaData) {
    model::ModellingCore &core = model::CurrentModellingCore();
    const colHTMLReports &reports = *kova::CurrentSession().Records().htmlReports;
    const std::string name = ContaminantName(kova::CurrentSession().CurrentContaminant());
    clsErrorReport errors;
    const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
    // Statistics of the blocks say what the blocks hold; flags and classes are no values a
    // statistic describes, so such a picture gives the samples' statistics.
    const std::string blocks =
        modGraphicFunctionsLibrary::BlockValuesName(riskcommands::CurrentPictureBlockValues());
    // The order of the branches matters: named block values win over the samples, then comes a
    // contaminant index beyond the count, then the cross-validation map, and last the included
    // samples.
    if (!blocks.empty()) {
      // The title joins both names: contaminant "Lead" with block values "Estimates" is reported
      // as "Lead (Estimates)".
      core.ReportModelValueStatistics(analyte.blockValues,
                                      kova::CurrentSession().Records().gridDefinition.get(),
                                      kova::CurrentSession().Records().layers.get(), analyte.blockIncluded,
                                      name + " (" + blocks + ")", reports, errors);
    } else if (kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count) {
      // Reached when the current index is greater than the contaminant count: with a count of 5,
      // index 6 comes here and 5 does not. This call gets the whole contaminant list instead of a
      // single name.
      core.ReportDataStatistics(kova::CurrentSession(), analyte, *kova::CurrentSession().Records().mediaData,
                                kova::CurrentSession().Contaminants(), reports, errors);
    } else if (glPictureContent == kCrossValidationMap) {
      // Every sample of the cross-validation map takes part, whatever its include flag.
      vbrt::IgnoreErrors([&] {
        const std::vector<bool> everySample(analyte.sampleValues.size(), true);
        core.ReportSelectedDataStatistics(analyte, everySample, name, reports, errors);
      });
    } else {
      core.ReportSelectedDataStatistics(analyte, analyte.dataIncluded, name, reports, errors);
    }
    // A cancel ends without a word; what kept the statistics from showing is told.
    if (errors.ErrorID() != 0 && !errors.ErrorDescription().empty())
      forms::MsgBox(QString::fromStdString(errors.ErrorDescription()));
  }
  results::ReloadCurrentReport(kova::CurrentSession());
  return true;
}

// ---------------------------------------------------------------- histogram window

void StatisticsCommands::mnuHistogramStatistics() {
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // The included values and their detect flags, 1-based as the library takes them.
  std::vector<double> values{0.0};
  // Grows in step with values, both starting with an unused slot 0. Samples 4, 7, 9 at indexes 1
  // to 3, with 7 excluded and only 4 detected, give values {0, 4, 9} and flags {0, 1, 0}.
  std::vector<long> flags{0};
  // Starts at 1 because slot 0 holds no sample, and stops at the shorter vector so that a sample
  // without an include flag is left out.
  for (size_t i = 1; i < analyte.sampleValues.size() && i < analyte.dataIncluded.size(); ++i)
    if (analyte.dataIncluded[i]) {
      values.push_back(analyte.sampleValues[i]);
      // A sample beyond the end of the detect flags is passed as 0, the same as a non-detect.
      flags.push_back(i < analyte.sampleDetects.size() && analyte.sampleDetects[i] ? 1 : 0);
    }
  // A size of 1 means that just the placeholder is there. This return comes before the report is
  // released, so it needs no reload.
  if (values.size() == 1) {
    forms::MsgBox("There is no included data to draw the histogram of.", forms::vbOKOnly);
    return;
  }
  const std::string medium =
      kova::CurrentSession().Records().mediaData && kova::CurrentSession().Records().mediaData->MediaId() > 0
          ? kova::CurrentSession().Records().mediaData->FullMediaName(
                kova::CurrentSession().Records().mediaData->MediaId())
          : "";
  // The placeholder is not counted: a values vector of size 3 gives "2 included values", with the
  // medium name and a colon in front when a medium is known.
  const std::string footnote = (medium.empty() ? std::string() : medium + ": ") +
                               std::to_string(values.size() - 1) + " included values";
  const results::ReportPlace report = results::ReleaseCurrentReport(kova::CurrentSession());
  // The library object is a temporary that is destroyed at the end of this statement, before the
  // report is reloaded.
  plova::Create<Statistics>()->ShowHistogram(values, flags,
                                             ContaminantName(kova::CurrentSession().CurrentContaminant()),
                                             footnote, report.directory, report.workingReportName);
  results::ReloadCurrentReport(kova::CurrentSession());
}

// ---------------------------------------------------------------- statistical tests

void StatisticsCommands::mnuSignTest() {
  // Released before the data are checked, so the branches below must all run on to the reload; an
  // early return would skip it.
  const results::ReportPlace report = results::ReleaseCurrentReport(kova::CurrentSession());
  const CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // The included values, 1-based as the library takes them.
  std::vector<double> included{0.0};
  for (size_t i = 1; i < analyte.sampleValues.size() && i < analyte.dataIncluded.size(); ++i)
    if (analyte.dataIncluded[i])
      included.push_back(analyte.sampleValues[i]);
  // One element is the placeholder alone, so no value was included.
  if (included.size() == 1) {
    forms::MsgBox("There is no included data to perform the sign test with.", forms::vbOKOnly);
  } else if (kova::CurrentSession().Records().remedialDesign) {
    clsErrorReport errors;
    errors.setErrorLocation("PerformSignTestVersusDecisionCriterion");
    // Must come before TheDecisionGoal and DecisionGoalDescription are read, so that the test uses
    // the goal as it stands after this call. The outcome is in the error id: 0 and -1 go on to the
    // test, a positive id skips it.
    model::CurrentModellingCore().DetermineDecisionGoal(kova::CurrentSession(), errors, true);
    // A cancelled goal (-1) still tests against the goal in use; a failure does not.
    if (errors.ErrorID() <= 0)
      plova::Create<Statistics>()->ShowSignTest_VersusDecisionCriterion(
          ContaminantName(kova::CurrentSession().CurrentContaminant()),
          kova::CurrentSession().Records().remedialDesign->DecisionGoalDescription(), included,
          kova::CurrentSession().Records().remedialDesign->TheDecisionGoal(), report.directory,
          report.workingReportName);
  }
  results::ReloadCurrentReport(kova::CurrentSession());
}

// Shared by the rank sum and quantile tests. The chooser fills the two value vectors and the
// contaminant indexes; names and non-detect details are added after that. After false those
// additions have not been made, so callers use `chosen` only after true.
bool StatisticsCommands::ChooseTwoDataSets(TwoDataSets &chosen) {
  frmChooseTwoContaminants chooser;
  long first = 0, second = 0;
  if (!chooser.ShowTheForm(mUseColocatedDataOnly, chosen.first, chosen.second, first, second))
    return false;
  // Reads medium and layer from the combo boxes after the window has closed, which works because
  // the chooser object lives until this function ends.
  const auto choice = [](const frmChooseTwoContaminants::DataSetFrame &frame, long contaminant) {
    return modTwoDataSets::DataSetChoice{ContaminantName(contaminant),
                                         frame.media->currentText().toStdString(),
                                         frame.layer->currentText().toStdString()};
  };
  // Both choices go in together, as a name can be made distinct only in view of the other one.
  // Contaminant, medium and layer are given because the contaminant name alone may be the same for
  // both sets.
  std::tie(chosen.firstName, chosen.secondName) =
      modTwoDataSets::DistinctNames(choice(chooser.First, first), choice(chooser.Second, second));
  // The windows tell how many of the values are non-detects and the value the project's
  // choice gave them as they were read.
  std::tie(chosen.nonDetects.first, chosen.nonDetects.second) =
      modTwoDataSets::NonDetectCounts(chooser.First.samples, chooser.Second.samples, mUseColocatedDataOnly);
  // The project's option is read only when there is a non-detect to explain: counts of 0 and 3
  // read it, 0 and 0 leave the treatment at its default. Without a project database it also stays
  // at the default.
  if (chosen.nonDetects.first + chosen.nonDetects.second > 0 && kova::CurrentSession().ProjectDatabase())
    chosen.nonDetects.treatment =
        modDatabaseOperations::ReadNonDetectOption(*kova::CurrentSession().ProjectDatabase());
  return true;
}

void StatisticsCommands::mnuWilcoxonRankSumTest() {
  // Released before the chooser opens, so a cancelled choice must still reach the reload below.
  const results::ReportPlace report = results::ReleaseCurrentReport(kova::CurrentSession());
  TwoDataSets chosen;
  if (ChooseTwoDataSets(chosen))
    plova::Create<Statistics>()->ShowWilcoxonRankSum(chosen.firstName, chosen.secondName, chosen.first,
                                                     chosen.second, report.directory,
                                                     report.workingReportName, chosen.nonDetects);
  results::ReloadCurrentReport(kova::CurrentSession());
}

void StatisticsCommands::mnuQuantileTest() {
  TwoDataSets chosen;
  // The database is tested first, so without one the chooser never opens. This test is given no
  // report place, hence no release and reload here.
  if (kova::CurrentSession().ProjectDatabase() && ChooseTwoDataSets(chosen))
    plova::Create<Statistics>()->ShowQuantileTest(*kova::CurrentSession().ProjectDatabase(), chosen.firstName,
                                                  chosen.secondName, chosen.first, chosen.second,
                                                  chosen.nonDetects);
}

// ---------------------------------------------------------------- number of samples

void StatisticsCommands::mnuSignTestNumberOfSamples() {
  // All four are dereferenced further down; without one of them the command ends silently.
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().sampleDesignParameters ||
      !kova::CurrentSession().Records().remedialDesign || !kova::CurrentSession().Records().analysisTypes)
    return;
  // A reference to the stored parameters. The window works on the local copies below, and this
  // reference is written to only after an OK.
  clsSignTestParameters &parameters =
      *kova::CurrentSession().Records().sampleDesignParameters->SignTestParameters();
  double alpha = parameters.Alpha(), beta = parameters.Beta();
  double standardDeviation = parameters.StandardDeviation(), lbgr = parameters.LBGR();
  clsErrorReport errors;
  errors.setErrorLocation("mnuSignTestNumberofSamples_click");
  // Left empty for a project without measured data and for an index outside the name list; both
  // become "Default" below.
  std::string analyte = ProjectHasNoMeasuredData()
                            ? std::string()
                            : ContaminantName(kova::CurrentSession().CurrentContaminant());
  // Runs before the report is released, so the return after a failure needs no reload.
  model::CurrentModellingCore().DetermineDecisionGoal(kova::CurrentSession(), errors, true);
  // Stricter than the sign test itself: a cancel (-1) stops here as well as a failure.
  if (errors.ErrorID() != 0) {
    forms::MsgBox("Process canceled.");
    return;
  }
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  if (analyte.empty())
    analyte = "Default";
  const results::ReportPlace report = results::ReleaseCurrentReport(kova::CurrentSession());
  double criterion = kova::CurrentSession().Records().remedialDesign->TheDecisionGoal();
  // Handed to the window, but not kept afterwards.
  double ratioOfShiftToDeviation = 0;
  const long analysis = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  // The size stays apart from the sample design until the analyst confirms it: a cancelled
  // window must not change the number of new samples.
  long sampleSize = kova::CurrentSession().Settings().numberOfNewSamples;
  bool ok = false;
  statistics->ReturnSignTestSampleSizeForm(
      *kova::CurrentSession().ProjectDatabase(), alpha, beta, analyte, criterion,
      kova::CurrentSession().Records().analysisTypes->Name(analysis), standardDeviation, lbgr,
      ratioOfShiftToDeviation, !kova::CurrentSession().ProjectHasSampleData(), analysis, sampleSize,
      report.directory, report.workingReportName, ok);
  // Comes before the check of ok, so that the report is reloaded after a cancel too.
  results::ReloadCurrentReport(kova::CurrentSession());
  statistics.reset();
  if (!ok)
    return;
  // From here on the window was confirmed, and the four parameters and the sample size are stored
  // together.
  parameters.setAlpha(alpha);
  parameters.setBeta(beta);
  parameters.setStandardDeviation(standardDeviation);
  parameters.setLBGR(lbgr);
  kova::CurrentSession().Settings().numberOfNewSamples = sampleSize;
}

// Follows the same course as the sign test's sample size command: goal first, then the report
// released, the window on local copies, the reload, and the parameters stored after an OK. The
// difference is in the result: the computed numbers do not go into the session's settings.
void StatisticsCommands::mnuWilcoxonRankNumberofSamples() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().sampleDesignParameters ||
      !kova::CurrentSession().Records().remedialDesign || !kova::CurrentSession().Records().analysisTypes)
    return;
  clsWilcoxonRankSumParameters &parameters =
      *kova::CurrentSession().Records().sampleDesignParameters->WilcoxonRankSumParameters();
  double alpha = parameters.Alpha(), beta = parameters.Beta();
  double standardDeviation = parameters.StandardDeviation(), lbgr = parameters.LBGR();
  clsErrorReport errors;
  errors.setErrorLocation("mnuWilcoxonRankNumberofSamples_Click");
  const std::string analyte =
      ProjectHasNoMeasuredData() ? "Default" : ContaminantName(kova::CurrentSession().CurrentContaminant());
  model::CurrentModellingCore().DetermineDecisionGoal(kova::CurrentSession(), errors, true);
  // A cancelled goal and a failed one both end the command here, before the report is released.
  if (errors.ErrorID() != 0)
    return;
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  const results::ReportPlace report = results::ReleaseCurrentReport(kova::CurrentSession());
  double criterion = kova::CurrentSession().Records().remedialDesign->TheDecisionGoal();
  const long analysis = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  // Filled for the window's own use; the number of new samples in the settings stays unchanged
  // even after an OK.
  long total = 0, survey = 0, reference = 0;
  bool ok = false;
  statistics->ReturnWRSTestSampleSizeForm(
      *kova::CurrentSession().ProjectDatabase(), alpha, beta, analyte, criterion,
      kova::CurrentSession().Records().analysisTypes->Name(analysis), standardDeviation, lbgr,
      !kova::CurrentSession().ProjectHasSampleData(), analysis, total, survey, reference, report.directory,
      report.workingReportName, ok);
  results::ReloadCurrentReport(kova::CurrentSession());
  statistics.reset();
  if (!ok)
    return;
  parameters.setAlpha(alpha);
  parameters.setBeta(beta);
  parameters.setStandardDeviation(standardDeviation);
  parameters.setLBGR(lbgr);
}

// ---------------------------------------------------------------- MARSSIM data analysis

void StatisticsCommands::mnuMARSSIMDataAnalysis() {
  // A missing design collection is treated like one without locked designs. This check and the
  // soil check come before the library call, so a refusal leaves the project as it was.
  if (!kova::CurrentSession().Records().marssimSampleDesigns ||
      kova::CurrentSession().Records().marssimSampleDesigns->NumberOfLockedDesigns() == 0) {
    forms::MsgBox(
        "KOVA detected that a MARSSIM sample design was never created and locked. Therefore a MARSSIM "
        "data analysis is not possible. To create a MARSSIM sample design, create a new empty KOVA "
        "file, setup your MARSSIM design and lock the design parameters. You can then re-import your "
        "data and continue with your MARSSIM analysis.");
    return;
  }
  if (!kova::CurrentSession().Records().mediaData ||
      !kova::CurrentSession().Records().mediaData->MediaIsAvailable(kSoil)) {
    forms::MsgBox("MARSSIM data analysis is intended only for soil data. You currently have no soil data "
                  "available.");
    return;
  }
  analysis::RiskLibrary &library = analysis::CurrentRiskLibrary();
  bool ok = false;
  // When ok stays false the command stops before the selected analysis or the lists are touched.
  library.SetupMARSSIMDataAnalysis(ok);
  if (!ok)
    return;
  if (kova::CurrentSession().Records().marssimSampleDesign)
    kova::CurrentSession().Records().marssimSampleDesign->setRemindUserMARSSIMDesignWasLocked(false);
  // The new analysis must be selected before the combo box is filled from these analysis types and
  // the data names are rebuilt.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(kMARSSIMDataAnalysis);
  if (kova::CurrentSession().Records().mediaData)
    mHost.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                        *kova::CurrentSession().Records().mediaData);
  library.RefreshAnalysisState();
  controlpanel::ChangeTheAnalysisType(mHost.DataNameList());
  // Has to follow the refill of the data name list just above, since it chooses the entry that
  // list now shows. The helper object holds nothing but the host reference, so a temporary is
  // enough.
  RiskAnalysisSupport(mHost).ChooseTheDataNameShown();
  forms::MsgBox("The MARSSIM data analysis was successfully set up.");
}

} // namespace commands
