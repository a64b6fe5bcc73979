/*
 * Lets the user confirm which new contaminant corresponds to which existing one, starting from
 * match classes and recommendations worked out beforehand. ShowContaminantMatchWindow fills the
 * dialog's lists, runs it modally and copies the registrations back when it was completed. The
 * lists of new contaminants run parallel and count from 1, with entry 0 as a filler. The three
 * rows of boxes stand for the match classes 0, 1 and 2. Registering and unregistering change the
 * lists first and then call UpdateComboBoxes, which rebuilds the widgets from them and chooses the
 * row to work in.
 */
#include "main/ui/data/frmContaminantMatch.h"

#include "main/data/modDatabaseOperations.h"
#include "main/ui/WindowKeys.h"
#include "main/ui/data/DataWindowEntryPoints.h"
#include "main/ui/data/WindowCentring.h"

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// Writes entry i, growing the list as needed: index 5 in a list of 2 makes it 6 long, with default
// values in between. Negative indexes are ignored.
template <class T> void SetAt(std::vector<T> &list, long i, const T &v) {
  if (i < 0)
    return;
  if (static_cast<std::size_t>(i) >= list.size())
    list.resize(static_cast<std::size_t>(i) + 1, T{});
  list[static_cast<std::size_t>(i)] = v;
}
// Reading outside the list gives the type's default value (0 or an empty string), so callers can
// pass an unchecked index.
template <class T> T GetAt(const std::vector<T> &list, long i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : T{};
}
const char *const kRowCaptions[3] = {"No Match", "Partial Match", "Matched"};
// The layout line of a row: Matched (2) on line 2 down to No Match (0) on line 4.
int RowLine(int row) {
  return 2 + (2 - row);
}
} // namespace

frmContaminantMatch::frmContaminantMatch(QWidget *parent) : QDialog(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmContaminantMatch");
  setWindowTitle("Matching New Contaminants to Existing Contaminants");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  setProperty("HelpContextID", 1006);
  auto *grid = new QGridLayout(this);
  Label2 = new QLabel(
      "KOVA has attempted to match your new contaminants to your old contaminants by Name and/or CAS "
      "number.  Accept (register) or modify the results below as needed. Unmatched contaminants will "
      "be considered new contaminants.",
      this);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  grid->addWidget(Label2, 0, 0, 1, 4);
  const char *labels[6] = {"New Contaminants", "Old Contaminants", "No Match",
                           "Partial Match",    "Matched",          "Registered Contaminants"};
  for (int i = 0; i < 6; ++i) {
    Label1[static_cast<std::size_t>(i)] = new QLabel(labels[i], this);
    Label1[static_cast<std::size_t>(i)]->setObjectName(QString("Label1_%1").arg(i));
  }
  QFont bold = Label1[0]->font();
  bold.setBold(true);
  Label1[0]->setFont(bold);
  Label1[1]->setFont(bold);
  grid->addWidget(Label1[0], 1, 1);
  grid->addWidget(Label1[1], 1, 2);
  Picture1 = new QLabel(">", this);
  Picture1->setObjectName("Picture1");
  // Rows are created from Matched down to No Match, in the order they appear on screen, because
  // Qt's default tab order follows creation order.
  for (int r = 2; r >= 0; --r) {
    const int line = RowLine(r);
    auto *newBox = new QComboBox(this), *oldBox = new QComboBox(this);
    newBox->setObjectName(QString("Combo1_%1").arg(r));
    oldBox->setObjectName(QString("Combo2_%1").arg(r));
    // The boxes start disabled. UpdateComboBoxes later reads the enabled state of the
    // new-contaminant boxes to tell which rows still have entries.
    newBox->setEnabled(false);
    oldBox->setEnabled(false);
    Combo1[static_cast<std::size_t>(r)] = newBox;
    Combo2[static_cast<std::size_t>(r)] = oldBox;
    // The row captions start at Label1[2], so row 0 takes "No Match" and row 2 takes "Matched".
    grid->addWidget(Label1[static_cast<std::size_t>(2 + r)], line, 0);
    grid->addWidget(newBox, line, 1);
    grid->addWidget(oldBox, line, 2);
    // The activated signal comes only from the user's choices, not from setCurrentIndex, so code
    // that changes a selection has to call these handlers itself.
    connect(newBox, qOverload<int>(&QComboBox::activated), this, [this, r] { NewBoxClicked(r); });
    connect(oldBox, qOverload<int>(&QComboBox::activated), this, [this, r] { OldBoxClicked(r); });
  }
  grid->addWidget(Picture1, RowLine(0), 3);
  grid->addWidget(Label1[5], 5, 0, 1, 4);
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->addWidget(List1, 6, 0, 1, 4);
  const char *captions[5] = {"Register", "Register All", "Done", "Unregister", "Cancel"};
  for (int i = 0; i < 5; ++i) {
    Command1[static_cast<std::size_t>(i)] = new QPushButton(captions[i], this);
    Command1[static_cast<std::size_t>(i)]->setObjectName(QString("Command1_%1").arg(i));
  }
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  windowkeys::WireHelpButton(*cmdHelp);
  int column = 0;
  for (QPushButton *b : {Command1[1], Command1[0], Command1[3], Command1[4], cmdHelp, Command1[2]})
    grid->addWidget(b, 7 + column / 4, column % 4), ++column;
  connect(Command1[0], &QPushButton::clicked, this, [this] { Register(); });
  connect(Command1[1], &QPushButton::clicked, this, [this] { RegisterAll(); });
  connect(Command1[2], &QPushButton::clicked, this, [this] { Finish(); });
  connect(Command1[3], &QPushButton::clicked, this, [this] { Unregister(); });
  connect(Command1[4], &QPushButton::clicked, this, [this] { QuitConversion(); });
  mAskOnClose = true;
}

