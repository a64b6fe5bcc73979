/*
 * Runs a paired sign test in a modal window and states the verdict in words. ShowTheForm fills the
 * list of levels and then calls PopulateForm, which hands both series to
 * modStats::CountPairedDifferences, keeps the result in mOutcome and writes it to the labels.
 * Picking another level leads through cmbAlpha_Click to the same PopulateForm. That method ends by
 * rebuilding the export grid from the texts just shown, and the toolbar sends out that grid.
 * Names, series and test type have to be set before ShowTheForm, because the list and the
 * computation read them.
 */
#include "risklib/ui/stats/frmStatisticsSignTest.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/CriticalValues.h"
#include "risklib/ui/common/LibraryWindow.h"

namespace {

// Each one-sided level has its double at the same place in the two-sided list: 0.025 here faces
// 0.05 there. With half of a two-sided level in each tail, both lists lead to the same tail areas.
const std::vector<double> kOneSidedLevels = {0.05, 0.025, 0.01, 0.005, 0.0025, 0.001};
const std::vector<double> kTwoSidedLevels = {0.1, 0.05, 0.02, 0.01, 0.005, 0.002};
constexpr const char *kHo = "Ho = The median of the population of all possible differences is 0.";
constexpr const char *kHa = "Ha = The median difference does not equal 0.";

std::string Number(double x) {
  return vbrt::GeneralNumber(x);
}

} // namespace

frmStatisticsSignTest::frmStatisticsSignTest(QWidget *parent)
    : QDialog(parent), mCriticalValues(plova::Create<CriticalValues>()) {
  setObjectName("frmStatisticsSignTest");
  setWindowTitle(QStringLiteral("Sign Test"));
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->addWidget(Toolbar1);
  frmSignTest = new QGroupBox;
  frmSignTest->setObjectName("frmSignTest");
  auto *inside = new QVBoxLayout(frmSignTest);

  inside->addWidget(plova::HypothesesFrame(kHo, kHa, lblHo, lblHa));

  auto *statistics = new QGroupBox(QStringLiteral("Test Statistics"));
  auto *statisticsLayout = new QVBoxLayout(statistics);
  lblTestType = plova::ResultLabel("lblTestType");
  // LevelRow sets the cmbAlpha pointer handed to it, as OkAndHelpRow does for the buttons, so the
  // connections at the end of the constructor must stay behind both calls.
  QHBoxLayout *level = plova::LevelRow("alpha =", cmbAlpha);
  lblNSummary = plova::ResultLabel("lblNSummary");
  lblAlpha = plova::ResultLabel("lblAlpha");
  statisticsLayout->addWidget(lblTestType);
  statisticsLayout->addLayout(level);
  statisticsLayout->addWidget(lblNSummary);
  statisticsLayout->addWidget(lblAlpha);
  inside->addWidget(statistics);

  auto *results = new QGroupBox(QStringLiteral("Test Results"));
  auto *resultsLayout = new QVBoxLayout(results);
  lblTwoPopulationsHaveSameMean = plova::ResultLabel("lblTwoPopulationsHaveSameMean");
  lblTwoPopulationsHaveSameMean->setMinimumHeight(forms::Twips::ToPixels(1800));
  resultsLayout->addWidget(lblTwoPopulationsHaveSameMean);
  inside->addWidget(results);
  layout->addWidget(frmSignTest);

  layout->addLayout(plova::OkAndHelpRow(cmdOK, cmdHelp));
  setMinimumWidth(forms::Twips::ToPixels(8400));

  connect(cmbAlpha, &forms::FormsComboBox::Click, this, [this] { cmbAlpha_Click(); });
  // Hiding ends exec() in ShowTheForm but keeps the object, so a caller can still read Outcome()
  // and Alpha() afterwards.
  connect(cmdOK, &QPushButton::clicked, this, [this] { hide(); });
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key.toStdString()); });
}

frmStatisticsSignTest::~frmStatisticsSignTest() = default;

void frmStatisticsSignTest::ShowTheForm(const std::string &reportDirectory, const std::string &reportName) {
  mHTMLReportDirectory = reportDirectory;
  mHTMLReportName = reportName;
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  PopulateComboBox();
  // Filling the list is not enough to compute the test. If the window is shown again with new
  // series while mAlpha is already 0.05 and the list starts at 0.05, cmbAlpha_Click returns early,
  // and only this call brings the results up to date.
  PopulateForm();
  adjustSize();
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  Toolbar1->show();
  exec();
}

void frmStatisticsSignTest::PopulateComboBox() {
  plova::FillComboBoxFromNumbers(*cmbAlpha, mTestType == 2 ? kTwoSidedLevels : kOneSidedLevels);
}

void frmStatisticsSignTest::cmbAlpha_Click() {
  const double chosen = plova::ListNumber(cmbAlpha->Text());
  // The level is compared with the one last used, so choosing the same entry again costs no
  // computation. mAlpha starts at 0, which is in neither list, so the first choice gets through.
  if (chosen == mAlpha)
    return;
  mAlpha = chosen;
  PopulateForm();
}

