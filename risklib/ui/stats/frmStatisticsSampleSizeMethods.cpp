/*
 * Builds and runs a sample size window in three steps: decision criteria with a power curve, a
 * choice among three methods, and the calculation. The members hold the current values; handlers
 * read the boxes into them and call PopulateForm to bring the display up to date. Two empty
 * widgets, in steps one and three, are handed out for additional controls. FormLoad fills the
 * window in a fixed order, then ShowTheForm blocks in exec() until it is hidden, and mOk records
 * whether OK was pressed.
 */
#include "risklib/ui/stats/frmStatisticsSampleSizeMethods.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/FormsSlider.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"
#include "risklib/ui/common/LibraryWindow.h"

namespace {

// Colours are written with blue in the high byte and red in the low one, so 0x0000FF is red and
// 0xFF0000 is blue.
constexpr long kGray = 0xCCCCCC;
constexpr long kRed = 0x0000FF;
constexpr long kBlue = 0xFF0000;

// Divides whole numbers by ten and does not add 0.1 repeatedly, so rounding errors do not pile up:
// Tenths(3) is 0.1, 0.2, 0.3, each the double nearest its decimal.
std::vector<double> Tenths(int last) {
  std::vector<double> values;
  for (int k = 1; k <= last; ++k)
    values.push_back(k / 10.0);
  return values;
}

// Holds 0.1 to 2 in tenths, then 2.5 and 3. NearestTableRatio returns values to be selected in
// this list, so the two have to change together.
std::vector<double> TableRatios() {
  std::vector<double> ratios = Tenths(20);
  ratios.insert(ratios.end(), {2.5, 3});
  return ratios;
}

// Holds 0.1 to 3.5 in tenths, then 4 and 5; NearestApproximationRatio depends on these entries in
// the same way.
std::vector<double> ApproximationRatios() {
  std::vector<double> ratios = Tenths(35);
  ratios.insert(ratios.end(), {4, 5});
  return ratios;
}

// The lower end of the tenth k / 10: (k - 0.5) / 10 as the double nearest its decimal.
double TenthFrom(int k) {
  // k = 2 gives 3 / 20 = 0.15 and k = 3 gives 5 / 20 = 0.25. The numerator stays a whole number,
  // so the division is the only step that rounds.
  return (2 * k - 1) / 20.0;
}

// Within the tenths a ratio halfway between two entries goes up: 0.25 is the lower end of k = 3
// and gives 0.3. Whatever lies under 0.15 gives 0.1, zero and negative ratios included, and 4.5 or
// more gives 5.
double NearestApproximationRatio(double r) {
  if (r < TenthFrom(2))
    return 0.1;
  for (int k = 2; k <= 35; ++k)
    if (r >= TenthFrom(k) && r < TenthFrom(k + 1))
      return k / 10.0;
  return r < 4.5 ? 4 : 5;
}

double NearestTableRatio(double r) {
  if (r < TenthFrom(2))
    return 0.1;
  for (int k = 2; k <= 19; ++k)
    if (r >= TenthFrom(k) && r < TenthFrom(k + 1))
      return k / 10.0;
  if (r < 2.25)
    return 2;
  return r < 2.75 ? 2.5 : 3;
}

// Clicks into a box select the method beside it.
class ClickWatcher : public QObject {
public:
  ClickWatcher(QObject *parent, std::function<void()> onClick)
      : QObject(parent), mOnClick(std::move(onClick)) {}
  // Only watches: returning false lets the press travel on to the box, which still takes the
  // cursor.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress)
      mOnClick();
    return false;
  }

private:
  std::function<void()> mOnClick;
};

QLabel *Label(const QString &text, const QString &name = {}) {
  auto *label = new QLabel(text);
  if (!name.isEmpty())
    label->setObjectName(name);
  return label;
}

} // namespace

