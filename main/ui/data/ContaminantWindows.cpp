/*
 * Runs two dialogs over contaminants grouped by medium: one moves contaminants between an included
 * and an excluded list, the other lets the user choose one included contaminant. Both keep a table
 * from combo box row to medium number and refill their lists when the medium changes. Contaminants
 * are handled by number, and the tables of numbers count from 1 with slot 0 as a placeholder,
 * while list rows count from 0; a row is therefore turned into a number by looking up row + 1 in
 * the table returned by the last fill. The manager changes the inclusion flags at each click,
 * whereas the chooser reports its result only after it has been hidden.
 */
#include "main/ui/data/ContaminantWindows.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/data/modGeneral.h"
#include "main/ui/WindowKeys.h"
#include "main/ui/data/WindowCentring.h"

#include "platform/forms/MsgBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {
QPushButton *Button(QWidget *parent, const char *name, const char *text) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// Gives 0 when the medium or the position lies outside the table, so callers need no range checks
// of their own.
long At(const std::vector<std::vector<long>> &table, long medium, long k) {
  if (medium < 0 || static_cast<std::size_t>(medium) >= table.size())
    return 0;
  const auto &list = table[static_cast<std::size_t>(medium)];
  return k >= 0 && static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)] : 0;
}

// A number outside the flags counts as not included.
bool Flag(const std::vector<bool> &flags, long i) {
  return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
}

// An unknown medium has a count of 0, so the loops over its contaminants do not run.
long Count(const std::vector<long> &counts, long medium) {
  return medium >= 0 && static_cast<std::size_t>(medium) < counts.size()
             ? counts[static_cast<std::size_t>(medium)]
             : 0;
}

// Fills a list with the sorted names of the given contaminants; returns their numbers in
// list order (1-based).
std::vector<long> FillSorted(QListWidget *list, const std::vector<std::string> &allNames,
                             const std::vector<long> &numbers) {
  // Slot 0 of each vector is a placeholder that keeps the entries 1-based, as the sort routine and
  // the callers expect.
  std::vector<std::string> names{""};
  std::vector<long> ids{0};
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    // A number without a name gets an empty one instead of being dropped, which keeps names and
    // numbers the same length.
    names.push_back(static_cast<std::size_t>(numbers[i]) < allNames.size()
                        ? allNames[static_cast<std::size_t>(numbers[i])]
                        : std::string());
    ids.push_back(numbers[i]);
  }
  std::vector<std::string> sortedNames{""};
  std::vector<long> sortedNumbers{0};
  // Names and numbers are sorted together so that they still match. With numbers {0, 7, 3}, name 7
  // "Zinc" and name 3 "Arsenic", the rows read Arsenic, Zinc and the result is {0, 3, 7}: row 0 is
  // number 3, found at index 1.
  modGeneral::SortInclusionListAlphabetically(names, ids, sortedNames, sortedNumbers);
  list->clear();
  for (std::size_t i = 1; i < sortedNames.size(); ++i)
    list->addItem(QString::fromStdString(sortedNames[i]));
  return sortedNumbers;
}
} // namespace

