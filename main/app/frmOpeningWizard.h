#pragma once
// The opening wizard "Welcome to KOVA": create a new project file or open an existing one
// (from the project files in the program folder or through a file dialog), with the
// "Don't show me this again" box. It decides nothing; start-up acts on what it returns.
#include <QDialog>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmOpeningWizard : public QDialog {
  Q_OBJECT
public:
  frmOpeningWizard();

  // Shows the window modally; see the outcome rules of each way of closing it.
  void ShowTheForm(bool &abCreateNew, std::string &asKOVAFileName, bool &abDoNotShowMeThisAgain,
                   bool &abCanceled);
  void UnloadTheForm();
  // Whether the analyst changed "Don't show me this again" (clicked it, whatever it shows now).
  bool DoNotShowMeThisWasChanged() const { return mDoNotShowMeThisChanged; }

  // The program folder as the label shows it: whole up to 50 characters, otherwise the
  // text up to the first folder separator, " ... " and the end, 50 characters in all.
  static std::string ShortenedFolderText(const std::string &folder);

  // Handlers, public so that the window can be driven without a person.
  void optNew_Click();
  void optOpenExistingFile_Click();
  void lstFileListBox_Click();
  void lstFileListBox_DblClick();
  void cmdOK_Click();
  void cmdClose_Click();
  void cmdBrowse_Click();
  void cmdTutorial_Click();

  QGroupBox *frameOpenOptions;
  QRadioButton *optNew;
  QRadioButton *optOpenExistingFile;
  QLabel *lblAppPath;
  QListWidget *lstFileListBox;
  QPushButton *cmdBrowse;
  QCheckBox *chkDoNotShowMeThis;
  QPushButton *cmdOK;
  QPushButton *cmdClose;
  QPushButton *cmdTutorial;

protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

  // The shipped QuickStart guide and its sample data file.
  static constexpr const char *kQuickStartGuide = "QuickStart.pdf";
  static constexpr const char *kQuickStartSamples = "QuickStartSamples.csv";

private:
  void FillFileList();
  // Copies the guide and its sample data from the shipped data folder into the program
  // folder where they are missing; gives whether the guide is there.
  bool PlaceQuickStartInFolder() const;

  bool mCanceled = false;
  bool mDoNotShowMeThisChanged = false;
  bool mUnloadAllowed = false;
  std::string mChosenFile;
  std::string mFolder;
};
