/*
 * Checks how the program-wide state is made and released: CreateGlobalObjects fills the current
 * session and globals such as gcolStepForms, and ReleaseGlobalObjects empties most of it again.
 * The tests share that one session, so each makes the state anew before looking at the session's
 * contents, and puts back any switch it changed that a later create would not. They cover the
 * start values, a run without the risk library's windows, the replacement of old objects by a
 * second create, and the working copy on disk, which the release deletes or keeps by a global
 * flag.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

#include "main/core/Session.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/AppPaths.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/humanhealth/HumanHealthTable.h"

using namespace modGlobalVariables;

TEST(CreateGlobalObjects, StartValues) {
  CreateGlobalObjects();
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->ScenarioId(), 0);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->PathwayId(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->TargetRisk(), 0.000001);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->TargetIndex(), 1.0);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 9);
  EXPECT_EQ(gsStatusReady, "Ready");
  EXPECT_EQ(gsStatusLoading, "Loading . . . ");
  // Entries are counted from 1, so 21 formats need 22 elements; the loop leaves element 0 out.
  ASSERT_EQ(kova::CurrentSession().Settings().statisticalFormats.size(), 22u);
  for (size_t i = 1; i <= 21; ++i)
    EXPECT_EQ(kova::CurrentSession().Settings().statisticalFormats[i], "#.###E-###");
  ASSERT_EQ(kova::CurrentSession().Settings().legendKeys.size(), 62u);
  EXPECT_EQ(kova::CurrentSession().Settings().legendKeys[61], "Default Color");
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->SelectedAnalysis(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), 5);
  // Five analyses and an element 0 make six entries. Only analysis 1 is set up, the one selected
  // at the start.
  EXPECT_EQ(kova::CurrentSession().Settings().analysisIsSetUp,
            (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 1.0);
  EXPECT_EQ(kova::CurrentSession().Records().pictureProperties->PaperStyle(), 2);
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().ecologicalRiskParameters->DecisionBasis(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().duplicatesData->DuplicateReductionOption(), -1);
  EXPECT_EQ(kova::CurrentSession().Records().duplicatesData->ValueOption(), 0);
  EXPECT_EQ(kova::CurrentSession().Records().layers->CurrentLayerID(), 1);
  EXPECT_EQ(kova::CurrentSession().Settings().defaultLayerDesignName, "Surface Only");
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfCostCurvePoints, 100);
  EXPECT_EQ(kova::CurrentSession().Settings().numberOfHistogramBins, 10);
  EXPECT_EQ(kova::CurrentSession().Settings().mapDrawSwitch, 1.0);
  EXPECT_EQ(kova::CurrentSession().Contaminants().countPerMedium.size(), 12u);
  EXPECT_TRUE(kova::CurrentSession().Settings().simulatedSampling);
  EXPECT_TRUE(gbShowOnlyActivePolygons);
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->RiskSupportDirectory(),
            forms::AppPaths::installDataFolder().toStdString() + "/RiskModels");
  EXPECT_EQ(kova::CurrentSession().Records().signTestParameters->TableName(), "Sign Test Parameters");
  EXPECT_EQ(kova::CurrentSession().Records().wilcoxonRankSumParameters->TableName(),
            "Wilcoxon Rank Sum Parameters");
  EXPECT_EQ(kova::CurrentSession().Records().quantileTestParameters->TableName(), "Quantile Test Parameters");
  EXPECT_EQ(kova::CurrentSession().Records().marssimTestParameters->SignTestParameters()->TableName(),
            "MARSSIM Sign Test Parameters");
  // No fixed wording is asked of this name, only that it differs from the four other test tables
  // checked here.
  const std::string marssimRankSum =
      kova::CurrentSession().Records().marssimTestParameters->WilcoxonRankSumParameters()->TableName();
  for (const std::string other : {"Sign Test Parameters", "Wilcoxon Rank Sum Parameters",
                                  "Quantile Test Parameters", "MARSSIM Sign Test Parameters"})
    EXPECT_NE(marssimRankSum, other);
  // A search backwards from position 0 can match only at the start, so this tests the folder and
  // the "kvd" prefix and leaves the rest of the name open.
  EXPECT_EQ(kova::CurrentSession().WorkingCopyName().rfind(forms::AppPaths::programFolderU8() + "/kvd", 0),
            0u);
  EXPECT_EQ(kova::CurrentSession().Settings().variogramPairs.size(), 5u);
  EXPECT_EQ(kova::CurrentSession().Settings().variogramPairCounts.size(), 6u);
}

// The risk library's table is a window: a run without the library's windows makes the
// program-wide state without it; with them, it is made with the rest.
TEST(CreateGlobalObjects, WithoutTheRiskLibrarysWindowsTheRestIsStillMade) {
  // Install returns the maker it replaces. It is kept so that the later tests get their windows
  // back.
  plova::WindowMaker<HumanHealthTable>::Maker windows =
      plova::WindowMaker<HumanHealthTable>::Install(nullptr);
  EXPECT_NO_THROW(CreateGlobalObjects());
  // Put back before the checks, because a failing ASSERT leaves the test at once and would leave
  // the following tests without a maker.
  plova::WindowMaker<HumanHealthTable>::Install(windows);
  // Must be null even when an earlier test in the same run had made the table.
  EXPECT_EQ(gHumanHealthTable, nullptr);
  // An ASSERT, since the next line goes through the pointer.
  ASSERT_NE(kova::CurrentSession().Records().riskParameters, nullptr);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters->PathwayId(), 1);
  ASSERT_NE(kova::CurrentSession().Records().analysisTypes, nullptr);
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), 5);
  EXPECT_EQ(kova::CurrentSession().Settings().variogramPairs.size(), 5u);

  // With the maker back in place, a further create makes the table that the first one went
  // without.
  CreateGlobalObjects();
  EXPECT_NE(gHumanHealthTable, nullptr);
}

TEST(CreateGlobalObjects, TwoRunsGiveTwoFreshSets) {
  CreateGlobalObjects();
  auto media = kova::CurrentSession().Records().mediaData;
  auto forms = gcolStepForms;
  // Kept as a plain pointer and only compared after the second create, never used to reach the
  // widget.
  QWidget *firstStep = gcolStepForms->Item("1");
  // Differs from the start value 9, so the 9 read below must come from a new object and not from
  // this one.
  kova::CurrentSession().Records().mediaData->setMediaId(3);
  CreateGlobalObjects();
  EXPECT_NE(kova::CurrentSession().Records().mediaData, media);
  EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), 9);
  EXPECT_NE(gcolStepForms, forms);
  EXPECT_NE(gcolStepForms->Item("1"), firstStep);
}

TEST(ReleaseGlobalObjects, ClearsTheStateAndSetsTheExceptionFlags) {
  CreateGlobalObjects();
  // These values differ from what the release leaves behind, so each check below shows that the
  // release has set them.
  kova::CurrentSession().Settings().useCollocatedData = true;
  kova::CurrentSession().Contaminants().count = 4;
  kova::CurrentSession().SetProjectFileName("/p/site.kvd");
  // This flag is set to false because the release must turn it to true; the other flags in the
  // list below are not touched here.
  kova::CurrentSession().Settings().showOnlyRegisteredContaminants = false;
  ReleaseGlobalObjects();
  EXPECT_EQ(kova::CurrentSession().Records().mediaData, nullptr);
  EXPECT_EQ(kova::CurrentSession().Records().riskParameters, nullptr);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters, nullptr);
  EXPECT_NE(gcolStepForms, nullptr) << "the step forms stay, hidden";
  EXPECT_FALSE(kova::CurrentSession().Settings().useCollocatedData);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 0);
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), "");
  EXPECT_EQ(gsStatusReady, "");
  EXPECT_EQ(kova::CurrentSession().ProjectKind(), 0);
  // The list is not emptied: two elements remain after a release.
  EXPECT_EQ(kova::CurrentSession().Records().gisDraw.size(), 2u);
  // The release sets these flags to true, while useCollocatedData above goes to false. Clearing
  // all flags alike would fail here.
  for (bool flag :
       {kova::CurrentSession().Settings().simulatedSampling,
        kova::CurrentSession().Settings().initialSampleDesigns, gbShowOnlyActivePolygons,
        kova::CurrentSession().Settings().showOnlyRegisteredContaminants, gbUseDefault3DView,
        kova::CurrentSession().Settings().showNumberOfPairs, kova::CurrentSession().Settings().showZeroPaired,
        kova::CurrentSession().Settings().showZeroValued})
    EXPECT_TRUE(flag);
  ReleaseGlobalObjects(); // a second release finds everything empty
  EXPECT_EQ(kova::CurrentSession().Records().mediaData, nullptr);
}

TEST(ReleaseGlobalObjects, DeletesTheWorkingCopyOnlyWhenAsked) {
  ASSERT_TRUE(gbDeleteWorkingCopyOnRelease) << "the working copy is deleted unless an import keeps it";
  for (bool deleteIt : {true, false}) {
    CreateGlobalObjects();
    // The name is read before the release, which blanks it in the session; without this copy the
    // file could not be looked up afterwards.
    const std::string copy = kova::CurrentSession().WorkingCopyName();
    QFile file(QString::fromStdString(copy));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Closed before the release, since Windows does not delete a file that is still open.
    file.close();
    // Made as an open makes it: only a working copy this program created is ever deleted.
    tempfiles::NoteMadeHere(copy);
    gbDeleteWorkingCopyOnRelease = deleteIt;
    ReleaseGlobalObjects();
    EXPECT_EQ(kova::CurrentSession().WorkingCopyName(), "");
    EXPECT_EQ(QFile::exists(QString::fromStdString(copy)), !deleteIt);
    // Removes the file that the pass with false leaves behind. After the pass with true there is
    // nothing left, and the call just returns false.
    QFile::remove(QString::fromStdString(copy));
  }
  // The loop ends with false. Left so, later releases would keep their working copies and a
  // repeated run would fail at the first ASSERT.
  gbDeleteWorkingCopyOnRelease = true;
}
