#pragma once
// The window of the library's set-ups in which the analyst accepts or changes the automatic
// matching of the project's contaminants to the rows of an analysis table. Contaminants are
// offered in the row of their smart-match result (2 "Matched", 1 "Partial Match", 0 "No
// Match"; a set-up may show only some of the rows); registering one accepts a match choice
// for it. The caller fills the lists, shows the window (it fills itself when first shown)
// and reads which contaminants were registered, and with which choice (its 1-based position
// in the choices). "Next >>" finishes only once a contaminant is registered.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class ContaminantMatchWindow : public forms::DialogBase {
public:
  // How a set-up's window looks: the explanation, each row's heading and place (twips from
  // the top; a row without a heading is not shown), where each button stands (Command1 by
  // its role: Register, Register All, Next >>, Unregister, Cancel) and its Help button.
  struct Look {
    const char *objectName;
    std::string explanation;
    const char *rowHeadings[3];
    int rowTops[3];
    int registeredTop;
    int buttonLefts[5], buttonTops[5];
    bool help = false;
    long helpContextId = 0;
    int width = 8400, height = 5700;
  };
  explicit ContaminantMatchWindow(const Look &look, QWidget *parent = nullptr);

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
  void PlaceHeadings(const Look &look, int highestRow);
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

  long mRiskHelpContextID = 0;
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
