/*
 * Provides helpers for sample data: picking one value from a group of duplicates, reading the
 * settings and index values of a prior, checking imported rows, extending the contaminant tables,
 * building a default layer design and sorting names. They share one convention: position 0 of a
 * vector is a filler and the entries start at 1. Results go back through reference parameters. A
 * missing prior raises an error, whereas the import steps swallow database errors and carry on.
 */
#include "main/data/DataStandIns.h"

namespace standin {

namespace {
// Finds the extreme value under `better` and whether it counts as detected. Among equal extremes a
// single detection is enough: for the maximum of 5 (detected), 7 (not detected) and 7 (detected),
// the result is 7, detected. With no entries, or fewer flags than values, both outputs keep what
// the caller put in them.
template <class Better>
void ExtremeDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect, Better better) {
  if (values.size() < 2 || detects.size() < values.size())
    return;
  value = values[1];
  detect = detects[1];
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] != value) {
      if (better(values[i], value)) {
        value = values[i];
        // A new extreme takes over its own flag and drops that of the value it replaces.
        detect = detects[i];
      }
    } else if (detects[i]) {
      detect = true;
    }
  }
}
} // namespace

void MaximumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect) {
  ExtremeDuplicateValue(values, detects, value, detect, [](double a, double b) { return a > b; });
}

void MinimumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect) {
  ExtremeDuplicateValue(values, detects, value, detect, [](double a, double b) { return a < b; });
}

// The divisor leaves out the filler, so 2 and 4 give 6 / 2 = 3. One detected entry marks the mean
// as detected, and an entry without a flag counts as not detected. An empty group leaves both
// outputs unchanged.
void AverageDuplicateValues(const std::vector<double> &values, const std::vector<bool> &detects,
                            double &value, bool &detect) {
  if (values.size() < 2)
    return;
  double sum = 0;
  bool any = false;
  for (std::size_t i = 1; i < values.size(); ++i) {
    sum += values[i];
    any = any || (i < detects.size() && detects[i]);
  }
  value = sum / static_cast<double>(values.size() - 1);
  detect = any;
}

} // namespace standin

#include "main/core/clsDataSpatialExtent.h"
#include "main/data/modDatabaseOperations.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

namespace standin {

void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues) {
  auto rs = db.OpenRecordset("Select * from [Professional Judgment Manager] where Name = ?",
                             {dao::Value(priorName)}, dao::dbOpenSnapshot);
  // Checked before any output is assigned, so an unknown prior leaves the caller's values as they
  // were. If several records carry the name, the first one returned is used.
  if (rs->Eof())
    vbrt::Raise(3021, "No current record.");
  extent.setEastingMinimum(rs->Fields("EastingMinimum").Value().AsDouble());
  extent.setEastingMaximum(rs->Fields("EastingMaximum").Value().AsDouble());
  extent.setNorthingMinimum(rs->Fields("NorthingMinimum").Value().AsDouble());
  extent.setNorthingMaximum(rs->Fields("NorthingMaximum").Value().AsDouble());
  eastingBlockResolution = static_cast<long>(rs->Fields("EastingBlockResolution").Value().AsLong());
  northingBlockResolution = static_cast<long>(rs->Fields("NorthingBlockResolution").Value().AsLong());
  layerDesignName = rs->Fields("Layer Design").Value().AsString();
  threshold = rs->Fields("Threshold").Value().AsDouble();
  hasOnlyDefaultValues = rs->Fields("HasOnlyDefaultValues").Value().AsBool();
  rs->Close();
}

// The caller sets NumberOfValues beforehand, as it fixes the size of the arrays. `done` is set at
// the very end, also when the table has no rows; an error on the way leaves it as it was.
void ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName, AlphaBetaData &data,
                              bool &done) {
  auto rs = db.OpenRecordset("Select * from " +
                                 modDatabaseOperations::BracketName(priorName + " AlphaBetaIndexValues") +
                                 " Order by TableIndexer",
                             dao::dbOpenSnapshot);
  // One more than the number of values, for the filler; a negative number is treated as 0.
  const std::size_t n = static_cast<std::size_t>(std::max(0L, data.NumberOfValues)) + 1;
  data.alpha.assign(n, 0.0);
  data.beta.assign(n, 0.0);
  data.color.assign(n, 0);
  while (!rs->Eof()) {
    long i = static_cast<long>(rs->Fields("TableIndexer").Value().AsLong());
    // Rows are placed by their TableIndexer and not by reading order. With three values, indexes 1
    // to 3 are kept and 4 is ignored; an index with no row keeps its zeros.
    if (i >= 1 && static_cast<std::size_t>(i) < n) {
      data.alpha[static_cast<std::size_t>(i)] = rs->Fields("Alpha").Value().AsDouble();
      data.beta[static_cast<std::size_t>(i)] = rs->Fields("Beta").Value().AsDouble();
      data.color[static_cast<std::size_t>(i)] = static_cast<long>(rs->Fields("Color").Value().AsLong());
    }
    rs->MoveNext();
  }
  rs->Close();
  done = true;
}

} // namespace standin

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/project/modDatabaseOperations.h"

