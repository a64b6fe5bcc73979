#pragma once
// The benchmark hierarchy of a medium: the analyst moves benchmark sources from the list of
// sources offered (sorted, letter case not counting) to the list to be screened and orders
// it; OK stores the list, one source per row, in the medium's field of "Ecological
// Benchmark Hierarchies" of the project.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QListWidget;
class QPushButton;

namespace dao {
class Database;
}

class frmEcoBenchmarkHierarchy : public forms::DialogBase {
public:
  explicit frmEcoBenchmarkHierarchy(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3005; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  // Lists from index 1 (entry 0 unused); empty texts are never offered.
  void setBenchmarkChoices(const std::vector<std::string> &choices) { mChoices = choices; }
  void setBenchmarkHierarchy(const std::vector<std::string> &hierarchy) { mHierarchy = hierarchy; }
  const std::vector<std::string> &BenchmarkHierarchy() const { return mHierarchy; }
  bool Finished() const { return mFinished; }
  bool RetrieveCanceled() const { return mCanceled; }

  // ">>" (from the sources to the screened list) and "<<".
  void MoveToScreened();
  void MoveToSources();
  void MoveUp();
  void MoveDown();
  void Confirm();

  QListWidget *lstSourceBenchmarks, *lstScreeningBenchmarks;
  QPushButton *cmdAddBenchmarks[2], *cmdMoveItem[2], *cmdOK, *cmdCancel, *cmdHelp;

protected:
  void showEvent(QShowEvent *event) override;
  void FormUnload() override;

private:
  void Load();
  void Move(QListWidget &from, QListWidget &to, bool sorted);
  void Swap(int offset);
  dao::Database *mDatabase = nullptr;
  long mMediaType = 0;
  std::vector<std::string> mChoices{std::string()}, mHierarchy{std::string()};
  bool mFinished = false, mCanceled = false, mLoaded = false;
};

namespace ecolists {
// Adds the text to the list at its place in the database's text order.
void AddSorted(QListWidget &list, const std::string &text);
// The lists of a hierarchy window: the sources offered (sorted, entries from index 1) and the
// hierarchy in its order; each list selects its first entry.
void FillHierarchyLists(QListWidget &sources, QListWidget &hierarchy, const std::vector<std::string> &choices,
                        const std::vector<std::string> &entries);
// Moves the selected current entry of the list `offset` places, within the list.
void MoveCurrentEntry(QListWidget &list, int offset);
// The texts of the list in its order.
std::vector<std::string> Texts(const QListWidget &list);
} // namespace ecolists
