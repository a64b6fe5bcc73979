/*
 * Builds the lookup dialog and holds the steps that its derived windows combine. ShowWithList
 * fills the list, runs the window modally and returns whether OK was pressed. Meanwhile the
 * controls call the derived ListChosen and InterpolateTyped, for which TypedValue, ListedValue and
 * ValueBetweenNearestRows supply the numbers and TakePair stores the result. The current pair is
 * the shared state: the plot marks it and the caller reads it afterwards.
 */
#include "risklib/ui/marssim/MARSSIMAreaLookupForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/Format.h"
#include "risklib/stats/modXYPlot.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

// Both ends count as within. The values must not be empty, as there would be no smallest or
// largest to read; UpdatePlot returns early in that case.
bool Within(double value, const std::vector<double> &values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return value >= *low && value <= *high;
}

} // namespace

MARSSIMAreaLookupForm::MARSSIMAreaLookupForm(const Names &names, QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName(names.window);
  setWindowTitle(names.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(6330), forms::Twips::ToPixels(7095));
  setClosePolicy(ClosePolicy::Cancel);

  picAreaFactorDisplay = PlaceInTwips(new forms::PictureBox(this), 120, 120, 6015, 4095);
  picAreaFactorDisplay->setObjectName("picAreaFactorDisplay");
  Frame1 = PlaceInTwips(new QGroupBox(QStringLiteral("Retrieve Area Factor"), this), 120, 4320, 6015, 2040);
  Frame1->setObjectName("Frame1");
  optSelectFromList = PlaceInTwips(new QRadioButton(names.selectOption, Frame1), 240, 300, 2880, 330);
  optSelectFromList->setObjectName("optSelectFromList");
  cmbValues = PlaceInTwips(new forms::FormsComboBox(Frame1), 3240, 300, 2535, 330);
  cmbValues->setObjectName(names.list);
  optInterpolate = PlaceInTwips(new QRadioButton(QString(), Frame1), 240, 780, 5535, 330);
  optInterpolate->setObjectName(names.interpolateOption);
  txtEntered = PlaceInTwips(new QLineEdit(Frame1), 480, 1200, 2160, 330);
  txtEntered->setObjectName(names.text);
  cmdInterpolate =
      PlaceInTwips(new QPushButton(QStringLiteral("Interpolate"), Frame1), 2880, 1200, 1335, 330);
  cmdInterpolate->setObjectName("cmdInterpolate");
  lblCurrent = PlaceInTwips(new QLabel(Frame1), 240, 1620, 5535, 330);
  lblCurrent->setObjectName(names.label);
  cmdOK = PlaceInTwips(new QPushButton(QStringLiteral("OK"), this), 360, 6540, 1335, 375);
  cmdOK->setObjectName("cmdOK");
  // Centred in the window: (6330 - 1335) / 2 gives 2498 when rounded up. OK and Help each keep 360
  // twips to their side.
  cmdCancel = PlaceInTwips(new QPushButton(QStringLiteral("Cancel"), this), 2498, 6540, 1335, 375);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = PlaceInTwips(new QPushButton(QStringLiteral("Help"), this), 4635, 6540, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  // Qt lets Enter press an auto-default button of a dialog, which would get in the way of typing a
  // value. The call stands after the last button is made, so that all four exist.
  plova::NoDefaultButtons(*this);

  // The clicked signal does not fire on setChecked, so selecting an option from code starts no
  // lookup.
  connect(optSelectFromList, &QRadioButton::clicked, this, [this] { ListChosen(); });
  connect(cmdInterpolate, &QPushButton::clicked, this, [this] { InterpolateTyped(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    mProceed = true;
    HideWithOk();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mProceed = false;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

// Equal lengths matter because ValueBetweenNearestRows finds a row number in one column and uses
// it as an index into the other.
bool MARSSIMAreaLookupForm::TableCanBeShown() const {
  if (!mArea.empty() && mArea.size() == mAreaFactor.size())
    return true;
  Say("The table of areas and area factors holds no rows to choose from.");
  return false;
}

bool MARSSIMAreaLookupForm::ShowWithList(const std::vector<double> &listed) {
  // The list is filled before its choice is listened to, so that filling it chooses nothing.
  plova::FillComboBoxFromNumbers(*cmbValues, listed);
  connect(cmbValues, &forms::FormsComboBox::Click, this, [this] { ListChosen(); });
  optInterpolate->setChecked(true);
  plova::CenterFormOnScreen(*this);
  // Cleared before each showing, so that an earlier OK does not count when the window is now
  // closed in another way.
  mProceed = false;
  ShowModal();
  return mProceed;
}

// A later accepted pair enables OK again. The label and the plot are not touched here, so the plot
// needs UpdatePlot to show the new pair.
void MARSSIMAreaLookupForm::TakePair(double area, double areaFactor, bool refused) {
  mCurrentArea = area;
  mCurrentAreaFactor = areaFactor;
  cmdOK->setEnabled(!refused);
}

bool MARSSIMAreaLookupForm::TypedValue(double &value, const char *message) {
  const std::string text = txtEntered->text().trimmed().toStdString();
  // The numeric test comes first so that CDbl never gets a text it refuses. 0 is accepted and -1
  // is not; on refusal the caller's value stays unchanged.
  if (vbrt::IsNumeric(text) && vbrt::CDbl(text) >= 0) {
    value = vbrt::CDbl(text);
    return true;
  }
  Say(message);
  return false;
}

bool MARSSIMAreaLookupForm::ListedValue(double &value, const char *message) {
  // The number is read back from the text of the list, so it is only as exact as what the list
  // shows.
  const std::string text = cmbValues->Text().toStdString();
  if (vbrt::IsNumeric(text) && vbrt::CDbl(text) >= 0) {
    value = vbrt::CDbl(text);
    return true;
  }
  Say(message);
  return false;
}

void MARSSIMAreaLookupForm::Say(const char *text) {
  forms::MsgBox(QString::fromUtf8(text), forms::vbOKOnly, QStringLiteral("KOVA 4"));
}

void MARSSIMAreaLookupForm::UpdatePlot() {
  if (mArea.empty() || mAreaFactor.empty())
    return;
  // Both coordinates must lie in their column's range, otherwise the curve is drawn without a
  // mark.
  if (Within(mCurrentArea, mArea) && Within(mCurrentAreaFactor, mAreaFactor))
    modXYPlot::DrawXYPlotWithMarkedPoint(*picAreaFactorDisplay, mArea, mAreaFactor, mCurrentArea,
                                         mCurrentAreaFactor, "Area Factor Plot", "Area", "Area Factor");
  else
    modXYPlot::DrawXYPlot(*picAreaFactorDisplay, mArea, mAreaFactor, "Area Factor Plot", "Area",
                          "Area Factor");
  picAreaFactorDisplay->update();
}

// The rows need not be sorted. With from = {10, 20, 40}, to = {4, 3, 2} and x = 25, the loop ends
// with lower = 1 and upper = 2, and the result is 2 + (3 - 2) * (25 - 40) / (20 - 40) = 2.75.
double MARSSIMAreaLookupForm::ValueBetweenNearestRows(const std::vector<double> &from,
                                                      const std::vector<double> &to, double x) {
  const auto exact = std::find(from.begin(), from.end(), x);
  if (exact != from.end())
    return to[static_cast<size_t>(exact - from.begin())];
  // The exact match is already dealt with, so x lies strictly between the two rows and the divisor
  // below cannot be 0. This needs a row on each side: without one, an index would keep its
  // starting 0 and point to an unrelated row.
  size_t lower = 0, upper = 0;
  double below = HUGE_VAL, above = HUGE_VAL;
  for (size_t i = 0; i < from.size(); ++i) {
    const double d = x - from[i];
    if (d > 0 && d < below) {
      below = d;
      lower = i;
    } else if (d < 0 && -d < above) {
      above = -d;
      upper = i;
    }
  }
  return to[upper] + (to[lower] - to[upper]) * (x - from[upper]) / (from[lower] - from[upper]);
}
