/*
 * Leads the analyst through five steps on one window: sample size, area factor, MDC, instrument
 * check and hot spot probabilities. ShowTheForm fills the boxes and starts at step 1; Next runs
 * the check of the current step and moves on only if it succeeds, and both Next and Back then call
 * UpdateFormForStep, which brings the window in line with the members. Step 6 is no page but the
 * end: the chosen grid area and sample size are recorded and the window hides with mProceed true.
 * mInstrumentCheckPassed, set in steps 3 and 4, decides whether an alternative design is offered.
 */
#include "risklib/ui/marssim/frmMARSSIMInstrumentCheck.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/common/modMain.h"
#include "risklib/marssim/MARSSIMAreaWindows.h"
#include "risklib/marssim/MARSSIMSampleSize.h"
#include "risklib/marssim/modElipgrid.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/marssim/MARSSIMAreaRetrieval.h"
#include "risklib/ui/marssim/StepIndicator.h"

using plova::PlaceInTwips;

namespace {

constexpr long kHelpContextId = 6539;
constexpr long kSignTest = 1;
constexpr long kRankSumTest = 2;
// The most samples a design can count (a 32-bit whole number).
constexpr double kMostSamples = 2147483647.0;

QString Text(const std::string &text) {
  return QString::fromStdString(text);
}
QString Number(double value) {
  return Text(vbrt::GeneralNumber(value));
}
QString R7(double value) {
  return Number(modMain::RoundToSevenDecimals(value));
}
QString R2(double value) {
  return Number(modMain::RoundToTwoDecimals(value));
}

bool HoldsNumber(const QLineEdit *box) {
  return vbrt::IsNumeric(box->text().toStdString());
}
double NumberIn(const QLineEdit *box) {
  return vbrt::CDbl(box->text().toStdString());
}

// A message without an icon, titled "KOVA 4".
void Kova4(const QString &text) {
  forms::MsgBox(text, forms::vbOKOnly, QStringLiteral("KOVA 4"));
}

QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
              int height = 255) {
  auto *label = PlaceInTwips(new QLabel(text, parent), left, top, width, height);
  label->setObjectName(name);
  return label;
}

QLineEdit *Box(QWidget *parent, const char *name, int left, int top, int width = 1500) {
  auto *box = PlaceInTwips(new QLineEdit(parent), left, top, width, 315);
  box->setObjectName(name);
  return box;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &text, int left, int top,
                    int width = 1335) {
  auto *button = PlaceInTwips(new QPushButton(text, parent), left, top, width, 375);
  button->setObjectName(name);
  return button;
}

QGroupBox *Frame(QWidget *parent, const char *name, const QString &caption, int top, int height) {
  auto *frame = PlaceInTwips(new QGroupBox(caption, parent), 600, top, 10440, height);
  frame->setObjectName(name);
  return frame;
}

} // namespace

// Frame1 must exist before the BuildStep methods, which place their frames in it, and these must
// run before the connects at the end, which use the two retrieve buttons made in steps 2 and 4.
frmMARSSIMInstrumentCheck::frmMARSSIMInstrumentCheck(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMInstrumentCheck");
  setWindowTitle("MARSSIM Sample Design (Scenario A)");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(11400), forms::Twips::ToPixels(9360));
  setClosePolicy(ClosePolicy::Cancel);
  Frame1 = PlaceInTwips(new QGroupBox("MARSSIM Parameters for ", this), 120, 120, 11160, 8520);
  Frame1->setObjectName("Frame1");
  BuildStep1();
  BuildStep2();
  BuildStep3();
  BuildStep4();
  BuildStep5();
  // Each marker sits 60 twips below the top of its step's frame (step 2: 1700 + 60 = 1760), so
  // moving a frame means changing its entry here as well.
  const int markerTops[5] = {360, 1760, 2940, 4020, 6500};
  for (int i = 0; i < 5; ++i) {
    Shape[i] = PlaceInTwips(new StepIndicator(Frame1), 180, markerTops[i], 270, 270);
    Shape[i]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
  }
  cmdExit = Button(this, "cmdExit", "Cancel", 120, 8820);
  cmdHelp = Button(this, "cmdHelp", "Help", 1560, 8820);
  cmdBack = Button(this, "cmdBack", "Back", 8400, 8820);
  cmdNext = Button(this, "cmdNext", "Next", 9840, 8820);
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(cmdRetrieveAreaFactor, &QPushButton::clicked, this, [this] { cmdRetrieveAreaFactor_Click(); });
  connect(cmdRetrieveGridArea, &QPushButton::clicked, this, [this] { cmdRetrieveGridArea_Click(); });
}