void frmStatisticsSignTest::PopulateForm() {
  const bool twoSided = mTestType == 2;
  setWindowTitle(twoSided ? QStringLiteral("Two-Sided Sign Test") : QStringLiteral("One-Sided Sign Test"));
  frmSignTest->setTitle(QString::fromStdString(mName1 + " - " + mName2));
  lblTestType->setText(twoSided ? QStringLiteral("Two-Sided Test") : QStringLiteral("One-Sided Test"));
  // Starting from a default outcome keeps counts or a verdict of the previous level from carrying
  // over into this one.
  mOutcome = modStats::SignTestOutcome{};
  modStats::CountPairedDifferences(*mCriticalValues, mTestType, mAlpha, mName1, mName2, mData1, mData2,
                                   mOutcome);
  // With 12 values above, 5 below, 17 untied and 3 ties the label reads "12 + 5 -    N=17 (3
  // Ties)"; the plus and minus are the signs being counted, not arithmetic.
  lblNSummary->setText(QString::fromStdString(
      std::to_string(mOutcome.countAbove) + " + " + std::to_string(mOutcome.countBelow) + " -    N=" +
      std::to_string(mOutcome.numberUntied) + " (" + std::to_string(mOutcome.countTies) + " Ties)"));
  lblAlpha->setText(QString::fromStdString("alpha = " + Number(mAlpha) +
                                           "  upper=" + std::to_string(mOutcome.criticalValue)));
  // Conclusion reads mOutcome, and LoadFlexGrid reads mConclusion and the label texts, so the
  // order is compute, label, conclude, export.
  mConclusion = Conclusion();
  if (!twoSided && mOutcome.accepted)
    plova::SetTextColour(*lblTwoPopulationsHaveSameMean,
                         *mOutcome.accepted ? plova::kBlueText : plova::kRedText);
  plova::ShowResultText(*lblTwoPopulationsHaveSameMean, mConclusion);
  LoadFlexGrid();
}

std::string frmStatisticsSignTest::Conclusion() const {
  // Without a critical value there is no verdict to state.
  if (!mOutcome.accepted)
    return {};
  // The ampersand belongs to a and b alone: they refer to the members, while alpha is a string of
  // its own holding the formatted level.
  const std::string &a = mName1, &b = mName2, alpha = Number(mAlpha);
  const std::string plus = std::to_string(mOutcome.countAbove), k = std::to_string(mOutcome.criticalValue);
  if (mTestType == 2) {
    if (*mOutcome.accepted)
      return "At alpha = " + alpha +
             ", Ho is accepted and Ha is rejected.  The median of the population of all possible "
             "differences is 0.  " +
             a + " is as likely to exceed " + b + " than " + b + " is as likely to exceed " + a + ".";
    // A two-sided rejection shows a difference but not its direction, hence the closing "or
    // vice-versa".
    return "At alpha = " + alpha +
           ", Ho is rejected and Ha is accepted. The median difference does not equal 0.  " + a +
           " is more likely to exceed " + b + " than " + b + " is likely to exceed " + a + ", or vice-versa.";
  }
  // The one-sided texts quote the count of exceedances and the critical value. The verdict itself
  // is taken from mOutcome and not worked out again here; the wording puts a count equal to the
  // critical value on the side of acceptance.
  if (*mOutcome.accepted)
    return a + " does not exceed " + b + ".\r\rThere are " + plus +
           " exceedances and the upper test statistic is " + k +
           ".  Since the number of exceedances is less (or equal to) the upper test statistic the null "
           "hypothesis is accepted.\r\rAt alpha = " +
           alpha +
           ", Ho is accepted and Ha is rejected.  The median of the population of all possible differences "
           "is 0.  " +
           a + " does not tend to exceed " + b + " any more likely than the reverse.";
  return a + " exceeds " + b + ".\r\rThere are " + plus + " exceedances and the upper test statistic is " +
         k +
         ".  Since the number of exceedances is greater than the upper test statistic the null hypothesis is "
         "rejected.\r\rAt alpha = " +
         alpha + ", Ho is rejected and Ha is accepted. The median difference does not equal 0.  " + a +
         " tends to exceed " + b + " more often than the reverse.";
}

void frmStatisticsSignTest::LoadFlexGrid() {
  // Each inner brace is a row with one cell. Reading the labels back keeps the export the same as
  // the window, and without a verdict the last row holds an empty text.
  mExport = {{lblTestType->text().toStdString()},
             {"alpha = " + cmbAlpha->Text().toStdString()},
             {lblNSummary->text().toStdString()},
             {lblAlpha->text().toStdString()},
             {kHo},
             {kHa},
             {mConclusion}};
}

void frmStatisticsSignTest::Toolbar1_ButtonClick(const std::string &key) {
  const modOutputFunctions::GridCells cells = plova::CellsOf(mExport);
  // The report is tried only after RunGridOutput has returned false for the key. The success
  // message needs all conditions to hold, including a report name and a true result from
  // AddResultGridToReport.
  if (!plova::RunGridOutput(key, cells, 0, "signtest.csv") && key == "AddToReport" &&
      !mHTMLReportName.empty() &&
      plova::AddResultGridToReport(mHTMLReportName, "Sign Test Statistics", cells))
    plova::SayReportUpdated();
}
