#pragma once
// What the four benchmark result windows share (surface water, sediment, soil, tissue
// residue): a grid of the selected analytes' benchmark values, ratios or screens, one
// column per benchmark the analyst ticks, the site statistics the analyst ticks beside the
// concentration, the physical parameters of the medium with Recalculate, a sort on a
// column heading's click and the tool bar of outputs. The caller sets the properties, calls
// one show operation and reads the physical parameters back after the window closed. A
// ticked benchmark whose name the benchmark table does not hold, or whose field holds notes
// rather than benchmarks, adds no column and is named above the grid.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/ui/ecological/modBenchmarkRoutines.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmEcoBenchmarkShow : public forms::DialogBase {
public:
  // Places are left, top, width, height in twips.
  struct Place {
    int left = 0, top = 0, width = 0, height = 0;
  };
  struct BenchmarkBox {
    const char *caption;
    int left, top, width;
    std::string toolTip; // empty for a hidden box
  };
  enum class PhysicalKind { None, SurfaceWater, Sediment };
  struct Layout {
    long medium = 0;
    const char *objectName = "", *designCaption = "";
    int width = 0, height = 0;
    std::array<const char *, 3> captions{}, reportTitles{};
    long helpContextId = 0;
    const char *benchmarkFrame = "", *boxName = "", *defaultFileName = "",
               *versionLabelName = "lblBenchmarkVersion";
    std::vector<BenchmarkBox> boxes;
    Place statistics, benchmarks, sort, help, version, grid;
    // The sort frame and the help button stand inside the benchmark frame.
    bool sortAndHelpInBenchmarks = false;
    PhysicalKind physical = PhysicalKind::None;
    // The show operations set "AddToReport" themselves (all but surface water).
    bool showEnablesReport = true;
  };

  explicit frmEcoBenchmarkShow(const Layout &layout, QWidget *parent = nullptr);
  ~frmEcoBenchmarkShow() override;

  long RiskHelpContextID() const { return mLayout.helpContextId; }
  // 0 before a show operation, then 1 values, 2 ratios, 3 screens.
  long DisplayMode() const { return mMode; }

  void setDatabase(dao::Database &database) { mDatabase = &database; }
  // The name of the file the benchmarks were read from, which the version line names; not
  // given, the database is the project and the line names the file it was set up from.
  void setBenchmarkFileName(const std::string &name) { mBenchmarkFileName = name; }
  void setTheRecordSet(std::shared_ptr<dao::Recordset> records) { mRecords = std::move(records); }
  // The site data per analyte, from index 1 (entry 0 unused).
  void setSelectedAnalytes(const std::vector<std::string> &names) { mSite.selectedAnalytes = names; }
  const std::vector<std::string> &SelectedAnalytes() const { return mSite.selectedAnalytes; }
  void setSiteStatistics(const modBenchmarkRoutines::SiteStatistics &site) { mSite = site; }
  const modBenchmarkRoutines::SiteStatistics &SiteStatistics() const { return mSite; }
  bool SuppressConcentrations() const { return mSuppress; }
  void setSuppressConcentrations(bool suppress) { mSuppress = suppress; }
  // Each set passes its range check (a value out of range is reported and replaced by
  // the default).
  double Hardness() const { return mHardness; }
  void setHardness(double hardness);
  double pH() const { return mPH; }
  void setpH(double pH);
  long WaterType() const { return mWaterType; }
  void setWaterType(long waterType);
  double OrganicCarbonSediment() const { return mOrganicCarbon; }
  void setOrganicCarbonSediment(double fraction);
  // Report ids written to; the window adds none.
  long NumberOfModifiedReports() const { return static_cast<long>(mModifiedReports.size()); }
  long ModifiedReports(long index) const;
  void setModifiedReports(long index, long id);
  // Indexes of benchmark boxes ticked when the window is shown, from index 1.
  void setFieldsThatHaveBeenChecked(const std::vector<long> &indexes) { mChecked = indexes; }
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  const std::string &HTMLReportName() const { return mReportName; }
  const modBenchmarkRoutines::StatisticsFlags &ShownStatistics() const { return mStatistics; }
  const std::vector<std::string> &FieldsToInclude() const { return mFieldsToInclude; }

  // Runs the load step once: the version text, the statistics frame, the sediment
  // window's organic carbon box. Every show operation runs it first.
  void EnsureLoaded();
  void ShowTheBenchmarks(const std::string &reportDirectory, const std::string &reportName);
  void ShowTheRatios(const std::string &reportDirectory, const std::string &reportName);
  void ShowTheScreens(const std::string &reportDirectory, const std::string &reportName);
  void ChangeTheResults();
  void ReadInFieldsToInclude();
  void SetCheckboxProperties();
  void Recalculate();

  forms::FormsToolBar *Toolbar1;
  QGroupBox *Frame1, *fraBenchmarks, *Frame3, *fraDissolvedTotal = nullptr, *Frame2 = nullptr;
  QCheckBox *chkStats[6];
  std::vector<QCheckBox *> chkBench;
  QRadioButton *optTotalDissolved[2] = {nullptr, nullptr}, *optSort[2];
  QLineEdit *txtHardness = nullptr, *txtpH = nullptr, *txtOrganicCarbon = nullptr;
  QPushButton *cmdRecalculate = nullptr, *cmdHelp;
  QLabel *lblBenchmarkVersion, *lblBolded = nullptr;
  // Names the ticked benchmarks that add no column; hidden while there are none.
  QLabel *lblNoColumn;
  forms::FlexGrid *MSFlexGrid1;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void Show(long mode, const std::string &reportDirectory, const std::string &reportName);
  void DisplayTheResults(const std::string &reportDirectory, const std::string &reportName);
  void Fill(modBenchmarkRoutines::GridKind kind);
  void SayWhatAddsNoColumn();
  void SortOnClick();
  void ToolBarClicked(const QString &key);
  void MakePhysicalControls();
  void MakeRoomForCaptions();
  void PlaceGrid();

  Layout mLayout;
  dao::Database *mDatabase = nullptr;
  std::string mBenchmarkFileName;
  std::shared_ptr<dao::Recordset> mRecords;
  modBenchmarkRoutines::SiteStatistics mSite;
  modBenchmarkRoutines::StatisticsFlags mStatistics;
  std::vector<std::string> mFieldsToInclude{"Analyte"};
  std::vector<long> mChecked, mModifiedReports;
  std::string mReportDirectory, mReportName;
  bool mSuppress = false, mLoaded = false;
  double mHardness = 100, mPH = 7.8, mOrganicCarbon = 0.01;
  long mWaterType = 0, mMode = 0;
};
