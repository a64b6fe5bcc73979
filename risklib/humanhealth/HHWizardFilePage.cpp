/*
 * Gives a wizard page its shared behaviour: default database locations, a file picker and two ways
 * of ending. Done and QuitConversion record the outcome in mSetupCanceled and hide the window, the
 * second only after a confirmation. mAskBeforeClosing ties them to closeEvent, which puts a window
 * close through the same confirmation until one of them has cleared the flag.
 */
#include "risklib/humanhealth/HHWizardFilePage.h"

#include <QCloseEvent>
#include <QPushButton>

#include "platform/forms/AppPaths.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/modFileFunctions.h"

namespace {

std::string LibraryFolder() {
  // The trailing slash makes EndsInSeparator take the result for a folder, not a file name.
  return forms::AppPaths::installFolder().toStdString() + "/";
}

bool EndsInSeparator(const std::string &text) {
  return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

} // namespace

HHWizardFilePage::HHWizardFilePage(QWidget *parent) : forms::DialogBase(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

void HHWizardFilePage::FillEmptyNames() {
  const std::string fallback = !mInstallationPath.empty() ? mInstallationPath : LibraryFolder();
  if (mChemicalDatabaseName.empty())
    mChemicalDatabaseName = fallback;
  if (mScenarioDatabaseName.empty())
    mScenarioDatabaseName = fallback;
}

void HHWizardFilePage::CheckTheFileName(const std::string &fileName, bool &ok) {
  modFileFunctions::CheckDatabaseFileName(fileName, ok);
}

void HHWizardFilePage::BrowseDialogBox(const std::string &text, std::string &fileName, bool &ok,
                                       const std::string &startFolder) {
  // A cancelled dialog leaves ok false and fileName as the caller passed it.
  ok = false;
  forms::CommonDialog dialog;
  dialog.InitDir = QString::fromStdString(startFolder);
  dialog.Filter = "Microsoft Database (.mdb)|*.mdb|All Files (*.*)|*.*|";
  dialog.FilterIndex = 1;
  // A folder alone is offered as the starting folder only.
  dialog.FileName = EndsInSeparator(text) ? QString() : QString::fromStdString(text);
  if (!dialog.ShowOpen())
    return;
  fileName = dialog.FileName.toStdString();
  ok = true;
}

void HHWizardFilePage::QuitConversion(bool &cancel) {
  // Stays true when the user does not confirm; the flags and the window are then untouched.
  cancel = true;
  if (forms::MsgBox("Are you sure you want to terminate the risk setup now?", forms::vbYesNo) != forms::vbYes)
    return;
  mAskBeforeClosing = false;
  mSetupCanceled = true;
  HideWithCancel();
  cancel = false;
}

void HHWizardFilePage::Done() {
  mAskBeforeClosing = false;
  mSetupCanceled = false;
  HideWithOk();
}

void HHWizardFilePage::closeEvent(QCloseEvent *event) {
  // Keeps Qt from closing the window itself: it is hidden instead, at once or through
  // QuitConversion, whose cancel result has no further use here.
  event->ignore();
  if (!mAskBeforeClosing) {
    hide();
    return;
  }
  bool cancel = true;
  QuitConversion(cancel);
}