frmMARSSIMInstrumentCheck::~frmMARSSIMInstrumentCheck() = default;

void frmMARSSIMInstrumentCheck::BuildStep1() {
  fraStep1 = Frame(Frame1, "fraStep1", "Step 1- Determine DCGLw and Sample Size", 300, 1320);
  lblTestType = Label(fraStep1, "lblTestType", "Test Type", 120, 300, 4000);
  QFont bold = lblTestType->font();
  bold.setBold(true);
  lblTestType->setFont(bold);
  lblDCGLw = Label(fraStep1, "lblDCGLw", "DCGLw", 120, 660, 1000);
  lbltxtDCGLw = Label(fraStep1, "lbltxtDCGLw", "", 1140, 660, 2040);
  lblLBGR = Label(fraStep1, "lblLBGR", "LBGR", 3480, 660, 1000);
  lbltxtLBGR = Label(fraStep1, "lbltxtLBGR", "", 4500, 660, 2040);
  lblSigma = Label(fraStep1, "lblSigma", "Sigma", 6840, 660, 1000);
  lbltxtSigma = Label(fraStep1, "lbltxtSigma", "", 7860, 660, 2400);
  lblalpha = Label(fraStep1, "lblalpha", "alpha", 120, 960, 1000);
  lbltxtalpha = Label(fraStep1, "lbltxtalpha", "", 1140, 960, 2040);
  lblbeta = Label(fraStep1, "lblbeta", "beta", 3480, 960, 1000);
  lbltxtbeta = Label(fraStep1, "lbltxtbeta", "", 4500, 960, 2040);
  lblSampleSize = Label(fraStep1, "lblSampleSize", "Sample Size", 6840, 960, 1000);
  lblSampleN = Label(fraStep1, "lblSampleN", "", 7860, 960, 2400);
}

void frmMARSSIMInstrumentCheck::BuildStep2() {
  fraStep2 = Frame(Frame1, "fraStep2", "Step 2- Enter Area Factor", 1700, 1100);
  lblGridArea = Label(fraStep2, "lblGridArea", "Grid Area (Survey area/ Sample Size)", 120, 300, 3600);
  lbltxtGridArea = Label(fraStep2, "lbltxtGridArea", "", 3780, 300, 6500);
  lblAF = Label(fraStep2, "lblAF", "Area Factor (AF) for Grid Area", 120, 690, 3600);
  txtAF = Box(fraStep2, "txtAF", 3780, 660);
  lblGreaterThanEqualTo1 = Label(fraStep2, "lblGreaterThanEqualTo1", ">=1", 5400, 690, 600);
  cmdRetrieveAreaFactor =
      Button(fraStep2, "cmdRetrieveAreaFactor", "Retrieve AF from DEDUVU-MARSSIM", 6480, 630, 3780);
}

void frmMARSSIMInstrumentCheck::BuildStep3() {
  fraStep3 = Frame(Frame1, "fraStep3", "Step 3- Enter Minimum Detectable Concentration (MDC)", 2880, 1000);
  lblDCGLemc = Label(fraStep3, "lblDCGLemc", "DCGLemc", 120, 300, 3600);
  lbltxtDCGLemc = Label(fraStep3, "lbltxtDCGLemc", "", 3780, 300, 6500);
  lblMDC = Label(fraStep3, "lblMDC", "MDC for Instrument", 120, 630, 3600);
  txtMDC = Box(fraStep3, "txtMDC", 3780, 600);
}

