#pragma once
// The About window: the program's title and version and a link to its web site. It also
// offers a starter for the system information tool and a reader of registry values.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
namespace dao {
class Database;
}

class frmAbout : public QDialog {
  Q_OBJECT
public:
  frmAbout();

  // Fills the window with the program's title and the version text and shows it modally;
  // the project database is not needed for that.
  void ShowAboutInformation(dao::Database *database, const QString &versionText);
  // The system information tool of the operating system is not offered on this platform:
  // no program named by a setting is ever started; the analyst is told so.
  void StartSysInfo();
  // Reads one registry value as text; false (and an empty text) when the key or the value
  // cannot be read.
  bool GetKeyValue(int rootKey, const QString &keyName, const QString &valueName, QString &value);

  // OK: closes the window.
  void cmdOK_Click();
  // The web site line: opens the program's web site in the browser.
  void Label4_Click();

  QLabel *picIcon;
  QLabel *lblTitle;
  QLabel *lblVersion;
  QLabel *Label4;
  QPushButton *cmdOK;

protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
};
