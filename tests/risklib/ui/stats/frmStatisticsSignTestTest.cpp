/*
 * Checks the sign test window by feeding it paired values and reading back its labels, its Outcome
 * and its exports. Names, values and test type go in through setters first; PopulateComboBox then
 * fills the level list and computes with the first level, and later changes of data are followed
 * by PopulateForm. Critical values are checked against binomial quantiles, and two-sided verdicts
 * against a reference table made with R. The last two cases go through ShowTheForm, where a
 * zero-delay timer queued beforehand plays the user and hides the window so that control returns
 * to the test.
 */
#include "risklib/ui/stats/frmStatisticsSignTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/stats/ReferenceTable.h"
#include "tests/support/TestHome.h"

namespace {

using Doubles = std::vector<double>;

std::string Shown(const QLabel *label) {
  return label->text().toStdString();
}

// Pairs with `plus` first values above the second and `minus` below.
void GivePairs(frmStatisticsSignTest &window, long plus, long minus) {
  Doubles first, second;
  for (long i = 0; i < plus + minus; ++i) {
    // The second value stays at 1.0, so 2.0 gives a positive difference and 0.0 a negative one. No
    // pair ties, which makes N exactly plus + minus.
    first.push_back(i < plus ? 2.0 : 0.0);
    second.push_back(1.0);
  }
  window.setDataValuesContaminantOne(first);
  window.setDataValuesContaminantTwo(second);
}

// The differences are 1, -1, 3, -2 and 5, hence three plus and two minus. Three exceedances are
// not above the critical value 4, so the null hypothesis stands.
TEST(SignTestWindow, OneSidedWorkedCaseAgainstACriterion) {
  frmStatisticsSignTest window;
  window.setContaminantOne("Lead");
  window.setContaminantTwo("Criterion");
  window.setDataValuesContaminantOne({5, 3, 7, 2, 9});
  window.setDataValuesContaminantTwo({4, 4, 4, 4, 4});
  window.setTestType(1);
  window.PopulateComboBox();
  EXPECT_EQ(window.cmbAlpha->List(0), "0.05");
  EXPECT_EQ(window.cmbAlpha->ListCount(), 6);
  EXPECT_EQ(window.Alpha(), 0.05) << "the first level computes the form";
  EXPECT_EQ(window.windowTitle(), "One-Sided Sign Test");
  EXPECT_EQ(Shown(window.lblTestType), "One-Sided Test");
  EXPECT_EQ(Shown(window.lblNSummary), "3 + 2 -    N=5 (0 Ties)");
  // qbinom(0.95, 5, 0.5) = 4
  EXPECT_EQ(Shown(window.lblAlpha), "alpha = 0.05  upper=4");
  const std::string conclusion = Shown(window.lblTwoPopulationsHaveSameMean);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // label begins with this text; whatever follows it is left open.
  EXPECT_EQ(conclusion.rfind("Lead does not exceed Criterion.\n\nThere are 3 exceedances and the upper test "
                             "statistic is 4.",
                             0),
            0u)
      << conclusion;
  // Blue marks an accepted null hypothesis; the next test also sees red for a rejected one.
  EXPECT_EQ(window.lblTwoPopulationsHaveSameMean->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The export grid keeps the carriage returns of the conclusion.
  ASSERT_EQ(window.ExportGrid().size(), 7u);
  EXPECT_EQ(window.ExportGrid()[0][0], "One-Sided Test");
  EXPECT_EQ(window.ExportGrid()[1][0], "alpha = 0.05");
  EXPECT_EQ(window.ExportGrid()[2][0], "3 + 2 -    N=5 (0 Ties)");
  EXPECT_EQ(window.ExportGrid()[4][0], "Ho = The median of the population of all possible differences is 0.");
  // The same paragraph break is two line feeds in the label but two carriage returns in the grid.
  EXPECT_NE(window.ExportGrid()[6][0].find("Criterion.\r\rThere are 3"), std::string::npos);
}

// Covers the boundary of the one-sided rule: the count of exceedances must be greater than the
// critical value to reject. With ties only, N is 0 and so is the critical value, and 0 is not
// greater than 0.
TEST(SignTestWindow, TiesOnlyAndExactlyKExceedancesAccept) {
  frmStatisticsSignTest window;
  window.setContaminantOne("A");
  window.setContaminantTwo("B");
  window.setTestType(1);
  window.setDataValuesContaminantOne({1, 2, 3});
  window.setDataValuesContaminantTwo({1, 2, 3});
  window.PopulateComboBox();
  EXPECT_EQ(Shown(window.lblNSummary), "0 + 0 -    N=0 (3 Ties)");
  EXPECT_EQ(Shown(window.lblAlpha), "alpha = 0.05  upper=0");
  EXPECT_EQ(window.Outcome().accepted, std::optional<bool>(true));
  // Nine pairs above of ten: qbinom(0.95, 10, 0.5) = 8 rejects; eight accept.
  for (long plus : {8L, 9L}) {
    GivePairs(window, plus, 10 - plus);
    // The level list is not filled again here. PopulateForm works on the new pairs with the 0.05
    // that PopulateComboBox selected above.
    window.PopulateForm();
    EXPECT_EQ(window.Outcome().criticalValue, 8);
    EXPECT_EQ(window.Outcome().accepted, std::optional<bool>(plus == 8)) << plus;
    EXPECT_EQ(window.lblTwoPopulationsHaveSameMean->palette().color(QPalette::WindowText),
              plus == 8 ? QColor(0, 0, 255) : QColor(255, 0, 0));
  }
  // The loop ends with nine pairs above, so the label still holds the rejection text.
  EXPECT_EQ(Shown(window.lblTwoPopulationsHaveSameMean).rfind("A exceeds B.", 0), 0u);
}

TEST(SignTestWindow, TwoSidedVerdictIsRsBinomTestAtTheLevelShown) {
  // binom.test(plus, n, 0.5)$p.value <= alpha for n = 1 .. 49 and the six two-sided
  // levels (make_verdict_reference.R): each tail takes half of the level.
  const auto table = kova::test::ReadStatsReference("sign_two_sided_verdicts.csv");
  // For each n there are n + 1 possible counts of plus, from 0 to n. Summed over n = 1 to 49 that
  // is 1274, and six levels make 7644 rows, so the table covers every case in that range.
  ASSERT_EQ(table.rows.size(), 7644u);
  frmStatisticsSignTest window;
  window.setContaminantOne("A");
  window.setContaminantTwo("B");
  window.setTestType(2);
  window.PopulateComboBox();
  EXPECT_EQ(window.cmbAlpha->List(0), "0.1");
  EXPECT_EQ(window.windowTitle(), "Two-Sided Sign Test");
  long rejected = 0;
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const long plus = static_cast<long>(table.At(i, "plus")), n = static_cast<long>(table.At(i, "n"));
    GivePairs(window, plus, n - plus);
    // The level is set directly instead of through the list, and before PopulateForm, which has to
    // see both the new pairs and the new level.
    window.setAlpha(table.At(i, "alpha"));
    window.PopulateForm();
    // A missing verdict must stop the test here, because the optional is dereferenced below.
    ASSERT_TRUE(window.Outcome().accepted.has_value());
    const bool reject = table.At(i, "reject") == 1;
    rejected += reject;
    EXPECT_EQ(!*window.Outcome().accepted, reject) << plus << " of " << n << " at " << table.At(i, "alpha");
  }
  // Makes sure the table really exercises rejection and does not consist almost wholly of accepted
  // cases.
  EXPECT_GT(rejected, 1000);
}

TEST(SignTestWindow, TwoSidedWorkedCase) {
  // 9 of 10 above at the labelled 0.1: binom.test(9, 10)$p.value = 0.021484375 rejects,
  // with k = qbinom(0.95, 10, 0.5) = 8 for each tail; 8 of 10 (p = 0.109375) accepts.
  frmStatisticsSignTest window;
  window.setContaminantOne("A");
  window.setContaminantTwo("B");
  window.setTestType(2);
  GivePairs(window, 9, 1);
  window.PopulateComboBox();
  EXPECT_EQ(Shown(window.lblAlpha), "alpha = 0.1  upper=8");
  EXPECT_EQ(
      Shown(window.lblTwoPopulationsHaveSameMean),
      "At alpha = 0.1, Ho is rejected and Ha is accepted. The median difference does not equal 0.  A is "
      "more likely to exceed B than B is likely to exceed A, or vice-versa.");
  GivePairs(window, 8, 2);
  window.PopulateForm();
  EXPECT_EQ(window.Outcome().accepted, std::optional<bool>(true));
  // The level that was chosen, not a hidden earlier one, decides: 0.02 gives k = 9.
  window.cmbAlpha->SetListIndex(2);
  // Choosing a list entry is enough to recompute, as no PopulateForm call follows it. At 0.02 each
  // tail takes 0.01: P(X <= 8) for ten pairs is 1013/1024 = 0.989, just short of 0.99, so the
  // critical value moves from 8 to 9.
  EXPECT_EQ(window.Alpha(), 0.02);
  EXPECT_EQ(window.Outcome().criticalValue, 9);
}

TEST(SignTestWindow, OutputsWriteTheExportGridAndTheReport) {
  const std::string folder = kova::test::MakeScratchFolder("signtest");
  const std::string report = folder + "/tempSite.htm";
  // The temporary stream closes at the end of this statement, so the report is on disk before the
  // window is given its path.
  std::ofstream(report) << "<html>\n";
  frmStatisticsSignTest window;
  window.setContaminantOne("Lead");
  window.setContaminantTwo("Criterion <5>");
  window.setDataValuesContaminantOne({5, 3, 7, 2, 9});
  window.setDataValuesContaminantTwo({4, 4, 4, 4, 4});
  window.setTestType(1);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Answers the file dialog that CopyToFloppyTool opens. It has to be queued before the window is
  // shown, since the click happens inside ShowTheForm.
  responder.queueOpenFile(QString::fromStdString(folder + "/signtest.csv"));
  bool shownEnabled = false;
  // Queued before ShowTheForm so that it runs while the window is up. Without the hide at its end,
  // the checks after ShowTheForm would not be reached.
  QTimer::singleShot(0, &window, [&] {
    shownEnabled = window.Toolbar1->Button("AddToReport")->isEnabled();
    EXPECT_EQ(forms::HelpViewer::HelpContextID(window.cmbAlpha), 1052);
    window.Toolbar1_ButtonClick("CopyToFloppyTool");
    window.Toolbar1_ButtonClick("AddToReport");
    window.hide();
  });
  window.ShowTheForm(folder, report);
  EXPECT_TRUE(shownEnabled);
  // Only the file export asks for a name; adding to the report uses the path passed to
  // ShowTheForm.
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].fileName, "signtest.csv");
  std::ifstream csv(folder + "/signtest.csv");
  std::stringstream written;
  written << csv.rdbuf();
  EXPECT_EQ(
      written.str().rfind("\"One-Sided Test\"\r\n\"alpha = 0.05\"\r\n\"3 + 2 -    N=5 (0 Ties)\"\r\n", 0), 0u)
      << written.str();
  std::ifstream html(report);
  std::stringstream page;
  page << html.rdbuf();
  EXPECT_NE(page.str().find("<b>Sign Test Statistics</b>"), std::string::npos);
  EXPECT_NE(page.str().find("Criterion &lt;5&gt;"), std::string::npos) << "cell texts are escaped";
  EXPECT_EQ(responder.promptTexts().back(), "Autodocumentation file updated.");
}

TEST(SignTestWindow, WithoutAReportTheReportButtonIsOff) {
  frmStatisticsSignTest window;
  window.setDataValuesContaminantOne({1});
  window.setDataValuesContaminantTwo({0});
  // Starts as true so that the final check also fails if the timer callback never runs.
  bool enabled = true;
  QTimer::singleShot(0, &window, [&] {
    enabled = window.Toolbar1->Button("AddToReport")->isEnabled();
    window.hide();
  });
  window.ShowTheForm("", "");
  EXPECT_FALSE(enabled);
}

} // namespace
