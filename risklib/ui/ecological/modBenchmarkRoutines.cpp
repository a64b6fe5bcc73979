#include "risklib/ui/ecological/modBenchmarkRoutines.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FontMap.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/modBenchmarkTransforms.h"

namespace modBenchmarkRoutines {

namespace {

constexpr long kSurfaceWater = 1, kSoil = 2, kSediment = 4, kBiota = 5;

QString Q(const std::string &text) {
  return QString::fromStdString(text);
}

std::string Rounded(double value) {
  return vbrt::GeneralNumber(modMain::RoundToSevenDecimals(value));
}

class Measure {
public:
  explicit Measure(const QWidget &window) : mFont(window.font()) {}
  // `factor` times the text's width, to whole twips.
  int Width(const std::string &text, double factor) const {
    return static_cast<int>(std::lround(factor * forms::FontMap::TextWidthTwips(mFont, Q(text))));
  }

private:
  QFont mFont;
};

// The statistics columns in their fixed order.
struct StatisticColumn {
  const char *header;
  bool StatisticsFlags::*flag;
};
const StatisticColumn kStatisticColumns[] = {{"Det Freq ", &StatisticsFlags::detectFrequency},
                                             {"Mean    ", &StatisticsFlags::mean},
                                             {"UCL95   ", &StatisticsFlags::ucl95},
                                             {"Max Detect ", &StatisticsFlags::maxDetect},
                                             {"Median ", &StatisticsFlags::median},
                                             {"Variance ", &StatisticsFlags::variance}};

std::string StatisticText(const SiteStatistics &site, size_t k, size_t column) {
  auto at = [k](const std::vector<double> &list) { return k < list.size() ? list[k] : 0.0; };
  switch (column) {
  case 0:
    return " " + std::to_string(k < site.detects.size() ? site.detects[k] : 0) + "/" +
           std::to_string(k < site.n.size() ? site.n[k] : 0);
  case 1:
    return Rounded(at(site.means));
  case 2:
    return Rounded(at(site.ucl95s));
  case 3:
    return Rounded(at(site.maxDetects));
  case 4:
    return Rounded(at(site.medians));
  default:
    return Rounded(at(site.variances));
  }
}

std::optional<double> NumberOf(const dao::Value &value) {
  if (value.IsNull())
    return std::nullopt;
  if (const std::string *text = value.TextIf())
    return vbrt::DecimalNumber(*text);
  return value.AsDouble();
}

// The position of the analyte among the selected ones (exactly equal), 0 when none.
size_t SelectedPosition(const SiteStatistics &site, const std::string &analyte) {
  for (size_t k = 1; k < site.selectedAnalytes.size(); ++k)
    if (site.selectedAnalytes[k] == analyte)
      return k;
  return 0;
}

const char *UnitsOf(long medium) {
  return medium == kSurfaceWater ? "mg/L" : "mg/kg";
}

// Widens every shown column that is narrower than its widest text (heading, number or bold
// adjusted benchmark) with the cell's margins; wider columns and hidden ones stay as they are.
void WidenColumnsToTheirTexts(forms::FlexGrid &grid) {
  for (int c = 0; c < grid.Cols(); ++c) {
    if (grid.isColumnHidden(c))
      continue;
    const int given = grid.columnWidth(c);
    grid.resizeColumnToContents(c);
    if (grid.columnWidth(c) < given)
      grid.setColumnWidth(c, given);
  }
}

bool HonoursSuppression(GridKind kind) {
  return kind == GridKind::Values;
}

class Builder {
public:
  Builder(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid, const SiteStatistics &site,
          const GridRequest &request)
      : mMeasure(window), mRecords(records), mGrid(grid), mSite(site), mRequest(request) {
    if (request.physical.database)
      mLookups.emplace(*request.physical.database);
  }

