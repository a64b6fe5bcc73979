#pragma once
// "Soil Ecological TRV Retrieval (mg/kg)": the soil TRVs of the selected analytes, one
// column per TRV source the analyst ticks; every tick rebuilds the table. The tool bar
// prints, saves, exports, copies and adds the table to the report.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/ui/ecological/modBenchmarkRoutines.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmEcoTRVShowSO : public forms::DialogBase {
public:
  explicit frmEcoTRVShowSO(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3103; }
  std::string HTMLReportName, HTMLReportDirectory;
  bool SuppressConcentrations = false;
  // Indexes of the boxes ticked when a show operation starts, from index 1.
  std::vector<long> FieldsThatHaveBeenChecked{0};
  void setTheRecordSet(std::shared_ptr<dao::Recordset> records) { mRecords = std::move(records); }
  void setDatabase(dao::Database &database) { mDatabase = &database; }
  void setSelectedAnalytes(const std::vector<std::string> &names) { mSite.selectedAnalytes = names; }
  void setSiteStatistics(const modBenchmarkRoutines::SiteStatistics &site) { mSite = site; }
  // 0 before a show operation, then 1 TRVs, 2 ratios, 3 screens.
  long DisplayMode() const { return mMode; }

  void ShowTheTRVs();
  void ShowTheRatios();
  void ShowTheScreens();
  void ChangeTheResults();
  // "Analyte" followed by the captions of the ticked boxes in box order.
  std::vector<std::string> ReadInFieldsToInclude() const;

  forms::FormsToolBar *Toolbar1;
  QGroupBox *fraTRVs;
  QCheckBox *chkSOBench[6];
  QPushButton *cmdHelp;
  forms::FlexGrid *MSFlexGrid1;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void Show(long mode, const char *caption);
  void SetCheckboxProperties();
  void PlaceGrid();
  std::shared_ptr<dao::Recordset> mRecords;
  dao::Database *mDatabase = nullptr;
  modBenchmarkRoutines::SiteStatistics mSite;
  long mMode = 0;
};
