/*
 * Holds the behaviour the database pages share: default names, file checks, browsing and the ways
 * a page ends. The checks and the open-file dialog are handed to library functions, while the
 * closing state is kept here in two flags. A page ends through Done or a confirmed QuitConversion;
 * both set the flags before they hide the page, so the caller can read the outcome from
 * SetupCanceled afterwards.
 */
#include "risklib/ui/humanhealth/HHWizardFilePage.h"

#include <QCloseEvent>
#include <QPushButton>

#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/RefusalTold.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/humanhealth/HHOutsideLayout.h"
#include "risklib/ui/common/DatabaseFileBrowse.h"

namespace {

std::string LibraryFolder() {
  return forms::AppPaths::installFolder().toStdString() + "/";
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
  // The installation path is used exactly as it was set; only the library's folder gets a trailing
  // slash added. Names that are already filled in stay as they are.
  const std::string fallback = !mInstallationPath.empty() ? mInstallationPath : LibraryFolder();
  if (mChemicalDatabaseName.empty())
    mChemicalDatabaseName = fallback;
  if (mScenarioDatabaseName.empty())
    mScenarioDatabaseName = fallback;
}

void HHWizardFilePage::CheckTheFileName(const std::string &fileName, bool &ok) {
  modFileFunctions::CheckDatabaseFileName(fileName, ok);
}

void HHWizardFilePage::CheckTheFileName(const std::string &fileName, bool &ok, int database) {
  modFileFunctions::CheckDatabaseFileName(
      fileName, ok, database == 0 ? outsidedb::Kind::Toxicological : outsidedb::Kind::Scenario);
}

bool HHWizardFilePage::SetupCanUse(const std::string &fileName, int database) {
  return plova::AcceptedOrTold([&] {
    if (database == 0)
      hhoutside::CheckToxicologicalDatabase(fileName);
    else
      hhoutside::CheckScenarioDatabase(fileName);
  });
}

void HHWizardFilePage::BrowseDialogBox(const std::string &text, std::string &fileName, bool &ok,
                                       const std::string &startFolder) {
  plova::BrowseForDatabase(text, fileName, ok, startFolder);
}

void HHWizardFilePage::QuitConversion(bool &cancel) {
  // Set before the question, so that answering No returns with cancel still true and both flags
  // untouched.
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
  // The event is refused in every case, so Qt does not close the page itself. It is only hidden,
  // here or in QuitConversion, and a No leaves it open.
  event->ignore();
  if (!mAskBeforeClosing) {
    hide();
    return;
  }
  bool cancel = true;
  QuitConversion(cancel);
}
