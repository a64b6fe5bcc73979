/*
 * Ranks two data sets together, decides whether their rank sums differ significantly at a chosen
 * level, and shows, prints or exports the outcome. PopulateForm drives the work: it ranks if no
 * ranking is held, decides for the current level, writes the labels and then collects their texts
 * in mExport. The ranking object is shared with the grid's model and kept until new data arrive,
 * so a change of level repeats only the decision and the texts. The toolbar sends out two grids,
 * the summary in mExport and the ranking read from the model.
 */
#include "risklib/ui/stats/frmStatisticsWilcoxonRankSumTest.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/common/modMain.h"
#include "risklib/stats/CriticalValues.h"
#include "risklib/stats/RankGridModel.h"
#include "risklib/ui/common/LibraryWindow.h"

namespace {

const std::vector<double> kLevels = {0.1, 0.05, 0.025, 0.01, 0.005, 0.001};
constexpr const char *kHo = "Ho = The underlying distributions of the two contaminants are equal.";
constexpr const char *kHa = "Ha = The underlying distributions of the two contaminants are not equal.";
constexpr const char *kTitle = "Wilcoxon Rank Sum Test";
// Column widths are measured on this many rows spread over the ranking, not on all.
constexpr long kMeasuredRows = 2000;

std::string Number(double x) {
  return vbrt::GeneralNumber(x);
}

// Used for means and variances; rank sums and the level go through Number without rounding.
std::string Rounded(double x) {
  return vbrt::GeneralNumber(modMain::RoundToSevenDecimals(x));
}

} // namespace

// Only builds and connects the widgets; no data are ranked and no level list is filled until later
// calls.
frmStatisticsWilcoxonRankSumTest::frmStatisticsWilcoxonRankSumTest(QWidget *parent)
    : QDialog(parent), mCriticalValues(plova::Create<CriticalValues>()) {
  setObjectName("frmStatisticsWilcoxonRankSumTest");
  setWindowTitle(QStringLiteral("Wilcoxon Rank Sum Test"));
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->addWidget(Toolbar1);
  auto *body = new QHBoxLayout;

  frmWRS = new QGroupBox;
  frmWRS->setObjectName("frmWRS");
  auto *inside = new QVBoxLayout(frmWRS);
  inside->addWidget(plova::HypothesesFrame(kHo, kHa, lblHo, lblHa));

  auto *statistics = new QGroupBox(QStringLiteral("Test Statistics"));
  auto *statisticsLayout = new QVBoxLayout(statistics);
  statisticsLayout->addWidget(plova::ResultLabel("lblTwoSided", "Two-sided test"));
  statisticsLayout->addLayout(plova::LevelRow("alpha =", cmbAlpha));
  lblmn = plova::ResultLabel("lblmn");
  lblContaminantOneStats = plova::ResultLabel("lblContaminantOneStats");
  lblSumofRanksContaminantOne = plova::ResultLabel("lblSumofRanksContaminantOne");
  lblContaminantTwoStats = plova::ResultLabel("lblContaminantTwoStats");
  lblSumofRanksContaminantTwo = plova::ResultLabel("lblSumofRanksContaminantTwo");
  lblCriticalValue = plova::ResultLabel("lblCriticalValue");
  for (QLabel *label : {lblmn, lblContaminantOneStats, lblSumofRanksContaminantOne, lblContaminantTwoStats,
                        lblSumofRanksContaminantTwo, lblCriticalValue})
    statisticsLayout->addWidget(label);
  inside->addWidget(statistics);

  auto *results = new QGroupBox(QStringLiteral("Test Results"));
  auto *resultsLayout = new QVBoxLayout(results);
  lblConclusion = plova::ResultLabel("lblConclusion");
  lblConclusion->setMinimumHeight(forms::Twips::ToPixels(1800));
  resultsLayout->addWidget(lblConclusion);
  lblNonDetects = plova::ResultLabel("lblNonDetects");
  resultsLayout->addWidget(lblNonDetects);
  inside->addWidget(results);
  frmWRS->setMinimumWidth(forms::Twips::ToPixels(6600));
  // The group box goes into a scroll area because the conclusion's length varies with the names
  // and the verdict.
  scrWRS = plova::ScrollingResults(frmWRS, "scrWRS");
  body->addWidget(scrWRS, 3);

  msflexWRS = new QTableView;
  msflexWRS->setObjectName("msflexWRS");
  // Both headers are hidden, so any headings have to come from the model's own rows. Row 0 is
  // measured apart from the others in SizeRankingColumns.
  msflexWRS->horizontalHeader()->hide();
  msflexWRS->verticalHeader()->hide();
  msflexWRS->verticalHeader()->setDefaultSectionSize(forms::Twips::ToPixels(240));
  msflexWRS->setEditTriggers(QAbstractItemView::NoEditTriggers);
  msflexWRS->setWordWrap(false);
  body->addWidget(msflexWRS, 2);
  layout->addLayout(body);

  layout->addLayout(plova::OkAndHelpRow(cmdOK, cmdHelp));
  resize(forms::Twips::ToPixels(12000), forms::Twips::ToPixels(8400));

  // cmbAlpha and cmdOK are set by LevelRow and OkAndHelpRow through their arguments, so these
  // connections can only be made after both calls.
  connect(cmbAlpha, &forms::FormsComboBox::Click, this, [this] { cmbAlpha_Click(); });
  // Hiding the dialog ends exec() but sets no accepted result code, so mOk is what tells the
  // caller that OK was pressed. The object and its results stay available.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    mOk = true;
    hide();
  });
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key.toStdString()); });
}

