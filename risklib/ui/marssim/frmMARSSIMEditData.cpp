/*
 * Shows the MARSSIM parameters of one contaminant, with lists for the alpha and beta rates. The
 * constructor builds the controls. ShowTheForm then has InitializeData read the values from the
 * database and decide whether they allow going on, sets the title and button text, and opens the
 * window modally. The database, table and contaminant name must be in place before ShowTheForm,
 * because the readings are taken at its start. mProceed carries the verdict and is cleared by
 * Cancel.
 */
#include "risklib/ui/marssim/frmMARSSIMEditData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/marssim/modMARSSIM.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

// RateEntry returns a position in this array as a list index, so the order must stay that of the
// entries InitializeData adds to both lists.
const double kRates[6] = {0.01, 0.025, 0.05, 0.1, 0.25, 0.5};

QString Number(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

// The entry a rate selects: its own, "0.01" for a positive rate not in the list, "0.05" for none.
int RateEntry(double rate) {
  // Written as a negation so that a NaN, for which every comparison is false, also ends here.
  // Index 2 is the entry "0.05".
  if (!(rate > 0))
    return 2;
  for (int k = 0; k < 6; ++k)
    if (kRates[k] == rate)
      return k;
  return 0;
}

// Reads a box as a number above zero. Text that is not numeric leaves value untouched; zero or a
// negative number is stored in value, but the result is still false.
bool PositiveNumber(const QLineEdit *box, double &value) {
  const std::string text = box->text().toStdString();
  if (!vbrt::IsNumeric(text))
    return false;
  value = vbrt::CDbl(text);
  return value > 0;
}

} // namespace

frmMARSSIMEditData::frmMARSSIMEditData(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMEditData");
  setWindowTitle("MARSSIM Parameter Editor");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(5160), forms::Twips::ToPixels(4860));
  setClosePolicy(ClosePolicy::Cancel);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setVisible(false);
  fraParameters = PlaceInTwips(new QGroupBox(this), 120, 120, 4920, 4020);
  fraParameters->setObjectName("fraParameters");
  const char *labels[4] = {"DCGLw", "LBGR", "Sigma", "Area Factor"};
  // Holds the addresses of the member pointers, so that the loop can store each new box in its own
  // member.
  QLineEdit **boxes[4] = {&txtDCGL, &txtLBGR, &txtSigma, &txtAF};
  const char *names[4] = {"txtDCGL", "txtLBGR", "txtSigma", "txtAF"};
  // Rows are 480 twips apart: the labels stand at 360, 840, 1320 and 1800, which leaves 2280 for
  // the DCGLemc line below.
  for (int k = 0; k < 4; ++k) {
    PlaceInTwips(new QLabel(labels[k], fraParameters), 240, 360 + 480 * k, 1800, 255);
    *boxes[k] = PlaceInTwips(new QLineEdit(fraParameters), 2160, 330 + 480 * k, 2400, 315);
    (*boxes[k])->setObjectName(names[k]);
  }
  lblDCGLemc = PlaceInTwips(new QLabel(fraParameters), 240, 2280, 4320, 255);
  lblDCGLemc->setObjectName("lblDCGLemc");
  PlaceInTwips(new QLabel("alpha", fraParameters), 240, 2700, 1800, 255);
  cmbAlpha = PlaceInTwips(new QComboBox(fraParameters), 2160, 2670, 2400, 315);
  cmbAlpha->setObjectName("cmbAlpha");
  PlaceInTwips(new QLabel("beta", fraParameters), 240, 3180, 1800, 255);
  cmbBeta = PlaceInTwips(new QComboBox(fraParameters), 2160, 3150, 2400, 315);
  cmbBeta->setObjectName("cmbBeta");
  cmdSave = PlaceInTwips(new QPushButton("DCGL Check", fraParameters), 2160, 3570, 2400, 375);
  cmdSave->setObjectName("cmdSave");
  cmdExit = PlaceInTwips(new QPushButton("Cancel", this), 120, 4320, 1335, 375);
  cmdExit->setObjectName("cmdExit");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 1912, 4320, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdNext = PlaceInTwips(new QPushButton("OK", this), 3705, 4320, 1335, 375);
  cmdNext->setObjectName("cmdNext");
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    // InitializeData may have left the flag true, so it is cleared before the window hides;
    // otherwise a cancelled edit would still count as permission to go on.
    mProceed = false;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

// Reads the values afresh on each call, so text typed into the boxes during an earlier showing is
// overwritten.
void frmMARSSIMEditData::InitializeData() {
  mProceed = false;
  bool found = false;
  // Takes one of the modMARSSIM readers and calls it for the current contaminant and table.
  // Without a database each value becomes 0, which fails the check below and leaves the OK button
  // disabled.
  auto read = [&](auto lookup) {
    return mDatabase ? lookup(*mDatabase, mContaminantName, mTable, found) : 0.0;
  };
  mDCGLw = read(modMARSSIM::ReadDCGLw);
  txtDCGL->setText(Number(mDCGLw));
  mLBGR = read(modMARSSIM::ReadLBGR);
  txtLBGR->setText(Number(mLBGR));
  mSigmaValue = read(modMARSSIM::ReadSigma);
  txtSigma->setText(Number(mSigmaValue));
  mAF = read(modMARSSIM::ReadAreaFactor);
  txtAF->setText(Number(mAF));
  mDCGLemc = read(modMARSSIM::ReadDCGLemc);
  lblDCGLemc->setText("DCGLemc = " + Number(mDCGLemc));
  mAlpha = read(modMARSSIM::ReadAlpha);
  mBeta = read(modMARSSIM::ReadBeta);
  for (QComboBox *list : {cmbAlpha, cmbBeta}) {
    // Without the clearing, a second call would add the six rates again and leave twelve entries
    // in each list.
    list->clear();
    for (const char *rate : {"0.01", "0.025", "0.05", "0.1", "0.25", "0.5"})
      list->addItem(rate);
  }
  cmbAlpha->setCurrentIndex(RateEntry(mAlpha));
  cmbBeta->setCurrentIndex(RateEntry(mBeta));
  double dcgl = 0, lbgr = 0, sigma = 0, areaFactor = 0;
  // Checks the displayed text, so the verdict fits what the user sees. All four values must be
  // positive and DCGLw must lie strictly above LBGR: 10 against 5 passes, 10 against 10 does not.
  // The && chain stops at the first failure, so dcgl and lbgr are compared only after both have
  // been read.
  mProceed = PositiveNumber(txtDCGL, dcgl) && PositiveNumber(txtLBGR, lbgr) &&
             PositiveNumber(txtSigma, sigma) && PositiveNumber(txtAF, areaFactor) && dcgl > lbgr;
  cmdNext->setEnabled(mProceed);
}

void frmMARSSIMEditData::ShowTheForm() {
  InitializeData();
  // The name "Default" stands for the general parameters, not for a contaminant: the frame is then
  // titled "General" and the button reads "Next".
  const bool general = mContaminantName == "Default";
  fraParameters->setTitle(general ? QStringLiteral("General") : QString::fromStdString(mContaminantName));
  Toolbar1->setVisible(false);
  cmdNext->setText(general ? "Next" : "OK");
  // Comes last, so that the values, title and button text are in place before the window appears.
  ShowModal();
}
