/*
 * Lets the analyst move entries between a list of sources and an ordered list to be used, and
 * hands the ordered list to the derived window on OK. The choices and the hierarchy must be set
 * before the window is first shown, because Load copies them into the list widgets just once. From
 * then on the widgets hold the working state, and mHierarchy changes only when Confirm succeeds.
 * The helpers in ecolists work on plain list widgets and are used by the browse dialog as well.
 */
#include "risklib/ui/ecological/EcoHierarchyWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/TextOrder.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace ecolists {

// Needs a list that is already in order. Equal texts are passed over, so a repeat lands behind its
// equals: adding b to a, b, c inserts at index 2.
void AddSorted(QListWidget &list, const std::string &text) {
  int at = 0;
  while (at < list.count() && dao::CompareText(list.item(at)->text().toStdString(), text) <= 0)
    ++at;
  list.insertItem(at, QString::fromStdString(text));
}

// Both loops begin at 1 because entry 0 is a placeholder. The two lists are not compared, so a
// text given in both appears on both sides.
void FillHierarchyLists(QListWidget &sources, QListWidget &hierarchy, const std::vector<std::string> &choices,
                        const std::vector<std::string> &entries) {
  sources.clear();
  hierarchy.clear();
  for (size_t k = 1; k < choices.size(); ++k)
    if (!choices[k].empty())
      AddSorted(sources, choices[k]);
  for (size_t k = 1; k < entries.size(); ++k)
    if (!entries[k].empty())
      hierarchy.addItem(QString::fromStdString(entries[k]));
  for (QListWidget *list : {&sources, &hierarchy})
    if (list->count() > 0)
      list->setCurrentRow(0);
}

void MoveCurrentEntry(QListWidget &list, int offset) {
  const int at = list.currentRow();
  const int other = at + offset;
  // The test for a missing current row comes first, since item(-1) would be null. Moving the first
  // entry up gives -1 and moving the last one down gives the count; both leave the list alone.
  if (at < 0 || !list.item(at)->isSelected() || other < 0 || other >= list.count())
    return;
  // The entry is taken out before it is inserted, so the target index applies to the shortened
  // list: in A, B, C, moving A by 1 leaves B, C and inserts at 1, giving B, A, C.
  list.insertItem(other, list.takeItem(at));
  // The moved entry stays current, so pressing the button again carries it further.
  list.setCurrentRow(other);
}

std::vector<std::string> Texts(const QListWidget &list) {
  std::vector<std::string> texts;
  for (int k = 0; k < list.count(); ++k)
    texts.push_back(list.item(k)->text().toStdString());
  return texts;
}

} // namespace ecolists

namespace {

QPushButton *Button(QWidget *parent, const char *text, const char *name, const std::array<int, 4> &at) {
  auto *button = PlaceInTwips(new QPushButton(text, parent), at[0], at[1], at[2], at[3]);
  button->setObjectName(name);
  return button;
}

} // namespace

EcoHierarchyWindow::EcoHierarchyWindow(const Layout &layout, QWidget *parent)
    : forms::DialogBase(parent), mHelpContext(layout.helpContext),
      mMovesEverySelected(layout.movesEverySelected) {
  setObjectName(layout.window);
  setWindowTitle(layout.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(layout.width), forms::Twips::ToPixels(layout.height));
  setClosePolicy(layout.closePolicy);
  auto *instructions = PlaceInTwips(new QLabel(this), 960, 240, 6135, 855);
  instructions->setObjectName("lblInstructions");
  instructions->setWordWrap(true);
  instructions->setText(layout.instructions);
  PlaceInTwips(new QLabel(layout.sourcesCaption, this), 960, 1320, 2415, 255)
      ->setObjectName("lblSourceBenchmarks");
  mSources = PlaceInTwips(new QListWidget(this), 960, 1680, 2415, 3180);
  mSources->setObjectName(layout.sourcesList);
  PlaceInTwips(new QLabel(layout.usedCaption, this), 4680, 1320, 2415, 255)
      ->setObjectName("lblScreeningBenchmarks");
  mUsed = PlaceInTwips(new QListWidget(this), 4680, 1680, 2415, 3180);
  mUsed->setObjectName(layout.usedList);
  const char *adds[2] = {">>", "<<"};
  const char *moves[2] = {"Up", "Down"};
  // Index 0 is the upper button of each pair (">>", "Up") and index 1 the lower one; the
  // connections below rely on this.
  for (int k = 0; k < 2; ++k) {
    mAdd[k] = PlaceInTwips(new QPushButton(adds[k], this), 3720, 2520 + 720 * k, 615, 375);
    mAdd[k]->setObjectName(QStringLiteral("%1_%2").arg(layout.addButtons).arg(k));
    mMove[k] = PlaceInTwips(new QPushButton(moves[k], this), 7320, 2400 + 840 * k, 615, 495);
    mMove[k]->setObjectName(QStringLiteral("cmdMoveItem_%1").arg(k));
  }
  // Created from left to right, so that the tab order follows the buttons.
  const bool helpBeforeCancel = layout.help[0] < layout.cancel[0];
  mOK = Button(this, "OK", "cmdOK", layout.ok);
  if (helpBeforeCancel)
    mHelp = Button(this, "Help", "cmdHelp", layout.help);
  mCancel = Button(this, "Cancel", "cmdCancel", layout.cancel);
  if (!helpBeforeCancel)
    mHelp = Button(this, "Help", "cmdHelp", layout.help);
  connect(mAdd[0], &QPushButton::clicked, this, [this] { MoveToUsed(); });
  connect(mAdd[1], &QPushButton::clicked, this, [this] { MoveToSources(); });
  connect(mMove[0], &QPushButton::clicked, this, [this] { MoveUp(); });
  connect(mMove[1], &QPushButton::clicked, this, [this] { MoveDown(); });
  plova::ConnectChoiceButtons(
      *this, *mOK, *mCancel, *mHelp, [this] { Confirm(); }, mCanceled);
}

