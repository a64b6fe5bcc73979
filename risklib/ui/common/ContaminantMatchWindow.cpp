/*
 * Pairs contaminants with choices in three rows and keeps the result in 1-based lists, which the
 * caller fills before the window is shown and reads afterwards. The first show runs
 * InitialFormSetup, which fills the choice lists and then builds the rows from the registration
 * flags. Registering and unregistering change these lists first and then rebuild the rows, so the
 * widgets follow the data. mCurrentRow is the row the register buttons act on.
 * mCompletedRegistration lets the row handlers work once the setup has filled the lists, and a
 * confirmed quit clears it to tell the caller that the matching was abandoned.
 */
#include "risklib/ui/common/ContaminantMatchWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace plova {

namespace {

// The values index Command1 and the layout's buttonLefts and buttonTops, and the captions in the
// constructor stand in the same order; a change has to be made in all of them together.
enum Button { kRegister = 0, kRegisterAll = 1, kNext = 2, kUnregister = 3, kCancel = 4 };

QString Text(const std::string &text) {
  return QString::fromStdString(text);
}

void Paint(QWidget *widget, const QColor &color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::ButtonText, color);
  widget->setPalette(palette);
}

} // namespace

// Creates the widgets without positions; PlaceStandardLayout or a derived class places them. The
// row lists and both register buttons start disabled, and RebuildRow enables a row once it has a
// contaminant to offer.
ContaminantMatchWindow::ContaminantMatchWindow(Style style, long helpContextId, QWidget *parent)
    : forms::DialogBase(parent), mStyle(std::move(style)), mRiskHelpContextID(helpContextId) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  for (int k = 0; k < 6; ++k) {
    Label1[k] = new QLabel(this);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
  }
  for (int k : {0, 1}) {
    QFont bold = Label1[k]->font();
    bold.setBold(true);
    Label1[k]->setFont(bold);
  }
  for (int row = 0; row < 3; ++row) {
    Combo1[row] = new QComboBox(this);
    Combo1[row]->setObjectName(QStringLiteral("Combo1_%1").arg(row));
    Combo2[row] = new QComboBox(this);
    Combo2[row]->setObjectName(QStringLiteral("Combo2_%1").arg(row));
    Combo1[row]->setEnabled(false);
    Combo2[row]->setEnabled(false);
    // The signal activated comes only from the user's own picks, so the setCurrentIndex calls made
    // while rows are rebuilt do not come back through these handlers.
    connect(Combo1[row], &QComboBox::activated, this, [this, row] { SelectContaminantOfRow(row); });
    // A pick in the choice list must not go through SelectContaminantOfRow: its RetrieveMatch
    // would put the recommendation back over the analyst's choice.
    connect(Combo2[row], &QComboBox::activated, this, [this, row] {
      if (mCompletedRegistration)
        HighlightRow(row);
    });
    Combo1[row]->installEventFilter(this);
    Combo2[row]->installEventFilter(this);
  }
  for (int k : {2, 3, 4})
    Label1[k]->installEventFilter(this);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  const char *buttons[5] = {"Register", "Register All", "Next >>", "Unregister", "Cancel"};
  for (int k = 0; k < 5; ++k) {
    Command1[k] = new QPushButton(buttons[k], this);
    Command1[k]->setObjectName(QStringLiteral("Command1_%1").arg(k));
  }
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  Command1[kRegister]->setEnabled(false);
  Command1[kRegisterAll]->setEnabled(false);
  connect(Command1[kRegister], &QPushButton::clicked, this, [this] { Register(); });
  connect(Command1[kRegisterAll], &QPushButton::clicked, this, [this] { RegisterAll(); });
  connect(Command1[kUnregister], &QPushButton::clicked, this, [this] { Unregister(); });
  connect(Command1[kNext], &QPushButton::clicked, this, [this] { NextClicked(); });
  connect(Command1[kCancel], &QPushButton::clicked, this, [this] { QuitConversion(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

void ContaminantMatchWindow::PlaceStandardLayout(const char *objectName, const std::string &explanation,
                                                 const StandardLayout &layout) {
  setObjectName(objectName);
  setWindowTitle("Zida Setup Wizard - Database matching results");
  setFixedSize(forms::Twips::ToPixels(8400), forms::Twips::ToPixels(5700));
  auto *text = PlaceInTwips(new QLabel(this), 240, 120, 7920, 480);
  text->setObjectName("lblExplanation");
  text->setWordWrap(true);
  text->setText(Text(explanation));
  // Tops grow downwards, so the highest row has the smallest top. With tops 1200, 1600 and 2000
  // the headings stand at 870 and the marker at 1230. The top of a row without a caption counts
  // here too.
  const int highest = *std::min_element(layout.rowTops, layout.rowTops + 3);
  const char *headings[2] = {"Your Contaminants", "Match"};
  const int headingLefts[2] = {1680, 4800};
  for (int k = 0; k < 2; ++k) {
    Label1[k]->setText(headings[k]);
    PlaceInTwips(Label1[k], headingLefts[k], highest - 330, 3000, 255);
  }
  for (int row = 0; row < 3; ++row) {
    // A row without a caption is placed like the others and then hidden, so code that walks over
    // all three rows needs no special case.
    const bool shown = layout.rowCaptions[row] != nullptr;
    Label1[row + 2]->setText(shown ? layout.rowCaptions[row] : "");
    PlaceInTwips(Label1[row + 2], 480, layout.rowTops[row] + 30, 1140, 255);
    PlaceInTwips(Combo1[row], 1680, layout.rowTops[row], 3000, 315);
    PlaceInTwips(Combo2[row], 4800, layout.rowTops[row], 3360, 315);
    Label1[row + 2]->setVisible(shown);
    Combo1[row]->setVisible(shown);
    Combo2[row]->setVisible(shown);
  }
  Label1[5]->setText("Registered Contaminants");
  PlaceInTwips(Label1[5], 480, layout.registeredTop + 30, 3000, 255);
  QFont bold = Label1[5]->font();
  bold.setBold(true);
  Label1[5]->setFont(bold);
  Picture1->setText(QStringLiteral("\u25B6"));
  PlaceInTwips(Picture1, 180, highest + 30, 240, 255);
  PlaceInTwips(List1, 480, layout.registeredTop + 300, 5400, 2040);
  for (int k = 0; k < 5; ++k)
    PlaceInTwips(Command1[k], layout.buttonLefts[k], layout.buttonTops[k], 1335, 375);
  PlaceInTwips(cmdHelp, 3652, layout.buttonTops[kNext], 1335, 375);
  cmdHelp->setVisible(layout.help);
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
}

// ---------------------------------------------------------------- the lists

void ContaminantMatchWindow::ClearAndResetAllRegistrationProperties() {
  mNames.clear();
  mCas.clear();
  mSmartResults.clear();
  mRecommendations.clear();
  mRegistered.clear();
  mRegisteredIndex.clear();
}

// Sizes the per-contaminant lists and empties their old content, so it has to run before the
// values are set. A count of zero or less changes nothing.
void ContaminantMatchWindow::setNumberOfContaminantsToMatch(long n) {
  if (n <= 0)
    return;
  const size_t size = static_cast<size_t>(n);
  mNames.assign(size, {});
  mCas.assign(size, {});
  mSmartResults.assign(size, 0);
  mRecommendations.assign(size, 0);
  mRegistered.assign(size, false);
  mRegisteredIndex.assign(size, 0);
  mMatchedTexts.assign(size, {});
}

void ContaminantMatchWindow::setNumberOfMatchupChoices(long m) {
  if (m <= 0)
    return;
  mChoiceNames.assign(static_cast<size_t>(m), {});
  mChoiceCas.assign(static_cast<size_t>(m), {});
}

void ContaminantMatchWindow::setContaminantNamesToBeRegistered(long i, const std::string &name) {
  SetAt(mNames, i, name);
}
std::string ContaminantMatchWindow::ContaminantNamesToBeRegistered(long i) const {
  return GetAt(mNames, i, std::string());
}
void ContaminantMatchWindow::setCASNumbersForContaminantNamesToBeRegistered(long i, const std::string &cas) {
  SetAt(mCas, i, cas);
}
std::string ContaminantMatchWindow::CASNumbersForContaminantNamesToBeRegistered(long i) const {
  return GetAt(mCas, i, std::string());
}
void ContaminantMatchWindow::setSmartMatchResults(long i, long row) {
  SetAt(mSmartResults, i, row);
}
long ContaminantMatchWindow::SmartMatchResults(long i) const {
  return GetAt(mSmartResults, i, 0L);
}
void ContaminantMatchWindow::setSmartMatchIndexRecommendations(long i, long entry) {
  SetAt(mRecommendations, i, entry);
}
long ContaminantMatchWindow::SmartMatchIndexRecommendations(long i) const {
  return GetAt(mRecommendations, i, 0L);
}
// Grows the list as needed, with the new places in between unregistered: setting 5 in a list of 3
// leaves 4 false. An index below 1 is ignored.
void ContaminantMatchWindow::setOfficiallyRegistered(long i, bool registered) {
  if (i < 1)
    return;
  if (static_cast<long>(mRegistered.size()) < i)
    mRegistered.resize(static_cast<size_t>(i));
  mRegistered[static_cast<size_t>(i) - 1] = registered;
}
bool ContaminantMatchWindow::OfficiallyRegistered(long i) const {
  return i >= 1 && i <= static_cast<long>(mRegistered.size()) && mRegistered[static_cast<size_t>(i) - 1];
}
void ContaminantMatchWindow::setRegisteredContaminantIndex(long i, long entry) {
  SetAt(mRegisteredIndex, i, entry);
}
long ContaminantMatchWindow::RegisteredContaminantIndex(long i) const {
  return GetAt(mRegisteredIndex, i, 0L);
}
std::string ContaminantMatchWindow::MatchedNamesResults(long i) const {
  return GetAt(mMatchedTexts, i, std::string());
}
void ContaminantMatchWindow::setContaminantMatchUpChoices(long k, const std::string &name) {
  SetAt(mChoiceNames, k, name);
}
std::string ContaminantMatchWindow::ContaminantMatchUpChoices(long k) const {
  return GetAt(mChoiceNames, k, std::string());
}
void ContaminantMatchWindow::setCasNumbersForContaminantMatchUpChoices(long k, const std::string &cas) {
  SetAt(mChoiceCas, k, cas);
}
std::string ContaminantMatchWindow::CasNumbersForContaminantMatchUpChoices(long k) const {
  return GetAt(mChoiceCas, k, std::string());
}
void ContaminantMatchWindow::setAlphabeticalListToTableIndexListMap(long k, long entry) {
  SetAt(mEntryOfPosition, k, entry);
}
void ContaminantMatchWindow::setTableIndexListtoAlphabeticalListMap(long entry, long k) {
  SetAt(mPositionOfEntry, entry, k);
}

// Gives 0 for an entry that has no place among the choices, so -1 (no recommendation, or
// unregistered) ends as 0. Without a map the entry is taken as the position but still checked:
// entry 12 among 10 choices gives 0.
long ContaminantMatchWindow::PositionOfEntry(long entry) const {
  const long k = mPositionOfEntry.empty() ? entry : GetAt(mPositionOfEntry, entry, 0L);
  return k >= 1 && k <= NumberOfMatchupChoices() ? k : 0;
}

// Does not check k against the number of choices; the register methods pass a list index of at
// least 1.
long ContaminantMatchWindow::EntryAtPosition(long k) const {
  return mEntryOfPosition.empty() ? k : GetAt(mEntryOfPosition, k, 0L);
}

std::string ContaminantMatchWindow::ChoiceText(long k, bool withCas) const {
  return withCas ? ContaminantMatchUpChoices(k) + " (" + CasNumbersForContaminantMatchUpChoices(k) + ")"
                 : ContaminantMatchUpChoices(k);
}

// ---------------------------------------------------------------- building the rows

void ContaminantMatchWindow::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  if (mSetupPending)
    InitialFormSetup();
}

// "(None)" takes index 0, so the index of a choice equals its 1-based position, which
// RetrieveMatch and the register methods rely on. Entries are appended, so the list must be empty
// beforehand.
void ContaminantMatchWindow::FillChoices(long row, bool withCas) {
  QStringList entries{"(None)"};
  entries.reserve(static_cast<qsizetype>(mChoiceNames.size()) + 1);
  for (long k = 1; k <= NumberOfMatchupChoices(); ++k)
    entries << Text(ChoiceText(k, withCas));
  Combo2[row]->addItems(entries);
}

void ContaminantMatchWindow::InitialFormSetup() {
  mSetupPending = false;
  plova::CenterFormOnScreen(*this);
  mStillOpen = true;
  mCompletedRegistration = false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle("Updating matching results . . .");
  // Paints at once, because the filling below keeps the event loop from showing the temporary
  // caption.
  repaint();
  for (int row = 0; row < 3; ++row) {
    Combo1[row]->clear();
    Combo2[row]->clear();
    FillChoices(row, mStyle.choicesWithCas);
  }
  // Has to be set before the rows are rebuilt: without it SelectContaminantOfRow returns early and
  // neither the marker nor the recommendations are set.
  mCompletedRegistration = true;
  RebuildAllRows();
  QGuiApplication::restoreOverrideCursor();
  setWindowTitle(Text(mStyle.finalCaption));
}

// The last row that has contaminants ends as the current one. If rows 0 and 1 have some and row 2
// has none, rebuilding row 2 falls back to row 1.
void ContaminantMatchWindow::RebuildAllRows() {
  for (long row = 0; row < 3; ++row) {
    mCurrentRow = row;
    RebuildRow(row);
  }
}

std::string ContaminantMatchWindow::RegisteredLine(long i) const {
  const long k = PositionOfEntry(RegisteredContaminantIndex(i));
  return ContaminantNamesToBeRegistered(i) + " (" + CASNumbersForContaminantNamesToBeRegistered(i) + ") as " +
         ContaminantMatchUpChoices(k) + " (" + CasNumbersForContaminantMatchUpChoices(k) + ")";
}

// Refills one row's contaminant list and the whole registered list from the data. The row that
// becomes current can be another one when this row has run empty.
void ContaminantMatchWindow::RebuildRow(long row) {
  Combo1[row]->clear();
  List1->clear();
  mLineContaminant.clear();
  const long n = NumberOfContaminantsToMatch();
  QStringList shown;
  for (long i = 1; i <= n; ++i) {
    if (OfficiallyRegistered(i)) {
      List1->addItem(Text(RegisteredLine(i)));
      // Grows in step with List1, so that Unregister can get from a selected line back to its
      // contaminant.
      mLineContaminant.push_back(i);
    } else if (SmartMatchResults(i) == row) {
      const std::string name = ContaminantNamesToBeRegistered(i);
      shown << Text(mStyle.contaminantsWithCas
                        ? name + " (" + CASNumbersForContaminantNamesToBeRegistered(i) + ")"
                        : name);
    }
  }
  Combo1[row]->addItems(shown);
  if (Combo1[row]->count() > 0) {
    Combo1[row]->setEnabled(true);
    Combo2[row]->setEnabled(true);
    Combo1[row]->setCurrentIndex(0);
    SelectContaminantOfRow(row);
    return;
  }
  Combo1[row]->setEnabled(false);
  // The emptied choice list is also the sign by which Unregister knows that it has to fill it
  // again.
  Combo2[row]->clear();
  Combo2[row]->setEnabled(false);
  // Moves on to a row that still has contaminants, trying the later rows first. This row was
  // disabled just above, so it cannot be picked again.
  for (long other : {2L, 1L, 0L})
    if (Combo1[other]->isEnabled()) {
      Combo1[other]->setCurrentIndex(0);
      SelectContaminantOfRow(other);
      return;
    }
  // Nothing is left to register.
  ControlRegisterButtons(row);
}

// The row is passed in and out: it comes back changed when the rebuilt row was empty and another
// one took over.
void ContaminantMatchWindow::UpdateComboBoxes(long &row) {
  RebuildRow(row);
  row = mCurrentRow;
}

// The current row is set even before the setup is complete. HighlightRow comes first;
// RetrieveMatch then sets the choice and updates the buttons for it.
void ContaminantMatchWindow::SelectContaminantOfRow(long row) {
  mCurrentRow = row;
  if (!mCompletedRegistration)
    return;
  HighlightRow(row);
  RetrieveMatch();
}

// Row 0 starts on "(None)", so the analyst has to choose before Register is enabled. The other
// rows start on the recommendation, or on no selection when it has no position.
void ContaminantMatchWindow::RetrieveMatch() {
  const long row = mCurrentRow;
  if (row == 0) {
    Combo2[row]->setCurrentIndex(Combo2[row]->count() > 0 ? 0 : -1);
  } else {
    long shown = 0;
    DetermineUniqueChemicalid(shown);
    // The position serves directly as the list index: if entry 7 stands at position 3, index 3 is
    // selected.
    const long k = shown > 0 ? PositionOfEntry(SmartMatchIndexRecommendations(shown)) : 0;
    Combo2[row]->setCurrentIndex(k >= 1 && k < Combo2[row]->count() ? int(k) : -1);
  }
  ControlRegisterButtons(row);
}

void ContaminantMatchWindow::DetermineUniqueChemicalid(long &contaminant) const {
  contaminant = 0;
  const long row = mCurrentRow;
  long wanted = Combo1[row]->currentIndex() + 1;
  if (wanted < 1)
    return;
  // Counts through the contaminants with the same test as RebuildRow, so two with equal names stay
  // distinct. If row 1 holds 2, 4 and 5 and 4 is registered, the list shows 2 and 5, and index 1
  // leads to 5. The two tests must stay alike, and the list must be current when this runs.
  for (long i = 1; i <= NumberOfContaminantsToMatch(); ++i)
    if (!OfficiallyRegistered(i) && SmartMatchResults(i) == row && --wanted == 0) {
      contaminant = i;
      return;
    }
}

void ContaminantMatchWindow::SetTheBoxUp() {
  HighlightRow(mCurrentRow);
}

// Makes the row current, colours it blue and the others black, and moves the marker down or up to
// it.
void ContaminantMatchWindow::HighlightRow(long row) {
  mCurrentRow = row;
  for (long r = 0; r < 3; ++r) {
    const QColor color = r == row ? QColor(0, 0, 255) : QColor(Qt::black);
    Paint(Label1[r + 2], color);
    Paint(Combo1[r], color);
    Paint(Combo2[r], color);
  }
  Picture1->move(Picture1->x(), Combo1[row]->y());
  ControlRegisterButtons(row);
}

// Index 0 is "(None)" and -1 is no selection, so a real choice starts at 1. Register All stays off
// in row 0, which RegisterAll refuses as well.
void ContaminantMatchWindow::ControlRegisterButtons(long row) {
  // A row without a contaminant has nothing to register, whatever its choice list shows.
  const bool canRegister = Combo2[row]->currentIndex() >= 1 && Combo1[row]->count() > 0;
  Command1[kRegister]->setEnabled(canRegister);
  Command1[kRegisterAll]->setEnabled(canRegister && row >= 1);
  for (int k : {kUnregister, kNext, kCancel})
    Command1[k]->setEnabled(true);
}

// ---------------------------------------------------------------- registering

void ContaminantMatchWindow::RegisterContaminant(long i, long entry, const std::string &text) {
  setOfficiallyRegistered(i, true);
  setRegisteredContaminantIndex(i, entry);
  SetAt(mMatchedTexts, i, text);
}

void ContaminantMatchWindow::Register() {
  const long row = mCurrentRow;
  long shown = 0;
  // Must run before the contaminant is registered, since it counts only unregistered ones.
  DetermineUniqueChemicalid(shown);
  const long chosen = Combo2[row]->currentIndex();
  if (shown == 0 || chosen < 1)
    return;
  RegisterContaminant(shown, EntryAtPosition(chosen), Combo2[row]->currentText().toStdString());
  RebuildRow(row);
}

// The shown contaminant gets the choice selected in the list, even if that differs from its
// recommendation; the rest of the row get their own recommendations.
void ContaminantMatchWindow::RegisterAll() {
  const long row = mCurrentRow;
  long shown = 0;
  DetermineUniqueChemicalid(shown);
  const long chosen = Combo2[row]->currentIndex();
  if (shown == 0 || chosen < 1 || row < 1)
    return;
  RegisterContaminant(shown, EntryAtPosition(chosen), Combo2[row]->currentText().toStdString());
  for (long i = 1; i <= NumberOfContaminantsToMatch(); ++i) {
    const long k = PositionOfEntry(SmartMatchIndexRecommendations(i));
    // The shown contaminant is already registered by now and is therefore passed over. One whose
    // recommendation has no position stays in the row for the analyst.
    if (!OfficiallyRegistered(i) && SmartMatchResults(i) == row && k >= 1)
      RegisterContaminant(i, SmartMatchIndexRecommendations(i), Combo2[row]->itemText(int(k)).toStdString());
  }
  RebuildRow(row);
}

// Works on the selected lines only and leaves List1 untouched until the end, so the line numbers
// keep fitting mLineContaminant during the loop.
void ContaminantMatchWindow::Unregister() {
  for (int line = 0; line < List1->count(); ++line) {
    if (!List1->item(line)->isSelected() || line >= static_cast<int>(mLineContaminant.size()))
      continue;
    const long i = mLineContaminant[static_cast<size_t>(line)];
    setOfficiallyRegistered(i, false);
    setRegisteredContaminantIndex(i, -1);
    const long row = SmartMatchResults(i);
    // The contaminant goes back to the row of its automatic match. If that row had run empty, its
    // choices must be filled before the rebuild, which selects the recommendation in them.
    if (row >= 0 && row < 3 && Combo2[row]->count() == 0)
      FillChoices(row, true);
  }
  RebuildAllRows();
}

void ContaminantMatchWindow::NextClicked() {
  // List1 has one line per registered contaminant, so an empty list means that nothing is
  // registered. Finish itself does not check this.
  if (List1->count() == 0) {
    plova::Inform("You must register at least one contaminant.");
    return;
  }
  Finish();
}

void ContaminantMatchWindow::Finish() {
  mStillOpen = false;
  HideWithOk();
}

// Any answer but Yes leaves everything as it was. After Yes the registrations made so far stay in
// the lists, so the caller has to look at CompletedRegistration before using them.
void ContaminantMatchWindow::QuitConversion() {
  if (forms::MsgBox("Are you sure you want to terminate matching operations now?",
                    mStyle.quitWithCancel ? forms::vbYesNoCancel : forms::vbYesNo,
                    QStringLiteral("KOVA")) != forms::vbYes)
    return;
  mCompletedRegistration = false;
  mStillOpen = false;
  HideWithCancel();
}

void ContaminantMatchWindow::UnloadNoMatterWhat() {
  mForcedUnload = true;
  Unload();
}

// The event is ignored on every path, and the window's own methods decide what happens. While the
// matching is open, the close box asks the same question as Cancel.
void ContaminantMatchWindow::closeEvent(QCloseEvent *event) {
  event->ignore();
  if (mForcedUnload) {
    Unload();
    return;
  }
  if (mStillOpen)
    QuitConversion();
  else
    hide();
}

bool ContaminantMatchWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (long row = 0; row < 3; ++row)
      if (watched == Label1[row + 2] && mCompletedRegistration) {
        // A click on a row's caption makes the row current without touching its selected choice,
        // and goes no further.
        HighlightRow(row);
        return true;
      }
  }
  // Only the analyst's own move into a list counts, not the focus a window gives when shown.
  const auto *focus = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent *>(event) : nullptr;
  if (focus && (focus->reason() == Qt::MouseFocusReason || focus->reason() == Qt::TabFocusReason ||
                focus->reason() == Qt::BacktabFocusReason)) {
    for (long row = 0; row < 3; ++row) {
      // Entering the contaminant list sets the recommendation again, while entering the choice
      // list only makes the row current and keeps the choice made there.
      if (watched == Combo1[row])
        SelectContaminantOfRow(row);
      else if (watched == Combo2[row] && mCompletedRegistration)
        HighlightRow(row);
    }
  }
  return forms::DialogBase::eventFilter(watched, event);
}

} // namespace plova
