/*
 * Lays out a fixed-size result dialog, has the derived window's Analyse work out the outcome and
 * shows it as labels and a power curve. The inputs must be set before PrepareTheForm, which runs
 * the analysis and then fills the labels, the plot and mGrid in that order, because mGrid is
 * copied from the label texts. The tool bar puts out mGrid, and a report also takes the drawn
 * curve. ShowTheForm adds only the modal loop.
 */
#include "risklib/ui/marssim/MARSSIMAnalysisForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/CriticalValues.h"
#include "risklib/stats/ModMARSSIMPower.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ReportPicture.h"

namespace {

using forms::Twips;
using MARSSIMAnalysisSteps::Verdict;

// These colour numbers hold red in the lowest byte and blue in the third, so 0xFF0000 is blue here
// and not the red of an HTML colour.
constexpr long kBlue = 0xFF0000;
constexpr long kBlack = 0x000000;
// The longest line of a printed cell, in characters: two columns fit a page.
constexpr size_t kPrintedLine = 45;

QLabel *NamedLabel(const std::string &name, const std::string &text) {
  auto *label = new QLabel(QString::fromStdString(text));
  label->setObjectName(QString::fromStdString(name));
  return label;
}

// There are only two colours to choose from, so ShowOutcome leaves undecided steps out before it
// calls this.
long VerdictColour(Verdict verdict) {
  return MARSSIMAnalysisSteps::Passes(verdict) ? MARSSIMAnalysisSteps::kPassColour
                                               : MARSSIMAnalysisSteps::kFailColour;
}

} // namespace

MARSSIMAnalysisForm::MARSSIMAnalysisForm(const char *objectName, const char *caption, QWidget *parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The widgets are made without a parent. A layout installed on a widget hands what is added to
  // it over to that widget, so the dialog and its frames end up owning them and nothing is deleted
  // by hand.
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->addWidget(Toolbar1);

  Frame1 = new QGroupBox(QStringLiteral("Frame1"));
  Frame1->setObjectName("Frame1");
  auto *inside = new QHBoxLayout(Frame1);
  auto *steps = new QVBoxLayout;
  for (size_t i = 0; i < fraStep.size(); ++i) {
    const std::string number = std::to_string(i);
    fraStep[i] = new QGroupBox(QString::fromStdString("fraStep" + number));
    fraStep[i]->setObjectName(QString::fromStdString("fraStep" + number));
    auto *row = new QHBoxLayout(fraStep[i]);
    lblStepPassFail[i] = NamedLabel("lblStep" + number + "PassFail", "Pass/Fail");
    QFont bold = lblStepPassFail[i]->font();
    bold.setBold(true);
    lblStepPassFail[i]->setFont(bold);
    // The same fixed width in all five frames lines the sentences up below each other. 900 twips
    // are 60 pixels at 96 dots per inch.
    lblStepPassFail[i]->setFixedWidth(Twips::ToPixels(900));
    lblStepPassFail[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStepText[i] = NamedLabel("lblStep" + number + "Text", "lblStep" + number + "Text");
    lblStepText[i]->setWordWrap(true);
    lblStepText[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStepText[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStepText[i]->setFixedWidth(Twips::ToPixels(5295));
    row->addWidget(lblStepPassFail[i]);
    row->addWidget(lblStepText[i], 1);
    steps->addWidget(fraStep[i]);
  }
  steps->addStretch();
  inside->addLayout(steps);
  picRetrospective = new forms::PictureBox;
  picRetrospective->setObjectName("picRetrospective");
  picRetrospective->setToolTip(QStringLiteral("Click on Chart to Update"));
  picRetrospective->setFixedSize(Twips::ToPixels(5775), Twips::ToPixels(5535));
  inside->addWidget(picRetrospective, 0, Qt::AlignTop);
  layout->addWidget(Frame1);

  lblPassFailOverall = NamedLabel("lblPassFailOverall", "lblPassFailOverall");
  QFont bold = lblPassFailOverall->font();
  bold.setBold(true);
  lblPassFailOverall->setFont(bold);
  lblPassFailOverall->setWordWrap(true);
  lblPassFailOverall->setAlignment(Qt::AlignCenter);
  layout->addWidget(lblPassFailOverall);

  auto *buttons = new QHBoxLayout;
  Command1 = new QPushButton(QStringLiteral("OK"));
  Command1->setObjectName("Command1");
  cmdHelp = new QPushButton(QStringLiteral("Help"));
  cmdHelp->setObjectName("cmdHelp");
  for (QPushButton *button : {Command1, cmdHelp})
    button->setFixedSize(Twips::ToPixels(1335), Twips::ToPixels(375));
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addSpacing(Twips::ToPixels(1900));
  buttons->addWidget(cmdHelp);
  buttons->addStretch();
  layout->addLayout(buttons);

  // Hiding the dialog ends the loop of exec, so ShowTheForm returns while the form and its results
  // stay alive for the caller to read.
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key.toStdString()); });
}

MARSSIMAnalysisForm::~MARSSIMAnalysisForm() = default;

// The two sample counts also go into mOutcome because their getters read them there; without the
// copies they would not show the new inputs until the analysis had run.
void MARSSIMAnalysisForm::setAnalysis(const MARSSIMAnalysisWindows::Analysis &analysis) {
  mAnalysis = analysis;
  mOutcome.numberOfOriginalSamples = analysis.numberOfOriginalSamples;
  mOutcome.numberOfReferenceSamples = analysis.numberOfReferenceSamples;
}