// Defined here and not in the header, where CriticalValues is only declared: the unique_ptr needs
// the complete type to delete it.
frmStatisticsWilcoxonRankSumTest::~frmStatisticsWilcoxonRankSumTest() = default;

// Dropping the ranking makes the next PopulateForm rank again. Until then the labels, the grid and
// mExport still show the previous data.
void frmStatisticsWilcoxonRankSumTest::setDataValuesContaminantOne(const std::vector<double> &values) {
  mData1 = values;
  mRanking.reset();
}

void frmStatisticsWilcoxonRankSumTest::setDataValuesContaminantTwo(const std::vector<double> &values) {
  mData2 = values;
  mRanking.reset();
}

// Blocks in exec() until the window closes. An empty report name disables the button that adds to
// a report; the directory is only stored.
void frmStatisticsWilcoxonRankSumTest::ShowTheForm(const std::string &reportDirectory,
                                                   const std::string &reportName) {
  mHTMLReportDirectory = reportDirectory;
  mHTMLReportName = reportName;
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  Toolbar1->show();
  PopulateComboBox();
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  exec();
}

void frmStatisticsWilcoxonRankSumTest::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The frame's width, and so the height its texts need, is known once the window is laid out.
  plova::FitScrolledResults(*this, *scrWRS);
}

// The level is read back from the list's text, which replaces any value given through setAlpha.
// cmbAlpha_Click parses the same text the same way, so its exact comparison of doubles holds for
// an unchanged choice.
void frmStatisticsWilcoxonRankSumTest::PopulateComboBox() {
  plova::FillComboBoxFromNumbers(*cmbAlpha, kLevels);
  mAlpha = plova::ListNumber(cmbAlpha->Text());
}

void frmStatisticsWilcoxonRankSumTest::cmbAlpha_Click() {
  const double chosen = plova::ListNumber(cmbAlpha->Text());
  // An unchanged level alone is not enough to skip the work: without a ranking, at first use or
  // after new data, picking the same level must still compute.
  if (chosen == mAlpha && mRanking)
    return;
  mAlpha = chosen;
  PopulateForm();
}

// Does the work that does not depend on the level: the ranking, its grid model, the means and the
// variances. The names reach the model only here, so they should be set before the first ranking;
// changing a name alone builds no new model.
void frmStatisticsWilcoxonRankSumTest::RankOnce() {
  if (mRanking)
    return;
  mRanking = std::make_shared<modStats::Ranking>(
      modStats::RankTwoDataSets(*mCriticalValues, mData1, mData2, mAlpha, true));
  auto *model =
      new RankGridModel(std::shared_ptr<const modStats::Ranking>(mRanking), mName1, mName2, msflexWRS);
  QAbstractItemModel *previous = msflexWRS->model();
  msflexWRS->setModel(model);
  // A view does not own the model set on it, so the old one has to be deleted here or it would
  // stay until the view goes. This happens after the new model is in place, so the view never
  // points at a deleted one, and only for models whose parent is this view.
  if (previous && previous->parent() == msflexWRS)
    delete previous;
  mRankGrid = model;
  // Needs mRankGrid to be the new model already, as the widths are measured on its texts.
  SizeRankingColumns();
  modStats::Mean(mData1, mMean1);
  modStats::Mean(mData2, mMean2);
  mVariance1 = modStats::SampleVariance(mData1);
  mVariance2 = modStats::SampleVariance(mData2);
}