void frmContaminantMatch::setContaminantNamesToBeRegistered(long i, const std::string &v) {
  SetAt(mNames, i, v);
}
std::string frmContaminantMatch::ContaminantNamesToBeRegistered(long i) const {
  return GetAt(mNames, i);
}
void frmContaminantMatch::setCASNumbersForContaminantNamesToBeRegistered(long i, const std::string &v) {
  SetAt(mCAS, i, v);
}
std::string frmContaminantMatch::CASNumbersForContaminantNamesToBeRegistered(long i) const {
  return GetAt(mCAS, i);
}
void frmContaminantMatch::setSmartMatchResults(long i, long v) {
  SetAt(mClasses, i, v);
}
long frmContaminantMatch::SmartMatchResults(long i) const {
  return GetAt(mClasses, i);
}
void frmContaminantMatch::setSmartMatchIndexRecommendations(long i, long v) {
  SetAt(mRecommendations, i, v);
}
long frmContaminantMatch::SmartMatchIndexRecommendations(long i) const {
  return GetAt(mRecommendations, i);
}
void frmContaminantMatch::setOfficiallyRegistered(long i, bool v) {
  if (i < 0)
    return;
  if (static_cast<std::size_t>(i) >= mRegistered.size())
    mRegistered.resize(static_cast<std::size_t>(i) + 1, false);
  mRegistered[static_cast<std::size_t>(i)] = v;
}
bool frmContaminantMatch::OfficiallyRegistered(long i) const {
  return i >= 0 && static_cast<std::size_t>(i) < mRegistered.size() &&
         mRegistered[static_cast<std::size_t>(i)];
}
void frmContaminantMatch::setRegisteredContaminantIndex(long i, long v) {
  SetAt(mRegisteredChoices, i, v);
}
long frmContaminantMatch::RegisteredContaminantIndex(long i) const {
  return GetAt(mRegisteredChoices, i);
}
void frmContaminantMatch::setContaminantMatchUpChoices(long k, const std::string &v) {
  SetAt(mChoices, k, v);
}
std::string frmContaminantMatch::ContaminantMatchUpChoices(long k) const {
  return GetAt(mChoices, k);
}
void frmContaminantMatch::setCasNumbersForContaminantMatchUpChoices(long k, const std::string &v) {
  SetAt(mChoiceCAS, k, v);
}
std::string frmContaminantMatch::CasNumbersForContaminantMatchUpChoices(long k) const {
  return GetAt(mChoiceCAS, k);
}

