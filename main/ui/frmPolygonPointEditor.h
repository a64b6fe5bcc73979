#pragma once
// The dialog "Edit Point": the easting and northing of one vertex of a shape.
#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmPolygonPointEditor : public forms::DialogBase {
  Q_OBJECT
public:
  frmPolygonPointEditor();
  // Shows the dialog modally with the two values; on OK `ok` is true and the values are
  // the typed ones.
  void ShowTheForm(double &easting, double &northing, bool &ok);
  void UnloadTheForm();
  // True when both boxes hold a number.
  void CheckForm(bool &ok) const;
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *lblEasting;
  QLineEdit *txtEasting;
  QLabel *lblNorthing;
  QLineEdit *txtNorthing;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

private:
  double mEasting = 0;
  double mNorthing = 0;
};
