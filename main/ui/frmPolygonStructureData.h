#pragma once
// The dialog "Polygon Data": the name, include flag and ten comment lines of one shape of a
// polygon level. OK writes them back; a new name replaces the shape by a renamed copy.
#include <memory>
#include <string>

#include "platform/forms/DialogBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class clsPolygonLevel;
class clsPolygonStructure;
class colPolygons;

class frmPolygonStructureData : public forms::DialogBase {
  Q_OBJECT
public:
  frmPolygonStructureData();
  // Fills the dialog with the named shape of the level.
  void FillTheForm(const clsPolygonLevel &level, const std::string &polygonName);
  // Fills the dialog and shows it modally.
  void ShowTheForm(const clsPolygonLevel &level, const std::string &polygonName);
  // True when the typed name is the shape's own or no other shape of the level bears it
  // (letter case ignored); otherwise tells the analyst and gives false.
  void CheckTheForm(bool &ok);
  // Writes the dialog back into the shape (renaming by copy when the name changed).
  void LoadTheForm();
  void Command1_Click();
  void Command2_Click();
  // The shape shown: after a rename, the copy that replaced it.
  const std::shared_ptr<clsPolygonStructure> &Polygon() const { return mPolygon; }

  QLabel *Label1;
  QLineEdit *txtName;
  QCheckBox *chkIncludePolygon;
  QLabel *Label3;
  QTableWidget *grdMetaData;
  QPushButton *Command1;
  QPushButton *Command2;

private:
  std::shared_ptr<colPolygons> mPolygons;
  std::shared_ptr<clsPolygonStructure> mPolygon;
};
