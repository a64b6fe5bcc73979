/*
 * Lets the analyst pick benchmark sources and put them in order, then stores that order as the
 * medium's hierarchy. The caller's choices and earlier hierarchy fill the two lists when the
 * window is first shown, so they must be set before that. The buttons then change the lists alone;
 * the database is written when OK is pressed. Refused input or a failed write leaves the window
 * open with the lists as they were, and leaving without a successful OK marks the window as
 * canceled.
 */
#include "risklib/ecological/frmEcoBenchmarkHierarchy.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/TextOrder.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryWindow.h"
#include "risklib/common/WindowPlacement.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ecological/EcologicalTables.h"

using plova::PlaceInTwips;

namespace ecolists {

// Walks past every entry that sorts before or equal to the text, so equal texts keep their order
// of arrival: adding B to A, B, D puts it at row 2, before D. The list must already be in this
// order.
void AddSorted(QListWidget &list, const std::string &text) {
  int at = 0;
  while (at < list.count() && dao::CompareText(list.item(at)->text().toStdString(), text) <= 0)
    ++at;
  list.insertItem(at, QString::fromStdString(text));
}

// The sources are sorted, while the hierarchy keeps the order given, since that order is its
// meaning. Entry 0 of both arguments is unused and empty texts are skipped.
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
  // Making the first row current also selects it, so the buttons have an entry to act on at once.
  for (QListWidget *list : {&sources, &hierarchy})
    if (list->count() > 0)
      list->setCurrentRow(0);
}

void MoveCurrentEntry(QListWidget &list, int offset) {
  const int at = list.currentRow();
  const int other = at + offset;
  // The row is checked before its item is read, as an empty list has current row -1. The first
  // entry cannot go up nor the last one down.
  if (at < 0 || !list.item(at)->isSelected() || other < 0 || other >= list.count())
    return;
  // Taking the item out first makes the target row right in both directions: in A, B, C, moving B
  // from 1 to 2 leaves A, C and inserts at 2, giving A, C, B.
  list.insertItem(other, list.takeItem(at));
  list.setCurrentRow(other);
}

// The result starts at index 0, unlike the lists handed to the window, which start at 1.
std::vector<std::string> Texts(const QListWidget &list) {
  std::vector<std::string> texts;
  for (int k = 0; k < list.count(); ++k)
    texts.push_back(list.item(k)->text().toStdString());
  return texts;
}

} // namespace ecolists

