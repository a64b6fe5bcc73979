/*
 * Builds a modal window of three X/Y scenario pairs and answers them by reading a stored curve in
 * one direction or the other. ShowTheForm copies the curve, its end rules and the axis formats
 * into members, and the calculation works on those copies. A press of Calculate runs Refusal over
 * the three scenarios before ReadOff writes a result, so a refused entry leaves the boxes as they
 * were. ReadOff serves both directions: its caller swaps the arrays and passes the format of the
 * axis being answered.
 */
#include "main/ui/analysis/frmCostLineQuery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "main/model/modGeneralModeling.h"
#include "main/ui/DialogControls.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

namespace {

constexpr long kHelpContext = 5513;
// Fills in for y values when the y array is shorter than the x array, and is also the result
// ReadOff takes to mean that the interpolation found no segment. That test is an exact comparison,
// so the constant must equal what InterpolateCostCurveValue returns in that case.
constexpr double kNoValue = -1e20;

const char *const kNote =
    "Leave one entry blank and KOVA will calculate the corresponding value. Note that the line is calculated "
    "exactly at a finite number of points along the x axis (e.g. 100 locations). A simple linear "
    "interpolation "
    "between these point is used to draw and query the line. Therefore the values for x given y and vice "
    "versa are "
    "usually approximated. If an exact value at a point is required, then the quantity should be calculated "
    "directly (e.g. AOC model determines exact remedial cost).";

QLineEdit *NamedBox(QWidget *parent, const QString &name) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

QLabel *NamedLabel(QWidget *parent, const QString &name, const QString &text) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// The text is not trimmed, so a box that holds just blanks counts as filled.
bool HoldsText(const QLineEdit *box) {
  return !box->text().isEmpty();
}

bool HoldsNumber(const QLineEdit *box) {
  return vbrt::IsNumeric(box->text().toStdString());
}

// Call this after HoldsNumber has accepted the text; cmdApply_Click does so by running Refusal
// first.
double ValueOf(const QLineEdit *box) {
  return vbrt::CDbl(box->text().toStdString());
}

} // namespace

