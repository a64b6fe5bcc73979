/*
 * Runs the quantile test at a chosen level and puts the outcome into words. PopulateForm is the
 * centre: it computes mOutcome from the two data sets, the level and the database, then writes the
 * labels from it, both on loading and when another level is picked. AlphaText and VerdictText only
 * turn the outcome into text and keep no state. Data, names and database have to be set before
 * ShowTheForm.
 */
#include "risklib/ui/stats/frmStatisticsQuantileTest.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/ui/common/LibraryWindow.h"

namespace {

// The order matters: the first entry, 0.01, is the level the window opens with.
const std::vector<double> kLevels = {0.01, 0.025, 0.05, 0.1};

std::string Number(double x) {
  return vbrt::GeneralNumber(x);
}

// The verdict at the chosen level, naming the survey unit and the reference area, or why
// there is none: a verdict is stated only at a level that r and k hold for the sizes tested.
std::string VerdictText(const modStats::QuantileOutcome &o, double alpha, const std::string &survey,
                        const std::string &reference) {
  // The reasons for having no verdict are checked before the verdict itself, and each check relies
  // on the earlier ones having passed. When o.ok is read, r and k are known to have been found and
  // not to be both 0.
  if (o.tooManyValues)
    return "No verdict: r and k are computed for at most " +
           std::to_string(modStats::kQuantileLargestComputedSize) + " survey and reference samples in all.";
  // A failed table lookup has said so already: without r and k there is nothing to decide with.
  if (!o.found)
    return "";
  if (o.r == 0 && o.k == 0)
    return "No verdict: no r and k hold alpha = " + Number(alpha) + " for " + std::to_string(o.n1) +
           " survey and " + std::to_string(o.n2) + " reference samples.";
  // Here r and k exist but give another level than the one asked for. If ok is false with alpha
  // 0.05 and an actual level of 0.08, the text names 0.08 and leaves the hypotheses undecided.
  if (!o.ok)
    return "No verdict at alpha = " + Number(alpha) + ": r and k hold alpha = " + Number(o.actualAlpha) +
           " only for these sample numbers.";
  return "At alpha = " + Number(alpha) +
         (o.accepted ? ", Ho is accepted and Ha is rejected.  There are no concentrations above the "
                       "decision criterion in any part of the survey unit, "
                     : ", Ho is rejected and Ha is accepted. There are concentrations above the "
                       "decision criterion in a fraction of the survey unit, ") +
         survey + ", against the reference area, " + reference + ".";
}

// The level of the r and k the test chose; where it chose none (no verdict, a failed lookup)
// there is no level to show, and r = k = 0 would read as a test that was made.
std::string AlphaText(const modStats::QuantileOutcome &o) {
  // These are the conditions of the first three returns in VerdictText, so the two labels agree. A
  // false o.ok is not among them: r and k exist in that case, and their level explains the missing
  // verdict.
  if (!o.found || o.tooManyValues || (o.r == 0 && o.k == 0))
    return "Actual Alpha: no r and k were chosen.";
  return "Actual Alpha = " + Number(o.actualAlpha) + "  r= " + std::to_string(o.r) +
         "  k= " + std::to_string(o.k);
}

} // namespace

