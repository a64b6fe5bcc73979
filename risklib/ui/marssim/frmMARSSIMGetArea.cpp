/*
 * Finds the area that belongs to an area factor in a table of paired rows and hands it back after
 * OK. InitializeForm stores the table, works out a first pair from the suggested factor and shows
 * the window; a pick from the list or a typed factor then replaces the pair through UpdateArea or
 * InterpolateArea. The caption and the final result both read this current pair.
 */
#include "risklib/ui/marssim/frmMARSSIMGetArea.h"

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

frmMARSSIMGetArea::frmMARSSIMGetArea(QWidget *parent)
    : MARSSIMAreaLookupForm({"frmMARSSIMGetArea", "Retrieve MARSSIM Area", "Select area factor from array",
                             "cmbAreaFactor", "optInterpolateArea", "txtAreaFactorEntered", "lblCurrentArea"},
                            parent) {}

void frmMARSSIMGetArea::InitializeForm(const std::vector<double> &adArea,
                                       const std::vector<double> &adAreaFactor, double &adCurrentGridArea,
                                       double adSuggestedAreaFactor, bool &abOK) {
  // Set first, so that a table that cannot be shown ends with false and adCurrentGridArea
  // untouched.
  abOK = false;
  setArea(adArea);
  setAreaFactor(adAreaFactor);
  if (!TableCanBeShown())
    return;
  txtEntered->setText(QString::fromStdString(vbrt::GeneralNumber(adSuggestedAreaFactor)));
  const auto [low, high] = std::minmax_element(adAreaFactor.begin(), adAreaFactor.end());
  optInterpolate->setText(
      QString::fromStdString("Linear interpolation- enter area factor (" + R7(*low) + "," + R7(*high) + ")"));
  InterpolateArea(adSuggestedAreaFactor);
  UpdateAreaCaption();
  abOK = ShowWithList(adAreaFactor);
  if (abOK)
    adCurrentGridArea = CurrentArea();
}

void frmMARSSIMGetArea::UpdateAreaCaption() {
  lblCurrent->setText(QString::fromStdString("Corresponding Grid Area = " + R7(CurrentArea()) +
                                             " (Area Factor = " + R7(CurrentAreaFactor()) + ")"));
}

void frmMARSSIMGetArea::InterpolateArea(double f) {
  const std::vector<double> &area = Area(), &factor = AreaFactor();
  const auto [low, high] = std::minmax_element(factor.begin(), factor.end());
  // Written as a negation so that a value that is not a number is refused too.
  if (!(f >= *low && f <= *high)) {
    Say("Area factor entered is outside the bounds of the area factors from the excel file.  No "
        "interpolation is "
        "performed.");
    TakePair(0, f, true);
    UpdatePlot();
    return;
  }
  // The known column goes first, the wanted one second: a factor of 3 between the rows (area 100,
  // factor 2) and (area 50, factor 4) gives the area 75.
  TakePair(ValueBetweenNearestRows(factor, area, f), f, false);
  UpdatePlot();
}

void frmMARSSIMGetArea::UpdateArea(double f) {
  const std::vector<double> &factor = AreaFactor();
  for (size_t i = 0; i < factor.size(); ++i)
    if (modMain::RoundToSevenDecimals(factor[i]) == f) {
      TakePair(Area()[i], factor[i], false);
      UpdatePlot();
      return;
    }
  // No row of that factor: the area stays as it was, and so does whether OK may take it.
  setCurrentAreaFactor(f);
  UpdatePlot();
}

void frmMARSSIMGetArea::ListChosen() {
  optSelectFromList->setChecked(true);
  double value = 0;
  if (!ListedValue(value, "Area factor must be a positive, numeric value."))
    return;
  UpdateArea(value);
  UpdateAreaCaption();
}

void frmMARSSIMGetArea::InterpolateTyped() {
  optInterpolate->setChecked(true);
  double value = 0;
  if (TypedValue(value, "Enter a positive, numeric value for the area factor."))
    InterpolateArea(value);
  UpdateAreaCaption();
}