frmContaminantInclusionForm::frmContaminantInclusionForm(ContaminantLists lists, QWidget *parent)
    : QDialog(parent), mLists(lists) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmContaminantInclusionForm");
  setWindowTitle("Contaminant Manager");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  setProperty("HelpContextID", 1019);
  auto *grid = new QGridLayout(this);
  cmbMediaTypes = new QComboBox(this);
  cmbMediaTypes->setObjectName("cmbMediaTypes");
  auto *left = new QLabel("Contaminant Is Included", this),
       *right = new QLabel("Contaminant Is Excluded", this);
  QFont bold = left->font();
  bold.setBold(true);
  left->setFont(bold);
  right->setFont(bold);
  ListOfIncludedContaminants = new QListWidget(this);
  ListOfIncludedContaminants->setObjectName("ListOfIncludedContaminants");
  ListOfUnincludedContaminants = new QListWidget(this);
  ListOfUnincludedContaminants->setObjectName("ListOfUnincludedContaminants");
  // Several rows can be selected, so one click on an arrow button can move a whole group.
  for (QListWidget *list : {ListOfIncludedContaminants, ListOfUnincludedContaminants})
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Command1_0 = Button(this, "Command1_0", ">>");
  Command1_1 = Button(this, "Command1_1", "<<");
  Command2 = Button(this, "Command2", "OK");
  cmdHelp = Button(this, "cmdHelp", "Help");
  grid->addWidget(cmbMediaTypes, 0, 0);
  grid->addWidget(left, 1, 0);
  grid->addWidget(right, 1, 2);
  grid->addWidget(ListOfIncludedContaminants, 2, 0, 2, 1);
  grid->addWidget(Command1_0, 2, 1);
  grid->addWidget(Command1_1, 3, 1);
  grid->addWidget(ListOfUnincludedContaminants, 2, 2, 2, 1);
  grid->addWidget(Command2, 4, 2);
  grid->addWidget(cmdHelp, 5, 2);
  windowkeys::WireHelpButton(*cmdHelp);
  // This signal comes only from a choice made by the user, not from setCurrentIndex, which is why
  // LoadMediaComboBox fills the lists itself.
  connect(cmbMediaTypes, qOverload<int>(&QComboBox::activated), this,
          [this] { UpdateInclusionBoxes(ShownMedium()); });
  connect(Command1_0, &QPushButton::clicked, this, [this] { Exclude(); });
  connect(Command1_1, &QPushButton::clicked, this, [this] { Include(); });
  // OK has nothing to store, as each move has already changed the flags.
  connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
  // Comes last because it fills the combo box and the two lists created above.
  LoadMediaComboBox();
}

// Returns 0 when no row is chosen.
long frmContaminantInclusionForm::ShownMedium() const {
  const int row = cmbMediaTypes->currentIndex();
  return row >= 0 && static_cast<std::size_t>(row) < mRowMedium.size()
             ? mRowMedium[static_cast<std::size_t>(row)]
             : 0;
}

void frmContaminantInclusionForm::LoadMediaComboBox() {
  // Twelve slots are enough for the 11 media tried below.
  mRowMedium.assign(12, 0);
  cmbMediaTypes->clear();
  int row = 0;
  for (long m = 1; m <= 11; ++m) {
    if (!mLists.media.MediaIsAvailable(m))
      continue;
    // Media that are not available leave no gap: if only 1 and 3 are available, row 0 is medium 1
    // and row 1 is medium 3, so a row must never be used as a medium number.
    mRowMedium[static_cast<std::size_t>(row++)] = m;
    cmbMediaTypes->addItem(QString::fromStdString(mLists.media.FullMediaName(m)));
  }
  if (cmbMediaTypes->count() > 0) {
    cmbMediaTypes->setCurrentIndex(0);
    UpdateInclusionBoxes(ShownMedium());
  }
}

void frmContaminantInclusionForm::UpdateInclusionBoxes(long medium) {
  // Rows and scroll positions are read before the lists are refilled, because clearing a list
  // loses them.
  const int includedRow = ListOfIncludedContaminants->currentRow(),
            excludedRow = ListOfUnincludedContaminants->currentRow();
  const int includedTop = ListOfIncludedContaminants->verticalScrollBar()->value();
  const int excludedTop = ListOfUnincludedContaminants->verticalScrollBar()->value();
  std::vector<long> included{0}, excluded{0};
  long includedCount = 0;
  for (long k = 1; k <= Count(mLists.perMedium, medium); ++k) {
    const long c = At(mLists.ofMedium, medium, k);
    if (Flag(mLists.included, c)) {
      included.push_back(c);
      ++includedCount;
    } else {
      excluded.push_back(c);
    }
  }
  // The medium's included count is recomputed from the flags at each refresh, and the table grows
  // if it has no slot for this medium yet.
  if (medium >= 0) {
    if (static_cast<std::size_t>(medium) >= mLists.includedPerMedium.size())
      mLists.includedPerMedium.resize(static_cast<std::size_t>(medium) + 1, 0);
    mLists.includedPerMedium[static_cast<std::size_t>(medium)] = includedCount;
  }
  // These tables belong to the rows just filled; Exclude and Include depend on them, so list and
  // table must be replaced together.
  mIncludedNumbers = FillSorted(ListOfIncludedContaminants, mLists.names, included);
  mExcludedNumbers = FillSorted(ListOfUnincludedContaminants, mLists.names, excluded);
  ListOfIncludedContaminants->verticalScrollBar()->setValue(includedTop);
  ListOfUnincludedContaminants->verticalScrollBar()->setValue(excludedTop);
  // It is the position that is restored, not the contaminant: after row 2 has been moved away, row
  // 2 is the one that followed it. A position past the new end is dropped.
  if (includedRow >= 0 && includedRow < ListOfIncludedContaminants->count())
    ListOfIncludedContaminants->setCurrentRow(includedRow);
  if (excludedRow >= 0 && excludedRow < ListOfUnincludedContaminants->count())
    ListOfUnincludedContaminants->setCurrentRow(excludedRow);
}

