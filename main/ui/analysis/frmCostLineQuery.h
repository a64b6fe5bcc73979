#pragma once
// The "Line Inquiry" window: reads values off the curve of the current graph picture (a
// cost curve or a CDF) for up to three scenarios at a time, x to y or y to x, by linear
// interpolation on the first segment of the curve that holds the value typed.
#include <array>
#include <string>
#include <vector>

#include "main/ui/analysis/CostLineQuery.h"
#include "platform/forms/DialogBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmCostLineQuery : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmCostLineQuery(QWidget *parent = nullptr);
  // Copies the curve (1-based, entry 0 unused; the y copy as long as the x array), what it
  // holds beyond its ends in x and the axis number formats, checks the format option and
  // shows the window modally until it is hidden.
  void ShowTheForm(const std::vector<double> &xValues, const std::vector<double> &yValues,
                   const std::string &xFormat, const std::string &yFormat, analysis::CurveEnds ends = {});
  // Fills the empty box of each scenario from the other; the first refused entry is told
  // and ends the calculation.
  void cmdApply_Click();

  std::array<QLineEdit *, 3> txtXValue{};
  std::array<QLineEdit *, 3> txtYValue{};
  QCheckBox *chkFormatOption;
  QPushButton *cmdApply;
  QPushButton *cmdClearXRow;
  QPushButton *cmdClearYRow;
  QPushButton *cmdClear;
  QPushButton *cmdHelp;
  QPushButton *Command1;
  QLabel *lblNote;

private:
  // A scenario's refusal, or empty when it can be calculated.
  QString Refusal(int scenario) const;
  // The text of the value read off the curve from abscissas to ordinates at v; beyond an end
  // the end's ordinate where the ends say so, else "Out of range".
  QString ReadOff(const std::vector<double> &from, const std::vector<double> &to, double v,
                  const std::string &format, analysis::CurveEnds ends) const;

  std::vector<double> mX{0.0}, mY{0.0};
  analysis::CurveEnds mEnds;
  std::string mXFormat, mYFormat;
};