  void Run(QWidget &window) {
    mFlags = modMain::FlagFieldsInList(mRequest.fieldsToInclude, mRecords);
    // A field that holds notes is no benchmark source: it gets no column.
    for (const NotesField &notes : ChosenFieldsHoldingNotes(mRequest.fieldsToInclude, mRecords))
      for (int f = 0; f < mRecords.Fields().Count(); ++f)
        if (mRecords.Fields(f).Name() == notes.field)
          mFlags[static_cast<size_t>(f)] = false;
    mGrid.Clear();
    mGrid.SetCols(1);
    mGrid.SetRows(1);
    long columns = 0, statistics = 0, benchmarks = 0;
    LoadBenchmarkGridHeader(window, mRecords, mGrid, mRequest.statistics, mRequest.suppressConcentrations,
                            mFlags, columns, statistics, benchmarks);
    mColumns = columns;
    mSuppressed = mRequest.suppressConcentrations && HonoursSuppression(mRequest.kind);
    const bool any = !(mRecords.Bof() && mRecords.Eof());
    if (any)
      mRecords.MoveFirst();
    for (int row = 1; any && !mRecords.Eof(); ++row, mRecords.MoveNext()) {
      mGrid.SetRows(row + 1);
      FillRow(row);
    }
    if (benchmarks == 0 && statistics == 0) {
      mGrid.SetCols(mGrid.Cols() + 1);
      if (!mRequest.suppressConcentrations)
        mGrid.SetColWidth(3, 0);
    }
    mGrid.SetFixedCols(0);
    if (mGrid.Rows() > 1)
      mGrid.SetFixedRows(1);
    mGrid.SetColAlignment(0, forms::flexAlignLeftTop);
  }

private:
  void FillRow(int row) {
    int cursor = 0;
    const int fields = mRecords.Fields().Count();
    for (int f = 0; f < fields; ++f) {
      if (!mFlags[static_cast<size_t>(f)])
        continue;
      const dao::Value value = mRecords.Fields(f).Value();
      if (value.IsNull()) {
        mGrid.SetTextMatrix(row, cursor, QString());
      } else {
        const std::string analyte = mRecords.Fields(ecotables::kNameField).Value().AsString();
        const size_t k = mSuppressed ? 0 : SelectedPosition(mSite, analyte);
        if (cursor == 0) {
          mGrid.SetTextMatrix(row, 0, Q(analyte));
          cursor = 1;
          if (!mSuppressed)
            cursor = WriteSiteCells(row, cursor, k);
        }
        const std::string text = value.AsString();
        mGrid.SetColWidth(0, std::max(mGrid.ColWidth(0), mMeasure.Width(text, 1.15)));
        if (const std::optional<double> v = NumberOf(value))
          WriteBenchmarkCell(row, cursor, analyte, mRecords.Fields(f).Name(), *v, k);
      }
      if (f != 0 && cursor < mColumns - 1)
        ++cursor;
    }
  }

  // The concentration, units and chosen statistics; empty for an analyte that is not
  // among the selected ones.
  int WriteSiteCells(int row, int cursor, size_t k) {
    const double concentration = k < mSite.concentrations.size() ? mSite.concentrations[k] : 0.0;
    mGrid.SetTextMatrix(row, cursor++, k > 0 ? Q(Rounded(concentration)) : QString());
    mGrid.SetTextMatrix(row, cursor++, UnitsOf(mRequest.medium));
    for (size_t c = 0; c < std::size(kStatisticColumns); ++c)
      if (mRequest.statistics.*kStatisticColumns[c].flag)
        mGrid.SetTextMatrix(row, cursor++, k > 0 ? Q(StatisticText(mSite, k, c)) : QString());
    return cursor;
  }

  double Adjusted(const std::string &analyte, const std::string &field, double v) {
    double adjusted = v;
    const PhysicalParameters &p = mRequest.physical;
    if (!mLookups)
      return adjusted;
    if (mRequest.medium == kSediment)
      modBenchmarkTransforms::SDOrganicCarbonNormalization(*mLookups, analyte, field, p.organicCarbonSediment,
                                                           adjusted);
    else if (mRequest.medium == kSurfaceWater) {
      double factor = 1.0;
      modBenchmarkTransforms::SWBenchmarkTransform(*mLookups, analyte, field, p.waterType, p.hardness, factor,
                                                   p.pH, adjusted);
    }
    return adjusted;
  }

