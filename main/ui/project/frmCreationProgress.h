#pragma once
// The small progress window shown while a project file is created and while imported data
// are converted and registered ("Creating KOVA file . . ."). It has no logic of its own:
// the routines doing the work write their step texts into CreationLabel and their
// percentages into CreationProgressBar, and show and hide the window.
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>

class frmCreationProgress : public QWidget {
  Q_OBJECT
public:
  explicit frmCreationProgress(QWidget *parent = nullptr);

  // The window every user shares; made on first use.
  static frmCreationProgress &DefaultInstance();

  QLabel *CreationLabel;
  QProgressBar *CreationProgressBar;

  // The path of the project file being created; read by the open routine when it finds
  // the window still visible.
  QString WorkBaseNameString() const { return mWorkBaseName; }
  void setWorkBaseName(const QString &path) { mWorkBaseName = path; }

protected:
  void showEvent(QShowEvent *event) override;

private:
  QString mWorkBaseName;
};
