#pragma once
// The dialog "Rename layer design": a new display caption for a layer design. The
// design's name, its key, stays as it is.
#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class clsLayerDesign;

class frmEditLayerDesignCaption : public forms::DialogBase {
  Q_OBJECT
public:
  frmEditLayerDesignCaption();
  // Shows the dialog modally with the design's caption; on OK the typed text becomes the
  // design's caption.
  void ShowTheFrom(clsLayerDesign &design);
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *Label1;
  QLineEdit *txtName;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;
};
