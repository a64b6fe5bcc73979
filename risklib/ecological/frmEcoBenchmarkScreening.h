#pragma once
// The choice of the benchmark sources a retrieval consults for one medium: one source from
// the medium's choices, or the prioritised list that the hierarchy window edits and stores.
// The caller shows the window again as long as neither Finished nor RetrieveCanceled is set.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace dao {
class Database;
}

class frmEcoBenchmarkScreening : public forms::DialogBase {
public:
  explicit frmEcoBenchmarkScreening(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3005; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  std::string SourceRecordSetName, AnalyteName;
  double BenchmarkValue = 0;
  // Lists from index 1 (entry 0 unused).
  const std::vector<std::string> &BenchmarkChoices() const { return mChoices; }
  // The chosen source, or the hierarchy in priority order; no entry when nothing was chosen.
  const std::vector<std::string> &BenchmarkType() const { return mType; }
  bool Finished() const { return mFinished; }
  bool RetrieveCanceled() const { return mCanceled; }

  void Confirm();

  QRadioButton *optScreenType[3] = {nullptr, nullptr, nullptr};
  QComboBox *cmbBenchmarkChoices;
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void Load();
  void EditHierarchy();
  dao::Database *mDatabase = nullptr;
  long mMediaType = 0;
  std::vector<std::string> mChoices{std::string()}, mType{std::string()};
  bool mFinished = false, mCanceled = false, mLoaded = false;
};