void frmMARSSIMInstrumentCheck::BuildStep4() {
  fraStep4 = Frame(Frame1, "fraStep4", "Step 4- Instrumentation Check", 3960, 2400);
  lblInstrumentCheck = Label(fraStep4, "lblInstrumentCheck", "", 120, 300, 10200, 900);
  lblInstrumentCheck->setWordWrap(true);
  QFont bold = lblInstrumentCheck->font();
  bold.setBold(true);
  lblInstrumentCheck->setFont(bold);
  lblGridAreaAF = Label(fraStep4, "lblGridAreaAF", "", 120, 1290, 5880);
  txtGridAreaAF = Box(fraStep4, "txtGridAreaAF", 6060, 1260);
  lblRevisedGridArea = Label(fraStep4, "lblRevisedGridArea", "", 7680, 1290, 2640);
  lblSampleNMDC = Label(fraStep4, "lblSampleNMDC", "Sample N for New Grid Area", 120, 1740, 3600);
  lbltxtSampleNAlternative = Label(fraStep4, "lbltxtSampleNAlternative", "", 3780, 1740, 2040);
  cmdRetrieveGridArea =
      Button(fraStep4, "cmdRetrieveGridArea", "Retrieve Grid Area from DEDUVU-MARSSIM", 6060, 1680, 4260);
}

// The label and the first option share almost the same place: the label serves a passed check, the
// options a failed one, and ApplyVisibility shows only one kind at a time.
void frmMARSSIMInstrumentCheck::BuildStep5() {
  fraStep5 = Frame(Frame1, "fraStep5", "Step 5- Calculate Hotspot Probabilities", 6440, 1900);
  lblOriginalSampleSize = Label(fraStep5, "lblOriginalSampleSize", "", 120, 300, 10200, 600);
  lblOriginalSampleSize->setWordWrap(true);
  optOriginalSampleSize = PlaceInTwips(new QRadioButton(fraStep5), 120, 360, 10200, 600);
  optOriginalSampleSize->setObjectName("optOriginalSampleSize");
  optAlternativeSampleSize = PlaceInTwips(new QRadioButton(fraStep5), 120, 1080, 10200, 600);
  optAlternativeSampleSize->setObjectName("optAlternativeSampleSize");
}

// ---------------------------------------------------------------- showing

void frmMARSSIMInstrumentCheck::ShowTheForm() {
  plova::CenterFormOnScreen(*this);
  mRiskHelpContextID = kHelpContextId;
  plova::SetHelpContextIds(*this, kHelpContextId);
  // Fills the boxes before UpdateFormForStep, which in step 1 reads the revised grid area back
  // from its box.
  InitializeData();
  Frame1->setTitle("MARSSIM Parameters for " + Text(mContaminantName));
  cmdRetrieveAreaFactor->setVisible(false);
  cmdRetrieveGridArea->setVisible(false);
  mProceed = false;
  mCurrentStep = 1;
  mUnits = mInstrumentType = mInstrumentRad = "not specified";
  // The two options exclude each other; a failed check starts with the alternative size, and the
  // analyst has to switch to keep the original one.
  optAlternativeSampleSize->setChecked(true);
  optOriginalSampleSize->setChecked(false);
  UpdateFormForStep();
  ShowModal();
}

void frmMARSSIMInstrumentCheck::InitializeData() {
  UpdateGridArea();
  lbltxtDCGLw->setText(Number(mDCGLw));
  lbltxtDCGLemc->setText(Number(mDCGLemc));
  txtAF->setText(Number(mAF));
  txtMDC->setText(Number(mMDC));
  txtGridAreaAF->setText(Number(mGridAreaAF));
}

// A survey area of 1000 with 20 samples gives 50, shown as "50 (1000/20)". With no samples
// mGridArea keeps its earlier value and only the text says that there is none.
void frmMARSSIMInstrumentCheck::UpdateGridArea() {
  const QString division = " (" + Number(mSurveyArea) + "/" + Number(mSampleN) + ")";
  if (mSampleN != 0) {
    mGridArea = mSurveyArea / static_cast<double>(mSampleN);
    lbltxtGridArea->setText(R7(mGridArea) + division);
  } else {
    lbltxtGridArea->setText("Could not calculate grid area " + division.mid(1));
  }
}

