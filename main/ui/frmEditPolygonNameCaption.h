#pragma once
// The dialog "Rename polygon level": changes the caption a polygon level is shown with;
// its name (the key) stays.
#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class clsPolygonLevel;

class frmEditPolygonNameCaption : public forms::DialogBase {
  Q_OBJECT
public:
  frmEditPolygonNameCaption();
  // Shows the level's caption modally; on OK the typed text becomes its caption.
  void ShowTheFrom(clsPolygonLevel &level);
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *Label1;
  QLineEdit *txtName;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;
};
