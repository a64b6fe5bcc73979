#pragma once
// The matching step of the library's set-up wizards: the project's contaminants stand in
// the row of their automatic match result (0 "No Match", 1 and 2 the rows of a match),
// each row with a list of its unregistered contaminants and a list of the choices; the
// analyst registers a contaminant to a choice (or a whole row to its recommendations),
// takes registrations back from the list of registered contaminants and goes on with Next.
// The caller fills the lists, shows the window modally and reads, per contaminant, whether
// it was registered and to which entry.
//
// Entries are what the caller identifies choices by; the choices stand in the lists in the
// caller's order (positions 1 .. m). Two maps tie them together; without maps an entry is
// its position.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace plova {

class ContaminantMatchWindow : public forms::DialogBase {
public:
  // What the set-ups differ in.
  struct Style {
    std::string finalCaption;
    // The contaminant lists and the first fill of the choice lists show "name (CAS)";
    // otherwise the name alone. A choice list filled again after an unregister always
    // shows "name (CAS)".
    bool contaminantsWithCas = false;
    bool choicesWithCas = false;
    // The quit question also offers Cancel (which, like No, keeps the window open).
    bool quitWithCancel = false;
  };

  // Where the set-ups that share the standard look place the rows, the list and the buttons
  // (twips): each row's caption and top (a row without a caption is not shown), the top of
  // the registered list's caption, each button's corner (Command1 by its role) and whether
  // Help is shown. The headings stand above the highest row, the marker beside it and Help
  // beside Next >>.
  struct StandardLayout {
    const char *rowCaptions[3];
    int rowTops[3];
    int registeredTop;
    int buttonLefts[5], buttonTops[5];
    bool help = true;
  };

  ContaminantMatchWindow(Style style, long helpContextId, QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  // False when the matching was abandoned.
  bool CompletedRegistration() const { return mCompletedRegistration; }

  // Per contaminant and per choice, 1-based; a let beyond the end grows the list, a get
  // beyond it gives the empty value.
  void ClearAndResetAllRegistrationProperties();
  void setNumberOfContaminantsToMatch(long n);
  long NumberOfContaminantsToMatch() const { return static_cast<long>(mNames.size()); }
  void setNumberOfMatchupChoices(long m);
  long NumberOfMatchupChoices() const { return static_cast<long>(mChoiceNames.size()); }
  void setContaminantNamesToBeRegistered(long i, const std::string &name);
  std::string ContaminantNamesToBeRegistered(long i) const;
  void setCASNumbersForContaminantNamesToBeRegistered(long i, const std::string &cas);
  std::string CASNumbersForContaminantNamesToBeRegistered(long i) const;
  // The row of the contaminant's automatic match.
  void setSmartMatchResults(long i, long row);
  long SmartMatchResults(long i) const;
  // The entry recommended (-1 for none).
  void setSmartMatchIndexRecommendations(long i, long entry);
  long SmartMatchIndexRecommendations(long i) const;
  void setOfficiallyRegistered(long i, bool registered);
  bool OfficiallyRegistered(long i) const;
  // The entry registered: 0 until registered, -1 after an unregister.
  void setRegisteredContaminantIndex(long i, long entry);
  long RegisteredContaminantIndex(long i) const;
  // The choice list's text of the entry registered.
  std::string MatchedNamesResults(long i) const;
  void setContaminantMatchUpChoices(long k, const std::string &name);
  std::string ContaminantMatchUpChoices(long k) const;
  void setCasNumbersForContaminantMatchUpChoices(long k, const std::string &cas);
  std::string CasNumbersForContaminantMatchUpChoices(long k) const;
  // The entry of the choice at position k, and the position of entry t.
  void setAlphabeticalListToTableIndexListMap(long k, long entry);
  void setTableIndexListtoAlphabeticalListMap(long entry, long k);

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

  // Label1: 0 and 1 the headings, 2 + row the row captions, 5 the registered list's.
  QLabel *Label1[6];
  QComboBox *Combo1[3], *Combo2[3];
  QLabel *Picture1;
  QListWidget *List1;
  // 0 Register, 1 Register All, 2 Next >>, 3 Unregister, 4 Cancel.
  QPushButton *Command1[5], *cmdHelp;

protected:
  // The standard look: a window of 8400 x 5700 twips with the explanation on top and the
  // widgets where the layout puts them; help context ids are set when the window has one.
  void PlaceStandardLayout(const char *objectName, const std::string &explanation,
                           const StandardLayout &layout);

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
  void FillChoices(long row, bool withCas);
  // The position of an entry in the choice lists, 0 when it has none.
  long PositionOfEntry(long entry) const;
  long EntryAtPosition(long k) const;
  std::string ChoiceText(long k, bool withCas) const;
  std::string RegisteredLine(long i) const;
  void RegisterContaminant(long i, long entry, const std::string &text);

  Style mStyle;
  long mRiskHelpContextID;
  std::vector<std::string> mNames, mCas, mChoiceNames, mChoiceCas, mMatchedTexts;
  std::vector<long> mSmartResults, mRecommendations, mRegisteredIndex, mEntryOfPosition, mPositionOfEntry;
  std::vector<bool> mRegistered;
  std::vector<long> mLineContaminant;
  long mCurrentRow = 0;
  bool mCompletedRegistration = false;
  bool mSetupPending = true;
  bool mStillOpen = true;
  bool mForcedUnload = false;
};

} // namespace plova