void frmMARSSIMInstrumentCheck::UpdateFormForStep() {
  if (mCurrentStep < 1 || mCurrentStep > 6) {
    forms::MsgBox(QStringLiteral("Step Number not handled."), forms::vbOKOnly);
    return;
  }
  ShowStepMarkers();
  EnableStepFrames();
  // Brings mGridArea up to date, from which the alternative sample size, the limit text and the
  // probabilities below are worked out, so it has to come first.
  ShowValues();
  if (mCurrentStep == 1) {
    lblTestType->setText(mTestType == kSignTest      ? "Sign Test"
                         : mTestType == kRankSumTest ? "Wilcoxon Rank Sum Test"
                                                     : "Test Type");
    // Takes over a revised grid area still in the box after the analyst has gone back to the
    // start.
    if (HoldsNumber(txtGridAreaAF))
      mGridAreaAF = NumberIn(txtGridAreaAF);
  }
  ApplyVisibility();
  UpdateAlternativeSampleSize();
  ShowRevisedGridAreaLimit();
  // Withdrawn at each redraw and granted only at the end of step 6, so going back or leaving the
  // window early does not count as a finished design.
  mProceed = false;
  if (mCurrentStep <= 4) {
    cmdNext->setText("Next");
    return;
  }
  // The probabilities are worked out again on each arrival here, so changes made after going back
  // are taken in.
  if (mInstrumentCheckPassed)
    UpdateProbabilityPassedInstrument();
  else
    UpdateProbabilityFailedInstrument();
  ShowStepFiveTexts();
  cmdNext->setText("Show Design");
  if (mCurrentStep == 6) {
    RecordTheChoice();
    hide();
    mProceed = true;
  }
}

void frmMARSSIMInstrumentCheck::ShowStepMarkers() {
  // In step 3 the markers are green, green, yellow, red, red; in step 6 all five are green.
  for (long i = 0; i < 5; ++i) {
    const long step = i + 1;
    Shape[i]->SetFillColor(step < mCurrentStep    ? QColor(Qt::green)
                           : step == mCurrentStep ? QColor(Qt::yellow)
                                                  : QColor(Qt::red));
  }
}

// Disabling a frame disables the boxes and buttons in it, so only the inputs of the current step
// can be changed; in step 6 none can.
void frmMARSSIMInstrumentCheck::EnableStepFrames() {
  QGroupBox *frames[5] = {fraStep1, fraStep2, fraStep3, fraStep4, fraStep5};
  for (long i = 0; i < 5; ++i)
    frames[i]->setEnabled(i + 1 == mCurrentStep);
}

void frmMARSSIMInstrumentCheck::ShowValues() {
  lbltxtLBGR->setText(Number(mLBGR));
  lbltxtSigma->setText(Number(mSigmaValue));
  lbltxtalpha->setText(Number(mAlpha));
  lbltxtbeta->setText(Number(mBeta));
  UpdateGridArea();
  lbltxtDCGLw->setText(Number(mDCGLw));
  // Step 1 may have changed the DCGLw since the area factor was accepted, so the product is formed
  // again: a DCGLw of 2 with an area factor of 3 gives 6.
  mDCGLemc = mAF * mDCGLw;
  lbltxtDCGLemc->setText(Number(mDCGLemc));
  // A typed MDC that was refused, or not yet confirmed with Next, gives way here to the last
  // accepted one.
  txtMDC->setText(Number(mMDC));
  // Blank in step 1, where the size is still to be worked out, even when mSampleN holds one from
  // before.
  lblSampleN->setText(mCurrentStep == 1 ? QString() : Number(mSampleN));
}

void frmMARSSIMInstrumentCheck::ApplyVisibility() {
  const long step = mCurrentStep;
  const bool failed = !mInstrumentCheckPassed;
  lblInstrumentCheck->setVisible(step >= 4);
  for (QWidget *control : {static_cast<QWidget *>(lblGridAreaAF), static_cast<QWidget *>(txtGridAreaAF),
                           static_cast<QWidget *>(lblRevisedGridArea), static_cast<QWidget *>(lblSampleNMDC),
                           static_cast<QWidget *>(lbltxtSampleNAlternative)})
    control->setVisible(step >= 4 && failed);
  lblOriginalSampleSize->setVisible(step >= 5 && !failed);
  optOriginalSampleSize->setVisible(step >= 5 && failed);
  optAlternativeSampleSize->setVisible(step >= 5 && failed);
  cmdRetrieveAreaFactor->setVisible(step >= 2);
  cmdRetrieveAreaFactor->setEnabled(step == 2);
  cmdRetrieveGridArea->setVisible(step >= 4 && failed);
  cmdRetrieveGridArea->setEnabled(step == 4);
}