void frmContaminantInclusionForm::Exclude() {
  const auto selected = ListOfIncludedContaminants->selectedItems();
  // Refuses to move every row, so the shown medium keeps at least one. An empty list also ends
  // here, since 0 selected equals 0 rows.
  if (selected.size() == ListOfIncludedContaminants->count()) {
    forms::MsgBox("You must have at least one contaminant per media type.", forms::vbOKOnly);
    return;
  }
  for (QListWidgetItem *item : selected) {
    const auto row = static_cast<std::size_t>(ListOfIncludedContaminants->row(item)) + 1;
    const long c = row < mIncludedNumbers.size() ? mIncludedNumbers[row] : 0;
    // The flag belongs to the contaminant, not to the medium, so the change counts for each medium
    // that lists it. Number 0, the placeholder, is skipped.
    if (c > 0 && static_cast<std::size_t>(c) < mLists.included.size())
      mLists.included[static_cast<std::size_t>(c)] = false;
  }
  // Only after the loop: the refill deletes the items that the selection points to and renumbers
  // the rows.
  UpdateInclusionBoxes(ShownMedium());
}

// Mirrors Exclude without its minimum, so all excluded contaminants can be brought back at once.
void frmContaminantInclusionForm::Include() {
  for (QListWidgetItem *item : ListOfUnincludedContaminants->selectedItems()) {
    const auto row = static_cast<std::size_t>(ListOfUnincludedContaminants->row(item)) + 1;
    const long c = row < mExcludedNumbers.size() ? mExcludedNumbers[row] : 0;
    if (c > 0 && static_cast<std::size_t>(c) < mLists.included.size())
      mLists.included[static_cast<std::size_t>(c)] = true;
  }
  UpdateInclusionBoxes(ShownMedium());
}

frmShowAllContaminants::frmShowAllContaminants(QWidget *parent) : QDialog(parent) {
  setObjectName("frmShowAllContaminants");
  setWindowTitle("Choose a contaminant to rematch");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *grid = new QGridLayout(this);
  cmbMedia = new QComboBox(this);
  cmbMedia->setObjectName("cmbMedia");
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  cmdOK = Button(this, "cmdOK", "OK");
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  grid->addWidget(cmbMedia, 0, 0, 1, 2);
  grid->addWidget(List1, 1, 0, 1, 2);
  grid->addWidget(cmdOK, 2, 0);
  grid->addWidget(cmdCancel, 2, 1);
  connect(cmbMedia, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < mRowMedium.size())
      UpdateInclusionBoxes(mRowMedium[static_cast<std::size_t>(row)]);
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  // A double click counts as OK, provided there is a current row.
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
    if (List1->currentRow() >= 0)
      OkClicked();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mOk = false;
    hide();
  });
}

// Takes copies of the lists, since they are read again whenever the user changes the medium; the
// analysis types and media data are needed only during this call.
void frmShowAllContaminants::Prepare(const std::vector<std::string> &names,
                                     const std::vector<std::vector<long>> &ofMedium,
                                     const std::vector<bool> &included, long suggestedMedium,
                                     const clsAnalysisTypes &types, const std::vector<long> &perMedium,
                                     const clsMediaData &media, long suggestedContaminant) {
  mNames = names;
  mOfMedium = ofMedium;
  mIncluded = included;
  mPerMedium = perMedium;
  // The suggestion is kept as a name because the list is searched by its text. A number that is 0,
  // negative or out of range leaves it empty, meaning no suggestion.
  mSuggestedName = suggestedContaminant > 0 && static_cast<std::size_t>(suggestedContaminant) < names.size()
                       ? names[static_cast<std::size_t>(suggestedContaminant)]
                       : std::string();
  // Reset before each showing, so that closing the window without OK does not report an earlier
  // choice.
  mOk = false;
  LoadMediaComboBox(types, media, suggestedMedium);
}

