#pragma once
// The small progress window shown while a project file is created and while imported data
// are converted and registered ("Creating KOVA file . . ."). It has no logic of its own:
// the work tells it its step texts and percentages as a feedback, which go to CreationLabel
// and CreationProgressBar, and shows and hides the window.
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>

#include "main/data/CreationProgress.h"
#include "main/ui/data/LabelBarFeedback.h"

#include <memory>

class frmCreationProgress : public QWidget, public modDatabaseOperations::CreationProgress {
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

  // The feedback of the work: the text goes to CreationLabel, at once; the progress to
  // CreationProgressBar. The window has no Cancel button, so it is never cancelled.
  void SetText(const std::string &text) override;
  void SetMaximum(double maximum) override;
  void SetProgress(double value) override;

  // The window as the creation of a project file reaches it. The creation runs without
  // returning to the event loop, and a window is painted only once the window system has put
  // it on the screen: showing it waits until it is there (at most a second), letting no input,
  // timer or socket of any window through meanwhile (calls already posted to the program's
  // objects do run), so that the label and the bar, which repaint themselves as they change,
  // are painted while the work goes on.
  void ShowProgress() override;
  void HideProgress() override { hide(); }
  void SetProjectBeingCreated(const std::string &path) override {
    mWorkBaseName = QString::fromStdString(path);
  }

protected:
  void showEvent(QShowEvent *event) override;

private:
  void WaitUntilOnScreen();

  QString mWorkBaseName;
  std::unique_ptr<LabelBarFeedback> mFeedback;
};
