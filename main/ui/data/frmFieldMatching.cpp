/*
 * Pairs first names with second names by moving them out of two combo boxes into a list of
 * accepted pairs. Prepare copies the caller's lists into working lists whose place 0 is unused,
 * exec shows the window, and Finish copies the result back if Done was pressed. mPair holds the
 * partner of each first name (0 for none), while mAccepted and mUsed hide names from the boxes.
 * Box positions therefore shift as pairs are accepted, and the NameIDGiven methods turn them back
 * into name numbers. The handlers that change a pairing end in AfterChange, which rebuilds the
 * boxes from these lists.
 */
#include "main/ui/data/frmFieldMatching.h"

#include "main/ui/WindowKeys.h"
#include "main/ui/data/WindowCentring.h"
#include "platform/forms/MsgBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmFieldMatching::frmFieldMatching(QWidget *parent) : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmFieldMatching");
  setWindowTitle("Column Matching");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  setProperty("HelpContextID", 1006);
  auto *grid = new QGridLayout(this);
  cmbFirstSetOfNames = new QComboBox(this);
  cmbFirstSetOfNames->setObjectName("cmbFirstSetOfNames");
  auto *matchesTo = new QLabel("matches to", this);
  matchesTo->setObjectName("lblMatchesTo");
  cmbSecondSetOfNames = new QComboBox(this);
  cmbSecondSetOfNames->setObjectName("cmbSecondSetOfNames");
  lstAcceptedMatches = new QListWidget(this);
  lstAcceptedMatches->setObjectName("lstAcceptedMatches");
  auto button = [this](const char *name, const char *text) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    return b;
  };
  cmdAccept = button("cmdAccept", "Accept");
  cmdAcceptAll = button("cmdAcceptAll", "Accept All");
  cmdUnaccept = button("cmdUnaccept", "Unaccept");
  cmdResetAll = button("cmdResetAll", "Reset All");
  cmdHelp = button("cmdHelp", "Help");
  windowkeys::WireHelpButton(*cmdHelp);
  cmdDone = button("cmdDone", "Done");
  cmdCancel = button("cmdCancel", "Cancel");
  grid->addWidget(cmbFirstSetOfNames, 0, 0);
  grid->addWidget(matchesTo, 0, 1);
  grid->addWidget(cmbSecondSetOfNames, 0, 2);
  grid->addWidget(lstAcceptedMatches, 1, 0, 7, 3);
  int row = 0;
  for (QPushButton *b : {cmdAccept, cmdAcceptAll, cmdUnaccept, cmdResetAll, cmdHelp, cmdDone, cmdCancel})
    grid->addWidget(b, row++, 3);
  // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
  // moves the first box calls FirstBoxClicked itself.
  connect(cmbFirstSetOfNames, qOverload<int>(&QComboBox::activated), this, [this] { FirstBoxClicked(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdAcceptAll, &QPushButton::clicked, this, [this] { AcceptAll(); });
  connect(cmdUnaccept, &QPushButton::clicked, this, [this] { Unaccept(); });
  connect(cmdResetAll, &QPushButton::clicked, this, [this] {
    ResetAllMatches();
    AfterChange();
  });
  connect(lstAcceptedMatches, &QListWidget::itemClicked, this, [this] { SetEnabledProperties(); });
  // Hiding the dialog ends exec in ShowTheForm. Only this handler sets mOk, so every other way out
  // leaves the caller's lists as they were.
  connect(cmdDone, &QPushButton::clicked, this, [this] {
    mOk = true;
    hide();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mOk = false;
    hide();
  });
}

void frmFieldMatching::closeEvent(QCloseEvent *event) {
  mOk = false;
  QDialog::closeEvent(event);
}

// Counts the names still unaccepted, which are the ones the first box shows. With names 1 to 3 and
// name 1 accepted, list index 1 gives name 3. An index of -1 (nothing chosen) or one past the end
// gives 0, the unused place.
long frmFieldMatching::NameIDGivenListIndexInFirstBox(long listIndex) const {
  long seen = -1;
  for (std::size_t i = 1; i < mFirst.size(); ++i)
    if (!mAccepted[i] && ++seen == listIndex)
      return static_cast<long>(i);
  return 0;
}

// The same count over the accepted names, in the order PopulateAcceptedMatchesBox lists them; the
// two must keep the same order.
long frmFieldMatching::NameIDGivenListIndexInMatchedBox(long listIndex) const {
  long seen = -1;
  for (std::size_t i = 1; i < mFirst.size(); ++i)
    if (mAccepted[i] && ++seen == listIndex)
      return static_cast<long>(i);
  return 0;
}

long frmFieldMatching::NameIDGivenListIndexInSecondBox(long listIndex) const {
  if (listIndex <= 0)
    return 0;
  // Counting starts at 0 and not at -1 as for the first box, because entry 0 of this box is "(No
  // Match)" and the names begin at entry 1.
  long seen = 0;
  for (std::size_t j = 1; j < mSecond.size(); ++j)
    if (!mUsed[j] && ++seen == listIndex)
      return static_cast<long>(j);
  return 0;
}

// The reverse of NameIDGivenListIndexInSecondBox for a name that is still free: counts the free
// names up to and including it. With name 2 used, name 4 stands at entry 3, after names 1 and 3.
// No partner, or one outside the list, gives entry 0, "(No Match)".
long frmFieldMatching::ListIndexToHighlightInSecondBox(long matchId) const {
  if (matchId <= 0 || static_cast<std::size_t>(matchId) >= mSecond.size())
    return 0;
  long count = 0;
  for (long j = 1; j <= matchId; ++j)
    count += !mUsed[static_cast<std::size_t>(j)];
  return count;
}

void frmFieldMatching::PopulateComboBoxes() {
  for (QComboBox *box : {cmbFirstSetOfNames, cmbSecondSetOfNames}) {
    const bool second = box == cmbSecondSetOfNames;
    const auto &names = second ? mSecond : mFirst;
    const auto &hide = second ? mUsed : mAccepted;
    box->clear();
    // A list of size 1 holds just the unused place 0, so there is no name to offer.
    if (names.size() < 2) {
      box->setEnabled(false);
      continue;
    }
    if (second)
      box->addItem("(No Match)");
    for (std::size_t i = 1; i < names.size(); ++i)
      if (!hide[i])
        box->addItem(QString::fromStdString(names[i]));
    box->setEnabled(box->count() > 0);
  }
}

void frmFieldMatching::PopulateAcceptedMatchesBox() {
  lstAcceptedMatches->clear();
  for (std::size_t i = 1; i < mFirst.size(); ++i) {
    if (!mAccepted[i])
      continue;
    const long partner = mPair[i];
    lstAcceptedMatches->addItem(
        QString::fromStdString(partner >= 1 ? mFirst[i] + "-" + mSecond[static_cast<std::size_t>(partner)]
                                            : mFirst[i] + "- No Match"));
  }
}

void frmFieldMatching::SetEnabledProperties() {
  const int c = cmbFirstSetOfNames->count();
  // Done opens only when no first name is left to accept; a name without a partner has to be
  // accepted as "(No Match)" too.
  cmdDone->setEnabled(c == 0);
  cmdAcceptAll->setEnabled(c > 0);
  cmdAccept->setEnabled(c > 0);
  cmbSecondSetOfNames->setEnabled(c > 0);
  // Rebuilding the accepted list drops its current row, so a line has to be chosen again before
  // Unaccept can be used.
  cmdUnaccept->setEnabled(lstAcceptedMatches->currentRow() != -1);
}

// Goes back to the pairs Prepare was given but clears every accepted flag, including those the
// caller passed in as set.
void frmFieldMatching::ResetAllMatches() {
  mPair = mResetPair;
  std::fill(mAccepted.begin(), mAccepted.end(), false);
  std::fill(mUsed.begin(), mUsed.end(), false);
}

void frmFieldMatching::AcceptNameMatch(long firstBoxIndex, long secondBoxIndex) {
  // The box indexes must be turned into name numbers before any flag changes, since a changed flag
  // shifts the positions.
  const long a = NameIDGivenListIndexInFirstBox(firstBoxIndex);
  if (a == 0)
    return;
  const auto ai = static_cast<std::size_t>(a);
  if (secondBoxIndex == 0) {
    mAccepted[ai] = true;
    mPair[ai] = 0;
    return;
  }
  const long b = NameIDGivenListIndexInSecondBox(secondBoxIndex);
  if (b == 0) {
    mPair[ai] = 0;
    mAccepted[ai] = false;
    return;
  }
  const auto bi = static_cast<std::size_t>(b);
  // Looks for other first names that hold the same partner, if only as a proposal. Each one found
  // is asked about by itself and loses the partner on Yes. On No the method returns before the
  // chosen name is touched, so that name stays unaccepted with its earlier pairing.
  for (std::size_t i = 1; i < mFirst.size(); ++i) {
    if (i == ai || mPair[i] != b)
      continue;
    const std::string question = mFirst[i] + " is currently matched to " + mSecond[bi] +
                                 ". You can rematch " + mSecond[bi] + " to " + mFirst[ai] + " but " +
                                 mFirst[i] + " will be set to (No Match). Do you wish to continue?";
    if (forms::MsgBox(QString::fromStdString(question), forms::vbYesNo) == forms::vbNo)
      return;
    mPair[i] = 0;
  }
  mPair[ai] = b;
  mAccepted[ai] = true;
  mUsed[bi] = true;
}

// Moves the second box to the partner held for the chosen first name, so that Accept without a
// further choice takes the proposal.
void frmFieldMatching::FirstBoxClicked() {
  const long a = NameIDGivenListIndexInFirstBox(cmbFirstSetOfNames->currentIndex());
  cmbSecondSetOfNames->setCurrentIndex(
      static_cast<int>(a > 0 ? ListIndexToHighlightInSecondBox(mPair[static_cast<std::size_t>(a)]) : 0));
}

void frmFieldMatching::AfterChange() {
  PopulateComboBoxes();
  PopulateAcceptedMatchesBox();
  if (cmbFirstSetOfNames->count() > 0) {
    cmbFirstSetOfNames->setCurrentIndex(0);
    FirstBoxClicked();
  } else {
    cmbSecondSetOfNames->setCurrentIndex(0);
  }
  SetEnabledProperties();
}

void frmFieldMatching::Accept() {
  AcceptNameMatch(cmbFirstSetOfNames->currentIndex(), cmbSecondSetOfNames->currentIndex());
  AfterChange();
}

void frmFieldMatching::AcceptAll() {
  // The first name is accepted with what the second box shows, which may be the analyst's own
  // choice; the names after it take the partner held in mPair.
  Accept();
  while (cmbFirstSetOfNames->count() > 0) {
    // An accepted name leaves the first box, so the next one to handle is again at index 0. The
    // boxes are refilled in each round to keep their count in step.
    const long a = NameIDGivenListIndexInFirstBox(0);
    AcceptNameMatch(0, ListIndexToHighlightInSecondBox(mPair[static_cast<std::size_t>(a)]));
    PopulateComboBoxes();
    PopulateAcceptedMatchesBox();
    // Without this stop the same name would come up at index 0 again and the loop would not end.
    if (!mAccepted[static_cast<std::size_t>(a)])
      break; // a refused rematch leaves the name where it was
  }
  AfterChange();
}

void frmFieldMatching::Unaccept() {
  const int line = lstAcceptedMatches->currentRow();
  if (line < 0)
    return;
  const long a = NameIDGivenListIndexInMatchedBox(line);
  const auto ai = static_cast<std::size_t>(a);
  // mPair is kept, so the name returns to the first box with its former partner as the proposal,
  // and that partner is offered again once its used flag is cleared.
  mAccepted[ai] = false;
  if (mPair[ai] > 0)
    mUsed[static_cast<std::size_t>(mPair[ai])] = false;
  AfterChange();
}

void frmFieldMatching::Prepare(const std::vector<std::string> &secondNames,
                               const std::vector<std::string> &firstNames,
                               const std::vector<long> &matchingIds, const std::vector<bool> &accepted) {
  // Place 0 of the caller's lists is not a name: a list of size 4 holds three names, and an empty
  // one is treated like a list of size 1.
  const std::size_t n = firstNames.empty() ? 0 : firstNames.size() - 1;
  const std::size_t k = secondNames.empty() ? 0 : secondNames.size() - 1;
  mFirst.assign(n + 1, "");
  mSecond.assign(k + 1, "");
  mPair.assign(n + 1, 0);
  mAccepted.assign(n + 1, false);
  mUsed.assign(k + 1, false);
  for (std::size_t i = 1; i <= n; ++i) {
    mFirst[i] = firstNames[i];
    // The caller's pairing list may be shorter than the names; a missing entry or a negative one
    // becomes 0, no partner.
    mPair[i] = i < matchingIds.size() ? std::max(0L, matchingIds[i]) : 0;
    mAccepted[i] = i < accepted.size() && accepted[i];
    if (mAccepted[i] && mPair[i] > 0 && static_cast<std::size_t>(mPair[i]) <= k)
      mUsed[static_cast<std::size_t>(mPair[i])] = true;
  }
  // Keeps the pairs as they were passed in, before any click, for ResetAllMatches.
  mResetPair = mPair;
  for (std::size_t j = 1; j <= k; ++j)
    mSecond[j] = secondNames[j];
  mOk = false;
  PopulateComboBoxes();
  PopulateAcceptedMatchesBox();
  if (cmbFirstSetOfNames->count() > 0) {
    cmbFirstSetOfNames->setCurrentIndex(0);
    FirstBoxClicked();
  } else {
    cmbSecondSetOfNames->setCurrentIndex(0);
    cmbSecondSetOfNames->setEnabled(false);
  }
  SetEnabledProperties();
}

void frmFieldMatching::Finish(std::vector<long> &matchingIds, std::vector<bool> &accepted, bool &ok) const {
  ok = mOk;
  if (!ok)
    return;
  // The caller's lists grow if they are too short but never shrink, and place 0 keeps what it
  // held.
  matchingIds.resize(std::max(matchingIds.size(), mPair.size()), 0);
  accepted.resize(std::max(accepted.size(), mAccepted.size()), false);
  for (std::size_t i = 1; i < mPair.size(); ++i) {
    matchingIds[i] = mPair[i];
    accepted[i] = mAccepted[i];
  }
}

void frmFieldMatching::ShowTheForm(const std::vector<std::string> &secondNames,
                                   const std::vector<std::string> &firstNames, std::vector<long> &matchingIds,
                                   std::vector<bool> &accepted, bool &ok) {
  Prepare(secondNames, firstNames, matchingIds, accepted);
  exec();
  Finish(matchingIds, accepted, ok);
}
