#pragma once
// The small rename dialogs of the site set-up step: one "Name" box, OK and Cancel. OK
// refuses an empty name; any other text is taken as it stands.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CaptionRenameDialog : public forms::DialogBase {
  Q_OBJECT
public:
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *Label1;
  QLineEdit *txtName;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

protected:
  CaptionRenameDialog(const char *formName, const char *title);
  // Shows the dialog modally with the caption; gives true, with the typed caption, on OK.
  bool AskForCaption(std::string &caption);
};