// Expects a model with at least one row, since row 0 and the last row are read without a test.
void frmStatisticsWilcoxonRankSumTest::SizeRankingColumns() {
  const QFontMetrics metrics(msflexWRS->font());
  const long rows = mRankGrid->rowCount();
  // With 10,000 rows the stride is 5 and 2,000 rows are measured; with 3,999 it is 1 and all are.
  // The lower limit of 1 matters for short rankings, where the division gives 0 and the loop below
  // would never advance.
  const long stride = std::max(1L, rows / kMeasuredRows);
  for (int column = 0; column < 4; ++column) {
    int widest = std::max(forms::Twips::ToPixels(680),
                          static_cast<int>(1.25 * metrics.horizontalAdvance(
                                                      QString::fromStdString(mRankGrid->Text(0, column)))));
    for (long row = 1; row < rows; row += stride)
      widest =
          std::max(widest, metrics.horizontalAdvance(QString::fromStdString(mRankGrid->Text(row, column))) +
                               forms::Twips::ToPixels(120));
    // The stride can miss the last row: with 10,000 rows the loop ends at row 9,996, so row 9,999
    // is measured separately.
    widest = std::max(widest,
                      metrics.horizontalAdvance(QString::fromStdString(mRankGrid->Text(rows - 1, column))) +
                          forms::Twips::ToPixels(120));
    msflexWRS->setColumnWidth(column, widest);
  }
}

// The order matters: RankOnce guarantees the ranking that the decision dereferences, and
// LoadFlexGrid copies label texts, so it must follow all of them.
void frmStatisticsWilcoxonRankSumTest::PopulateForm() {
  frmWRS->setTitle(QString::fromStdString(mName1 + " - " + mName2));
  RankOnce();
  // Runs on every call, because a ranking kept from before still carries the verdict and critical
  // values of the earlier level.
  modStats::DecideRankSumTest(*mCriticalValues, *mRanking, mAlpha, true);
  const modStats::Ranking &r = *mRanking;
  lblContaminantOneStats->setText(
      QString::fromStdString(mName1 + " Mean = " + Rounded(mMean1) + " Variance = " + Rounded(mVariance1)));
  lblContaminantTwoStats->setText(
      QString::fromStdString(mName2 + " Mean = " + Rounded(mMean2) + " Variance = " + Rounded(mVariance2)));
  lblSumofRanksContaminantOne->setText(
      QString::fromStdString("Sum of Ranks for " + mName1 + " = " + Number(r.rankSum1)));
  lblSumofRanksContaminantTwo->setText(
      QString::fromStdString("Sum of Ranks for " + mName2 + " = " + Number(r.rankSum2)));
  std::string critical = "WRS Critical Value = " + std::to_string(r.criticalValue);
  if (r.criticalValue2 != r.criticalValue)
    critical += " (" + mName1 + "), " + std::to_string(r.criticalValue2) + " (" + mName2 + ")";
  lblCriticalValue->setText(QString::fromStdString(critical));
  lblmn->setText(QString::fromStdString("m = " + std::to_string(r.n1) + "   n = " + std::to_string(r.n2)));
  mConclusion = Conclusion();
  // The outer test asks whether there is a verdict, the inner one what it is: blue for accepted,
  // red for rejected. Without a verdict the conclusion is empty and the colour is left alone.
  if (r.accepted)
    plova::SetTextColour(*lblConclusion, *r.accepted ? plova::kBlueText : plova::kRedText);
  plova::ShowResultText(*lblConclusion, mConclusion);
  plova::ShowResultText(*lblNonDetects, modStats::NonDetectNote(mNonDetects, mName1, r.n1, mName2, r.n2));
  LoadFlexGrid();
  // A window not yet visible has no settled width to fit to; showEvent does the fitting then.
  if (isVisible())
    plova::FitScrolledResults(*this, *scrWRS);
}

