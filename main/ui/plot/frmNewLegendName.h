#pragma once
// The dialog "New Legend Name": the name of a new colour legend and the legend of the same
// kind it starts as a copy of. OK (and the close box) checks the name and adds the legend
// to the project's legends; a refused name keeps the dialog open.
#include <string>

#include "platform/forms/DialogBase.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class colLegends;
namespace forms {
class FormsComboBox;
}

class frmNewLegendName : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmNewLegendName(colLegends &legends, QWidget *parent = nullptr);
  // The style of the legends offered as basis (1 colour, 2 categorical, 3 grayscale); fills
  // the basis list, the first entry selected.
  void setTypeOfLegend(long alTypeOfLegend);
  void Command1_Click();
  void cmdCancel_Click();

  bool mbCanceled = false;

  QLabel *Label1_1;
  QLineEdit *txtNewLegendName;
  QLabel *Label1_0;
  forms::FormsComboBox *cmbLegends;
  QPushButton *Command1;
  QPushButton *cmdCancel;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  // Checks the name and builds the legend; false (the message shown) when refused.
  bool AcceptTheName();

  colLegends &mLegends;
  long mlTypeOfLegend = 0;
  bool mbFinished = false;
};
