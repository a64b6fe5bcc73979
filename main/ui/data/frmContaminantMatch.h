#pragma once
// Matching the contaminants of appended data (one medium at a time) to the project's
// contaminants: three rows (Matched, Partial Match, No Match) of new contaminants with
// the recommended existing contaminant, and the list of registered pairs.
#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmContaminantMatch : public QDialog {
  Q_OBJECT
public:
  explicit frmContaminantMatch(QWidget *parent = nullptr);

  // Indexed properties: element i (from 1); setting beyond the end lengthens the list.
  void setContaminantNamesToBeRegistered(long i, const std::string &v);
  std::string ContaminantNamesToBeRegistered(long i) const;
  void setCASNumbersForContaminantNamesToBeRegistered(long i, const std::string &v);
  std::string CASNumbersForContaminantNamesToBeRegistered(long i) const;
  void setSmartMatchResults(long i, long v);
  long SmartMatchResults(long i) const;
  void setSmartMatchIndexRecommendations(long i, long v);
  long SmartMatchIndexRecommendations(long i) const;
  void setOfficiallyRegistered(long i, bool v);
  bool OfficiallyRegistered(long i) const;
  void setRegisteredContaminantIndex(long i, long v);
  long RegisteredContaminantIndex(long i) const;
  void setContaminantMatchUpChoices(long k, const std::string &v);
  std::string ContaminantMatchUpChoices(long k) const;
  void setCasNumbersForContaminantMatchUpChoices(long k, const std::string &v);
  std::string CasNumbersForContaminantMatchUpChoices(long k) const;
  void setNumberOfContaminantsToMatch(long n);
  long NumberOfContaminantsToMatch() const;
  void setNumberOfMatchupChoices(long m);
  long NumberOfMatchupChoices() const;
  bool CompletedRegistration() const { return mCompleted; }

  void ClearAndResetAllRegistrationProperties();
  void InitialFormSetup();
  void ShowTheForm();
  void UpdateComboBoxes(int &row);
  void SetTheBoxUp();
  void ControlRegisterButtons();
  long DetermineUniqueChemicalid() const;
  void RetrieveMatch();
  void Register();
  void RegisterAll();
  void Unregister();
  void Finish();
  void QuitConversion();
  void UnloadNoMatterWhat();
  int CurrentRow() const { return mCurrentRow; }

  std::array<QComboBox *, 3> Combo1{}, Combo2{};
  std::array<QLabel *, 6> Label1{};
  QLabel *Label2, *Picture1;
  QListWidget *List1;
  std::array<QPushButton *, 5> Command1{};
  QPushButton *cmdHelp;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  std::string EntryText(const std::string &name, const std::string &cas) const {
    return name + " (" + cas + ")";
  }
  void FillChoiceBox(QComboBox *box);
  void NewBoxClicked(int row);
  void OldBoxClicked(int row);
  // Puts the marker beside the current row; hides it when there is none.
  void PlaceTheRowMarker();

  std::vector<std::string> mNames{""}, mCAS{""}, mChoices{""}, mChoiceCAS{""};
  std::vector<long> mClasses{0}, mRecommendations{0}, mRegisteredChoices{0};
  std::vector<bool> mRegistered{false};
  std::vector<long> mRegisteredListMap{0};
  int mCurrentRow = -1;
  bool mCompleted = false;
  bool mAskOnClose = false;
  bool mUnloadAnyway = false;
};
