#pragma once
// "Column Matching": pairs every project column (the first names) with a column of the
// appended file (the second names) or with none, starting from a proposal; the analyst
// accepts pairs one by one and leaves with Done once every first name is accepted.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmFieldMatching : public QDialog {
  Q_OBJECT
public:
  explicit frmFieldMatching(QWidget *parent = nullptr);

  void AcceptNameMatch(long firstBoxIndex, long secondBoxIndex);
  long NameIDGivenListIndexInFirstBox(long listIndex) const;
  long NameIDGivenListIndexInMatchedBox(long listIndex) const;
  long NameIDGivenListIndexInSecondBox(long listIndex) const;
  long ListIndexToHighlightInSecondBox(long matchId) const;
  void PopulateAcceptedMatchesBox();
  void PopulateComboBoxes();
  void ResetAllMatches();
  void SetEnabledProperties();
  // Fills the window from the caller's lists (1-based), shows it modally and, after
  // Done, copies the pairing and accepted flags back.
  void ShowTheForm(const std::vector<std::string> &secondNames, const std::vector<std::string> &firstNames,
                   std::vector<long> &matchingIds, std::vector<bool> &accepted, bool &ok);
  // The parts of ShowTheForm before and after the modal display.
  void Prepare(const std::vector<std::string> &secondNames, const std::vector<std::string> &firstNames,
               const std::vector<long> &matchingIds, const std::vector<bool> &accepted);
  void Finish(std::vector<long> &matchingIds, std::vector<bool> &accepted, bool &ok) const;

  QComboBox *cmbFirstSetOfNames;
  QComboBox *cmbSecondSetOfNames;
  QListWidget *lstAcceptedMatches;
  QPushButton *cmdAccept, *cmdAcceptAll, *cmdUnaccept, *cmdResetAll, *cmdHelp, *cmdDone, *cmdCancel;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void FirstBoxClicked();
  void AfterChange();
  void Accept();
  void AcceptAll();
  void Unaccept();

  std::vector<std::string> mFirst, mSecond;
  std::vector<long> mPair, mResetPair;
  std::vector<bool> mAccepted, mUsed;
  bool mOk = false;
};