frmCostLineQuery::frmCostLineQuery(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmCostLineQuery");
  setWindowTitle("Line Inquiry");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  grid->addWidget(NamedLabel(this, "Label1_0", "X Value"), 1, 0);
  grid->addWidget(NamedLabel(this, "Label1_1", "Y Value"), 2, 0);
  // Column 0 holds the row captions, so scenario i goes to column i + 1. Its caption is named from
  // Label1_3 on, as 0 to 2 belong to the row captions and the note: i = 2 gives Label1_5,
  // "Scenario 3", in column 3.
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(NamedLabel(this, QString("Label1_%1").arg(i + 3), QString("Scenario %1").arg(i + 1)), 0,
                    i + 1, Qt::AlignHCenter);
    txtXValue[i] = NamedBox(this, QString("txtXValue_%1").arg(i));
    txtYValue[i] = NamedBox(this, QString("txtYValue_%1").arg(i));
    grid->addWidget(txtXValue[i], 1, i + 1);
    grid->addWidget(txtYValue[i], 2, i + 1);
  }
  cmdClearXRow = NamedButton(this, "cmdClearXRow", "Clear Row");
  cmdClearYRow = NamedButton(this, "cmdClearYRow", "Clear Row");
  grid->addWidget(cmdClearXRow, 1, 4);
  grid->addWidget(cmdClearYRow, 2, 4);
  layout->addLayout(grid);
  lblNote = NamedLabel(this, "Label1_2", kNote);
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);
  chkFormatOption = new QCheckBox("Result with same format as corresponding x or y axis.", this);
  chkFormatOption->setObjectName("chkFormatOption");
  layout->addWidget(chkFormatOption);
  auto *buttons = new QHBoxLayout;
  cmdApply = NamedButton(this, "cmdApply", "Calculate");
  cmdClear = NamedButton(this, "cmdClear", "Clear All");
  cmdHelp = NamedButton(this, "cmdHelp", "Help");
  Command1 = NamedButton(this, "Command1", "Quit");
  for (QPushButton *button : {cmdApply, cmdClear, cmdHelp, Command1})
    buttons->addWidget(button);
  layout->addLayout(buttons);
  // Taken after the layout is filled, so the hint covers the controls. Multiplying before dividing
  // matters in integers: a hint of 400 gives 500, whereas 5 / 4 alone would be 1.
  setFixedWidth(sizeHint().width() * 5 / 4);

  // The connections capture this by value, because the local is gone once the constructor returns.
  const auto clear = [](const std::array<QLineEdit *, 3> &row) {
    for (QLineEdit *box : row)
      box->clear();
  };
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdClearXRow, &QPushButton::clicked, this, [this, clear] { clear(txtXValue); });
  connect(cmdClearYRow, &QPushButton::clicked, this, [this, clear] { clear(txtYValue); });
  connect(cmdClear, &QPushButton::clicked, this, [this, clear] {
    clear(txtXValue);
    clear(txtYValue);
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(Command1, &QPushButton::clicked, this, [this] { HideWithOk(); });
  // The close box only hides the window; the caller releases it.
  setClosePolicy(ClosePolicy::Hide);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

void frmCostLineQuery::ShowTheForm(const std::vector<double> &xValues, const std::vector<double> &yValues,
                                   const std::string &xFormat, const std::string &yFormat,
                                   analysis::CurveEnds ends) {
  // The size is unsigned, so subtracting 1 from an empty vector would wrap to a huge count. Empty
  // input gives n = 0 and a curve of just the unused entry, which ReadOff answers with "Out of
  // range".
  const size_t n = xValues.empty() ? 0 : xValues.size() - 1;
  mX.assign(n + 1, 0.0);
  mY.assign(n + 1, 0.0);
  for (size_t i = 1; i <= n; ++i) {
    mX[i] = xValues[i];
    mY[i] = i < yValues.size() ? yValues[i] : kNoValue;
  }
  mEnds = ends;
  mXFormat = xFormat;
  mYFormat = yFormat;
  chkFormatOption->setChecked(true);
  modMiscellaneousCode::CenterForm(*this);
  ShowModal();
}

// A scenario with both boxes blank passes and is skipped later. Since a result is written into the
// blank box, a calculated scenario has both boxes filled and is refused until one of them is
// cleared.
QString frmCostLineQuery::Refusal(int i) const {
  if (HoldsText(txtXValue[i]) && HoldsText(txtYValue[i]))
    return "You must leave one entry blank.  KOVA will calculate the other value.";
  if (HoldsText(txtXValue[i]) && !HoldsNumber(txtXValue[i]))
    return "You must enter a valid numerical expression for the x value.";
  if (HoldsText(txtYValue[i]) && !HoldsNumber(txtYValue[i]))
    return "You must enter a valid numerical expression for the y value.";
  return {};
}

// With from = {0, 10, 20} and to = {0, 100, 300}, v = 15 is interpolated to 200. For v = 25 the
// answer is 300 if aboveHoldsTheEnd is set, else "Out of range".
QString frmCostLineQuery::ReadOff(const std::vector<double> &from, const std::vector<double> &to, double v,
                                  const std::string &format, analysis::CurveEnds ends) const {
  constexpr const char *kOutOfRange = "Out of range";
  if (from.size() < 2)
    return kOutOfRange;
  // The ends are found by value, not position, because the abscissas may fall or turn when the
  // curve is read from y to x. Entry 0 is skipped, as its 0 could pass for the lowest point.
  const auto [low, high] = std::minmax_element(from.begin() + 1, from.end());
  // The iterator's offset is the index into the other array. ShowTheForm gives both arrays the
  // same length, which keeps at() from throwing.
  const auto ordinateAt = [&](auto point) { return to.at(static_cast<size_t>(point - from.begin())); };
  double result = kNoValue;
  if (v > *high) {
    if (!ends.aboveHoldsTheEnd)
      return kOutOfRange;
    result = ordinateAt(high);
  } else if (v < *low) {
    if (!ends.belowHoldsTheEnd)
      return kOutOfRange;
    result = ordinateAt(low);
  } else {
    result = modGeneralModeling::InterpolateCostCurveValue(from, to, v);
    // A curve of one point has no segment; v is that point.
    if (result == kNoValue)
      result = ordinateAt(low);
  }
  return QString::fromStdString(chkFormatOption->isChecked() ? vbrt::Format(result, format)
                                                             : vbrt::GeneralNumber(result));
}

void frmCostLineQuery::cmdApply_Click() {
  for (int i = 0; i < 3; ++i)
    if (const QString refusal = Refusal(i); !refusal.isEmpty()) {
      forms::MsgBox(refusal, forms::vbOKOnly);
      return;
    }
  // The second direction passes default ends, because mEnds describes what the curve holds beyond
  // its ends in x, not in y.
  for (int i = 0; i < 3; ++i) {
    if (HoldsText(txtXValue[i]))
      txtYValue[i]->setText(ReadOff(mX, mY, ValueOf(txtXValue[i]), mYFormat, mEnds));
    else if (HoldsText(txtYValue[i]))
      txtXValue[i]->setText(ReadOff(mY, mX, ValueOf(txtYValue[i]), mXFormat, {}));
  }
}