void MARSSIMAnalysisForm::PrepareTheForm(const std::string &designName, const std::string &reportDirectory,
                                         const std::string &reportName) {
  mNameofLockedDesign = designName;
  mHTMLReportDirectory = reportDirectory;
  mHTMLReportName = reportName;
  mRiskHelpContextID = 5012;
  Toolbar1->show();
  // Without a current report there is nothing to append to, so the button is greyed out from the
  // start.
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  std::unique_ptr<CriticalValues> criticalValues = plova::Create<CriticalValues>();
  // This replaces the whole outcome, including the sample counts the setters put there. From here
  // on the getters give the counts that Analyse returned.
  mOutcome = Analyse(*criticalValues);
  ShowOutcome();
  ShowRetrospectivePowerCurve();
  LoadFlexGrid();
  // The size is settled only now because the wrapped sentences decide how high the frames become.
  // Measured before ShowOutcome, it would fit the placeholder texts.
  adjustSize();
  setFixedSize(sizeHint());
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
}

void MARSSIMAnalysisForm::ShowTheForm(const std::string &designName, const std::string &reportDirectory,
                                      const std::string &reportName) {
  PrepareTheForm(designName, reportDirectory, reportName);
  exec();
}

void MARSSIMAnalysisForm::ShowOutcome() {
  Frame1->setTitle(QString::fromStdString(mOutcome.frameCaption));
  for (size_t i = 0; i < fraStep.size(); ++i) {
    const MARSSIMAnalysisSteps::Step &step = mOutcome.steps[i];
    fraStep[i]->setTitle(QString::fromStdString(step.caption));
    lblStepPassFail[i]->setText(QString::fromStdString(MARSSIMAnalysisSteps::VerdictWord(step.verdict)));
    // An undecided step has neither a pass nor a fail colour, so its label keeps the colour it
    // has.
    if (step.verdict != Verdict::Undecided)
      plova::SetTextColour(*lblStepPassFail[i], VerdictColour(step.verdict));
    lblStepText[i]->setText(QString::fromStdString(step.sentence));
  }
  lblPassFailOverall->setText(QString::fromStdString(mOutcome.overall));
  plova::SetTextColour(*lblPassFailOverall, mOutcome.overallPasses ? MARSSIMAnalysisSteps::kPassColour
                                                                   : MARSSIMAnalysisSteps::kFailColour);
}

void MARSSIMAnalysisForm::ShowRetrospectivePowerCurve() {
  const MARSSIMAnalysisSteps::Curve &design = mOutcome.design, &survey = mOutcome.survey;
  // A curve that was not drawn is passed as a null pointer, with its n and sd still beside it. The
  // design is blue and the survey black. The pointers lead into mOutcome, so it must not be
  // replaced during the call.
  ModMARSSIMPower::DrawRetrospectivePowerCurve(
      *picRetrospective, mAnalysis.contaminantName, mAnalysis.dcglW, mAnalysis.lbgr,
      {design.drawn ? &design.curve : nullptr, design.n, design.sd, kBlue},
      {survey.drawn ? &survey.curve : nullptr, survey.n, survey.sd, kBlack});
  picRetrospective->update();
}

// Row 0 takes the frame title, rows 1 to 5 the steps and row 6 the overall line, so step 4 lands
// in row 5. The second cells of rows 0 and 6 stay empty. The texts come from the widgets and not
// from mOutcome, so ShowOutcome must have run first, or the placeholders would be copied.
void MARSSIMAnalysisForm::LoadFlexGrid() {
  mGrid.assign(7, std::vector<std::string>(2));
  mGrid[0][0] = Frame1->title().toStdString();
  for (size_t i = 0; i < fraStep.size(); ++i) {
    mGrid[i + 1][0] = lblStepPassFail[i]->text().toStdString();
    mGrid[i + 1][1] = lblStepText[i]->text().toStdString();
  }
  mGrid[6][0] = lblPassFailOverall->text().toStdString();
}

void MARSSIMAnalysisForm::Toolbar1_ButtonClick(const std::string &key) {
  const modOutputFunctions::GridCells cells = plova::CellsOf(mGrid);
  if (key == "PrintTool") {
    // Wrapping is done on a separate grid, so the lines broken at 45 characters reach only the
    // printer and the other outputs keep the whole sentences.
    const plova::TextGrid printed = plova::WrappedForPrinting(mGrid, kPrintedLine);
    const modOutputFunctions::GridCells printedCells = plova::CellsOf(printed);
    plova::PrintResultGrid(printedCells, plova::PrintLayoutOf(printedCells, 0));
  } else if (key == "AddToReport") {
    AddToReport();
  } else {
    // Keys not handled above are passed on unchanged, with the derived window's file name for the
    // comma-separated output.
    plova::RunGridOutput(key, cells, 0, CsvFileName());
  }
}

// The name is checked again because Toolbar1_ButtonClick is public and can be called without the
// greyed-out button. The table goes in first and the picture follows only if that succeeded; the
// closing message appears only when both are in the report.
void MARSSIMAnalysisForm::AddToReport() {
  if (mHTMLReportName.empty() ||
      !plova::AddResultGridToReport(mHTMLReportName, ReportTitle(), plova::CellsOf(mGrid)))
    return;
  if (modHTMLOutput::AddPictureToReport(mHTMLReportName, mHTMLReportDirectory, *picRetrospective,
                                        modHTMLOutput::NewPictureFileName(mHTMLReportDirectory)))
    plova::SayReportUpdated();
}