// Requires a ranking. The result is empty when no decision was reached, otherwise one of three
// texts: accepted, rejected by the first rank sum, or rejected by the second.
std::string frmStatisticsWilcoxonRankSumTest::Conclusion() const {
  const modStats::Ranking &r = *mRanking;
  if (!r.accepted)
    return {};
  const std::string alpha = Number(mAlpha);
  const std::string sum1 = "sum of ranks for " + mName1 + " (" + Number(r.rankSum1) + ")";
  const std::string sum2 = "sum of ranks for " + mName2 + " (" + Number(r.rankSum2) + ")";
  const std::string c1 = std::to_string(r.criticalValue), c2 = std::to_string(r.criticalValue2);
  const std::string atAlpha = "At alpha = " + alpha;
  if (*r.accepted) {
    // Each rank sum is judged by its own data set's critical value where the sizes differ.
    const std::string critical =
        c1 == c2 ? "the critical value (" + c1 + ")"
                 : "its critical value (" + c1 + " for " + mName1 + ", " + c2 + " for " + mName2 + ")";
    return mName1 + "(1) does not exceed " + mName2 + "(2) (or vice-versa).\r\rNeither the " + sum1 +
           " nor the " + sum2 + " exceeds " + critical + ". Therefore, the null hypothesis is accepted.\r\r" +
           atAlpha + ", Ho is accepted and Ha is rejected.  The medians of " + mName1 + " and " + mName2 +
           " are not significantly different.";
  }
  const std::string significant = "\r\r" + atAlpha + ", Ho is rejected and Ha is accepted.  The medians of " +
                                  mName1 + " and " + mName2 + " are significantly different.";
  // The text names the rank sum that did exceed its critical value; where the means point
  // the same way this is the data set with the greater mean.
  const bool firstExceeds = r.rankSum1 > r.criticalValue;
  // With rank sums of 140 and 70 and both critical values at 131, the first text is chosen; with
  // the sums swapped, the second. The second is returned without a test of its own, so it relies
  // on a rejection meaning that at least one sum exceeds its value. If both did, the first would
  // be named.
  if (firstExceeds)
    return mName1 + "(1) exceeds " + mName2 + "(2).\r\rThe " + sum1 + " exceeds the critical value (" + c1 +
           ").  Therefore, the null hypothesis is rejected." + significant;
  return mName2 + "(2) exceeds " + mName1 + "(1).\r\rThe " + sum2 + " exceeds the critical value (" + c2 +
         ").  Therefore, the null hypothesis is rejected." + significant;
}

// Rebuilds the summary as one cell per row, in the order the outputs use. Most cells are read back
// from the widgets, so a label changed after this call would not reach the exports.
void frmStatisticsWilcoxonRankSumTest::LoadFlexGrid() {
  mExport = {{frmWRS->title().toStdString()},
             {"alpha = " + cmbAlpha->Text().toStdString()},
             {lblmn->text().toStdString()},
             {lblContaminantOneStats->text().toStdString()},
             {lblSumofRanksContaminantOne->text().toStdString()},
             {lblContaminantTwoStats->text().toStdString()},
             {lblSumofRanksContaminantTwo->text().toStdString()},
             {lblCriticalValue->text().toStdString()},
             {kHo},
             {kHa},
             {mConclusion},
             {lblNonDetects->text().toStdString()}};
}

// Before the first ranking the cells are returned as constructed. Otherwise texts are fetched on
// demand through a plain pointer to the model, which RankOnce deletes when it ranks new data, so
// the result should be used at once and not stored.
modOutputFunctions::GridCells frmStatisticsWilcoxonRankSumTest::RankingCells() const {
  modOutputFunctions::GridCells cells;
  if (!mRankGrid)
    return cells;
  cells.rows = mRankGrid->rowCount();
  // Has to agree with the four columns sized in SizeRankingColumns.
  cells.columns = 4;
  cells.text = [model = mRankGrid](long row, long column) {
    return model->Text(row, static_cast<int>(column));
  };
  return cells;
}

// Both grids are taken afresh at each click, so they match the model and summary of that moment.
void frmStatisticsWilcoxonRankSumTest::Toolbar1_ButtonClick(const std::string &key) {
  const modOutputFunctions::GridCells summary = plova::CellsOf(mExport), ranking = RankingCells();
  if (key == "PrintTool") {
    // The ranking is printed only if printing the summary returned true; the export to Excel below
    // follows the same rule.
    if (plova::PrintResultGrid(summary, plova::PrintLayoutOf(summary, 0)))
      plova::PrintResultGrid(ranking, plova::PrintLayoutOf(ranking, 1));
  } else if (key == "CopyToFloppyTool") {
    plova::Inform("There are two files to export for the WRS Test results.");
    // The two saves are independent: the second is offered whatever became of the first.
    plova::SaveResultGridAs(summary, "wrstest.csv");
    plova::SaveResultGridAs(ranking, "wrstest2.csv");
  } else if (key == "excel") {
    if (plova::ExportResultGridToExcel(summary))
      plova::ExportResultGridToExcel(ranking);
  } else if (key == "copy") {
    plova::CopyResultGrids({summary, ranking});
  } else if (key == "AddToReport" && !mHTMLReportName.empty()) {
    // The name is tested again above because this method is public and can be called without the
    // button. The ranking is added only after the summary succeeded, and the update is announced
    // only when both did.
    if (plova::AddResultGridToReport(mHTMLReportName, kTitle, summary) &&
        plova::AddResultGridToReport(mHTMLReportName, kTitle, ranking))
      plova::SayReportUpdated();
  }
}