// Filling waits for the first showing, when the derived window is fully constructed and the caller
// has set its data.
void EcoHierarchyWindow::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

// Unloading without a confirmed list counts as a cancel; after a successful Confirm the flag is
// left as it is.
void EcoHierarchyWindow::FormUnload() {
  if (!mFinished)
    mCanceled = true;
}

void EcoHierarchyWindow::Load() {
  if (mLoaded)
    return;
  // Set before the work, so that a show event arriving meanwhile, or any later one, does not
  // refill the lists and undo the analyst's moves.
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, mHelpContext);
  ecolists::FillHierarchyLists(*mSources, *mUsed, mChoices, mHierarchy);
}

// Moves entries by text: the old item is deleted and a new one made in the target, either at its
// sorted place or at the end.
void EcoHierarchyWindow::Move(QListWidget &from, QListWidget &to, bool sorted) {
  const int had = from.count();
  std::vector<int> rows;
  if (mMovesEverySelected) {
    // Rows are gathered from the bottom up so that removing one does not shift those still to
    // come. An unsorted target therefore receives them in reverse: rows 0 and 2 of A, B, C arrive
    // as C, A.
    for (int k = from.count() - 1; k >= 0; --k)
      if (from.item(k)->isSelected())
        rows.push_back(k);
  } else {
    // Here one entry moves at most, and a current row that is not selected does not count.
    const int at = from.currentRow();
    if (at < 0 || !from.item(at)->isSelected())
      return;
    rows.push_back(at);
  }
  for (int k : rows) {
    // The text is copied first because takeItem gives up the list's ownership and the item is
    // deleted at once.
    const std::string text = from.item(k)->text().toStdString();
    delete from.takeItem(k);
    if (sorted)
      ecolists::AddSorted(to, text);
    else
      to.addItem(QString::fromStdString(text));
  }
  // The list moved from selects its first entry when it had two or more.
  if (had >= 2 && from.count() > 0)
    from.setCurrentRow(0);
  else if (from.count() == 0)
    from.setCurrentRow(-1);
}

void EcoHierarchyWindow::MoveToUsed() {
  Move(*mSources, *mUsed, false);
}

// The sources are kept in order, so a returning entry is sorted in and does not go to the end.
void EcoHierarchyWindow::MoveToSources() {
  Move(*mUsed, *mSources, true);
}

void EcoHierarchyWindow::MoveUp() {
  ecolists::MoveCurrentEntry(*mUsed, -1);
}

void EcoHierarchyWindow::MoveDown() {
  ecolists::MoveCurrentEntry(*mUsed, 1);
}

// When StoreHierarchy refuses, the window stays open with the analyst's lists, and mHierarchy and
// mFinished are untouched.
void EcoHierarchyWindow::Confirm() {
  const std::vector<std::string> entries = ecolists::Texts(*mUsed);
  if (!StoreHierarchy(entries))
    return;
  // Restores the form with an unused entry 0: X and Y on the right become an empty entry, X, Y.
  mHierarchy = {std::string()};
  mHierarchy.insert(mHierarchy.end(), entries.begin(), entries.end());
  // Set before hiding, so that a later unload is not taken for a cancel.
  mFinished = true;
  HideWithOk();
}