#include "platform/forms/MsgBox.h"

namespace standin {

// Checks the imported cells row by row and changes none of them. The first refused cell shows its
// message and ends the check with `goOn` false; an empty table passes.
void EditImportedDataInDataEditor(dao::Database &db, const std::vector<long> &primaryDataColumns,
                                  long numberOfColumns, const std::string &tableName, bool &goOn) {
  goOn = false;
  auto table = db.OpenRecordset(modDatabaseOperations::BracketName(tableName), dao::dbOpenDynaset);
  while (!table->Eof()) {
    for (long c = 1; c <= numberOfColumns; ++c) {
      dao::Value value = table->Fields(static_cast<int>(c - 1)).Value();
      std::string message;
      long code = 0;
      bool ok = true;
      // The check counts columns from 1 and the recordset from 0. A Null is checked as an empty
      // text.
      modDatabaseOperations::CheckDataEntryCell(value.IsNull() ? std::string() : value.AsString(), c,
                                                primaryDataColumns, true, message, code, ok);
      if (!ok) {
        forms::MsgBox(QString::fromStdString(message), forms::vbOKOnly);
        return;
      }
    }
    table->MoveNext();
  }
  goOn = true;
}

// Appends the new contaminants after the `previousCount` existing ones. `ok` is both input and
// output: false on entry stops the work after the tables, and true on return says that the end was
// reached, not that each step stored its rows.
void UpdateContaminantTablesAfterImport(const std::vector<std::string> &names,
                                        const std::vector<std::string> &cas, const std::vector<long> &media,
                                        dao::Database &db, const clsAnalysisTypes &types, long previousCount,
                                        const clsMediaData &mediaRecord, long numberOfColumns,
                                        const std::vector<long> &primaryDataColumns, bool skip, bool &ok) {
  (void)numberOfColumns;
  const long added = names.empty() ? 0 : static_cast<long>(names.size()) - 1;
  // Keeps a database error in one step from stopping the next ones. Other exceptions still pass
  // through, and rows stored before the error are not taken back here.
  auto ignore = [](auto step) {
    try {
      step();
    } catch (const vbrt::RtError &) {
    }
  };
  for (long t = 1; t <= types.Number(); ++t) {
    ignore([&] {
      const std::string table = types.Name(t) + " Indexes";
      db.TableDefs().Refresh();
      // Leaves just this step, so the loop goes on with the next analysis type.
      if (!db.TableDefs().Find(table))
        return;
      auto rs = db.OpenRecordset(modDatabaseOperations::BracketName(table), dao::dbOpenDynaset);
      for (long j = 1; j <= added; ++j) {
        const auto k = static_cast<std::size_t>(j);
        rs->AddNew();
        rs->Set("TableIndexer", dao::Value(previousCount + j));
        rs->Set("Officially Assigned", dao::Value(false));
        rs->Set("Assigned Contaminant Names", dao::Value(names[k]));
        rs->Set("Assigned CasNumbers", dao::Value(k < cas.size() ? cas[k] : std::string()));
        // Under the first analysis type a new contaminant gets its own number as index; under the
        // others it starts at 0.
        rs->Set("Index", dao::Value(t == 1 ? previousCount + j : 0L));
        rs->Update();
      }
      rs->Close();
    });
  }
  ignore([&] {
    db.TableDefs().Refresh();
    if (!db.TableDefs().Find("Data Summary"))
      return;
    // Clears everything after the existing contaminants, the "All" rows of an earlier run
    // included, so that the keys given below are free.
    db.Execute("DELETE FROM [Data Summary] WHERE TableIndexer > ?", {dao::Value(previousCount)});
    auto rs = db.OpenRecordset("[Data Summary]", dao::dbOpenDynaset);
    const long total = previousCount + added;
    for (long j = 1; j <= added; ++j) {
      const auto k = static_cast<std::size_t>(j);
      rs->AddNew();
      rs->Set("Name", dao::Value(names[k]));
      rs->Set("CASNumber", dao::Value(k < cas.size() ? cas[k] : std::string()));
      rs->Set("ContaminantIsIncluded", dao::Value("True"));
      rs->Set("Log Transformed", dao::Value("0"));
      rs->Set("Interpolation Method", dao::Value("2"));
      rs->Set("MediaType", dao::Value(std::to_string(k < media.size() ? media[k] : 0)));
      rs->Set("TableIndexer", dao::Value(previousCount + j));
      rs->Update();
    }
    // The medium rows follow the last contaminant: with 10 existing and 2 added, the contaminants
    // take keys 11 and 12 and the media 13 to 23.
    for (long m = 1; m <= 11; ++m) {
      rs->AddNew();
      rs->Set("Name", dao::Value("All" + mediaRecord.FullMediaName(m)));
      rs->Set("TableIndexer", dao::Value(total + m));
      rs->Update();
    }
    rs->Close();
  });
  if (skip || !ok)
    return;
  // -1 means that the import has no time column, and the date limits are then not touched. `at`
  // throws if the list is too short for this role, and that exception is not swallowed.
  const long time = primaryDataColumns.at(modDatabaseOperations::kRoleTime);
  if (time != -1) {
    std::string first, last;
    bool written = false;
    ignore([&] {
      modDatabaseOperations::FindDateRange(db, time, first, last);
      modDatabaseOperations::WriteTimeIntervalLimits(db, first, last, written);
    });
  }
  ignore([&] { modDatabaseOperations::WriteNumberOfContaminants(db, previousCount + added); });
  ok = true;
}

void AddDefaultLayerDesign(colLayerDesigns &designs, double verticalMinimum, double verticalMaximum,
                           long numberOfLayers, std::string &name) {
  auto taken = [&](const std::string &candidate) {
    for (const auto &design : designs)
      if (design->Name() == candidate)
        return true;
    return false;
  };
  name = "Default";
  // Tries "Default", then "Default 1", "Default 2" and so on until no design has that exact name.
  for (long k = 1; taken(name); ++k)
    name = "Default " + std::to_string(k);
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  design->setCaption(name);
  // A range without height gets a single layer, and a layer count below 1 is raised to 1, which
  // also keeps the division below from dividing by zero.
  const long layers = verticalMinimum == verticalMaximum ? 1 : std::max(1L, numberOfLayers);
  const double thickness = (verticalMaximum - verticalMinimum) / static_cast<double>(layers);
  for (long i = 1; i <= layers; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setOrder(i);
    layer->setZMinimum(verticalMinimum + thickness * static_cast<double>(i - 1));
    // The top layer takes the maximum itself, so rounding cannot end it slightly above or below.
    // Inner bounds come from the same expression as the next layer's minimum, so neighbours meet
    // exactly.
    layer->setZMaximum(i == layers ? verticalMaximum : verticalMinimum + thickness * static_cast<double>(i));
    layer->setInterpolate(true);
    design->Layers()->Add(layer);
  }
  designs.Add(design);
}

void SaveLayerNames(dao::Database &, const colLayerDesigns &, bool &ok) {
  ok = true;
}
void SaveLayerDesignTables(dao::Database &, const colLayerDesigns &, bool &ok) {
  ok = true;
}

} // namespace standin

#include <QString>

namespace standin {
// Sorts without regard to case and keeps each number with its name: "b" (1) and "A" (2) become "A"
// (2) and "b" (1). Without names the outputs are left untouched. They must not be the input
// vectors, which are still read while the outputs are filled.
void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames,
                                     std::vector<long> &sortedNumbers) {
  if (names.size() < 2)
    return;
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i < names.size(); ++i)
    order.push_back(i);
  // Positions are sorted in place of the names, so one order serves both lists. The stable sort
  // keeps names that differ only in case in their given order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return QString::fromStdString(names[a]).compare(QString::fromStdString(names[b]), Qt::CaseInsensitive) <
           0;
  });
  sortedNames.assign(1, "");
  sortedNumbers.assign(1, 0);
  for (std::size_t i : order) {
    sortedNames.push_back(names[i]);
    sortedNumbers.push_back(i < numbers.size() ? numbers[i] : 0);
  }
}
} // namespace standin