// Sizes the parallel lists together, n = 3 giving 4 entries each with the filler, and wipes their
// contents. Call it before the per-contaminant setters: those grow only their own list, while the
// loops below run over mNames and index the other lists without a check. A count of 0 or less
// changes nothing.
void frmContaminantMatch::setNumberOfContaminantsToMatch(long n) {
  if (n <= 0)
    return;
  const auto size = static_cast<std::size_t>(n) + 1;
  mNames.assign(size, "");
  mCAS.assign(size, "");
  mClasses.assign(size, 0);
  mRecommendations.assign(size, 0);
  mRegistered.assign(size, false);
  mRegisteredChoices.assign(size, 0);
}
// The filler entry is not counted.
long frmContaminantMatch::NumberOfContaminantsToMatch() const {
  return static_cast<long>(mNames.size()) - 1;
}
void frmContaminantMatch::setNumberOfMatchupChoices(long m) {
  if (m <= 0)
    return;
  mChoices.assign(static_cast<std::size_t>(m) + 1, "");
  mChoiceCAS.assign(static_cast<std::size_t>(m) + 1, "");
}
long frmContaminantMatch::NumberOfMatchupChoices() const {
  return static_cast<long>(mChoices.size()) - 1;
}

// Leaves just the filler in each list, which makes the count 0. The match-up choices are not
// touched.
void frmContaminantMatch::ClearAndResetAllRegistrationProperties() {
  mNames = {""};
  mCAS = {""};
  mClasses = {0};
  mRecommendations = {0};
  mRegistered = {false};
  mRegisteredChoices = {0};
}

// "(None)" takes index 0, so choice k sits at box index k. Recommendations and registered choices
// rely on this and are used as box indexes without conversion.
void frmContaminantMatch::FillChoiceBox(QComboBox *box) {
  box->clear();
  box->addItem("(None)");
  for (std::size_t k = 1; k < mChoices.size(); ++k)
    box->addItem(QString::fromStdString(EntryText(mChoices[k], GetAt(mChoiceCAS, static_cast<long>(k)))));
}

// Needs the lists to be filled already, since the boxes are built from them.
void frmContaminantMatch::InitialFormSetup() {
  mAskOnClose = true;
  mCompleted = false;
  for (QComboBox *box : Combo1)
    box->clear();
  for (QComboBox *box : Combo2)
    FillChoiceBox(box);
  // Must be raised before the rows are filled: NewBoxClicked stops early while it is false and
  // would select no recommended match.
  mCompleted = true;
  for (int r = 0; r <= 2; ++r) {
    // UpdateComboBoxes may change its argument to another row, so it gets a copy and the loop
    // still visits all three rows.
    int row = r;
    UpdateComboBoxes(row);
  }
}

void frmContaminantMatch::ShowTheForm() {
  InitialFormSetup();
  exec();
}

