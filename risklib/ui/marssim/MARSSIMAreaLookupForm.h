#pragma once
// What the two lookups in a table of areas and area factors share: the window with its
// area factor plot, the choice between a value of the list and a typed value that is
// interpolated between the two rows around it, the label with the current pair, and OK,
// Cancel and Help. The window is shown modally by InitializeForm and read afterwards.
//
// A pair that came from a refused entry (a value outside the table, no match) cannot be
// taken with OK: the window would otherwise hand back 0 as if it were the table's value.
#include <vector>

#include "platform/forms/DialogBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forms {
class FormsComboBox;
class PictureBox;
} // namespace forms

class MARSSIMAreaLookupForm : public forms::DialogBase {
public:
  bool Proceed() const { return mProceed; }
  void setProceed(bool value) { mProceed = value; }
  double CurrentAreaFactor() const { return mCurrentAreaFactor; }
  void setCurrentAreaFactor(double value) { mCurrentAreaFactor = value; }
  double CurrentArea() const { return mCurrentArea; }
  void setCurrentArea(double value) { mCurrentArea = value; }
  const std::vector<double> &Area() const { return mArea; }
  void setArea(const std::vector<double> &values) { mArea = values; }
  const std::vector<double> &AreaFactor() const { return mAreaFactor; }
  void setAreaFactor(const std::vector<double> &values) { mAreaFactor = values; }

  // Redraws the plot: the table's curve, with the current pair marked when it lies within
  // the table's areas and area factors.
  void UpdatePlot();

  forms::PictureBox *picAreaFactorDisplay;
  QGroupBox *Frame1;
  QRadioButton *optSelectFromList, *optInterpolate;
  forms::FormsComboBox *cmbValues;
  QLineEdit *txtEntered;
  QPushButton *cmdInterpolate, *cmdOK, *cmdCancel, *cmdHelp;
  QLabel *lblCurrent;

protected:
  // `values` names the list, the option, the text box and the label as the window's own.
  struct Names {
    const char *window, *caption, *selectOption, *list, *interpolateOption, *text, *label;
  };
  explicit MARSSIMAreaLookupForm(const Names &names, QWidget *parent);

  // False, with the window never shown, for a table without rows or with columns of
  // different lengths.
  bool TableCanBeShown() const;
  // Lists the values, shows the window modally and gives Proceed when it is hidden.
  bool ShowWithList(const std::vector<double> &listed);
  // Takes the pair as the current one; refused marks it as the result of a refused entry.
  void TakePair(double area, double areaFactor, bool refused);
  // The typed value, false after saying `message` when it is no number or below 0.
  bool TypedValue(double &value, const char *message);
  // The value chosen in the list, false after saying `message` as TypedValue does.
  bool ListedValue(double &value, const char *message);
  // Shows a refusal of the lookups, titled "KOVA 4".
  static void Say(const char *text);
  // The value in `to` for `x` in `from` (two columns of the table): that of the row holding
  // x, or interpolated linearly between the nearest rows below and above x (the first found
  // on a tie). The caller has checked that x lies within the rows.
  static double ValueBetweenNearestRows(const std::vector<double> &from, const std::vector<double> &to,
                                        double x);

  virtual void ListChosen() = 0;
  virtual void InterpolateTyped() = 0;

private:
  std::vector<double> mArea, mAreaFactor;
  double mCurrentAreaFactor = 0, mCurrentArea = 0;
  bool mProceed = false;
};
