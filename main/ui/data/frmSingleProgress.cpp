/*
 * Drives a window with one progress bar and keeps the task text, the message and the cancel
 * permission in members beside it. The members are needed because SetMaximum receives a bare
 * number and reopens the window with the remembered texts. Without a QApplication the window
 * pointer stays null, and the methods then do no more than update these members.
 */
#include "main/ui/data/frmSingleProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/ProgressWindow.h"

namespace {
// qobject_cast gives null both when no application object exists and when it is a plain
// QCoreApplication; widgets cannot be created in either case.
bool HaveWidgets() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }
} // namespace

frmSingleProgress::frmSingleProgress(const std::string &caption, const std::string &generalMessage,
                                     bool cancelAllowed)
    : mMessage(generalMessage), mCancelAllowed(cancelAllowed) {
  if (!HaveWidgets())
    return;
  // Building the window does not show it; that waits for ShowTheForm or a maximum above 0.
  mWindow = std::make_unique<forms::ProgressWindow>(1);
  mWindow->setObjectName("frmSingleProgress");
  mWindow->taskLabel(0)->setObjectName("lblSubtask");
  mWindow->messageLabel()->setObjectName("lblGeneralMessage");
  mWindow->SetCancelQuestion("Are you sure you want to cancel?");
  mWindow->SetCancelVisible(cancelAllowed);
  mWindow->messageLabel()->setText(QString::fromStdString(generalMessage));
  setCaption(caption);
}

// Defined here because the header merely forward-declares ProgressWindow, and unique_ptr needs the
// complete type to delete it.
frmSingleProgress::~frmSingleProgress() = default;

void frmSingleProgress::setCaption(const std::string &caption) {
  if (mWindow)
    mWindow->setWindowTitle(QString::fromStdString(caption));
}

void frmSingleProgress::ShowTheForm(const std::string &subTaskCaption, long minimumSubtaskValue,
                                    long maximumSubtaskValue, const std::string &generalMessage,
                                    bool disableCancel) {
  // Remembered before the window test, so SetMaximum and IsCanceled work from current values with
  // or without a window.
  mSubTask = subTaskCaption;
  mMessage = generalMessage;
  mCancelAllowed = !disableCancel;
  if (!mWindow)
    return;
  // Set without letting events run, so that the window is shown before anything can act
  // on it.
  mWindow->SetCancelVisible(mCancelAllowed);
  mWindow->taskLabel(0)->setText(QString::fromStdString(subTaskCaption));
  QProgressBar *bar = mWindow->bar(0);
  // The range comes before the value, since QProgressBar ignores a value outside its current
  // range.
  bar->setRange(static_cast<int>(minimumSubtaskValue), static_cast<int>(maximumSubtaskValue));
  bar->setValue(static_cast<int>(minimumSubtaskValue));
  mWindow->messageLabel()->setText(QString::fromStdString(generalMessage));
  mWindow->ShowTheWindow();
}

void frmSingleProgress::UpdateTheForm(const std::string &subTaskCaption, long subTaskValue,
                                      const std::string &generalMessage) {
  mSubTask = subTaskCaption;
  mMessage = generalMessage;
  if (!mWindow)
    return;
  mWindow->SetTaskText(0, QString::fromStdString(subTaskCaption));
  mWindow->SetValue(0, static_cast<int>(subTaskValue));
  mWindow->SetMessage(QString::fromStdString(generalMessage));
}

void frmSingleProgress::UnloadTheForm() {
  if (mWindow)
    mWindow->hide();
}

bool frmSingleProgress::ProcessWasCanceled() const {
  if (!mWindow)
    return false;
  // Although the method is const, this runs pending event handlers, so callers must expect other
  // slots to run during the call.
  QCoreApplication::processEvents();
  return mWindow->ProcessWasCanceled();
}

void frmSingleProgress::SetText(const std::string &text) {
  mSubTask = text;
  if (!mWindow)
    return;
  // A hidden window has nothing to repaint and lets no events run yet.
  if (mWindow->isVisible())
    mWindow->SetTaskText(0, QString::fromStdString(text));
  else
    mWindow->taskLabel(0)->setText(QString::fromStdString(text));
}

void frmSingleProgress::SetMaximum(double maximum) {
  if (maximum <= 0) {
    UnloadTheForm();
    return;
  }
  // The permission is inverted for the disableCancel parameter; ShowTheForm inverts it back, so
  // mCancelAllowed keeps its value.
  ShowTheForm(mSubTask, 0, static_cast<long>(maximum), mMessage, !mCancelAllowed);
}

void frmSingleProgress::SetProgress(double value) {
  if (mWindow)
    mWindow->SetValue(0, static_cast<int>(value));
}

// When cancelling is not allowed the test stops at the flag, and no events are run from here.
bool frmSingleProgress::IsCanceled() const { return mCancelAllowed && ProcessWasCanceled(); }