frmEcoBenchmarkHierarchy::frmEcoBenchmarkHierarchy(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmEcoBenchmarkHierarchy");
  setWindowTitle("Establish Benchmark Hierarchy");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(8595), forms::Twips::ToPixels(6165));
  setClosePolicy(ClosePolicy::Hide);
  auto *instructions = PlaceInTwips(new QLabel(this), 960, 240, 6135, 855);
  instructions->setObjectName("lblInstructions");
  instructions->setWordWrap(true);
  instructions->setText(
      "Select benchmark data sources from the list on the left and add them to the list of "
      "benchmarks to be screened.  Make sure that the list is in the order that you want them to "
      "be accessed.  The first available benchmark (value > 0) from the list on the right will be "
      "used.");
  PlaceInTwips(new QLabel("Source Benchmarks", this), 960, 1320, 2415, 255)
      ->setObjectName("lblSourceBenchmarks");
  lstSourceBenchmarks = PlaceInTwips(new QListWidget(this), 960, 1680, 2415, 3180);
  lstSourceBenchmarks->setObjectName("lstSourceBenchmarks");
  PlaceInTwips(new QLabel("Benchmarks to be Screened", this), 4680, 1320, 2415, 255)
      ->setObjectName("lblScreeningBenchmarks");
  lstScreeningBenchmarks = PlaceInTwips(new QListWidget(this), 4680, 1680, 2415, 3180);
  lstScreeningBenchmarks->setObjectName("lstScreeningBenchmarks");
  const char *adds[2] = {">>", "<<"};
  const char *moves[2] = {"Up", "Down"};
  // Index 0 is ">>" and "Up", index 1 is "<<" and "Down"; the connections below rely on this.
  for (int k = 0; k < 2; ++k) {
    cmdAddBenchmarks[k] = PlaceInTwips(new QPushButton(adds[k], this), 3720, 2520 + 720 * k, 615, 375);
    cmdAddBenchmarks[k]->setObjectName(QStringLiteral("cmdAddBenchmarks_%1").arg(k));
    cmdMoveItem[k] = PlaceInTwips(new QPushButton(moves[k], this), 7320, 2400 + 840 * k, 615, 495);
    cmdMoveItem[k]->setObjectName(QStringLiteral("cmdMoveItem_%1").arg(k));
  }
  cmdOK = PlaceInTwips(new QPushButton("OK", this), 1440, 5280, 1380, 405);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 3360, 5280, 1332, 372);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 5280, 5280, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(cmdAddBenchmarks[0], &QPushButton::clicked, this, [this] { MoveToScreened(); });
  connect(cmdAddBenchmarks[1], &QPushButton::clicked, this, [this] { MoveToSources(); });
  connect(cmdMoveItem[0], &QPushButton::clicked, this, [this] { MoveUp(); });
  connect(cmdMoveItem[1], &QPushButton::clicked, this, [this] { MoveDown(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    // Set before the window hides, so the mark already stands when the caller gets control back.
    mCanceled = true;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  connect(this, &forms::DialogBase::Closed, this, [this] { mCanceled = true; });
}

void frmEcoBenchmarkHierarchy::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

void frmEcoBenchmarkHierarchy::FormUnload() {
  // After a successful OK the window is finished, and unloading it must not turn that into a
  // cancel.
  if (!mFinished)
    mCanceled = true;
}

void frmEcoBenchmarkHierarchy::Load() {
  // The show event comes each time the window appears; filling the lists again would throw away
  // the analyst's moves.
  if (mLoaded)
    return;
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID());
  ecolists::FillHierarchyLists(*lstSourceBenchmarks, *lstScreeningBenchmarks, mChoices, mHierarchy);
}

void frmEcoBenchmarkHierarchy::Move(QListWidget &from, QListWidget &to, bool sorted) {
  const int had = from.count();
  // Walks from the bottom up, so removing a row does not shift the rows still to be visited.
  for (int k = from.count() - 1; k >= 0; --k) {
    QListWidgetItem *item = from.item(k);
    if (!item->isSelected())
      continue;
    const std::string text = item->text().toStdString();
    // An item taken out of the list belongs to the caller and must be deleted; its text was copied
    // beforehand.
    delete from.takeItem(k);
    if (sorted)
      ecolists::AddSorted(to, text);
    else
      to.addItem(QString::fromStdString(text));
  }
  // Puts the current row back at the top when entries remain. A single entry that was not moved is
  // left alone, so it does not become selected by itself.
  if (had >= 2 && from.count() > 0)
    from.setCurrentRow(0);
  else if (from.count() == 0)
    from.setCurrentRow(-1);
}

void frmEcoBenchmarkHierarchy::MoveToScreened() {
  Move(*lstSourceBenchmarks, *lstScreeningBenchmarks, false);
}

void frmEcoBenchmarkHierarchy::MoveToSources() {
  Move(*lstScreeningBenchmarks, *lstSourceBenchmarks, true);
}

void frmEcoBenchmarkHierarchy::Swap(int offset) {
  ecolists::MoveCurrentEntry(*lstScreeningBenchmarks, offset);
}

void frmEcoBenchmarkHierarchy::MoveUp() {
  Swap(-1);
}

void frmEcoBenchmarkHierarchy::MoveDown() {
  Swap(1);
}

void frmEcoBenchmarkHierarchy::Confirm() {
  const std::vector<std::string> entries = ecolists::Texts(*lstScreeningBenchmarks);
  if (entries.empty()) {
    plova::Inform("Move at least one benchmark source into the list of benchmarks to be screened, or press "
                  "Cancel.");
    return;
  }
  const std::string field = ecotables::HierarchyFieldOf(mMediaType);
  if (field.empty()) {
    plova::Inform("Invalid media type.");
    return;
  }
  try {
    // A missing database is raised as an error here, so it ends in the same message as a failed
    // write and the window stays open.
    if (!mDatabase)
      throw vbrt::RtError(91, "Object variable or With block variable not set");
    modDatabaseRoutines::WriteListIntoField(*mDatabase, ecotables::kHierarchies, field, entries);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The benchmark hierarchy could not be stored (" + error.Description() + ").");
    return;
  }
  // Done after the write has succeeded, so the list kept here matches the table. Entry 0 is
  // padding: entries A, B become "", A, B, the form in which the lists are filled.
  mHierarchy = {std::string()};
  mHierarchy.insert(mHierarchy.end(), entries.begin(), entries.end());
  mFinished = true;
  HideWithOk();
}