frmStatisticsSampleSizeMethods::frmStatisticsSampleSizeMethods(const QString &caption,
                                                               const QStringList &methodCaptions,
                                                               const QString &calculateCaption,
                                                               QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto *layout = new QVBoxLayout(this);
  Frame1 = new QGroupBox;
  Frame1->setObjectName("Frame1");
  auto *steps = new QVBoxLayout(Frame1);

  auto *frame3 = new QGroupBox(QStringLiteral("Step 1- Set Decision Criteria"));
  frame3->setObjectName("Frame3");
  auto *one = new QGridLayout(frame3);
  lblDecisionCriterionDescription = Label("", "lblDecisionCriterionDescription");
  one->addWidget(lblDecisionCriterionDescription, 0, 0, 1, 4);
  // Its row is reserved here, so controls can be put inside later without renumbering the rows of
  // the grid.
  mStepOneExtras = new QWidget;
  one->addWidget(mStepOneExtras, 1, 0, 1, 4);
  cmbAlpha = new forms::FormsComboBox;
  cmbAlpha->setObjectName("cmbAlpha");
  cmbBeta = new forms::FormsComboBox;
  cmbBeta->setObjectName("cmbBeta");
  one->addWidget(Label("alpha ="), 2, 0);
  one->addWidget(cmbAlpha, 2, 1);
  one->addWidget(Label("beta ="), 2, 2);
  one->addWidget(cmbBeta, 2, 3);
  sldLBGR = new forms::FormsSlider(Qt::Horizontal);
  sldLBGR->setObjectName("sldLBGR");
  lblLBGRMax = Label("", "lblLBGRMax");
  one->addWidget(Label("Lower Bound Gray Region = "), 3, 0);
  one->addWidget(sldLBGR, 3, 1, 1, 3);
  one->addWidget(Label("0"), 4, 1);
  one->addWidget(lblLBGRMax, 4, 3, Qt::AlignRight);
  txtStandardDeviation = new QLineEdit;
  txtStandardDeviation->setObjectName("txtStandardDeviation");
  one->addWidget(Label("Standard Deviation ="), 5, 0);
  one->addWidget(txtStandardDeviation, 5, 1);
  lblDelta = Label("", "lblDelta");
  lblDelta_SDRatio = Label("", "lblDelta_SDRatio");
  one->addWidget(lblDelta, 6, 0, 1, 4);
  one->addWidget(lblDelta_SDRatio, 7, 0, 1, 4);
  picPowerCurve = new forms::PictureBox;
  picPowerCurve->setObjectName("picPowerCurve");
  picPowerCurve->setFixedSize(forms::Twips::ToPixels(4800), forms::Twips::ToPixels(3000));
  one->addWidget(picPowerCurve, 0, 4, 7, 1);
  cmdUpdateGraph = new QPushButton(QStringLiteral("Update Graph"));
  cmdUpdateGraph->setObjectName("cmdUpdateGraph");
  one->addWidget(cmdUpdateGraph, 7, 4);
  steps->addWidget(frame3);

  auto *frame2 = new QGroupBox(QStringLiteral("Step 2- Select Method"));
  frame2->setObjectName("Frame2");
  auto *two = new QGridLayout(frame2);
  for (int i = 0; i < 3; ++i) {
    // value(i) gives an empty text for an index past the end, so a list with fewer than three
    // captions leaves a button without one.
    auto *option = new forms::FormsOptionButton(methodCaptions.value(i), frame2);
    option->setObjectName(QStringLiteral("optMethod_%1").arg(i));
    two->addWidget(option, i, 0);
    optMethod.push_back(option);
  }
  cmbDelta_SDRatios = new forms::FormsComboBox;
  cmbDelta_SDRatios->setObjectName("cmbDelta_SDRatios");
  cmbDelta_SDRatiosApproximations = new forms::FormsComboBox;
  cmbDelta_SDRatiosApproximations->setObjectName("cmbDelta_SDRatiosApproximations");
  txtEstimatedProbability = new QLineEdit;
  txtEstimatedProbability->setObjectName("txtEstimatedProbability");
  two->addWidget(cmbDelta_SDRatios, 0, 1);
  two->addWidget(cmbDelta_SDRatiosApproximations, 1, 1);
  two->addWidget(txtEstimatedProbability, 2, 1);
  Command1 = new QPushButton(QStringLiteral("Update Ratios"));
  Command1->setObjectName("Command1");
  two->addWidget(Command1, 3, 1);
  steps->addWidget(frame2);

  auto *frame4 = new QGroupBox(QStringLiteral("Step 3- Calculate Number of Samples"));
  frame4->setObjectName("Frame4");
  auto *three = new QVBoxLayout(frame4);
  txtSampleSize = Label("", "txtSampleSize");
  three->addWidget(txtSampleSize);
  mStepThreeExtras = new QWidget;
  three->addWidget(mStepThreeExtras);
  cmdUpdate = new QPushButton(calculateCaption);
  cmdUpdate->setObjectName("cmdUpdate");
  three->addWidget(cmdUpdate, 0, Qt::AlignLeft);
  steps->addWidget(frame4);
  layout->addWidget(Frame1);

  layout->addLayout(plova::OkAndHelpRow(cmdOK, cmdHelp));
  plova::NoDefaultButtons(*this);

  // i is captured by value, since the loop variable is gone by the time a button is clicked.
  for (int i = 0; i < 3; ++i)
    connect(optMethod[size_t(i)], &forms::FormsOptionButton::Click, this, [this, i] { MethodChosen(i); });
  // Picking a ratio also selects the method in the same row, so the analyst need not click the
  // option button as well.
  connect(cmbDelta_SDRatios, &forms::FormsComboBox::Click, this, [this] { optMethod[0]->SetValue(true); });
  connect(cmbDelta_SDRatiosApproximations, &forms::FormsComboBox::Click, this,
          [this] { optMethod[1]->SetValue(true); });
  // A QLineEdit has no clicked signal, hence the event filter. The watcher is a child of the
  // window and is deleted with it.
  txtEstimatedProbability->installEventFilter(
      new ClickWatcher(this, [this] { optMethod[2]->SetValue(true); }));
  connect(sldLBGR, &forms::FormsSlider::Change, this, [this](int) { sldLBGR_Click(); });
  connect(cmdUpdateGraph, &QPushButton::clicked, this, [this] { RefreshGraph(*picPowerCurve); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

frmStatisticsSampleSizeMethods::~frmStatisticsSampleSizeMethods() = default;

QWidget *frmStatisticsSampleSizeMethods::StepOneExtras() {
  return mStepOneExtras;
}

QWidget *frmStatisticsSampleSizeMethods::StepThreeExtras() {
  return mStepThreeExtras;
}

// Gives 0 to 2 in the order of the buttons, or -1 while none is selected.
int frmStatisticsSampleSizeMethods::Method() const {
  for (size_t i = 0; i < optMethod.size(); ++i)
    if (optMethod[i]->Value())
      return static_cast<int>(i);
  return -1;
}

// Receives the index of the chosen method. Nothing has to be stored here, because Method() reads
// the buttons whenever it is asked.
void frmStatisticsSampleSizeMethods::MethodChosen(int) {}

// The order counts. The method is chosen before the lists are filled, because PopulateComboBoxes
// offers different rates by method. RefreshGraph comes last, because it reads the lists, the
// slider and the standard deviation box, which must be filled by then.
void frmStatisticsSampleSizeMethods::FormLoad() {
  plova::PrepareLibraryWindow(*this, mRiskHelpContextID);
  PopulateForm();
  optMethod[0]->SetValue(true);
  PopulateComboBoxes();
  RefreshGraph(*picPowerCurve);
}

void frmStatisticsSampleSizeMethods::ShowTheForm() {
  FormLoad();
  exec();
}

void frmStatisticsSampleSizeMethods::PopulateComboBoxes() {
  std::vector<double> rates = {0.01, 0.025, 0.05, 0.1};
  // The largest rate depends on the method: 0.25 for method 0, 0.2 for the others.
  rates.push_back(Method() == 0 ? 0.25 : 0.2);
  plova::FillComboBoxFromNumbers(*cmbAlpha, rates);
  // Filling replaces the entries, so the current rate has to be selected again afterwards; the
  // same goes for beta.
  plova::SelectListNumber(*cmbAlpha, mAlpha);
  plova::FillComboBoxFromNumbers(*cmbBeta, rates);
  plova::SelectListNumber(*cmbBeta, mBeta);
  plova::FillComboBoxFromNumbers(*cmbDelta_SDRatios, TableRatios());
  plova::FillComboBoxFromNumbers(*cmbDelta_SDRatiosApproximations, ApproximationRatios());
}

// Writes the members out to the widgets. With a criterion of 100, an LBGR of 50 and a standard
// deviation of 25, delta reads 50 and the ratio 2.
void frmStatisticsSampleSizeMethods::ShowCommonMembers() {
  const std::string sd = vbrt::GeneralNumber(mStandardDeviation);
  txtStandardDeviation->setText(QString::fromStdString(sd));
  lblDelta->setText(QString::fromStdString("Delta (Decision Criterion - LBGR)= " +
                                           vbrt::GeneralNumber(mDecisionCriterion - mLBGR)));
  // A standard deviation of 0 has no ratio: the label keeps its previous text.
  if (mStandardDeviation != 0)
    lblDelta_SDRatio->setText(
        QString::fromStdString("Delta / Standard Deviation Ratio = " +
                               vbrt::GeneralNumber((mDecisionCriterion - mLBGR) / mStandardDeviation)));
  txtEstimatedProbability->setText(QString::fromStdString(vbrt::GeneralNumber(mEstimatedProbability)));
  Frame1->setTitle(QString::fromStdString(mAnalyte));
  const int maximum = static_cast<int>(vbrt::Round(mDecisionCriterion));
  // The slider moves in whole numbers, so its end is the rounded criterion, while the label beside
  // it shows the exact one. A negative criterion gives the range 0 to 0 and not one that runs
  // backwards.
  sldLBGR->SetRange(0, std::max(0, maximum));
  lblLBGRMax->setText(QString::fromStdString(vbrt::GeneralNumber(mDecisionCriterion)));
  // Set after the range, so that the position is judged against the new maximum and not the
  // previous one.
  sldLBGR->SetValue(static_cast<int>(vbrt::Round(mLBGR)));
}

// Text that is no number, 0 and negative numbers all end in a message and a standard deviation of
// 0. That 0 stands for no usable value, and ShowCommonMembers tests for it before dividing.
void frmStatisticsSampleSizeMethods::CheckStandardDeviation() {
  const std::string text = txtStandardDeviation->text().toStdString();
  if (!vbrt::IsNumeric(text)) {
    mStandardDeviation = 0;
    plova::Inform("Standard Deviation must be positive.");
    return;
  }
  const double value = vbrt::NumberUnlessRetyped(text, mStandardDeviation);
  if (value > 0) {
    mStandardDeviation = value;
    return;
  }
  plova::Inform("StandardDeviation must be between positive.");
  mStandardDeviation = 0;
}

// Recomputes the ratio and selects the matching entry in both lists. A criterion of 100, an LBGR
// of 40 and a standard deviation of 25 give 60 / 25 = 2.4, which selects 2.4 among the
// approximation ratios but 2.5 among the table ratios. Without a usable number the ratio is 0, and
// both lists go to 0.1.
void frmStatisticsSampleSizeMethods::Command1_Click() {
  CheckStandardDeviation();
  const std::string text = txtStandardDeviation->text().toStdString();
  const double sd = vbrt::IsNumeric(text) ? vbrt::NumberUnlessRetyped(text, mStandardDeviation) : 0;
  const double ratio = sd != 0 ? (mDecisionCriterion - mLBGR) / sd : 0;
  plova::SelectListNumber(*cmbDelta_SDRatiosApproximations, NearestApproximationRatio(ratio));
  plova::SelectListNumber(*cmbDelta_SDRatios, NearestTableRatio(ratio));
  PopulateForm();
}

// Takes the inputs of all three methods, whichever one is selected, so the members match the boxes
// before a calculation.
void frmStatisticsSampleSizeMethods::TakeMethodInputs() {
  mTableRatio = plova::ListNumber(cmbDelta_SDRatios->Text());
  mRatio = plova::ListNumber(cmbDelta_SDRatiosApproximations->Text());
  // A probability that is no number reads as 0, which the approximation refuses.
  const std::string probability = txtEstimatedProbability->text().toStdString();
  mEstimatedProbability =
      vbrt::IsNumeric(probability) ? vbrt::NumberUnlessRetyped(probability, mEstimatedProbability) : 0;
}

void frmStatisticsSampleSizeMethods::sldLBGR_Click() {
  // The slider knows whole numbers only, so a starting bound of 12.5 becomes a whole number once
  // the slider is moved.
  mLBGR = sldLBGR->Value();
  PopulateForm();
}

void frmStatisticsSampleSizeMethods::cmdOK_Click() {
  // Set before hide() ends the exec() loop, so mOk is already true when ShowTheForm returns.
  // Closing the window in another way leaves it as it was.
  mOk = true;
  hide();
}

// Reads the widgets into the members before drawing, so the curve follows what is on screen. Text
// that is no number makes the standard deviation 0 without a message, unlike in
// CheckStandardDeviation.
void frmStatisticsSampleSizeMethods::RefreshGraph(forms::Canvas &picture) {
  mAlpha = plova::ListNumber(cmbAlpha->Text());
  mBeta = plova::ListNumber(cmbBeta->Text());
  mLBGR = sldLBGR->Value();
  const std::string sd = txtStandardDeviation->text().toStdString();
  mStandardDeviation = vbrt::IsNumeric(sd) ? vbrt::NumberUnlessRetyped(sd, mStandardDeviation) : 0;
  PopulateForm();
  // Four points make the curve. With alpha 0.05, beta 0.1, an LBGR of 50 and a criterion of 100
  // they are (0, 1), (50, 0.95), (100, 0.1) and (150, 0).
  DrawPowerCurveLineGraph(picture, {0, mLBGR, mDecisionCriterion, 1.5 * mDecisionCriterion},
                          {1, 1 - mAlpha, mBeta, 0}, "Power", "Concentration", "Probability");
}

// The gray box and the red lines come from mLBGR and mDecisionCriterion, not from x and y, so x
// has to be in the units of those members.
void frmStatisticsSampleSizeMethods::DrawPowerCurveLineGraph(
    forms::Canvas &picture, const std::vector<double> &x, const std::vector<double> &y,
    const std::string &title, const std::string &xTitle, const std::string &yTitle) {
  // The last loop reads y at every index of x, and an empty list has no minimum to scale by.
  if (x.empty() || x.size() != y.size())
    return;
  const double xmin = modMain::ArrayMinimum(x), xmax = modMain::ArrayMaximum(x);
  const double ymin = modMain::ArrayMinimum(y), ymax = modMain::ArrayMaximum(y);
  // A criterion of 0 leaves no width to scale by; one unit is drawn instead.
  const double dx = xmax > xmin ? xmax - xmin : 1, dy = ymax > ymin ? ymax - ymin : 1;
  // Leaves a fifth of the range free on each side for numbers and titles: x from 0 to 150 gives
  // -30 to 180, and y from 0 to 1 gives -0.2 to 1.2.
  const double left = xmin - 0.2 * dx, right = xmax + 0.2 * dx, bottom = ymin - 0.2 * dy,
               top = ymax + 0.2 * dy;
  // The larger y is passed as the top, so values grow upwards. All coordinates below are in these
  // units, so the scale must be set before anything is drawn.
  picture.Scale(left, top, right, bottom);
  picture.BackColor = 0xFFFFFF;
  picture.Cls();
  picture.ForeColor = 0;
  picture.DrawWidth = 1;
  // Drawn first, so that the axes, the markers and the curve lie over the filled box and are not
  // hidden by it.
  picture.Line(mLBGR, 0, mDecisionCriterion, 1, kGray, forms::Canvas::BoxStyle::BoxFilled);
  picture.Line(xmin, ymin, xmax, ymin, 0);
  picture.Line(xmin, ymin, xmin, ymax, 0);
  // topY is the upper edge of the text. centreX is its middle when centred is true and its left
  // edge otherwise.
  const auto print = [&](const std::string &text, double centreX, double topY, bool centred) {
    const QString shown = QString::fromStdString(text);
    picture.CurrentX = centred ? centreX - picture.TextWidth(shown) / 2 : centreX;
    picture.CurrentY = topY;
    picture.Print(shown);
  };
  // Six ticks divide the range into fifths: 0, 30, 60, 90, 120 and 150 for x from 0 to 150.
  // Rounding the number keeps the long tail of an inexact double out of the label.
  for (int k = 0; k <= 5; ++k) {
    const double at = xmin + dx * k / 5;
    picture.Line(at, ymin - 0.02 * dy, at, ymin + 0.02 * dy, 0);
    print(vbrt::GeneralNumber(modMain::RoundToSevenDecimals(at)), at, ymin - 0.05 * dy, true);
  }
  // The numbers start 0.03 of the height above their tick, because the text hangs down from the
  // position given.
  for (int k = 0; k <= 5; ++k) {
    const double at = ymin + dy * k / 5;
    picture.Line(xmin - 0.015 * dx, at, xmin + 0.015 * dx, at, 0);
    print(vbrt::GeneralNumber(modMain::RoundToSevenDecimals(at)), xmin - 0.15 * dx, at + 0.03 * dy, false);
  }
  // The title and the x title are placed by fractions of the whole picture, margins included: with
  // y from -0.2 to 1.2 the title starts at -0.2 + 0.95 * 1.4 = 1.13. The y title is centred over
  // the top of its axis.
  print(title, (left + right) / 2, bottom + 0.95 * (top - bottom), true);
  print(xTitle, left + picture.ScaleWidth() / 2, bottom + 0.07 * (top - bottom), true);
  print(yTitle, xmin, ymax + 0.1 * dy, true);
  picture.Line(mLBGR, 0, mLBGR, 1, kRed);
  picture.Line(mDecisionCriterion, 0, mDecisionCriterion, 1, kRed);
  // Starts at 1 because each segment joins a point to the one before it: four points give three
  // segments, and a single point draws none.
  for (size_t i = 1; i < x.size(); ++i)
    picture.Line(x[i - 1], y[i - 1], x[i], y[i], kBlue);
}