// Rebuilds the registered list and the new-contaminant box of one row, then selects that row's
// first entry. If the row has run empty, `row` is changed to the best one that still has entries.
// The other rows' boxes are not refilled, so a change that touches several rows needs a call for
// each.
void frmContaminantMatch::UpdateComboBoxes(int &row) {
  QComboBox *newBox = Combo1[static_cast<std::size_t>(row)];
  newBox->clear();
  List1->clear();
  mRegisteredListMap = {0};
  for (std::size_t i = 1; i < mNames.size(); ++i) {
    // A registered contaminant appears in the list whatever its class; the others appear only in
    // the row of their class.
    if (mRegistered[i]) {
      const long choice = mRegisteredChoices[i];
      List1->addItem(QString::fromStdString(EntryText(mNames[i], mCAS[i]) + " as " +
                                            EntryText(GetAt(mChoices, choice), GetAt(mChoiceCAS, choice))));
      mRegisteredListMap.push_back(static_cast<long>(i));
    } else if (mClasses[i] == row) {
      newBox->addItem(QString::fromStdString(EntryText(mNames[i], mCAS[i])));
    }
  }
  if (newBox->count() > 0) {
    newBox->setEnabled(true);
    Combo2[static_cast<std::size_t>(row)]->setEnabled(true);
  } else {
    newBox->setEnabled(false);
    // Emptying the old-contaminant box is what later tells Unregister that it has to be filled
    // again.
    Combo2[static_cast<std::size_t>(row)]->clear();
    Combo2[static_cast<std::size_t>(row)]->setEnabled(false);
    int found = -1;
    // Matched is tried first, then Partial Match, then No Match.
    for (int r : {2, 1, 0})
      if (found < 0 && Combo1[static_cast<std::size_t>(r)]->isEnabled())
        found = r;
    if (found < 0) {
      // No row is worked in any more: none stays highlighted or marked.
      mCurrentRow = -1;
      SetTheBoxUp();
      return;
    }
    row = found;
  }
  // setCurrentIndex does not raise activated, so the click handler is called directly to fetch the
  // match and update colours and buttons.
  Combo1[static_cast<std::size_t>(row)]->setCurrentIndex(0);
  NewBoxClicked(row);
}

// Also runs from code, after a box is rebuilt. It makes the row current and moves its
// old-contaminant box to the recommendation.
void frmContaminantMatch::NewBoxClicked(int row) {
  mCurrentRow = row;
  if (!mCompleted)
    return;
  SetTheBoxUp();
  RetrieveMatch();
}

// Picking an old contaminant makes its row current but leaves the choice itself alone; only the
// highlighting and the buttons follow.
void frmContaminantMatch::OldBoxClicked(int row) {
  mCurrentRow = row;
  if (mCompleted)
    SetTheBoxUp();
}

// Shows the current row in blue and the others in black. With mCurrentRow at -1 all three turn
// black.
void frmContaminantMatch::SetTheBoxUp() {
  for (int r = 0; r <= 2; ++r) {
    const QString colour = r == mCurrentRow ? "color: rgb(0, 0, 255)" : "color: rgb(0, 0, 0)";
    Label1[static_cast<std::size_t>(2 + r)]->setStyleSheet(colour);
    Combo1[static_cast<std::size_t>(r)]->setStyleSheet(colour);
    Combo2[static_cast<std::size_t>(r)]->setStyleSheet(colour);
  }
  PlaceTheRowMarker();
  ControlRegisterButtons();
}

void frmContaminantMatch::PlaceTheRowMarker() {
  auto *grid = qobject_cast<QGridLayout *>(layout());
  if (mCurrentRow < 0 || !grid) {
    Picture1->hide();
    return;
  }
  // The marker is taken out of its old cell before it is added on the current row's line.
  grid->removeWidget(Picture1);
  grid->addWidget(Picture1, RowLine(mCurrentRow), 3);
  Picture1->show();
}

// With no current row the buttons keep their state; Register and RegisterAll check the row
// themselves.
void frmContaminantMatch::ControlRegisterButtons() {
  if (mCurrentRow < 0)
    return;
  // Index 0 is "(None)" and -1 an empty box; neither is a choice that can be registered.
  const bool none = Combo2[static_cast<std::size_t>(mCurrentRow)]->currentIndex() <= 0;
  if (mCurrentRow == 0) {
    // Register All stays off in the No Match row, where RetrieveMatch applies no recommendations.
    Command1[1]->setEnabled(false);
    Command1[0]->setEnabled(!none);
  } else {
    Command1[0]->setEnabled(!none);
    Command1[1]->setEnabled(!none);
  }
}

// Translates the selected box entry into an index in the contaminant lists, or 0 if there is none.
// The box holds the unregistered contaminants of its class in list order, so the p-th such
// contaminant is the one selected. With classes 2, 1, 2, 2 and contaminant 1 registered, the
// second entry of row 2 is contaminant 4. The test must stay the same as the one that fills the
// box in UpdateComboBoxes.
long frmContaminantMatch::DetermineUniqueChemicalid() const {
  if (mCurrentRow < 0)
    return 0;
  const long p = Combo1[static_cast<std::size_t>(mCurrentRow)]->currentIndex() + 1;
  if (p <= 0)
    return 0;
  long count = 0;
  for (std::size_t i = 1; i < mNames.size(); ++i)
    if (!mRegistered[i] && mClasses[i] == mCurrentRow && ++count == p)
      return static_cast<long>(i);
  return 0;
}

