#include "main/results/modResultsGalleryCode.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>

using projecttables::FieldSpec;

namespace {

// Runs a writer that records its failure in the error record instead of raising it.
template <class F> void Recording(clsErrorReport &errors, const std::string &routine, F &&write) {
  try {
    write();
  } catch (const vbrt::RtError &e) {
    errors.setErrorID(e.Number());
    errors.setErrorDescription(e.Description());
    errors.setErrorLocation(routine);
  }
}

// A fresh table of the result: an older table of that name is replaced.
std::shared_ptr<dao::Recordset> NewResultTable(dao::Database &db, const std::string &table,
                                               const std::vector<FieldSpec> &fields) {
  projecttables::DropTableIfExists(db, table);
  projecttables::CreateKeyedTable(db, table, fields);
  return projecttables::OpenKeyed(db, table);
}

double At(const std::vector<double> &v, size_t i) {
  return i < v.size() ? v[i] : 0.0;
}
bool At(const std::vector<bool> &v, size_t i) {
  return i < v.size() && v[i];
}

void NameValueRows(dao::Recordset &rs, const std::vector<std::pair<std::string, std::string>> &rows) {
  long indexer = 0;
  for (const auto &[name, value] : rows) {
    rs.AddNew();
    rs.Set("TableIndexer", ++indexer);
    rs.Set("Name", name);
    rs.Set("Value", value);
    rs.Update();
  }
}

} // namespace