  void WriteBenchmarkCell(int row, int cursor, const std::string &analyte, const std::string &field, double v,
                          size_t k) {
    const double adjusted = Adjusted(analyte, field, v);
    if (adjusted != v) {
      mGrid.SetRow(row);
      mGrid.SetCol(cursor);
      mGrid.SetCellFontBold(true);
    }
    const bool known = k > 0 && k < mSite.concentrations.size();
    const double concentration = known ? mSite.concentrations[k] : 0.0;
    switch (mRequest.kind) {
    case GridKind::Values:
      mGrid.SetTextMatrix(row, cursor, Q(Rounded(adjusted)));
      break;
    case GridKind::Ratios:
      mGrid.SetTextMatrix(row, cursor,
                          known ? Q(Rounded(modMain::CalculateRatio(adjusted, concentration))) : "");
      break;
    case GridKind::Screens:
      mGrid.SetTextMatrix(row, cursor,
                          known ? (modMain::ScreenAgainstValue(adjusted, concentration) ? "Yes" : "No") : "");
      break;
    }
  }

  Measure mMeasure;
  dao::Recordset &mRecords;
  forms::FlexGrid &mGrid;
  const SiteStatistics &mSite;
  const GridRequest &mRequest;
  std::optional<modBenchmarkTransforms::ConversionLookups> mLookups;
  std::vector<bool> mFlags;
  long mColumns = 0;
  bool mSuppressed = false;
};

void SortByAnalyte(forms::FlexGrid &grid) {
  if (grid.Rows() < 3)
    return;
  // Setting the current cell resets the selection: the cell first, then its extent.
  grid.SetRow(1);
  grid.SetCol(0);
  grid.SetRowSel(grid.Rows() - 1);
  grid.SetColSel(0);
  grid.SetSort(forms::flexSortGenericAscending);
}

} // namespace

void LoadBenchmarkGridHeader(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid,
                             const StatisticsFlags &statistics, bool suppressConcentrations,
                             const std::vector<bool> &fieldFlags, long &columnCount, long &statisticsColumns,
                             long &benchmarkColumns) {
  const Measure measure(window);
  grid.setVisible(true);
  auto addColumn = [&](const char *header) {
    grid.SetCols(grid.Cols() + 1);
    const int column = grid.Cols() - 1;
    grid.SetTextMatrix(0, column, header);
    grid.SetColWidth(column, measure.Width(header, 1.3));
    grid.SetColAlignment(column, forms::flexAlignLeftTop);
  };
  grid.SetTextMatrix(0, 0, "Analyte");
  grid.SetColWidth(0, measure.Width("Analyte", 1.3));
  grid.SetColAlignment(0, forms::flexAlignLeftTop);
  if (!suppressConcentrations) {
    addColumn("Concentration");
    addColumn("Units    ");
    for (const StatisticColumn &c : kStatisticColumns)
      if (statistics.*c.flag) {
        addColumn(c.header);
        ++statisticsColumns;
      }
  }
  const long flagged = static_cast<long>(std::count(fieldFlags.begin(), fieldFlags.end(), true));
  const long added = std::max(flagged - 1, 0L);
  grid.SetCols(grid.Cols() + static_cast<int>(added));
  benchmarkColumns += added;
  int column = suppressConcentrations ? 1 : static_cast<int>(statisticsColumns) + 3;
  for (int f = 1; f < records.Fields().Count() && static_cast<size_t>(f) < fieldFlags.size(); ++f) {
    if (!fieldFlags[static_cast<size_t>(f)])
      continue;
    const std::string name = records.Fields(f).Name();
    grid.SetTextMatrix(0, column, Q(name));
    grid.SetColWidth(column, std::max(measure.Width(name, 1.3), grid.ColWidth(column)));
    ++column;
  }
  columnCount = grid.Cols();
}

void LoadBenchmarkGrid(QWidget &window, dao::Recordset &records, forms::FlexGrid &grid,
                       const SiteStatistics &site, const GridRequest &request, bool &success) {
  success = false;
  grid.SetRedraw(false);
  struct RedrawAgain {
    forms::FlexGrid &grid;
    ~RedrawAgain() { grid.SetRedraw(true); }
  } again{grid};
  Builder(window, records, grid, site, request).Run(window);
  WidenColumnsToTheirTexts(grid);
  success = true;
  if (request.kind == GridKind::Values && (request.medium == kBiota || request.medium == kSoil))
    SortByAnalyte(grid);
}

} // namespace modBenchmarkRoutines