void frmContaminantMatch::RetrieveMatch() {
  if (mCurrentRow < 0)
    return;
  QComboBox *old = Combo2[static_cast<std::size_t>(mCurrentRow)];
  // The No Match row starts at "(None)". Elsewhere the recommendation is itself the box index, and
  // 0 means none.
  const long position = mCurrentRow == 0 ? 0 : GetAt(mRecommendations, DetermineUniqueChemicalid());
  old->setCurrentIndex(static_cast<int>(position));
  OldBoxClicked(mCurrentRow);
}

// Registers the selected contaminant under the old one chosen beside it. The refresh then moves on
// to the row's next entry, or to another row once this one is empty.
void frmContaminantMatch::Register() {
  if (mCurrentRow < 0)
    return;
  const long i = DetermineUniqueChemicalid();
  if (i == 0)
    return;
  const int position = Combo2[static_cast<std::size_t>(mCurrentRow)]->currentIndex();
  if (position >= 1) {
    mRegistered[static_cast<std::size_t>(i)] = true;
    mRegisteredChoices[static_cast<std::size_t>(i)] = position;
    // A copy, because UpdateComboBoxes may redirect the row it is given.
    int row = mCurrentRow;
    UpdateComboBoxes(row);
  } else {
    mClasses[static_cast<std::size_t>(i)] = 0;
    int row = 0;
    UpdateComboBoxes(row);
  }
}

// Registers the current row in one go. The selected contaminant takes the choice visible in the
// box, the others their recommendations.
void frmContaminantMatch::RegisterAll() {
  if (mCurrentRow < 0)
    return;
  const int row = mCurrentRow;
  const long selected = DetermineUniqueChemicalid();
  const int position = Combo2[static_cast<std::size_t>(row)]->currentIndex();
  // Done before the loop, which skips registered entries, so a choice the user changed by hand is
  // not overwritten by the recommendation.
  if (selected > 0 && position >= 1) {
    mRegistered[static_cast<std::size_t>(selected)] = true;
    mRegisteredChoices[static_cast<std::size_t>(selected)] = position;
  }
  for (std::size_t i = 1; i < mNames.size(); ++i) {
    // Contaminants without a recommendation stay unregistered in the row.
    if (mRegistered[i] || mClasses[i] != row || mRecommendations[i] < 1)
      continue;
    mRegistered[i] = true;
    mRegisteredChoices[i] = mRecommendations[i];
  }
  int current = row;
  UpdateComboBoxes(current);
}

// Returns the selected lines to the rows of their match classes; the class itself was not changed
// by registering with a choice.
void frmContaminantMatch::Unregister() {
  for (QListWidgetItem *item : List1->selectedItems()) {
    // The added 1 steps over the filler at the front of the map.
    const std::size_t line = static_cast<std::size_t>(List1->row(item)) + 1;
    if (line >= mRegisteredListMap.size())
      continue;
    const auto i = static_cast<std::size_t>(mRegisteredListMap[line]);
    mRegistered[i] = false;
    mRegisteredChoices[i] = -1;
    QComboBox *old = Combo2[static_cast<std::size_t>(mClasses[i])];
    // If registering had emptied this row, its old-contaminant box was cleared and needs its
    // choices back before a match can be selected.
    if (old->count() == 0)
      FillChoiceBox(old);
  }
  // The returned contaminants may belong to several rows, so all are rebuilt. Matched comes last
  // and ends up current if it has entries.
  for (int r = 0; r <= 2; ++r) {
    int row = r;
    UpdateComboBoxes(row);
  }
}

// Ends without a question. mCompleted has been true since the setup, so the registrations made so
// far count even if some contaminants remain unregistered.
void frmContaminantMatch::Finish() {
  mAskOnClose = false;
  hide();
}