namespace modResultsGalleryCode {

void CloneTitlesAndAxisFormats(const clsTitles &titles, const clsAxisFormats &formats,
                               std::shared_ptr<clsTitles> &titlesCopy,
                               std::shared_ptr<clsAxisFormats> &formatsCopy) {
  titlesCopy = titles.Clone();
  formatsCopy = formats.Clone();
}

void SaveAResultGalleryGridResultArray(dao::Database &db, const std::string &resultName,
                                       const std::vector<double> &blockValues, clsErrorReport &errors) {
  Recording(errors, "SaveAResultGalleryGridResultArray", [&] {
    auto rs = NewResultTable(db, resultName + " Gridded Gallery Results",
                             {{"TableIndexer", dao::dbLong}, {"Value 1", dao::dbDouble}});
    for (size_t i = 1; i < blockValues.size(); ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", static_cast<long>(i));
      rs->Set("Value 1", blockValues[i]);
      rs->Update();
    }
    rs->Close();
  });
}

void SaveAResultGalleryGridResultIncludeArray(dao::Database &db, const std::string &resultName,
                                              const std::vector<bool> &blockIncluded,
                                              clsErrorReport &errors) {
  Recording(errors, "SaveAResultGalleryGridResultIncludeArray", [&] {
    auto rs = NewResultTable(db, resultName + " Gridded Gallery Include",
                             {{"TableIndexer", dao::dbLong}, {"Include Value", dao::dbBoolean}});
    for (size_t i = 1; i < blockIncluded.size(); ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", static_cast<long>(i));
      rs->Set("Include Value", static_cast<bool>(blockIncluded[i]));
      rs->Update();
    }
    rs->Close();
  });
}

void SaveAResultGalleryPointArray(dao::Database &db, const std::string &resultName,
                                  const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &screenedOut, const std::vector<bool> &included,
                                  clsErrorReport &errors) {
  Recording(errors, "SaveAResultGalleryPointArray", [&] {
    auto rs = NewResultTable(db, resultName + " Point Gallery Results",
                             {{"TableIndexer", dao::dbLong},
                              {"X Value", dao::dbDouble},
                              {"Y Value", dao::dbDouble},
                              {"Z Value", dao::dbDouble},
                              {"Result", dao::dbDouble},
                              {"Screened Out", dao::dbBoolean},
                              {"Include Value", dao::dbBoolean}});
    for (size_t i = 1; i < values.size(); ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", static_cast<long>(i));
      rs->Set("X Value", At(eastings, i));
      rs->Set("Y Value", At(northings, i));
      rs->Set("Z Value", At(depths, i));
      rs->Set("Result", values[i]);
      rs->Set("Screened Out", At(screenedOut, i));
      rs->Set("Include Value", At(included, i));
      rs->Update();
    }
    rs->Close();
  });
}

void SaveAResultGalleryNewSampleArray(dao::Database &db, const std::string &resultName,
                                      const std::vector<double> &eastings,
                                      const std::vector<double> &northings, const std::vector<double> &depths,
                                      clsErrorReport &errors) {
  Recording(errors, "SaveAResultGalleryNewSampleArray", [&] {
    auto rs = NewResultTable(db, resultName + " New Sample Gallery Results",
                             {{"TableIndexer", dao::dbLong},
                              {"X Value", dao::dbDouble},
                              {"Y Value", dao::dbDouble},
                              {"Z Value", dao::dbDouble}});
    for (size_t i = 1; i < eastings.size(); ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", static_cast<long>(i));
      rs->Set("X Value", eastings[i]);
      rs->Set("Y Value", At(northings, i));
      rs->Set("Z Value", At(depths, i));
      rs->Update();
    }
    rs->Close();
  });
}

void SaveAResultGalleryTwoDimensionalArray(dao::Database &db, const std::string &resultName,
                                           const std::vector<std::vector<double>> &values,
                                           clsErrorReport &errors) {
  Recording(errors, "SaveAResultGalleryTwoDimensionalArray", [&] {
    size_t perRow = 0;
    for (const auto &row : values)
      perRow = std::max(perRow, row.size());
    std::vector<FieldSpec> fields{{"TableIndexer", dao::dbLong}};
    for (size_t j = 1; j < perRow; ++j)
      fields.push_back({"Value " + std::to_string(j), dao::dbDouble});
    auto rs = NewResultTable(db, resultName + " Two Dimensional Array Results", fields);
    for (size_t i = 1; i < values.size(); ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", static_cast<long>(i));
      for (size_t j = 1; j < perRow; ++j)
        rs->Set("Value " + std::to_string(j), At(values[i], j));
      rs->Update();
    }
    rs->Close();
  });
}

void SaveAResultGalleryGeneralInformation(dao::Database &db, const clsResult &r) {
  auto text = [](auto value) { return projecttables::NumberText(value); };
  auto flag = [](bool value) { return projecttables::FlagText(value); };
  std::vector<std::pair<std::string, std::string>> rows{
      {"Result Type", text(r.ResultType())},
      {"Sample Design ID", text(r.SampleDesignID())},
      {"Media ID", text(r.MediaId())},
      {"Layer Design Name", r.LayerDesignName()},
      {"Contains New Sample Values", flag(r.ContainsNewSampleValues)},
      {"Number Of New Sample Values", text(r.NumberOfNewSampleValues)},
      {"Plot Ghost Samples", flag(r.PlotGhostSamples)},
      {"Print Layer With Sample", flag(r.PrintLayerWithSample)},
      {"Is Based On A Grid Definition", flag(r.IsBasedOnAGridDefinition)},
      {"Contains Estimated Values", flag(r.ContainsEstimatedValues)},
      {"Contains Block Inclusion Information", flag(r.ContainsBlockInclusionInformation)},
      {"Number Of Grid Values", text(r.NumberOfGridValues)},
      {"Number Of Point Values", text(r.NumberOfPointValues)},
      {"Contains Point Results", flag(r.ContainsPointResults)},
      {"Is A Line Graph", flag(r.IsALineGraph)},
      {"Number Of Rose Angles", text(r.NumberOfRoseAngles)},
      {"Number Of Rose Values Per Angle", text(r.NumberOfRoseValuesPerAngle)}};
  auto extent = [&](const char *prefix, const std::shared_ptr<clsDataSpatialExtent> &e) {
    if (!e)
      return;
    const std::string p = prefix;
    rows.push_back({p + " Easting Minimum", text(e->EastingMinimum())});
    rows.push_back({p + " Easting Maximum", text(e->EastingMaximum())});
    rows.push_back({p + " Northing Minimum", text(e->NorthingMinimum())});
    rows.push_back({p + " Northing Maximum", text(e->NorthingMaximum())});
  };
  extent("Data Extent", r.DataExtent());
  extent("Site Boundaries", r.SiteBoundaries());
  auto rs =
      NewResultTable(db, r.Name() + " General Information",
                     {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbText, true}});
  NameValueRows(*rs, rows);
  rs->Close();
}

void SaveAResultGalleryGridDefinition(dao::Database &db, const clsGridDefinition &grid,
                                      const std::string &resultName) {
  auto text = [](auto value) { return projecttables::NumberText(value); };
  auto rs = NewResultTable(db, resultName + " Results Grid Definition",
                           {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbText}});
  NameValueRows(*rs, {{"Number of X", text(grid.NumberOfX())},
                      {"Number of Y", text(grid.NumberOfY())},
                      {"X Begin", text(grid.Xbegin())},
                      {"X Size", text(grid.XSize())},
                      {"Y Begin", text(grid.Ybegin())},
                      {"Y Size", text(grid.YSize())}});
  rs->Close();
}

void SaveAResultGalleryLineGraph(dao::Database &db, const clsGraphStructure &,
                                 const std::string &resultName) {
  // The graph description has no members yet; the table is made with its columns.
  auto rs = NewResultTable(db, resultName + " Results Line Graph",
                           {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbText}});
  rs->Close();
}

} // namespace modResultsGalleryCode
