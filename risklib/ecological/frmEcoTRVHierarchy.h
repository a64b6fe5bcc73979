#pragma once
// The TRV hierarchy of a medium: the analyst moves TRV sources from the sources offered
// (sorted) to the list to be used and orders it; OK stores the list, one source per row,
// in the medium's own TRV hierarchy column of "Ecological Benchmark Hierarchies".
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QListWidget;
class QPushButton;

namespace dao {
class Database;
}

class frmEcoTRVHierarchy : public forms::DialogBase {
public:
  explicit frmEcoTRVHierarchy(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3103; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  // Lists from index 1 (entry 0 unused).
  void setTRVChoices(const std::vector<std::string> &choices) { mChoices = choices; }
  void setTRVHierarchy(const std::vector<std::string> &hierarchy) { mHierarchy = hierarchy; }
  const std::vector<std::string> &TRVHierarchy() const { return mHierarchy; }
  bool Finished() const { return mFinished; }
  bool RetrieveCanceled() const { return mCanceled; }

  void MoveToUsed();
  void MoveToSources();
  void MoveUp();
  void MoveDown();
  void Confirm();

  QListWidget *lstSourceTRVs, *lstScreeningTRVs;
  QPushButton *cmdAddTRVs[2], *cmdMoveItem[2], *cmdOK, *cmdCancel, *cmdHelp;

protected:
  void showEvent(QShowEvent *event) override;
  void FormUnload() override;

private:
  void Load();
  void Swap(int offset);
  dao::Database *mDatabase = nullptr;
  long mMediaType = 0;
  std::vector<std::string> mChoices{std::string()}, mHierarchy{std::string()};
  bool mFinished = false, mCanceled = false, mLoaded = false;
};
