#pragma once
// The bar chart of the values several benchmark sources give one analyte in one medium, one
// bar per source, with a footnote of the site conditions the values assume. The value axis
// is linear or logarithmic (base e or 10); a logarithmic axis leaves out values of 0 or
// below and says how many. Beside the chart a hidden two-column table of the values is
// printed, exported and added to the report; the chart itself is saved and copied as a
// picture and added to the report as one.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QComboBox;
class QGraphicsSimpleTextItem;
class QPushButton;

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

class frmEcoHistogramChart : public forms::DialogBase {
public:
  explicit frmEcoHistogramChart(QWidget *parent = nullptr);
  ~frmEcoHistogramChart() override;

  long RiskHelpContextID() const { return 3019; }
  std::string Title, YAxisText;
  // Entries from 1 (entry 0 unused); a list never given holds nothing at all.
  std::vector<std::string> BenchmarkNames;
  std::vector<double> BenchmarkValues;
  // The bars: after the unused entry 0, one for each named source that `valueOf` finds a
  // value of, in the sources' order.
  void SetBenchmarks(const std::vector<std::string> &sources,
                     const std::function<bool(const std::string &source, double &value)> &valueOf);
  long MediaType = 0;
  long WaterType() const { return mWaterType; }
  void setWaterType(long waterType);
  double Hardness() const { return mHardness; }
  void setHardness(double hardness);
  double pH() const { return mPH; }
  void setpH(double pH);
  double OrganicCarbonSediment() const { return mOrganicCarbon; }
  void setOrganicCarbonSediment(double fraction);
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  const std::string &HTMLReportName() const { return mReportName; }

  // Builds the chart and the table and shows the window modally; refused input says why
  // and shows nothing.
  void SetupHistogram(const std::string &reportDirectory, const std::string &reportName);
  void LoadFlexGrid(long n);
  // The chart as a Windows bitmap file (left on the clipboard too), replacing a file there
  // only by a whole new picture; false when it cannot be written.
  bool SaveHistogramPictureToFile(const std::string &path);
  // The chart's picture as it is shown.
  QImage Picture();
  std::string Footnote() const;
  void ChooseScale(const QString &scale);
  void AddToReport();

  forms::FormsToolBar *Toolbar1;
  QComboBox *cmbScale;
  QPushButton *cmdHelp;
  QChartView *MSChart1;
  forms::FlexGrid *MSFlexGrid1;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void BuildChart(long n);
  void PlaceTexts();
  void ToolBarClicked(const QString &key);
  long mWaterType = 0;
  double mHardness = 100, mPH = 7.8, mOrganicCarbon = 0.01;
  std::string mReportDirectory, mReportName, mScaleNote;
  QChart *mChart = nullptr;
  QGraphicsSimpleTextItem *mAxisTitle = nullptr, *mFootnote = nullptr;
};
