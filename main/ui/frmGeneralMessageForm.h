#pragma once
// A small please-wait notice with a message line and a progress bar, shown while a long
// piece of work runs (the report viewer loading a report). The analyst cannot close it:
// closing it from its title bar only hides it, until its user lets it go with
// UnloadMessageBox. Create it with new; UnloadMessageBox deletes it.
#include <QDialog>

class QLabel;
class QProgressBar;

class frmGeneralMessageForm : public QDialog {
  Q_OBJECT
public:
  explicit frmGeneralMessageForm(QWidget *owner = nullptr);

  // Lets the window go: it closes and is deleted.
  void UnloadMessageBox();

  QLabel *lblMessage;
  QProgressBar *ProgressBar;

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  bool mUnloadAllowed = false;
};
