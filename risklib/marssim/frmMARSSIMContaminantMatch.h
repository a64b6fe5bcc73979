#pragma once
// The window in which the analyst accepts or changes the automatic matching of the
// project's contaminants to the radionuclides of a MARSSIM set-up table. Contaminants are
// offered in the row of their smart-match result (1 "Matched" by name, 0 "No Match"; a third
// row exists hidden); registering one accepts a match choice for it. The caller fills the
// lists, shows the window and reads which contaminants were registered, and with which
// choice (its 1-based position in the choices).
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmMARSSIMContaminantMatch : public forms::DialogBase {
public:
  explicit frmMARSSIMContaminantMatch(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  // False when the matching was abandoned.
  bool CompletedRegistration() const { return mCompletedRegistration; }

  // Per contaminant, 1-based; a let beyond the end grows the list, a get beyond it gives
  // the empty value.
  void ClearAndResetAllRegistrationProperties();
  void setNumberOfContaminantsToMatch(long n);
  long NumberOfContaminantsToMatch() const { return static_cast<long>(mNames.size()); }
  void setNumberOfMatchupChoices(long m);
  long NumberOfMatchupChoices() const { return static_cast<long>(mChoiceNames.size()); }
  void setContaminantNamesToBeRegistered(long i, const std::string &name);
  std::string ContaminantNamesToBeRegistered(long i) const;
  void setCASNumbersForContaminantNamesToBeRegistered(long i, const std::string &cas);
  std::string CASNumbersForContaminantNamesToBeRegistered(long i) const;
  // 0 "No Match", 1 "Matched", 2 the hidden row.
  void setSmartMatchResults(long i, long row);
  long SmartMatchResults(long i) const;
  // The recommended choice k (1..m), -1 for none.
  void setSmartMatchIndexRecommendations(long i, long k);
  long SmartMatchIndexRecommendations(long i) const;
  void setOfficiallyRegistered(long i, bool registered);
  bool OfficiallyRegistered(long i) const;
  // The registered choice: 0 until registered, -1 after an unregister.
  void setRegisteredContaminantIndex(long i, long k);
  long RegisteredContaminantIndex(long i) const;
  void setContaminantMatchUpChoices(long k, const std::string &name);
  std::string ContaminantMatchUpChoices(long k) const;
  void setCasNumbersForContaminantMatchUpChoices(long k, const std::string &cas);
  std::string CasNumbersForContaminantMatchUpChoices(long k) const;

  // The window's own steps.
  void InitialFormSetup();
  void UpdateComboBoxes(long &row);
  void RetrieveMatch();
  void SetTheBoxUp();
  void ControlRegisterButtons(long row);
  // The shown contaminant of the current row (0 when none).
  void DetermineUniqueChemicalid(long &contaminant) const;
  void Unregister();
  void Finish();
  void QuitConversion();
  void UnloadNoMatterWhat();
  long CurrentRow() const { return mCurrentRow; }

  QLabel *Label1[6];
  QComboBox *Combo1[3], *Combo2[3];
  QLabel *Picture1;
  QListWidget *List1;
  QPushButton *Command1[5], *cmdHelp;

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Register();
  void RegisterAll();
  void NextClicked();
  void SelectContaminantOfRow(long row);
  void HighlightRow(long row);
  void RebuildRow(long row);
  void RebuildAllRows();
  std::string RegisteredLine(long i) const;
  template <class T> static void Put(std::vector<T> &list, long i, const T &value);
  template <class T> static T Get(const std::vector<T> &list, long i, const T &none);

  long mRiskHelpContextID = 5010;
  std::vector<std::string> mNames, mCas, mChoiceNames, mChoiceCas;
  std::vector<long> mSmartResults, mRecommendations, mRegisteredIndex;
  std::vector<bool> mRegistered;
  std::vector<long> mLineContaminant;
  long mCurrentRow = 0;
  bool mCompletedRegistration = false;
  bool mSetupPending = true;
  bool mStillOpen = true;
  bool mForcedUnload = false;
};
