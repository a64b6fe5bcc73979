#pragma once
// The dialog "New Polygon Layer": the name of a new polygon level and the level it starts
// as a copy of ("(None)" for an empty level). OK checks the name and adds the level.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class colPolygonLevels;
namespace forms {
class FormsComboBox;
}

class frmNewPolygonLevel : public forms::DialogBase {
  Q_OBJECT
public:
  frmNewPolygonLevel();
  // "(None)" and the unlocked levels; a locked level named as the base is added last, so
  // that an editable copy of it can be made. Selects the base, else "(None)".
  void PopulatePolygonLevelsComboBox(const colPolygonLevels &levels, const std::string &baseName);
  // Shows the dialog modally; `ok` is true and `newName` the added level's name after OK,
  // else false and empty.
  void ShowTheForm(colPolygonLevels &levels, std::string &newName, const std::string &baseName, bool &ok);
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *Label1;
  QLineEdit *txtNewPolygonLevelName;
  QLabel *Label2;
  forms::FormsComboBox *cmbPolygonLevels;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

private:
  colPolygonLevels *mLevels = nullptr;
};

namespace modMiscellaneousCode {

// Opens the dialog on the levels; `ok` tells whether a level named `name` was added.
void ShowNewPolygonLevelForm(colPolygonLevels &levels, std::string &name, const std::string &basedOn,
                             bool &ok);

} // namespace modMiscellaneousCode
