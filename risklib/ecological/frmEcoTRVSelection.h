#pragma once
// The choice of the TRV sources a risk ratio consults: one source from the medium's TRV
// choices, or the prioritised list that the TRV hierarchy window edits and stores. The
// caller shows the window again as long as neither Finished nor RetrieveCanceled is set.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace dao {
class Database;
}

class frmEcoTRVSelection : public forms::DialogBase {
public:
  explicit frmEcoTRVSelection(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3103; }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  long MediaType() const { return mMediaType; }
  void setMediaType(long medium) { mMediaType = medium; }
  std::string SourceRecordSetName, AnalyteName;
  double TRVValue = 0;
  // Lists from index 1 (entry 0 unused).
  const std::vector<std::string> &TRVChoices() const { return mChoices; }
  // The chosen source, or the hierarchy in priority order; no entry when nothing was chosen.
  const std::vector<std::string> &TRVType() const { return mType; }
  bool Finished() const { return mFinished; }
  bool RetrieveCanceled() const { return mCanceled; }

  void Confirm();

  QRadioButton *optScreenType[3] = {nullptr, nullptr, nullptr};
  QComboBox *cmbTRVChoices;
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;

protected:
  void showEvent(QShowEvent *event) override;
  void FormUnload() override;

private:
  void Load();
  void EditHierarchy();
  dao::Database *mDatabase = nullptr;
  long mMediaType = 0;
  std::vector<std::string> mChoices{std::string()}, mType{std::string()};
  bool mFinished = false, mCanceled = false, mLoaded = false;
};