// Asks first; any answer but Yes leaves the window open with everything as it was.
void frmContaminantMatch::QuitConversion() {
  if (forms::MsgBox("Are you sure you want to terminate matching operations now?", forms::vbYesNo) !=
      forms::vbYes)
    return;
  // Lowering the flag marks the matching as broken off.
  mCompleted = false;
  mAskOnClose = false;
  hide();
}

// Closes without the question: closeEvent sees the flag and hands the event to QDialog.
void frmContaminantMatch::UnloadNoMatterWhat() {
  mUnloadAnyway = true;
  close();
}

void frmContaminantMatch::closeEvent(QCloseEvent *event) {
  if (mUnloadAnyway) {
    QDialog::closeEvent(event);
    return;
  }
  // Refused in every case, so that a No to the question keeps the window open; the other paths
  // hide the window themselves.
  event->ignore();
  if (mAskOnClose)
    QuitConversion();
  else
    hide();
}

namespace modDatabaseOperations {

// The vectors count from 1, with entry 0 ignored. `ok` turns true only after the results have been
// copied. A cancel leaves the output arguments untouched, and a standard exception is reported in
// a message instead of reaching the caller.
void ShowContaminantMatchWindow(const std::vector<std::string> &newNames,
                                const std::vector<std::string> &newCAS,
                                const std::vector<std::string> &choiceNames,
                                const std::vector<std::string> &choiceCAS, const std::vector<long> &classes,
                                const std::vector<long> &recommendations, std::vector<bool> &registered,
                                long &numberRegistered, std::vector<long> &registeredChoices,
                                const std::string &caption, bool &ok) {
  ok = false;
  try {
    frmContaminantMatch window;
    // Entry 0 is not counted; an empty vector gives -1, and the loops below then do nothing.
    const long n = static_cast<long>(newNames.size()) - 1, m = static_cast<long>(choiceNames.size()) - 1;
    window.ClearAndResetAllRegistrationProperties();
    window.setNumberOfContaminantsToMatch(n);
    window.setNumberOfMatchupChoices(m);
    for (long i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      window.setContaminantNamesToBeRegistered(i, newNames[k]);
      // Shorter companion lists are allowed: a missing CAS number reads as empty, a missing class
      // as No Match and a missing recommendation as none.
      window.setCASNumbersForContaminantNamesToBeRegistered(i, k < newCAS.size() ? newCAS[k] : std::string());
      window.setSmartMatchResults(i, k < classes.size() ? classes[k] : 0);
      window.setSmartMatchIndexRecommendations(i, k < recommendations.size() ? recommendations[k] : 0);
    }
    for (long k = 1; k <= m; ++k) {
      window.setContaminantMatchUpChoices(k, choiceNames[static_cast<std::size_t>(k)]);
      window.setCasNumbersForContaminantMatchUpChoices(k, static_cast<std::size_t>(k) < choiceCAS.size()
                                                              ? choiceCAS[static_cast<std::size_t>(k)]
                                                              : std::string());
    }
    window.setWindowTitle(QString::fromStdString(caption));
    window.ShowTheForm();
    if (!window.CompletedRegistration())
      return;
    // Sized like the input, filler included. The lower bound of 0 keeps the size at 1 when n is
    // -1.
    registered.assign(static_cast<std::size_t>(std::max(0L, n)) + 1, false);
    registeredChoices.assign(static_cast<std::size_t>(std::max(0L, n)) + 1, 0);
    numberRegistered = 0;
    for (long i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      registered[k] = window.OfficiallyRegistered(i);
      // Contaminants that were not registered keep choice 0.
      if (registered[k]) {
        ++numberRegistered;
        registeredChoices[k] = window.RegisteredContaminantIndex(i);
      }
    }
    ok = true;
  } catch (const std::exception &error) {
    forms::MsgBox(
        QString::fromStdString(std::string("An error (") + error.what() +
                               ") has occurred while matching up contaminant names. Process terminating."),
        forms::vbOKOnly);
  }
}

} // namespace modDatabaseOperations
