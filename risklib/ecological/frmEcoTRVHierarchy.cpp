/*
 * Lets the user rank the TRV sources of a medium in two lists, one of sources still on offer and
 * one of those to be used. The first show fills both lists from what the caller set, and the
 * buttons then work on the list widgets alone. Only OK writes the ranking to the database and to
 * the member that the caller reads. Cancelling therefore leaves the caller's hierarchy as it was
 * handed in. The list handling is shared with the benchmark hierarchy window through the ecolists
 * functions.
 */
#include "risklib/ecological/frmEcoTRVHierarchy.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryWindow.h"
#include "risklib/ecological/TRVHierarchyStore.h"
#include "risklib/ecological/frmEcoBenchmarkHierarchy.h"

using plova::PlaceInTwips;

frmEcoTRVHierarchy::frmEcoTRVHierarchy(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoTRVHierarchy");
  setWindowTitle("Establish TRV Hierarchy");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(8610), forms::Twips::ToPixels(5940));
  setClosePolicy(ClosePolicy::Cancel);
  auto *instructions = PlaceInTwips(new QLabel(this), 960, 240, 6135, 855);
  instructions->setObjectName("lblInstructions");
  instructions->setWordWrap(true);
  instructions->setText(
      "Select TRV data sources from the list on the left and add them to the list of TRVs to be "
      "used.  Make sure that the list is in the order that you want them to be accessed.  The "
      "first available TRV (value > 0) from the list on the right will be used.");
  PlaceInTwips(new QLabel("Source TRVs", this), 960, 1320, 2415, 255)->setObjectName("lblSourceBenchmarks");
  lstSourceTRVs = PlaceInTwips(new QListWidget(this), 960, 1680, 2415, 3180);
  lstSourceTRVs->setObjectName("lstSourceTRVs");
  PlaceInTwips(new QLabel("TRVs to be Used", this), 4680, 1320, 2415, 255)
      ->setObjectName("lblScreeningBenchmarks");
  lstScreeningTRVs = PlaceInTwips(new QListWidget(this), 4680, 1680, 2415, 3180);
  lstScreeningTRVs->setObjectName("lstScreeningTRVs");
  const char *adds[2] = {">>", "<<"};
  const char *moves[2] = {"Up", "Down"};
  // Index 0 adds or moves up, index 1 takes back or moves down; the connections below rely on
  // this. The second button of each pair sits lower, at 3240 twips in both columns (2520 + 720 and
  // 2400 + 840).
  for (int k = 0; k < 2; ++k) {
    cmdAddTRVs[k] = PlaceInTwips(new QPushButton(adds[k], this), 3720, 2520 + 720 * k, 615, 375);
    cmdAddTRVs[k]->setObjectName(QStringLiteral("cmdAddTRVs_%1").arg(k));
    cmdMoveItem[k] = PlaceInTwips(new QPushButton(moves[k], this), 7320, 2400 + 840 * k, 615, 495);
    cmdMoveItem[k]->setObjectName(QStringLiteral("cmdMoveItem_%1").arg(k));
  }
  cmdOK = PlaceInTwips(new QPushButton("OK", this), 1440, 5400, 1140, 375);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3480, 5400, 1095, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 5280, 5400, 1095, 375);
  cmdCancel->setObjectName("cmdCancel");
  connect(cmdAddTRVs[0], &QPushButton::clicked, this, [this] { MoveToUsed(); });
  connect(cmdAddTRVs[1], &QPushButton::clicked, this, [this] { MoveToSources(); });
  connect(cmdMoveItem[0], &QPushButton::clicked, this, [this] { MoveUp(); });
  connect(cmdMoveItem[1], &QPushButton::clicked, this, [this] { MoveDown(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    // The flag is set before hiding, so it already stands when the caller gets control back.
    mCanceled = true;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(this, &forms::DialogBase::Closed, this, [this] { mCanceled = true; });
}

void frmEcoTRVHierarchy::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

// An unload without a successful OK counts as a cancel, whichever way the window went away.
void frmEcoTRVHierarchy::FormUnload() {
  if (!mFinished)
    mCanceled = true;
}

// Fills the lists on the first show only; a refill on a later show would throw away the moves made
// so far. Choices, hierarchy and medium have to be set before.
void frmEcoTRVHierarchy::Load() {
  if (mLoaded)
    return;
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  ecolists::FillHierarchyLists(*lstSourceTRVs, *lstScreeningTRVs, mChoices, mHierarchy);
}

namespace {

// Moves the selected entry; the source list then selects its first entry when it had two or more.
void MoveSelected(QListWidget &from, QListWidget &to, bool sorted) {
  // The count is taken before the removal, as the new selection depends on it.
  const int had = from.count();
  const int at = from.currentRow();
  // A list widget can have a current row that is not selected, so both are checked; without a
  // selected entry nothing moves.
  if (at < 0 || !from.item(at)->isSelected())
    return;
  const std::string text = from.item(at)->text().toStdString();
  // takeItem hands ownership to the caller, hence the delete; the text was copied beforehand.
  delete from.takeItem(at);
  if (sorted)
    ecolists::AddSorted(to, text);
  else
    to.addItem(QString::fromStdString(text));
  // With three entries, moving any one leaves two and selects the first. Moving the sole entry
  // leaves no selection.
  from.setCurrentRow(had >= 2 && from.count() > 0 ? 0 : -1);
}

} // namespace

// A new entry goes to the end, which is the lowest priority, so the order already set is kept.
void frmEcoTRVHierarchy::MoveToUsed() {
  MoveSelected(*lstSourceTRVs, *lstScreeningTRVs, false);
}

// The entry returns to its sorted place, as the order of the sources carries no priority.
void frmEcoTRVHierarchy::MoveToSources() {
  MoveSelected(*lstScreeningTRVs, *lstSourceTRVs, true);
}

// Works on the list to be used only: -1 raises the priority of the current entry by one place, 1
// lowers it.
void frmEcoTRVHierarchy::Swap(int offset) {
  ecolists::MoveCurrentEntry(*lstScreeningTRVs, offset);
}

void frmEcoTRVHierarchy::MoveUp() {
  Swap(-1);
}

void frmEcoTRVHierarchy::MoveDown() {
  Swap(1);
}

// Stores first and updates the members only after that succeeds. On an unknown medium or a runtime
// error the window stays open with its lists intact, so the user can try again or cancel.
void frmEcoTRVHierarchy::Confirm() {
  if (trvhierarchy::HierarchyFieldOf(mMediaType).empty()) {
    plova::Inform("Invalid media type.");
    return;
  }
  const std::vector<std::string> entries = ecolists::Texts(*lstScreeningTRVs);
  try {
    // A database that was never set is raised as a runtime error, so it ends in the same message
    // as a failed store.
    if (!mDatabase)
      throw vbrt::RtError(91, "Object variable or With block variable not set");
    trvhierarchy::StoreHierarchy(*mDatabase, mMediaType, entries);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The TRV hierarchy could not be stored (" + error.Description() +
                  ").  The stored hierarchy was left as it was.");
    return;
  }
  // The texts count from 0 while callers expect entries from 1, so A, B is kept as "", A, B. An
  // empty list can be confirmed too and leaves just the unused entry.
  mHierarchy = {std::string()};
  mHierarchy.insert(mHierarchy.end(), entries.begin(), entries.end());
  mFinished = true;
  HideWithOk();
}