void frmMARSSIMInstrumentCheck::ShowRevisedGridAreaLimit() {
  lblRevisedGridArea->setText("0 < New Grid Area < " + R7(mGridArea));
}

void frmMARSSIMInstrumentCheck::UpdateAlternativeSampleSize() {
  // A survey area of 1000 and a revised grid area of 25 give 40 samples. The revised area must be
  // smaller than mGridArea, as an equal or larger one would not make the grid denser; otherwise
  // the text is emptied and mSampleNAlternative is left alone.
  const double samples = mGridAreaAF > 0 ? mSurveyArea / mGridAreaAF : 0;
  // A revised grid area too small for a countable design is never converted.
  if (mSurveyArea > 0 && mGridAreaAF > 0 && mGridAreaAF < mGridArea && samples + 0.5 < kMostSamples) {
    mSampleNAlternative = static_cast<long>(modMain::RoundUp(samples));
    lbltxtSampleNAlternative->setText(Number(mSampleNAlternative));
  } else {
    lbltxtSampleNAlternative->clear();
  }
}

// ---------------------------------------------------------------- buttons

void frmMARSSIMInstrumentCheck::cmdNext_Click() {
  bool succeeded = false;
  switch (mCurrentStep) {
  case 1:
    succeeded = CalculateSampleSize();
    break;
  case 2:
    succeeded = AcceptAreaFactor();
    break;
  case 3:
    succeeded = CheckInstrumentationStep3();
    break;
  case 4:
    succeeded = CheckInstrumentationStep4();
    break;
  case 5:
    succeeded = true;
    break;
  default:
    break;
  }
  // A step that returns false keeps the window where it is. The redraw runs either way, because a
  // refused step may still have changed values, as when step 1 takes a new design and then finds
  // no survey area.
  if (succeeded)
    ++mCurrentStep;
  UpdateFormForStep();
}

// Goes back without undoing anything: accepted values stay in the members, and Next tests them
// again on the way forward.
void frmMARSSIMInstrumentCheck::cmdBack_Click() {
  if (mCurrentStep > 1)
    --mCurrentStep;
  UpdateFormForStep();
}

void frmMARSSIMInstrumentCheck::cmdExit_Click() {
  mProceed = false;
  HideWithCancel();
}

void frmMARSSIMInstrumentCheck::cmdRetrieveAreaFactor_Click() {
  MARSSIMAreaRetrieval::AreaTable table;
  if (!MARSSIMAreaRetrieval::ReadAreaTable(table))
    return;
  double chosen = 0;
  // mGridArea is the starting point of the lookup. The chosen factor only goes into the box;
  // AcceptAreaFactor checks it on Next like a typed one.
  if (plova::Create<MARSSIMAreaWindows>()->GetAreaFactor(table.areas, table.areaFactors, mGridArea, chosen))
    txtAF->setText(R7(chosen));
}

void frmMARSSIMInstrumentCheck::cmdRetrieveGridArea_Click() {
  MARSSIMAreaRetrieval::AreaTable table;
  if (!MARSSIMAreaRetrieval::ReadAreaTable(table))
    return;
  // The area factor at which the DCGLemc just reaches the MDC: an MDC of 7 with a DCGLw of 2 needs
  // 3.5. A DCGLw of 0 would divide by zero, so 0 is suggested instead.
  const double needed = mDCGLw != 0 ? mMDC / mDCGLw : 0;
  double chosen = 0;
  if (plova::Create<MARSSIMAreaWindows>()->GetArea(table.areas, table.areaFactors, needed, chosen))
    txtGridAreaAF->setText(R7(chosen));
}