void frmShowAllContaminants::LoadMediaComboBox(const clsAnalysisTypes &types, const clsMediaData &media,
                                               long suggestedMedium) {
  mRowMedium.assign(12, 0);
  cmbMedia->clear();
  // The analysis decides which media are offered; one that matches none of the three cases offers
  // none.
  std::vector<long> offered;
  if (types.SelectedAnalysis() == kova::analyses::kHumanHealth)
    offered = {1, 2, 3, 4};
  else if (types.SelectedAnalysis() == kova::analyses::kEcological)
    offered = {1, 2, 4};
  else if (types.CurrentAnalysisIsCustom())
    offered = {1, 2, 3, 4, 5, 6, 7, 9, 11};
  int row = 0, suggestedRow = -1;
  // For human health with media 1, 3 and 4 available and 3 suggested, the rows are 1, 3, 4 and the
  // suggested row is 1.
  for (long m : offered) {
    if (!media.MediaIsAvailable(m))
      continue;
    if (m == suggestedMedium)
      suggestedRow = row;
    mRowMedium[static_cast<std::size_t>(row++)] = m;
    cmbMedia->addItem(QString::fromStdString(media.FullMediaName(m)));
  }
  // Stays -1 when the suggested medium is not offered: the box then shows no choice, and the list
  // is filled only once the user picks a medium.
  cmbMedia->setCurrentIndex(suggestedRow);
  if (suggestedRow >= 0)
    UpdateInclusionBoxes(suggestedMedium);
}

void frmShowAllContaminants::UpdateInclusionBoxes(long medium) {
  const int remembered = List1->currentRow();
  std::vector<long> included{0};
  for (long k = 1; k <= Count(mPerMedium, medium); ++k) {
    const long c = At(mOfMedium, medium, k);
    if (Flag(mIncluded, c))
      included.push_back(c);
  }
  mSortedNumbers = FillSorted(List1, mNames, included);
  bool selected = false;
  // The suggested contaminant is looked for after every change of medium and wins over the
  // remembered row; with equal names the first is taken.
  if (!mSuggestedName.empty()) {
    for (int i = 0; i < List1->count() && !selected; ++i)
      if (List1->item(i)->text().toStdString() == mSuggestedName) {
        List1->setCurrentRow(i);
        selected = true;
      }
  }
  // Without a match the earlier row is kept if it still exists, otherwise the first is taken, so a
  // list with entries always has a current row.
  if (!selected && List1->count() > 0)
    List1->setCurrentRow(remembered >= 0 && remembered < List1->count() ? remembered : 0);
}

void frmShowAllContaminants::OkClicked() {
  const int row = List1->currentRow();
  // Reached when the list is empty, for example; the window stays open.
  if (row < 0) {
    forms::MsgBox("You must choose a contaminant.", forms::vbOKOnly);
    return;
  }
  mChosen = mSortedNumbers.at(static_cast<std::size_t>(row) + 1);
  mOk = true;
  hide();
}

void frmShowAllContaminants::ShowTheForm(const std::vector<std::string> &names,
                                         const std::vector<std::vector<long>> &ofMedium,
                                         const std::vector<bool> &included, long suggestedMedium,
                                         const clsAnalysisTypes &types, const std::vector<long> &perMedium,
                                         const clsMediaData &media, long suggestedContaminant, bool &ok,
                                         long &chosen) {
  Prepare(names, ofMedium, included, suggestedMedium, types, perMedium, media, suggestedContaminant);
  // Blocks until one of the buttons or the closing of the window hides the dialog, which ends its
  // event loop.
  exec();
  ok = mOk;
  // Without OK the caller's value is left untouched.
  if (ok)
    chosen = mChosen;
}

void frmShowAllContaminants::UnloadTheForm() {
  // Set before close(), because closeEvent reads it to let this one through.
  mUnloadAnyway = true;
  close();
}

void frmShowAllContaminants::closeEvent(QCloseEvent *event) {
  if (mUnloadAnyway) {
    QDialog::closeEvent(event);
    return;
  }
  // Closing by the window frame only hides the dialog, so it can be shown again; mOk is still
  // false from Prepare, and the caller sees a cancel.
  event->ignore();
  hide();
}
