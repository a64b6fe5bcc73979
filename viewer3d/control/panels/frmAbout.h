#pragma once
// The viewer's about box: its title and version, and a button that would start the
// system's information tool. No such tool is started from here: the place the program
// would be read from can be written by any user, so the button only says it is
// unavailable.
#include <QDialog>

class QLabel;

namespace oxel {

class frmAbout : public QDialog {
  Q_OBJECT
public:
  static constexpr const char *kApplicationTitle = "Oxel3D";

  explicit frmAbout(QWidget *parent = nullptr);
  // "Version major.minor.revision" of the viewer library.
  static QString versionText();
  void StartSysInfo();

private:
  QLabel *mTitle;
  QLabel *mVersion;
};

} // namespace oxel
