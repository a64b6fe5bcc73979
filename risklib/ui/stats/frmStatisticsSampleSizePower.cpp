/*
 * Runs one modal window that turns a criterion, LBGR, sigma, alpha and beta into sample sizes, a
 * critical value and a power curve. Entries pass from the boxes through CheckTheInputs into the
 * members, then AdjustLBGRToSigma keeps (criterion - LBGR)/sigma from falling too low, and
 * CalculateAndDrawPowerCurve calls the derived window's ComputeCurve and shows the outcome. The
 * last step in either outcome is LoadFlexGrid, whose copy of the results feeds the tool bar and
 * the report. The members hold the state that the steps share, so the controls and the members
 * have to be changed together.
 */
#include "risklib/ui/stats/frmStatisticsSampleSizePower.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDownArrows.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ReportPicture.h"

namespace {

// Both lists offer these same rates. 0.5 can stand in one list at a time, since ListChosen refuses
// alpha and beta when both reach it.
const std::vector<double> kRates = {0.01, 0.025, 0.05, 0.1, 0.25, 0.5};

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

std::string Text(const QLineEdit *box) {
  return box->text().toStdString();
}

std::string Number(double x) {
  return vbrt::GeneralNumber(x);
}

// The label starts without a parent; once it is added to a layout, the widget that carries the
// layout becomes its owner.
QLabel *Caption(const QString &text, const QString &name) {
  auto *label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

QLineEdit *Box(const QString &name, const QString &tip) {
  auto *box = new QLineEdit;
  box->setObjectName(name);
  box->setToolTip(tip);
  box->setMinimumWidth(forms::Twips::ToPixels(1200));
  return box;
}

// Shows a result and takes no typing. The text starts as "0" and stays so until a computation or a
// refusal writes to it.
QLineEdit *ResultBox(const QString &name) {
  auto *box = new QLineEdit(QStringLiteral("0"));
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFrame(false);
  box->setMaximumWidth(forms::Twips::ToPixels(1000));
  return box;
}

} // namespace

frmStatisticsSampleSizePower::frmStatisticsSampleSizePower(const QString &caption, long helpContextId,
                                                           bool showsReferenceArea, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(helpContextId) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Leaving by the close box keeps the values the window was given, as Cancel does.
  setClosePolicy(ClosePolicy::Cancel);
  // The derived part of the object does not exist yet while this constructor runs, so
  // BuildControls must not call a pure virtual method. The handlers it connects may, because they
  // run later.
  BuildControls(showsReferenceArea);
  plova::NoDefaultButtons(*this);
}

frmStatisticsSampleSizePower::~frmStatisticsSampleSizePower() = default;

// Creates the controls, lays them out and connects them. Every control is created whichever test
// the window serves, so the shared methods can use the public pointers without asking which window
// they are in.
void frmStatisticsSampleSizePower::BuildControls(bool showsReferenceArea) {
  auto *layout = new QVBoxLayout(this);
  Toolbar1 = plova::AddResultToolBar(*this);
  layout->addWidget(Toolbar1);

  frmInfo = new QGroupBox(QStringLiteral("Contaminant"));
  frmInfo->setObjectName("frmInfo");
  auto *inputs = new QGridLayout(frmInfo);
  txtDCGL = Box("txtDCGL", "Enter the DCGL - Derived Concentration Guideline Levels");
  txtLBGR = Box("txtLBGR", "LBGR - Lower Boundary of the Gray Region");
  txtSigma = Box("txtSigma", "Enter your estimate of the standard deviation here");
  UpDownLBGR = new forms::UpDownArrows;
  UpDownLBGR->setObjectName("UpDownLBGR");
  UpDSigma = new forms::UpDownArrows;
  UpDSigma->setObjectName("UpDSigma");
  inputs->addWidget(Caption("Criterion", "lblDCGL"), 0, 0);
  inputs->addWidget(txtDCGL, 0, 1);
  inputs->addWidget(Caption("LBGR", "lblLBGR"), 1, 0);
  inputs->addWidget(txtLBGR, 1, 1);
  inputs->addWidget(UpDownLBGR, 1, 2);
  inputs->addWidget(Caption("Sigma", "lblSigma"), 2, 0);
  inputs->addWidget(txtSigma, 2, 1);
  inputs->addWidget(UpDSigma, 2, 2);

  auto *errors = new QGroupBox(QStringLiteral("Decision Errors"));
  errors->setObjectName("FrmDecisionErrors");
  auto *lists = new QGridLayout(errors);
  cmbAlpha = new forms::FormsComboBox;
  cmbAlpha->setObjectName("cmbAlpha");
  cmbAlpha->setToolTip("alpha - Type I error rate");
  cmbBeta = new forms::FormsComboBox;
  cmbBeta->setObjectName("cmbBeta");
  cmbBeta->setToolTip("beta - Type II error rate");
  lists->addWidget(Caption("Alpha:", "lblalpha"), 0, 0);
  lists->addWidget(cmbAlpha, 0, 1);
  lists->addWidget(Caption("Beta:", "lblBeta"), 0, 2);
  lists->addWidget(cmbBeta, 0, 3);
  inputs->addWidget(errors, 0, 3, 2, 1);
  lblShift = Caption("(Criterion - LBGR)/Sigma = ", "lblShift");
  inputs->addWidget(lblShift, 2, 3);
  // The ends of the hidden LBGR position.
  lblLBGRMin = Caption("0", "lblLBGRMin");
  lblLBGRMax = Caption("", "lblLBGRMax");
  lblLBGRMin->hide();
  lblLBGRMax->hide();

  auto *sizes = new QGroupBox(QStringLiteral("Required Sample Size"));
  sizes->setObjectName("FrmSampleSize");
  auto *results = new QGridLayout(sizes);
  txtN = ResultBox("txtN");
  txtM = ResultBox("txtM");
  LblReferenceArea = Caption("Reference:", "LblReferenceArea");
  LblCV = Caption("Critical Value:", "LblCV");
  results->addWidget(Caption("Survey Unit:", "LblSurveyUnit"), 0, 0);
  results->addWidget(txtN, 0, 1);
  results->addWidget(LblReferenceArea, 1, 0);
  results->addWidget(txtM, 1, 1);
  results->addWidget(LblCV, 2, 0, 1, 2);
  // The reference area's controls are hidden rather than left out, so txtM and LblReferenceArea
  // remain valid pointers in a window with one sample size.
  if (!showsReferenceArea) {
    LblReferenceArea->hide();
    txtM->hide();
  }

  auto *top = new QHBoxLayout;
  top->addWidget(frmInfo, 3);
  top->addWidget(sizes, 1);
  layout->addLayout(top);

  PicChart = new forms::PictureBox;
  PicChart->setObjectName("PicChart");
  PicChart->setToolTip("Click on Chart to Update");
  PicChart->setFixedSize(forms::Twips::ToPixels(9600), forms::Twips::ToPixels(4800));
  // The axis titles are child widgets of the chart, not part of its drawing. Clearing the picture
  // therefore leaves them on show, and they have to be hidden and shown separately.
  LblYaxis = new QLabel(QStringLiteral("Probability that the Survey Unit Passes"), PicChart);
  LblYaxis->setObjectName("LblYaxis");
  Lblxaxis = new QLabel(QStringLiteral("True Survey Unit Concentration (percent of Criterion)"), PicChart);
  Lblxaxis->setObjectName("Lblxaxis");
  for (QLabel *title : {LblYaxis, Lblxaxis}) {
    QFont bold = title->font();
    bold.setBold(true);
    if (showsReferenceArea)
      bold.setPointSizeF(bold.pointSizeF() * 0.85);
    title->setFont(bold);
    // The label must take the size of its bold text first, because the centring and bottom
    // alignment below use its width and height.
    title->adjustSize();
  }
  LblYaxis->move(forms::Twips::ToPixels(120), 2);
  Lblxaxis->move((PicChart->width() - Lblxaxis->width()) / 2, PicChart->height() - Lblxaxis->height() - 2);
  layout->addWidget(PicChart, 0, Qt::AlignHCenter);

  CmdExit = new QPushButton(QStringLiteral("OK"));
  CmdExit->setObjectName("CmdExit");
  Command1 = new QPushButton(QStringLiteral("Update Graph and Sample Size"));
  Command1->setObjectName("Command1");
  cmdHelp = new QPushButton(QStringLiteral("Help"));
  cmdHelp->setObjectName("cmdHelp");
  cmdCancel = new QPushButton(QStringLiteral("Cancel"));
  cmdCancel->setObjectName("cmdCancel");
  auto *middle = new QVBoxLayout;
  middle->addWidget(Command1);
  middle->addWidget(cmdHelp);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(CmdExit, 0, Qt::AlignBottom);
  bottom->addStretch();
  bottom->addLayout(middle);
  bottom->addStretch();
  bottom->addWidget(cmdCancel, 0, Qt::AlignBottom);
  layout->addLayout(bottom);
  // The window follows its layout's size hint and cannot be resized by hand, so hidden reference
  // controls leave no gap that the user could stretch.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Typing alone changes no member and no result. The text is taken on Return, on a click on the
  // chart, or when another handler runs the check.
  for (QLineEdit *box : {txtDCGL, txtLBGR, txtSigma})
    connect(box, &QLineEdit::returnPressed, this, [this] { CheckTheInputs(); });
  connect(PicChart, &forms::PictureBox::Click, this, [this] { CheckTheInputs(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(UpDownLBGR, &forms::UpDownArrows::UpClick, this, [this] { SpinLBGR(true); });
  connect(UpDownLBGR, &forms::UpDownArrows::DownClick, this, [this] { SpinLBGR(false); });
  connect(UpDSigma, &forms::UpDownArrows::UpClick, this, [this] { SpinSigma(true); });
  connect(UpDSigma, &forms::UpDownArrows::DownClick, this, [this] { SpinSigma(false); });
  connect(cmbAlpha, &forms::FormsComboBox::Click, this, [this] { AlphaChosen(); });
  connect(cmbBeta, &forms::FormsComboBox::Click, this, [this] { BetaChosen(); });
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { Toolbar1_ButtonClick(key.toStdString()); });
}

// The report's directory and name are stored first, since the tool bar's state depends on the
// name. Refusals found by InitializeForm are told before the window is shown modally.
void frmStatisticsSampleSizePower::ShowTheForm(const std::string &reportDirectory,
                                               const std::string &reportName) {
  mHTMLReportDirectory = reportDirectory;
  mHTMLReportName = reportName;
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  Toolbar1->show();
  Toolbar1->Button("AddToReport")->setEnabled(!mHTMLReportName.empty());
  InitializeForm();
  // InitializeForm has already computed the curve when alpha lies above 0 and up to 0.5. This call
  // also covers an alpha outside that range, for which AdjustLBGRToSigma skips the computation.
  if (mInputsOk)
    CalculateAndDrawPowerCurve();
  ShowModal();
}

// Copies the members to the controls, then ends with CheckTheInputs, which reads them back from
// the boxes. Both lists must be filled and selected before that check.
void frmStatisticsSampleSizePower::InitializeForm() {
  // While this is set, ListChosen stores a choice without checking the inputs, so selecting alpha
  // cannot start a computation before beta has been selected.
  mImJustLoading = true;
  frmInfo->setTitle(Q(mContaminant + " - " + mCriteriaDescription));
  txtDCGL->setText(Q(Number(mDCGLw)));
  // An LBGR of exactly 0 counts as not given and becomes 60 percent of the criterion: a criterion
  // of 100 gives 60. This must come before the box is filled, or the box would show 0.
  if (mLBGR == 0 && mDCGLw > 0)
    mLBGR = 0.6 * mDCGLw;
  txtLBGR->setText(Q(Number(mLBGR)));
  ShowSigma();
  mDelta = mDCGLw - mLBGR;
  // Without a positive sigma there is nothing to divide by, and the shift keeps its earlier value.
  if (mSigma > 0)
    mShift = mDelta / mSigma;
  ShowShift();
  lblLBGRMin->setText(QStringLiteral("0"));
  lblLBGRMax->setText(txtDCGL->text());
  for (forms::FormsComboBox *list : {cmbAlpha, cmbBeta}) {
    list->Clear();
    for (double rate : kRates)
      list->AddItem(Q(Number(rate)));
  }
  plova::SelectListNumber(*cmbAlpha, mAlpha);
  plova::SelectListNumber(*cmbBeta, mBeta);
  mImJustLoading = false;
  CheckTheInputs();
}

void frmStatisticsSampleSizePower::ShowSigma() {
  txtSigma->setText(Q(Number(mSigma)));
}

// Only the label is rounded; mShift keeps its full precision for the comparisons. A delta of 40
// with a sigma of 15 shows as 2.667.
void frmStatisticsSampleSizePower::ShowShift() {
  lblShift->setText(Q("(Criterion - LBGR)/Sigma = " + Number(vbrt::Round(mShift, 3))));
}

// On refusal value is left alone and a message is added to the list instead of being shown, so the
// caller can test all boxes before it interrupts the user. The held number is the member's present
// value, passed on with the text.
bool frmStatisticsSampleSizePower::ReadBox(QLineEdit *box, double held, const std::string &name,
                                           double &value, std::vector<std::string> &refusals) {
  const std::string text = Text(box);
  if (!vbrt::IsNumeric(text)) {
    refusals.push_back(name + " must be a positive numeric value.");
    return false;
  }
  const double number = vbrt::NumberUnlessRetyped(text, held);
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negatives.
  if (!(number > 0)) {
    refusals.push_back(name + " must be a positive value.");
    return false;
  }
  value = number;
  return true;
}

// Each accepted box updates its member at once, even when another box is refused. A good set goes
// on to AdjustLBGRToSigma, which draws; a bad one clears the results and disables OK until a later
// check passes.
void frmStatisticsSampleSizePower::CheckTheInputs() {
  double criterion = 0, sigma = 0, lbgr = 0;
  std::vector<std::string> refusals;
  const bool criterionOk = ReadBox(txtDCGL, mDCGLw, "Criterion", criterion, refusals);
  if (criterionOk)
    mDCGLw = criterion;
  const bool sigmaOk = ReadBox(txtSigma, mSigma, "Sigma", sigma, refusals);
  if (sigmaOk)
    mSigma = sigma;
  const bool lbgrOk = ReadBox(txtLBGR, mLBGR, "LBGR", lbgr, refusals);
  if (lbgrOk)
    mLBGR = lbgr;
  mInputsOk = criterionOk && sigmaOk && lbgrOk;
  // The relation between the entries is tested only when all three are usable, which also keeps
  // sigma from being zero in the division. With criterion 100 and sigma 20, an LBGR of 60 gives 2
  // and passes, while 99 gives 0.05 and is refused.
  if (mInputsOk) {
    // An LBGR at or above the criterion is told as such: it gives no shift to speak of.
    if (mLBGR >= mDCGLw)
      refusals.push_back("LBGR must be less than the decision criterion.");
    else if ((mDCGLw - mLBGR) / mSigma < 0.1)
      refusals.push_back("Values of (Criterion - LBGR)/Sigma less than 0.1 result\r\n"
                         "in unrealistically large sample sizes.  Please adjust values accordingly.");
    mInputsOk = refusals.empty();
  }
  if (!mInputsOk) {
    // The sizes of the entries before are no longer on show while the analyst reads why.
    ShowInvalidState();
    for (const std::string &refusal : refusals)
      plova::Inform(refusal);
    return;
  }
  AdjustLBGRToSigma();
  CmdExit->setEnabled(true);
  // Needed here as well as in CalculateAndDrawPowerCurve, which is not reached for an alpha
  // outside its range; the titles would otherwise stay hidden after an earlier refusal.
  LblYaxis->show();
  Lblxaxis->show();
}

void frmStatisticsSampleSizePower::ShowInvalidState() {
  ShowNoSampleSizes();
  // Must be cleared before the grid is loaded, because CriticalValueText uses it to choose between
  // the number and "NA".
  mSizesShown = false;
  LblCV->setText(QStringLiteral("Critical Value: NA"));
  lblShift->setText(QStringLiteral("(Criterion - LBGR)/Sigma = NA"));
  PicChart->Cls();
  CmdExit->setEnabled(false);
  LblYaxis->hide();
  Lblxaxis->hide();
  // The results grid (what the tool bar writes) holds the entries shown, without sizes.
  LoadFlexGrid();
}

// Works on the members, not the boxes. After CheckTheInputs the shift is already at least 0.1, so
// the lowering below serves the spin handlers, which change a member and come here without a
// second check.
void frmStatisticsSampleSizePower::AdjustLBGRToSigma() {
  mDelta = mDCGLw - mLBGR;
  // Only SpinSigma can bring a sigma of 0 here, as when it steps down from 1 by 1. The derived
  // window has to supply a positive value, since the next step divides by it.
  if (!(mSigma > 0))
    ReplaceNonPositiveSigma();
  mShift = mDelta / mSigma;
  if (mShift < 0.1) {
    plova::Inform(AdjustedMessage());
    LowerLBGR();
  }
  ShowShift();
  if (mAlpha > 0 && mAlpha <= 0.5)
    CalculateAndDrawPowerCurve();
}

// Sets LBGR to where the shift is 0.1, but not below 0. With criterion 100 and sigma 10 that is
// 100 - 1 = 99, and the hidden position moves to 990. If the position changes, ScrLBGR_Change then
// recomputes LBGR from it, rounded down to a whole thousandth of the criterion.
void frmStatisticsSampleSizePower::LowerLBGR() {
  mLBGR = std::max(0.0, mDCGLw - 0.1 * mSigma);
  mDelta = mDCGLw - mLBGR;
  mShift = mDelta / mSigma;
  txtLBGR->setText(Q(Number(mLBGR)));
  if (mDCGLw > 0)
    setScrLBGR(static_cast<int>(std::floor(1000 * mLBGR / mDCGLw)));
}

void frmStatisticsSampleSizePower::setScrLBGR(int position) {
  position = std::clamp(position, 0, 1000);
  // An unchanged position leaves LBGR as LowerLBGR set it. This return also ends the loop in which
  // ScrLBGR_Change lowers LBGR and so comes back here.
  if (position == mScrLBGR)
    return;
  mScrLBGR = position;
  ScrLBGR_Change();
}

void frmStatisticsSampleSizePower::ScrLBGR_Change() {
  // The last position would put LBGR at the criterion itself and leave no shift, so it steps back
  // to 999 and the nested call does the work.
  if (mScrLBGR == 1000) {
    setScrLBGR(999);
    return;
  }
  const std::string criterionText = Text(txtDCGL);
  const double criterion =
      vbrt::IsNumeric(criterionText) ? vbrt::NumberUnlessRetyped(criterionText, mDCGLw) : 0;
  // LBGR goes through its displayed text and back, so the member holds exactly what the box shows.
  // Position 500 with a criterion of 80 gives 40.
  const std::string lbgr = Number(criterion * 0.001 * mScrLBGR);
  txtLBGR->setText(Q(lbgr));
  mLBGR = vbrt::CDbl(lbgr);
  mDelta = mDCGLw - mLBGR;
  if (mSigma > 0)
    mShift = mDelta / mSigma;
  if (mSigma > 0 && mShift < 0.1) {
    plova::Inform("Values of delta/sigma less than 0.1 result\r\n"
                  "in unrealistically large sample sizes. LBGR adjusted accordingly.");
    LowerLBGR();
  }
  ShowShift();
  CalculateAndDrawPowerCurve();
}

// Takes the members as they are and does not check them. A false from ComputeCurve clears the
// chart and shows "NA" in place of the critical value.
void frmStatisticsSampleSizePower::CalculateAndDrawPowerCurve() {
  mSizesShown = ComputeCurve();
  if (mSizesShown) {
    ModMARSSIMPower::DrawPowerCurve(*PicChart, mDCGLw, mLBGR, mCurve);
    ShowSampleSizes();
    LblCV->setText(Q("Critical Value: " + std::to_string(mCriticalValue)));
  } else {
    PicChart->Cls();
    ShowNoSampleSizes();
    LblCV->setText(QStringLiteral("Critical Value: NA"));
  }
  LblYaxis->show();
  Lblxaxis->show();
  // Comes last because the grid rows are read from controls, txtN among them, that the steps above
  // have just written.
  LoadFlexGrid();
}

void frmStatisticsSampleSizePower::Command1_Click() {
  CheckTheInputs();
  // The check has already drawn the curve for an alpha in range; the derived window decides
  // whether the button computes it once more.
  if (mInputsOk && RecalculatesOnUpdate())
    CalculateAndDrawPowerCurve();
}

void frmStatisticsSampleSizePower::CmdExit_Click() {
  // Checked again because a box may hold text typed since the last check. A refusal keeps the
  // window open.
  CheckTheInputs();
  if (mInputsOk)
    HideWithOk();
}

void frmStatisticsSampleSizePower::cmdCancel_Click() {
  HideWithCancel();
}

// The check first takes any text still being typed. The new LBGR then goes straight to
// AdjustLBGRToSigma, so a step too close to the criterion is lowered with a message, not refused.
// With criterion 100 and sigma 10, stepping up from 98.5 gives 99.5, which is brought back to 99.
void frmStatisticsSampleSizePower::SpinLBGR(bool up) {
  CheckTheInputs();
  if (!mInputsOk)
    return;
  const double step = vbrt::Round(mDCGLw * 0.01, 2);
  const double lbgr = vbrt::NumberUnlessRetyped(Text(txtLBGR), mLBGR);
  // The absolute value keeps a step past zero from turning negative: 0.4 less a step of 1 becomes
  // 0.6.
  mLBGR = std::fabs(up ? lbgr + step : lbgr - step);
  txtLBGR->setText(Q(Number(mLBGR)));
  AdjustLBGRToSigma();
}

void frmStatisticsSampleSizePower::SpinSigma(bool up) {
  CheckTheInputs();
  if (!mInputsOk)
    return;
  const double step = vbrt::Round(mDCGLw * 0.01, 2);
  const double sigma = vbrt::NumberUnlessRetyped(Text(txtSigma), mSigma);
  // The step is one percent of the criterion, not of sigma. Equal sigma and step give 0 on the way
  // down, which AdjustLBGRToSigma handles.
  mSigma = std::fabs(up ? sigma + step : sigma - step);
  ShowSigma();
  AdjustLBGRToSigma();
}

void frmStatisticsSampleSizePower::AlphaChosen() {
  ListChosen(cmbAlpha, mAlpha, true);
}

void frmStatisticsSampleSizePower::BetaChosen() {
  ListChosen(cmbBeta, mBeta, false);
}

// The reference is mAlpha or mBeta itself, so the new choice is already stored when the two are
// compared. A refused choice is put back in both the member and the list.
void frmStatisticsSampleSizePower::ListChosen(forms::FormsComboBox *list, double &value, bool isAlpha) {
  if (mRevertingList)
    return;
  const double previous = value;
  value = plova::ListNumber(list->Text());
  std::string refusal;
  if (mBeta >= 0.5 && mAlpha >= 0.5)
    refusal = "Alpha and beta cannot both be as large as 0.5.";
  else if (isAlpha && (value <= 0 || value > 0.5))
    refusal = "Alpha should be between 0.0 and 0.5";
  else if (!isAlpha && (value <= 0 || value > 1))
    refusal = "Beta must be between 0 and 1";
  if (!refusal.empty()) {
    forms::MsgBox(Q(refusal), ListMessageIcon(), QStringLiteral("KOVA"));
    // A restored beta passes through single precision, so 0.1 comes back as about 0.1000000015; a
    // restored alpha is exact.
    value = isAlpha ? previous : static_cast<double>(static_cast<float>(previous));
    // Keeps a Click raised by the reselection from entering this method again and judging the
    // restored value.
    mRevertingList = true;
    plova::SelectListNumber(*list, value);
    mRevertingList = false;
    list->setFocus();
    return;
  }
  if (!mImJustLoading)
    CheckTheInputs();
}

// The cells hold the controls' text, not the members, so the output matches what the window shows.
plova::TextGrid frmStatisticsSampleSizePower::CommonResultRows() {
  return {{frmInfo->title().toStdString(), ""},
          {"Criterion", Text(txtDCGL)},
          {"LBGR", Text(txtLBGR)},
          {"Sigma", Text(txtSigma)},
          {"Alpha:", cmbAlpha->Text().toStdString()},
          {"Beta:", cmbBeta->Text().toStdString()},
          {"Survey Unit Sample Size = ", Text(txtN)}};
}

std::string frmStatisticsSampleSizePower::CriticalValueText() const {
  return mSizesShown ? std::to_string(mCriticalValue) : std::string("NA");
}

// Keeps a copy of the rows. Text typed later does not reach the tool bar's output until a check or
// computation loads the grid again.
void frmStatisticsSampleSizePower::LoadFlexGrid() {
  mResults = ResultRows();
}

// The key is offered to RunGridOutput first; adding to the report is tried only when that returns
// false and a report name was given.
void frmStatisticsSampleSizePower::Toolbar1_ButtonClick(const std::string &key) {
  if (!plova::RunGridOutput(key, plova::CellsOf(mResults), 0, CsvFileName()) && key == "AddToReport" &&
      !mHTMLReportName.empty())
    AddToReport();
}

void frmStatisticsSampleSizePower::AddToReport() {
  // The grid goes in before the picture. If it cannot be added, neither the picture nor the
  // confirmation follows, so the report does not get a curve without its figures.
  if (!plova::AddResultGridToReport(mHTMLReportName, ReportTitle(), plova::CellsOf(mResults)))
    return;
  modHTMLOutput::AddPictureToReport(mHTMLReportName, mHTMLReportDirectory, *PicChart,
                                    modHTMLOutput::NewPictureFileName(mHTMLReportDirectory));
  plova::SayReportUpdated();
}
