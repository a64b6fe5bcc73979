#pragma once
// "Name Your MARSSIM Sample Design": turns the current, unnamed MARSSIM design into a named,
// locked design of the project. OK refuses an empty, reserved or illegal name and a name
// that differs from a held one only in letter case; an exactly equal name asks whether to
// replace that design. The copy, its own layer design and polygon level and the project's
// tables are stored all or nothing; a failed store is told and the dialog stays open.
#include <memory>
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsMARSSIMSampleDesign;
class colLayerDesigns;
class colMARSSIMSampleDesigns;
class colPolygonLevels;
namespace dao {
class Database;
}

class frmNameYourMARSSIMDesign : public forms::DialogBase {
  Q_OBJECT
public:
  frmNameYourMARSSIMDesign();
  // Lists the designs, shows the dialog modally and gives whether a design was stored and its
  // name (False and empty otherwise).
  void ShowTheForm(const std::shared_ptr<dao::Database> &db, colMARSSIMSampleDesigns &designs,
                   const clsMARSSIMSampleDesign &current, colLayerDesigns &layerDesigns,
                   colPolygonLevels &polygonLevels, bool &locked, std::string &lockedName);
  void lstCurrentNames_Click();
  void cmdOK_Click();

  QLabel *lblExplanation;
  QLabel *lblName;
  QLineEdit *txtNewName;
  QLabel *lblExisting;
  QListWidget *lstCurrentNames;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

private:
  std::shared_ptr<dao::Database> mDatabase;
  colMARSSIMSampleDesigns *mDesigns = nullptr;
  const clsMARSSIMSampleDesign *mCurrent = nullptr;
  colLayerDesigns *mLayerDesigns = nullptr;
  colPolygonLevels *mPolygonLevels = nullptr;
  bool mLocked = false;
  std::string mLockedName;
};
