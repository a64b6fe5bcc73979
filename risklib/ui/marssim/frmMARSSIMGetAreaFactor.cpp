/*
 * Finds the area factor that belongs to a grid area, either in a row of the table or on the line
 * between two rows, and hands it back after OK. InitializeForm starts with the suggested area;
 * ListChosen and InterpolateTyped then react to the analyst, each replacing the current pair of
 * area and factor before the caption is written from it.
 */
#include "risklib/ui/marssim/frmMARSSIMGetAreaFactor.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"

namespace {

std::string R7(double x) {
  return vbrt::GeneralNumber(modMain::RoundToSevenDecimals(x));
}

} // namespace

frmMARSSIMGetAreaFactor::frmMARSSIMGetAreaFactor(QWidget *parent)
    : MARSSIMAreaLookupForm({"frmMARSSIMGetAreaFactor", "Retrieve MARSSIM Area Factor",
                             "Select area from array", "cmbArea", "optInterpolateAreaFactor",
                             "txtAreaEntered", "lblCurrentAreaFactor"},
                            parent) {}

void frmMARSSIMGetAreaFactor::InitializeForm(const std::vector<double> &adArea,
                                             const std::vector<double> &adAreaFactor,
                                             double adSuggestedGridArea, double &adCurrentAreaFactor,
                                             bool &abOK) {
  abOK = false;
  setArea(adArea);
  setAreaFactor(adAreaFactor);
  if (!TableCanBeShown())
    return;
  txtEntered->setText(QString::fromStdString(vbrt::GeneralNumber(adSuggestedGridArea)));
  const auto [low, high] = std::minmax_element(adArea.begin(), adArea.end());
  optInterpolate->setText(
      QString::fromStdString("Linear interpolation- enter area (" + R7(*low) + "," + R7(*high) + ")"));
  // Run before the window appears, so a suggested area outside the table brings up its message
  // first and the window opens with the factor 0.
  InterpolateAreaFactor(adSuggestedGridArea);
  UpdateAreaFactorCaption();
  abOK = ShowWithList(adArea);
  if (abOK)
    adCurrentAreaFactor = CurrentAreaFactor();
}

void frmMARSSIMGetAreaFactor::UpdateAreaFactorCaption() {
  lblCurrent->setText(QString::fromStdString("Corresponding Area Factor = " + R7(CurrentAreaFactor()) +
                                             " (Area = " + R7(CurrentArea()) + ")"));
}

void frmMARSSIMGetAreaFactor::InterpolateAreaFactor(double a) {
  const std::vector<double> &area = Area(), &factor = AreaFactor();
  // Both ends count as inside: in a table from 10 to 1000, an area of 10 or 1000 is looked up and
  // 1001 is refused.
  if (!(a >= area.front() && a <= area.back())) {
    Say("Area entered is outside the bounds of the areas from the excel file.  No interpolation is "
        "performed.");
    TakePair(a, 0, true);
    UpdatePlot();
    return;
  }
  TakePair(a, ValueBetweenNearestRows(area, factor, a), false);
  UpdatePlot();
}

void frmMARSSIMGetAreaFactor::UpdateAreaFactor(double a) {
  const std::vector<double> &area = Area();
  for (size_t i = 0; i < area.size(); ++i)
    if (modMain::RoundToSevenDecimals(area[i]) == a) {
      TakePair(area[i], AreaFactor()[i], false);
      UpdatePlot();
      return;
    }
  // Without a matching row the pair is reset to 0, so that the factor of an earlier pick is not
  // left standing.
  Say("Could not find match for selected area.");
  TakePair(0, 0, true);
  UpdatePlot();
}

void frmMARSSIMGetAreaFactor::ListChosen() {
  optSelectFromList->setChecked(true);
  double value = 0;
  if (!ListedValue(value, "Area must be a positive, numeric value."))
    return;
  UpdateAreaFactor(value);
  UpdateAreaFactorCaption();
}

void frmMARSSIMGetAreaFactor::InterpolateTyped() {
  optInterpolate->setChecked(true);
  double value = 0;
  // A refused text resets the pair as well, so the caption does not go on showing the factor of
  // the earlier area.
  if (TypedValue(value, "Enter a positive, numeric value for area."))
    InterpolateAreaFactor(value);
  else
    TakePair(0, 0, true);
  UpdateAreaFactorCaption();
}
