#pragma once
// The "Set Plot Radius" dialog: the circle radius multiplier of the pictures, kept in the
// program-wide picture properties.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmDataPlotRadius : public QDialog {
  Q_OBJECT
public:
  frmDataPlotRadius();
  // OK: accepts a number greater than 0, otherwise says so and stays open.
  void Command1_Click();

  QLabel *Label1;
  QLineEdit *radiuschoice;
  QPushButton *Command1;

protected:
  void showEvent(QShowEvent *event) override;
};
