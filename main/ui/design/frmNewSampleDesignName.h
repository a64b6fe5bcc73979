#pragma once
// The dialog "New Sample Design Name": the name of a new judgmental sample design. OK
// accepts a name that the program's name rule allows (it names the design's table) and
// that no design of the project uses, in any letter case; Cancel and the close box leave
// the name empty. The dialog hides rather than closes, so its caller can read the name.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace dao {
class Database;
}

class frmNewSampleDesignName : public forms::DialogBase {
  Q_OBJECT
public:
  frmNewSampleDesignName();
  void setKOVAFile(dao::Database *db) { mKOVAFile = db; }
  const std::string &DesignName() const { return mDesignName; }
  // Clears the name and the text box and shows the dialog modally.
  void ShowTheForm();
  // abOk is false when the name is taken (letter case ignored) or cannot name a table.
  static void CheckSampleDesignName(dao::Database &adbKOVAFile, const std::string &asDesignName, bool &abOk);
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *Label1;
  QLineEdit *Text1;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

private:
  dao::Database *mKOVAFile = nullptr;
  std::string mDesignName;
};
