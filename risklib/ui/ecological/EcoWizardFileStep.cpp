/*
 * Supplies the controls and file checks that the wizard's file steps build on. FillInFileNames
 * puts a starting path into the text box, BrowseDialogBox lets the analyst pick another, and
 * SetupCanUse decides whether the wizard may go on with it. The path lives in
 * mChemicalDatabaseName; nothing here copies typed text back into it.
 */
#include "risklib/ui/ecological/EcoWizardFileStep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/RefusalTold.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ui/common/DatabaseFileBrowse.h"

EcoWizardFileStep::EcoWizardFileStep(QWidget *parent) : forms::DialogBase(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  for (int k = 0; k < 3; ++k) {
    Label1[k] = new QLabel(this);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    Label1[k]->setWordWrap(true);
  }
  // Hidden from the start; a step that uses this label has to show it.
  Label1[1]->hide();
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1_0");
  Command1 = new QPushButton("Browse", this);
  Command1->setObjectName("Command1_0");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  // Help is the only button connected here; the Browse button gets no handler in this class.
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

// A name already set is kept. The installation path is taken as it stands, while the install
// folder gets a closing "/".
void EcoWizardFileStep::FillInFileNames() {
  if (mChemicalDatabaseName.empty())
    mChemicalDatabaseName =
        !mInstallationPath.empty() ? mInstallationPath : forms::AppPaths::installFolder().toStdString() + "/";
  Text1->setText(QString::fromStdString(mChemicalDatabaseName));
}

void EcoWizardFileStep::BrowseDialogBox(const std::string &text, std::string &fileName, bool &ok,
                                        const std::string &startFolder) {
  plova::BrowseForDatabase(text, fileName, ok, startFolder);
}

void EcoWizardFileStep::CheckTheFileName(const std::string &fileName, bool &ok) {
  modFileFunctions::CheckDatabaseFileName(fileName, ok, outsidedb::Kind::Ecological);
}

bool EcoWizardFileStep::SetupCanUse(const std::string &fileName) {
  bool readable = false;
  CheckTheFileName(fileName, readable);
  // The content check runs only on a file that could be read, so an unreadable one is reported
  // once.
  return readable && plova::AcceptedOrTold([&] { EcoTableCopy::CheckSource(fileName); });
}

bool EcoWizardFileStep::AnalystTerminates() {
  return forms::MsgBox("Are you sure you want to terminate the risk setup now?",
                       forms::vbYesNo | forms::vbInformation, QStringLiteral("KOVA")) == forms::vbYes;
}
