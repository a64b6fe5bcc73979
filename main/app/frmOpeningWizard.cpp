/*
 * Offers a new or an existing project file in a modal window and hands the choice back to the
 * caller. The constructor builds the controls and lists the folder's project files; ShowTheForm
 * then sets the starting choice, runs the dialog and reads the outcome. The handlers that end the
 * dialog record mChosenFile or mCanceled and hide the window, which ends the modal loop in exec.
 * The hidden window keeps its controls, so they can still be read afterwards.
 */
#include "main/app/frmOpeningWizard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/FileDialogs.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"

namespace {
QRect TwipsRect(int left, int top, int width, int height) {
  using forms::Twips;
  return {Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width), Twips::ToPixels(height)};
}
} // namespace

frmOpeningWizard::frmOpeningWizard() {
  setObjectName("frmOpeningWizard");
  setWindowTitle("Welcome to KOVA");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(4950), forms::Twips::ToPixels(4380));
  setModal(true);
  mFolder = forms::AppPaths::programFolderU8();
  // The QuickStart guide and its sample data wait in the folder the analyst starts in.
  PlaceQuickStartInFolder();

  frameOpenOptions = new QGroupBox("KOVA Files", this);
  frameOpenOptions->setObjectName("frameOpenOptions");
  frameOpenOptions->setGeometry(TwipsRect(120, 120, 4755, 3300));
  optNew = new QRadioButton("Create a new file", frameOpenOptions);
  optNew->setObjectName("optNew");
  optNew->setGeometry(TwipsRect(195, 285, 2595, 330));
  optOpenExistingFile = new QRadioButton("Open existing file", frameOpenOptions);
  optOpenExistingFile->setObjectName("optOpenExistingFile");
  optOpenExistingFile->setGeometry(TwipsRect(195, 645, 4140, 330));
  lblAppPath = new QLabel(frameOpenOptions);
  lblAppPath->setObjectName("lblAppPath");
  lblAppPath->setGeometry(TwipsRect(285, 1065, 4200, 285));
  lstFileListBox = new QListWidget(frameOpenOptions);
  lstFileListBox->setObjectName("lstFileListBox");
  lstFileListBox->setGeometry(TwipsRect(270, 1380, 4185, 1455));
  cmdBrowse = new QPushButton("Browse", frameOpenOptions);
  cmdBrowse->setObjectName("cmdBrowse");
  cmdBrowse->setGeometry(TwipsRect(3330, 2895, 1125, 315));
  chkDoNotShowMeThis = new QCheckBox("Don't show me this again", this);
  chkDoNotShowMeThis->setObjectName("chkDoNotShowMeThis");
  chkDoNotShowMeThis->setGeometry(TwipsRect(120, 3480, 2565, 270));
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(TwipsRect(90, 3930, 1125, 315));
  cmdOK->setDefault(true); // Enter presses OK, not the first button made (Browse)
  cmdClose = new QPushButton("Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setGeometry(TwipsRect(1425, 3915, 1125, 315));
  cmdTutorial = new QPushButton("Getting Started Tutorial", this);
  cmdTutorial->setObjectName("cmdTutorial");
  cmdTutorial->setGeometry(TwipsRect(2745, 3900, 2115, 360));
  optNew->setChecked(true);

  connect(optNew, &QRadioButton::clicked, this, [this] { optNew_Click(); });
  connect(optOpenExistingFile, &QRadioButton::clicked, this, [this] { optOpenExistingFile_Click(); });
  connect(lstFileListBox, &QListWidget::itemClicked, this, [this] { lstFileListBox_Click(); });
  // Moving through the list with the arrow keys changes the row without a click, so both signals
  // update the chosen file.
  connect(lstFileListBox, &QListWidget::currentRowChanged, this, [this] { lstFileListBox_Click(); });
  connect(lstFileListBox, &QListWidget::itemDoubleClicked, this, [this] { lstFileListBox_DblClick(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
  connect(cmdTutorial, &QPushButton::clicked, this, [this] { cmdTutorial_Click(); });
  // The clicked signal is not raised by setChecked, and the flag stays set even when a second
  // click restores the old value.
  connect(chkDoNotShowMeThis, &QCheckBox::clicked, this, [this] { mDoNotShowMeThisChanged = true; });

  // Load: centred, help topic 6004, the project files of the program folder listed.
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 6004);
  FillFileList();
}

// Lists bare file names, sorted without regard to case; lstFileListBox_Click puts the folder back
// in front.
void frmOpeningWizard::FillFileList() {
  lstFileListBox->clear();
  const QStringList files =
      QDir(QString::fromStdString(mFolder)).entryList({"*.kvd"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  lstFileListBox->addItems(files);
}

// Keeps the head up to and including the first separator and fills the rest from the end. With 60
// characters starting "C:\", p is 3, so 3 + 5 + 42 gives 50. Without a separator p is 0 and the
// last 45 characters follow the dots.
std::string frmOpeningWizard::ShortenedFolderText(const std::string &folder) {
  if (folder.size() <= 50)
    return folder;
  const size_t at = folder.find_first_of("\\/");
  const size_t p = at == std::string::npos ? 0 : at + 1;
  // A longer first part leaves no room for the end, and 45 - p below would wrap around, being
  // unsigned.
  if (p > 45)
    return folder.substr(0, 45) + " ... ";
  return folder.substr(0, p) + " ... " + folder.substr(folder.size() - (45 - p));
}

void frmOpeningWizard::ShowTheForm(bool &abCreateNew, std::string &asKOVAFileName,
                                   bool &abDoNotShowMeThisAgain, bool &abCanceled) {
  if (abCreateNew) {
    optNew->setChecked(true);
    // setChecked raises no clicked signal, so the handler is called by hand to set the list's
    // enabled state.
    optNew_Click();
  } else {
    optOpenExistingFile->setChecked(true);
    optOpenExistingFile_Click();
  }
  if (lstFileListBox->count() > 0) {
    lstFileListBox->setCurrentRow(0);
    // Called directly as well, since setCurrentRow signals nothing when row 0 is already current.
    lstFileListBox_Click();
  }
  lblAppPath->setText(QString::fromStdString(ShortenedFolderText(mFolder)));
  exec();
  abCreateNew = optNew->isChecked();
  // For a new file the caller's name is left as it was; for an existing one it comes back empty if
  // nothing was listed or browsed.
  if (!abCreateNew)
    asKOVAFileName = mChosenFile;
  abDoNotShowMeThisAgain = chkDoNotShowMeThis->isChecked();
  abCanceled = mCanceled;
}

// Call it after ShowTheForm has returned: the flag lets closeEvent pass the close on, and
// closeEvent sets mCanceled again, too late to change the outcome already handed back.
void frmOpeningWizard::UnloadTheForm() {
  mUnloadAllowed = true;
  close();
}

void frmOpeningWizard::optNew_Click() {
  lstFileListBox->setEnabled(false);
}
void frmOpeningWizard::optOpenExistingFile_Click() {
  lstFileListBox->setEnabled(true);
}

void frmOpeningWizard::lstFileListBox_Click() {
  // No current item, as after clearing the list, keeps the earlier choice.
  if (QListWidgetItem *item = lstFileListBox->currentItem())
    mChosenFile = mFolder + "/" + item->text().toStdString();
}

void frmOpeningWizard::lstFileListBox_DblClick() {
  mCanceled = false;
  hide();
}

// Accepts without checking that a file was chosen; start-up answers an empty name with a message.
void frmOpeningWizard::cmdOK_Click() {
  mCanceled = false;
  hide();
}

void frmOpeningWizard::cmdClose_Click() {
  mCanceled = true;
  hide();
}

void frmOpeningWizard::cmdBrowse_Click() {
  forms::CommonDialog dialog;
  std::string chosen;
  bool ok = false;
  filedialogs::ShowFileDialog(dialog, true, "", chosen, "KOVA (.kvd)|*.kvd|All Files (*.*)|*.*|", ok);
  if (!ok)
    return;
  mChosenFile = chosen;
  mCanceled = false;
  hide();
}

bool frmOpeningWizard::PlaceQuickStartInFolder() const {
  const QDir shipped(forms::AppPaths::installDataFolder());
  const QDir folder(QString::fromStdString(mFolder));
  bool guide = false;
  for (const char *name : {kQuickStartGuide, kQuickStartSamples}) {
    const QString placed = folder.filePath(name);
    // A file already there is not overwritten, so the analyst's own changes to the samples last.
    if (!QFileInfo::exists(placed))
      QFile::copy(shipped.filePath(name), placed);
    // Looked up after the copy, whose own result is ignored; a missing sample file does not change
    // the answer.
    if (name == kQuickStartGuide)
      guide = QFileInfo::exists(placed);
  }
  return guide;
}

void frmOpeningWizard::cmdTutorial_Click() {
  // Tries the copy again, so a guide removed since the window opened is put back.
  if (!PlaceQuickStartInFolder()) {
    forms::MsgBox(QStringLiteral("The QuickStart tutorial could not be found in ") +
                      forms::AppPaths::installDataFolder() + QStringLiteral(" or copied to ") +
                      QString::fromStdString(mFolder) + QStringLiteral("."),
                  forms::vbExclamation);
    return;
  }
  forms::MsgBox(QString::fromStdString(
      "A short tutorial called QuickStart is available and is found in the directory " + mFolder +
      " as an Adobe PDF. We recommend this tutorial for all KOVA users."));
}

void frmOpeningWizard::reject() {
  // Escape and the close box: cancelled, hidden, never destroyed by themselves.
  mCanceled = true;
  hide();
  QDialog::reject();
}

void frmOpeningWizard::closeEvent(QCloseEvent *event) {
  mCanceled = true;
  // Until UnloadTheForm sets the flag, a close is turned into a cancelled hide, and done gives
  // exec its Rejected result.
  if (!mUnloadAllowed) {
    event->ignore();
    hide();
    done(QDialog::Rejected);
    return;
  }
  QDialog::closeEvent(event);
}