frmStatisticsQuantileTest::frmStatisticsQuantileTest(QWidget *parent) : QDialog(parent) {
  setObjectName("frmStatisticsQuantileTest");
  setWindowTitle(QStringLiteral("Quantile Test"));
  auto *layout = new QVBoxLayout(this);
  Frame1 = new QGroupBox(QStringLiteral("Quantile Test"));
  auto *inside = new QVBoxLayout(Frame1);
  lblTestType = plova::ResultLabel("lblTestType", "Test Type");
  inside->addWidget(lblTestType);
  // cmbAlpha gets its combo box from this call, as cmdOK and cmdHelp get their buttons from
  // OkAndHelpRow, so the connections below have to come after both.
  inside->addLayout(plova::LevelRow("approximate alpha =", cmbAlpha));
  lblSurveySamples = plova::ResultLabel("lblSurveySamples");
  lblReferenceSamples = plova::ResultLabel("lblReferenceSamples");
  lblAlpha = plova::ResultLabel("lblAlpha");
  Label4 = plova::ResultLabel(
      "Label4",
      "Ho = There are no concentrations above the decision criterion in any part of the survey unit.",
      plova::kBlueText);
  Label5 = plova::ResultLabel(
      "Label5",
      "Ha = There are concentrations above the decision criterion in a fraction of the survey unit.",
      plova::kRedText);
  lblTwoPopulationsHaveSameMean = plova::ResultLabel("lblTwoPopulationsHaveSameMean");
  lblTwoPopulationsHaveSameMean->setMinimumHeight(forms::Twips::ToPixels(900));
  lblNonDetects = plova::ResultLabel("lblNonDetects");
  for (QLabel *label : {lblSurveySamples, lblReferenceSamples, lblAlpha, Label4, Label5,
                        lblTwoPopulationsHaveSameMean, lblNonDetects})
    inside->addWidget(label);
  Frame1->setMinimumWidth(forms::Twips::ToPixels(6900));
  scrFrame1 = plova::ScrollingResults(Frame1, "scrFrame1");
  layout->addWidget(scrFrame1);
  layout->addLayout(plova::OkAndHelpRow(cmdOK, cmdHelp));
  setMinimumWidth(forms::Twips::ToPixels(7200));
  connect(cmbAlpha, &forms::FormsComboBox::Click, this, [this] { cmbAlpha_Click(); });
  // Hiding a modal dialog ends its exec() loop, so ShowTheForm returns while the window and its
  // outcome still exist.
  connect(cmdOK, &QPushButton::clicked, this, [this] { hide(); });
}

void frmStatisticsQuantileTest::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The frame's width, and so the height its texts need, is known once the window is laid out.
  plova::FitScrolledResults(*this, *scrFrame1);
}

// The list is filled first so that mAlpha holds a listed level when the test runs. The direct call
// of PopulateForm is needed when the selected level equals mAlpha, because cmbAlpha_Click then
// returns without running the test.
void frmStatisticsQuantileTest::FormLoad() {
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  PopulateComboBox();
  PopulateForm();
}

void frmStatisticsQuantileTest::ShowTheForm() {
  FormLoad();
  exec();
}

void frmStatisticsQuantileTest::PopulateComboBox() {
  plova::FillComboBoxFromNumbers(*cmbAlpha, kLevels);
}

// Picking the current level again does not repeat the test. mAlpha starts at 0, which is not in
// the list, so the first selection gets through.
void frmStatisticsQuantileTest::cmbAlpha_Click() {
  const double chosen = plova::ListNumber(cmbAlpha->Text());
  if (chosen == mAlpha)
    return;
  mAlpha = chosen;
  PopulateForm();
}

void frmStatisticsQuantileTest::PopulateForm() {
  Frame1->setTitle(QString::fromStdString(mName1 + " - " + mName2));
  // Starts from a fresh outcome, so that without a database the labels show its defaults and not
  // the result of an earlier run.
  mOutcome = modStats::QuantileOutcome{};
  if (mDatabase)
    modStats::QuantileTest(*mDatabase, mAlpha, mData1, mData2, mOutcome);
  lblSurveySamples->setText(QString::fromStdString(
      "Survey unit: " + mName1 + ". Number of survey samples = " + std::to_string(mOutcome.n1) + "."));
  lblReferenceSamples->setText(QString::fromStdString(
      "Reference area: " + mName2 + ". Number of reference samples = " + std::to_string(mOutcome.n2) + "."));
  lblAlpha->setText(QString::fromStdString(AlphaText(mOutcome)));
  lblTwoPopulationsHaveSameMean->setText(
      QString::fromStdString(VerdictText(mOutcome, mAlpha, mName1, mName2)));
  // Has to follow the test, because the note about non-detects depends on whether a tie lies at
  // the cut, which the outcome reports.
  plova::ShowResultText(*lblNonDetects,
                        modStats::NonDetectNote(mNonDetects, mName1, static_cast<long>(mData1.size()), mName2,
                                                static_cast<long>(mData2.size()),
                                                modStats::Ties::ReferenceAreaFirst, mOutcome.tieAtTheCut));
  // Before the window is visible its final width is unknown, and showEvent does the fitting
  // instead. Later a longer verdict may need more height, so the frame is fitted again here.
  if (isVisible())
    plova::FitScrolledResults(*this, *scrFrame1);
}