// ---------------------------------------------------------------- step 1: the sample size

bool frmMARSSIMInstrumentCheck::CalculateSampleSize() {
  if (mTestType != kSignTest && mTestType != kRankSumTest)
    return false;
  if (!mDatabase) {
    plova::Inform("The sample size cannot be worked out without the project's database.");
    return false;
  }
  // The window's values change only when the analyst closes the sample size window with OK.
  MARSSIMSampleSize::Request request;
  request.test = mTestType;
  request.analyte = mContaminantName;
  request.criterionDescription = "DCGL";
  request.analysisType = 1;
  request.reportDirectory = mReportDirectory;
  request.reportName = mReportName;
  MARSSIMSampleSize::TestValues values{mAlpha, mBeta, mDCGLw, mSigmaValue, mLBGR};
  MARSSIMSampleSize::Sizes sizes;
  sizes.surveyUnit = mSampleN;
  if (!MARSSIMSampleSize::AskForSampleSize(*mDatabase, request, values, sizes))
    return false;
  mAlpha = values.alpha;
  mBeta = values.beta;
  mDCGLw = values.dcglW;
  mSigmaValue = values.sigma;
  mLBGR = values.lbgr;
  mSampleN = sizes.surveyUnit;
  // A grid is laid over the survey unit's area: without one there is no grid area to check.
  if (!(mSurveyArea > 0)) {
    plova::Inform("The survey area is " + vbrt::GeneralNumber(mSurveyArea) +
                  ". A sample grid needs a survey area greater than 0: check the site boundary and the "
                  "polygons of the survey unit.");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- step 2: the area factor

bool frmMARSSIMInstrumentCheck::AcceptAreaFactor() {
  if (!HoldsNumber(txtAF)) {
    plova::Inform("Enter a numeric value for the area factor.");
    txtAF->clear();
    return false;
  }
  const double areaFactor = NumberIn(txtAF);
  // The factor multiplies the DCGLw, so one below 1 would put the DCGLemc under the DCGLw.
  if (areaFactor < 1) {
    plova::Inform("Enter a value greater than 1 for the area factor.");
    txtAF->clear();
    return false;
  }
  mAF = areaFactor;
  const std::string emc = vbrt::GeneralNumber(mAF * mDCGLw);
  lbltxtDCGLemc->setText(Text(emc));
  mDCGLemc = vbrt::CDbl(emc);
  return true;
}

// ---------------------------------------------------------------- steps 3 and 4: the check

bool frmMARSSIMInstrumentCheck::CheckInstrumentationStep3() {
  return CheckInstrumentation(3);
}

bool frmMARSSIMInstrumentCheck::CheckInstrumentationStep4() {
  return CheckInstrumentation(4);
}

// Both steps read the two boxes again and renew the verdict; refused numbers leave mAF, mMDC and
// the last verdict as they were. The step number matters only for the revised grid area, which is
// tested strictly in step 4, where its box can be edited.
bool frmMARSSIMInstrumentCheck::CheckInstrumentation(long step) {
  bool succeeded = false;
  const bool areaFactorIsNumber = HoldsNumber(txtAF), mdcIsNumber = HoldsNumber(txtMDC);
  if (areaFactorIsNumber && mdcIsNumber) {
    const double areaFactor = NumberIn(txtAF), mdc = NumberIn(txtMDC);
    if (areaFactor >= 1 && mdc > 0) {
      succeeded = TakeAreaFactorAndMDC(areaFactor, mdc, step);
    } else {
      if (areaFactor < 1)
        plova::Inform("AF must be greater than or equal to 1.");
      if (mdc <= 0)
        plova::Inform("MDC must be positive.");
    }
  } else {
    if (!areaFactorIsNumber)
      plova::Inform("Numeric values must be entered for the Area Factor and MDC.");
    if (!mdcIsNumber)
      plova::Inform("Numeric values must be entered for the MDC.");
  }
  // Runs after TakeAreaFactorAndMDC because it depends on the new verdict. It can only turn a
  // success into a refusal, not the other way round.
  if (!mInstrumentCheckPassed && !TakeRevisedGridArea(step))
    succeeded = false;
  UpdateAlternativeSampleSize();
  return succeeded;
}

bool frmMARSSIMInstrumentCheck::TakeAreaFactorAndMDC(double areaFactor, double mdc, long step) {
  mAF = areaFactor;
  mMDC = mdc;
  mDCGLemc = mDCGLw * mAF;
  lbltxtDCGLemc->setText(Number(mDCGLemc));
  bool succeeded = true;
  // Here mInstrumentCheckPassed is still the verdict of the earlier run, as it is renewed only
  // further down. After a passed check the grid area box is hidden, so what it holds is no reason
  // to refuse.
  if (step == 4) {
    if (HoldsNumber(txtGridAreaAF) && NumberIn(txtGridAreaAF) > 0) {
      mGridAreaAF = NumberIn(txtGridAreaAF);
    } else if (!mInstrumentCheckPassed) {
      Kova4(HoldsNumber(txtGridAreaAF) ? "Grid area must be positive." : "Grid area must be numeric.");
      txtGridAreaAF->clear();
      succeeded = false;
    }
  }
  // Equality passes: with a DCGLw of 2 and an area factor of 3 the limit is 6, so an MDC of 6
  // passes and one of 7 fails.
  mInstrumentCheckPassed = !(mMDC > mDCGLemc);
  ShowCheckVerdict();
  return succeeded;
}

void frmMARSSIMInstrumentCheck::ShowCheckVerdict() {
  QPalette palette = lblInstrumentCheck->palette();
  if (mInstrumentCheckPassed) {
    lblInstrumentCheck->setText("Current check of instrumentation has passed.  The Minimum Detectable "
                                "Concentration of " +
                                Number(mMDC) + " is less than or equal to the DCGLemc of " +
                                Number(mDCGLemc) + ".");
    palette.setColor(QPalette::WindowText, PassedColor());
  } else {
    lblInstrumentCheck->setText("Current check of instrumentation has failed. The Minimum Detectable "
                                "Concentration of " +
                                Number(mMDC) + " is greater than the DCGLemc of " + Number(mDCGLemc) +
                                ".  Please enter a revised grid area.");
    palette.setColor(QPalette::WindowText, FailedColor());
  }
  lblInstrumentCheck->setPalette(palette);
}

// After a failed check: the area factor the MDC needs, and the revised grid area of the box.
bool frmMARSSIMInstrumentCheck::TakeRevisedGridArea(long step) {
  // With a DCGLw of 0 no area factor could raise the DCGLemc, so a phrase stands where the number
  // would be.
  const QString needed = mDCGLw != 0 ? R7(mMDC / mDCGLw) : QStringLiteral("not defined while the DCGLw is 0");
  lblGridAreaAF->setText(step == 3 ? "Grid Area for needed Area Factor (AF= MDC/DCGLw = " + needed + ")"
                                   : "Grid Area for needed Area Factor (AF=" + needed + ")");
  // In step 4 an unusable entry has already been reported and refused by TakeAreaFactorAndMDC, so
  // returning true here avoids a second message and does not lift that refusal.
  if (!HoldsNumber(txtGridAreaAF)) {
    if (step == 3)
      plova::Inform("Grid area must be numeric.");
    return true;
  }
  const double revised = NumberIn(txtGridAreaAF);
  if (revised <= 0)
    return true;
  // With an original grid area of 50, a revised one of 50 or more is refused and 40 goes on: only
  // a smaller cell adds samples.
  if (revised >= mGridArea) {
    // The box is hidden in step 3: a revised area kept from an earlier design is cleared
    // there, and checked only in step 4, where the analyst can change it.
    if (step == 3) {
      txtGridAreaAF->clear();
      return true;
    }
    Kova4("Grid area corresponding to area factor must be less than the original grid area (" +
          R7(mGridArea) + ").");
    return false;
  }
  // Tested after the checks above, since RevisedGridAreaFits divides by the revised area and needs
  // it above 0.
  if (step == 4 && !RevisedGridAreaFits(revised))
    return false;
  mGridAreaAF = revised;
  return true;
}

bool frmMARSSIMInstrumentCheck::RevisedGridAreaFits(double gridArea) {
  // The same bound as in UpdateAlternativeSampleSize, so an area accepted here can be turned into
  // a whole number there. A survey area of 1000 with a revised area of 0.0000001 would need
  // 10000000000 samples and is refused.
  if (mSurveyArea / gridArea + 0.5 < kMostSamples)
    return true;
  Kova4("A grid area of " + Number(gridArea) + " would need more than " + Number(kMostSamples) +
        " samples. Enter a larger grid area.");
  txtGridAreaAF->clear();
  return false;
}

// ---------------------------------------------------------------- step 5: hot spots

bool frmMARSSIMInstrumentCheck::HotSpotProbability(double hotSpotArea, double gridArea, double &target) {
  const double pi = 4 * std::atan(1.0);
  // The area of an ellipse is pi times one half axis squared times the shape, solved here for that
  // half axis. With a shape of 1, a circle, an area of 100 gives about 5.642.
  mElipGridAxisLength = std::sqrt(hotSpotArea / (pi * mElipGridShape));
  // The distance between neighbouring grid points that gives one point per gridArea. For 100 a
  // square grid (type 0) has 10 and a triangular one (type 1) about 10.746, from a cell of
  // sqrt(3)/2 times the length squared.
  if (mElipGridGridType == 0)
    mElipGridXLength = std::sqrt(gridArea);
  else if (mElipGridGridType == 1)
    mElipGridXLength = std::pow(4.0 / 3.0 * gridArea * gridArea, 0.25);
  std::string message;
  bool success = false;
  modElipgrid::CalculateProbabilityOfHittingHotSpot(mElipGridAxisLength, mElipGridShape, mElipGridAngle,
                                                    mElipGridXLength, mElipGridGridType, mElipGridRatio,
                                                    mElipGridProbability, message, success);
  if (!success) {
    plova::Inform("Could not complete hot spot probability calculation.");
    return false;
  }
  target = mElipGridProbability;
  return true;
}

void frmMARSSIMInstrumentCheck::UpdateProbabilityPassedInstrument() {
  // The hot spot is taken as large as one cell of the original grid.
  HotSpotProbability(mGridArea, mGridArea, mOriginalProbability);
}

void frmMARSSIMInstrumentCheck::UpdateProbabilityFailedInstrument() {
  // Both calls use the same hot spot, the revised grid area, so that the two sizes can be
  // compared: first on the original, wider grid, then on the revised one.
  HotSpotProbability(mGridAreaAF, mGridArea, mOriginalProbability);
  HotSpotProbability(mGridAreaAF, mGridAreaAF, mAlternativeProbability);
}

void frmMARSSIMInstrumentCheck::ShowStepFiveTexts() {
  // The probabilities are fractions, so 0.95 is shown as 95%. All three texts are written, and
  // ApplyVisibility has already chosen which of them can be seen.
  const QString hotSpot = " The probability of hitting a hot spot of size ";
  lblOriginalSampleSize->setText("The probability of hitting a hot spot of size " + R7(mGridArea) + " is " +
                                 R2(100 * mOriginalProbability) + "% for " + Number(mSampleN) + " samples.");
  optOriginalSampleSize->setText("Original Sample Size = " + Number(mSampleN) + hotSpot + R7(mGridAreaAF) +
                                 " is " + R2(100 * mOriginalProbability) + "%.");
  optAlternativeSampleSize->setText("Alternative Sample Size = " + Number(mSampleNAlternative) + hotSpot +
                                    R7(mGridAreaAF) + " is " + R2(100 * mAlternativeProbability) +
                                    "%. (MARSSIM recommendation)");
}

void frmMARSSIMInstrumentCheck::RecordTheChoice() {
  // After a passed check the options are hidden, and the alternative one may still be checked from
  // ShowTheForm, so the verdict is asked before the buttons.
  if (mInstrumentCheckPassed || optOriginalSampleSize->isChecked()) {
    mGridAreaUsed = mGridArea;
    mSampleNUsed = mSampleN;
  } else if (optAlternativeSampleSize->isChecked()) {
    mGridAreaUsed = mGridAreaAF;
    mSampleNUsed = mSampleNAlternative;
  }
}
