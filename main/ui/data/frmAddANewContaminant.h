#pragma once
// The "New Contaminant" dialog: the name, CAS number and medium of a contaminant the analyst
// adds by typing its samples. It is driven through its properties: the caller sets the
// media codes (entries 1 to 11), calls ShowNewContaminantQuestions and reads the answers;
// OK with an empty name does nothing, Cancel and the close box set Canceled and only hide it.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAddANewContaminant : public QDialog {
  Q_OBJECT
public:
  explicit frmAddANewContaminant(QWidget *parent = nullptr);

  const std::string &ContaminantName() const { return mContaminantName; }
  void setContaminantName(const std::string &name) { mContaminantName = name; }
  const std::string &CASNumber() const { return mCASNumber; }
  void setCASNumber(const std::string &cas) { mCASNumber = cas; }
  long MediaChoicesIndex() const { return mMediaChoicesIndex; }
  void setMediaChoicesIndex(long id) { mMediaChoicesIndex = id; }
  // The media code offered for a media id; setting an entry beyond the list grows it.
  std::string MediaChoices(long id) const;
  void setMediaChoices(long id, const std::string &code);
  const std::string &Media() const { return mMedia; }
  void setMedia(const std::string &media) { mMedia = media; }
  QWidget *FormWhoIsCallingMe() const { return mCaller; }
  void setFormWhoIsCallingMe(QWidget *caller) { mCaller = caller; }
  bool Canceled() const { return mCanceled; }

  // Fills the media list and shows the dialog modally; returns when it is hidden again.
  void ShowNewContaminantQuestions();
  // The dialog's answers once its list is filled, without the modal display.
  void PrepareQuestions();
  void Command1_Click();
  void Command2_Click();

  QLabel *Label1, *Label2, *Label3;
  QLineEdit *Text1, *Text2;
  QComboBox *cmbMediaChoices;
  QPushButton *Command1, *Command2, *cmdStepHelp;

  // Escape cancels, as Cancel does.
  void reject() override;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  std::string mContaminantName, mCASNumber, mMedia;
  long mMediaChoicesIndex = 0;
  std::vector<std::string> mMediaChoices;
  std::vector<long> mMediaList; // the media id of each entry of the list
  QWidget *mCaller = nullptr;
  bool mCanceled = false;
};
