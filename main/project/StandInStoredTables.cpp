/*
 * Writes and reads the fixed tables of a project database. The writers that fill tables share a
 * pattern: open a transaction, drop the old table, create it, add rows, close the recordset and
 * commit. Readers seek a row number or walk to the end of the table, so column names and row
 * numbers must agree between a writer and its reader. Helpers in unnamed namespaces carry the
 * pattern for lists of pairs, names, values and keys. Nothing is kept between calls beyond the
 * database and the caller's objects. Some table creators hold engine errors back with
 * IgnoreErrors; elsewhere errors usually reach the caller while ok is still false.
 */
#include "main/project/StandInStoredTables.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsTitles.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

using namespace projecttables;

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// while the program runs. Its order is also the copy order.
const std::vector<std::string> &StandInStoredTables::StatisticalTableNames() {
  static const std::vector<std::string> names = {
      "Statistics 1-Sided Sign Test",  "Statistics 2-Sided Sign Test",  "Statistics Quantile 01 k",
      "Statistics Quantile 01 r",      "Statistics Quantile 025 k",     "Statistics Quantile 025 r",
      "Statistics Quantile 05 k",      "Statistics Quantile 05 r",      "Statistics Quantile 1 k",
      "Statistics Quantile 1 r",       "Statistics Sign Test Alpha 01", "Statistics Sign Test Alpha 025",
      "Statistics Sign Test Alpha 05", "Statistics Sign Test Alpha 1",  "Statistics Sign Test Alpha 25",
      "Statistics WRS Test 001",       "Statistics WRS Test 005",       "Statistics WRS Test 01",
      "Statistics WRS Test 025",       "Statistics WRS Test 05",        "Statistics WRS Test 1",
      "Statistics WRS Test Alpha 01",  "Statistics WRS Test Alpha 025", "Statistics WRS Test Alpha 05",
      "Statistics WRS Test Alpha 1",   "Statistics WRS Test Alpha 25"};
  return names;
}

void StandInStoredTables::AddStatisticalTablesToAccessDatabase(dao::Database &statistics,
                                                               dao::Database &project) {
  // Refresh comes first so that the lookups work on the current list of tables. A name that is not
  // found is skipped without an error and the remaining tables are still copied.
  statistics.TableDefs().Refresh();
  for (const std::string &name : StatisticalTableNames())
    if (statistics.TableDefs().Find(name))
      CopyTable(statistics, project, name);
}

namespace {
// Replaces the table with one row per pair, numbered from 1 in list order. ReadTestParameters
// seeks by that number, so the order of the pairs is part of the stored layout. An empty list
// leaves a table that has its columns and no rows.
void KeyValueTable(dao::Database &db, const std::string &table,
                   const std::vector<std::pair<std::string, std::string>> &rows) {
  Transaction tx;
  DropTableIfExists(db, table);
  CreateKeyedTable(
      db, table,
      {{"Description", dao::dbText, true}, {"Value", dao::dbText, true}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, table);
  long row = 0;
  for (const auto &[description, value] : rows) {
    rs->AddNew();
    rs->Set("Description", description);
    rs->Set("Value", value);
    rs->Set("TableIndexer", ++row);
    rs->Update();
  }
  // The commit is the last step, after the recordset is closed, so an error in any row leaves the
  // function before reaching it.
  rs->Close();
  tx.Commit();
}
} // namespace

// The numbers pass through NumberText because the Value column holds text. The pairs become rows 1
// to 4, so moving or inserting one means changing the row numbers in ReadTestParameters too.
void StandInStoredTables::SaveTestParameters(dao::Database &db, const clsTestParameters &p, bool &ok) {
  ok = false;
  [&] {
    KeyValueTable(db, p.TableName(),
                  {{"Alpha", NumberText(p.Alpha())},
                   {"Beta", NumberText(p.Beta())},
                   {"LBGR", NumberText(p.LBGR())},
                   {"Standard Deviation", NumberText(p.StandardDeviation())}});
  }();
  ok = true;
}

// Finds each value by row number and does not look at Description. Each setter runs as soon as its
// row is read: an error at row 3 leaves p with the stored Alpha and Beta, its earlier LBGR and
// Standard Deviation, and ok false.
void StandInStoredTables::ReadTestParameters(dao::Database &db, clsTestParameters &p, bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, p.TableName());
  SeekRowOrRaise(*rs, 1L);
  p.setAlpha(TextToDouble(rs->Fields("Value").Value()));
  SeekRowOrRaise(*rs, 2L);
  p.setBeta(TextToDouble(rs->Fields("Value").Value()));
  SeekRowOrRaise(*rs, 3L);
  p.setLBGR(TextToDouble(rs->Fields("Value").Value()));
  SeekRowOrRaise(*rs, 4L);
  p.setStandardDeviation(TextToDouble(rs->Fields("Value").Value()));
  rs->Close();
  ok = true;
}

namespace {
// A table without a key field, rebuilt with one row per text.
void NameListTable(dao::Database &db, const std::string &table, const std::vector<std::string> &names) {
  Transaction tx;
  DropTableIfExists(db, table);
  auto def = db.CreateTableDef(table);
  auto field = def->CreateField("Name", dao::dbText);
  // Lets an empty name be stored as a row of its own.
  field->SetAllowZeroLength(true);
  def->Fields().Append(field);
  // The field must be in the definition before the definition is appended, and the table must be
  // appended before OpenRecordset can open it by name.
  db.TableDefs().Append(def);
  auto rs = db.OpenRecordset(table, dao::dbOpenTable);
  for (const auto &name : names) {
    rs->AddNew();
    rs->Set("Name", name);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}
} // namespace

// Only the names of the designs are stored here, in collection order; an empty collection still
// replaces the table, leaving it without rows.
void StandInStoredTables::SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs,
                                             bool &ok) {
  ok = false;
  std::vector<std::string> names;
  for (const auto &design : designs)
    names.push_back(design->Name());
  NameListTable(db, "MARSSIM Design Names", names);
  ok = true;
}

void StandInStoredTables::SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names,
                                                     bool &ok) {
  ok = false;
  // Element 0 is unused, as the names count from 1. With {"", "A", "B"} the rows are A and B; with
  // one element or none the list is empty, and the size test keeps begin() + 1 from passing the
  // end of an empty vector.
  std::vector<std::string> list(names.size() > 1 ? names.begin() + 1 : names.end(), names.end());
  NameListTable(db, "User Defined Samples", list);
  ok = true;
}

void StandInStoredTables::ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                                           clsErrorReport &report) {
  try {
    auto rs = db.OpenRecordset("User Defined Samples", dao::dbOpenTable);
    // Puts back the unused element 0 that SaveUserDefinedSampleNames left out, so the first row
    // lands at index 1. It runs after the table is opened, so if opening fails the caller's list
    // is unchanged.
    names.assign(1, std::string());
    while (!rs->Eof()) {
      names.push_back(rs->Fields("Name").Value().AsString());
      rs->MoveNext();
    }
    rs->Close();
  } catch (const vbrt::RtError &e) {
    // An engine error is handed over in report and goes no further. Names read before it stay in
    // the list, and exceptions of other types still pass through.
    report.setErrorID(e.Number());
    report.setErrorDescription(e.Description());
  }
}

// Unlike the keyed tables, this one is built field by field with no key column, no rows and no
// transaction. An error in the lambda is held back by IgnoreErrors, so ok tells that the call ran
// to its end.
void StandInStoredTables::CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok) {
  ok = false;
  vbrt::IgnoreErrors([&] {
    DropTableIfExists(db, "Professional Judgment Manager");
    auto def = db.CreateTableDef("Professional Judgment Manager");
    const std::pair<const char *, int> fields[] = {{"Name", dao::dbText},
                                                   {"EastingMinimum", dao::dbDouble},
                                                   {"EastingMaximum", dao::dbDouble},
                                                   {"NorthingMinimum", dao::dbDouble},
                                                   {"NorthingMaximum", dao::dbDouble},
                                                   {"EastingBlockResolution", dao::dbLong},
                                                   {"NorthingBlockResolution", dao::dbLong},
                                                   {"Layer Design", dao::dbText},
                                                   {"Threshold", dao::dbDouble},
                                                   {"HasOnlyDefaultValues", dao::dbBoolean}};
    for (const auto &[name, type] : fields)
      def->Fields().Append(def->CreateField(name, type));
    db.TableDefs().Append(def);
  });
  ok = true;
}

void StandInStoredTables::CreateSampleDesignsTable(dao::Database &db, bool &ok) {
  ok = false;
  // The empty list gives a table with columns only. As the old table is dropped first, a second
  // call discards rows added since the first.
  vbrt::IgnoreErrors([&] { KeyValueTable(db, "Sample Designs", {}); });
  ok = true;
}

void StandInStoredTables::SaveTwoDEllipGridParameters(dao::Database &db, bool &ok) {
  ok = false;
  vbrt::IgnoreErrors([&] { KeyValueTable(db, "Two Dimensional Elipgrid Parameters", {}); });
  ok = true;
}

// Rows are numbered 1 to numberOfContaminants, and ReadBackgroundMatches seeks those same numbers.
// A count of zero or less leaves an empty table.
void StandInStoredTables::SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                                                const std::vector<std::string> &names,
                                                const std::vector<long> &matches, bool &ok) {
  ok = false;
  [&] {
    Transaction tx;
    DropTableIfExists(db, "Background Matches");
    CreateKeyedTable(
        db, "Background Matches",
        {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText, true}, {"Background Match", dao::dbLong}});
    auto rs = OpenKeyed(db, "Background Matches");
    for (long i = 1; i <= numberOfContaminants; ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", i);
      // The checked at() throws if names has no element i, which ends the call before the commit
      // with ok still false.
      rs->Set("Name", names.at(static_cast<size_t>(i)));
      // A short matches list is accepted, and contaminants beyond its end get 0. With 3
      // contaminants and matches {0, 2}, the rows hold 2, 0 and 0.
      rs->Set("Background Match",
              i < static_cast<long>(matches.size()) ? matches[static_cast<size_t>(i)] : 0L);
      rs->Update();
    }
    rs->Close();
    tx.Commit();
  }();
  ok = true;
}

void StandInStoredTables::ReadBackgroundMatches(dao::Database &db, long numberOfContaminants,
                                                std::vector<long> &matches) {
  // One slot more than the count keeps index 0 free, so 3 contaminants give 4 elements. A negative
  // count is raised to zero and gives a single element, where the bare cast to size_t would ask
  // for a huge vector.
  matches.assign(static_cast<size_t>(std::max(0L, numberOfContaminants) + 1), 0L);
  auto rs = OpenKeyed(db, "Background Matches");
  for (long i = 1; i <= numberOfContaminants; ++i) {
    SeekRowOrRaise(*rs, i);
    matches[static_cast<size_t>(i)] = static_cast<long>(rs->Fields("Background Match").Value().AsLong());
  }
  rs->Close();
}

// Makes the columns but no rows; BuildDefaultGeospatialParameters adds those and needs this table
// to exist. The progress text and bar go to 100 even when the lambda stopped at an error, and the
// contaminant count is not used.
void StandInStoredTables::CreateGeospatialParametersTable(dao::Database &db, long, bool &ok,
                                                          kova::Feedback &feedback) {
  ok = false;
  feedback.SetText("Constructing Analysis Table 0%");
  vbrt::IgnoreErrors([&] {
    DropTableIfExists(db, "Geospatial Parameters");
    CreateKeyedTable(db, "Geospatial Parameters",
                     {{"TableIndexer", dao::dbLong},
                      {"Interpolation Method", dao::dbLong},
                      {"Estimation Option", dao::dbLong},
                      {"Estimation Percentile", dao::dbDouble}});
  });
  feedback.SetText("Constructing analysis tables  100%");
  feedback.SetMaximum(100);
  feedback.SetProgress(100);
  ok = true;
}

// Adds identical default rows numbered 1 to entries. It neither creates nor empties the table, so
// it belongs directly after CreateGeospatialParametersTable; rows already there would remain
// beside the new ones.
void StandInStoredTables::BuildDefaultGeospatialParameters(long entries, dao::Database &db) {
  [&] {
    Transaction tx;
    auto rs = OpenKeyed(db, "Geospatial Parameters");
    for (long i = 1; i <= entries; ++i) {
      rs->AddNew();
      rs->Set("TableIndexer", i);
      rs->Set("Interpolation Method", 2L);
      rs->Set("Estimation Option", 1L);
      rs->Set("Estimation Percentile", 0.5);
      rs->Update();
    }
    rs->Close();
    tx.Commit();
  }();
}

namespace {
// Position in this list gives the row number, XBegin being row 1 and Number Of Y row 6.
// WriteGridDefinition and ReadGridDefinition list their values in the same order and never look at
// the names, so all three must change together.
const char *const kGridRows[] = {"XBegin", "YBegin", "XSize", "YSize", "Number Of X", "Number Of Y"};
}

// Lays down all six rows at once, because WriteGridDefinition only edits existing rows and cannot
// add one.
void StandInStoredTables::CreateGridDefinitionTable(dao::Database &db, const std::string &table, bool &ok) {
  ok = false;
  [&] {
    Transaction tx;
    DropTableIfExists(db, table);
    CreateKeyedTable(db, table,
                     {{"TableIndexer", dao::dbLong}, {"Name", dao::dbText}, {"Value", dao::dbDouble}});
    auto rs = OpenKeyed(db, table);
    long row = 0;
    for (const char *name : kGridRows) {
      rs->AddNew();
      rs->Set("TableIndexer", ++row);
      rs->Set("Name", name);
      // A filler that stays until WriteGridDefinition replaces it.
      rs->Set("Value", -999.0);
      rs->Update();
    }
    rs->Close();
    tx.Commit();
  }();
  ok = true;
}

// Divides the extent into 50 by 50 cells starting at its minimum corner. Eastings from 100 to 600
// give an XSize of (600 - 100) / 50 = 10. Equal minimum and maximum give a size of 0, which is
// passed on as it is.
void StandInStoredTables::SetDefaultGridDefinition(double minimumEasting, double minimumNorthing,
                                                   double maximumEasting, double maximumNorthing,
                                                   clsGridDefinition &grid, bool &ok) {
  ok = false;
  grid.setNumberOfX(50);
  grid.setNumberOfY(50);
  grid.setXbegin(minimumEasting);
  grid.setYbegin(minimumNorthing);
  grid.setXSize((maximumEasting - minimumEasting) / 50);
  grid.setYSize((maximumNorthing - minimumNorthing) / 50);
  ok = true;
}

void StandInStoredTables::WriteGridDefinition(dao::Database &db, const std::string &table,
                                              const clsGridDefinition &grid, bool &ok) {
  // The order follows kGridRows. The two counts are widened to double because all six share the
  // one Value column.
  const double values[] = {grid.Xbegin(),
                           grid.Ybegin(),
                           grid.XSize(),
                           grid.YSize(),
                           static_cast<double>(grid.NumberOfX()),
                           static_cast<double>(grid.NumberOfY())};
  auto rs = OpenKeyed(db, table);
  for (long row = 1; row <= 6; ++row) {
    SeekRowOrRaise(*rs, row);
    rs->Edit();
    rs->Set("Value", values[row - 1]);
    rs->Update();
  }
  rs->Close();
  ok = true;
}

void StandInStoredTables::ReadGridDefinition(dao::Database &db, const std::string &table,
                                             clsGridDefinition &grid, bool &ok) {
  ok = false;
  std::shared_ptr<dao::Recordset> rs;
  // A table that cannot be opened is created with its filler values, and the method returns with
  // ok false and the grid unchanged. The caller can thus tell this case from a completed read.
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, table); })) {
    bool created = false;
    CreateGridDefinitionTable(db, table, created);
    return;
  }
  // Writes to out only when the row is found and its value converts. A missing or unreadable row
  // therefore keeps the number already in out and does not stop the other rows from being read.
  auto value = [&](long row, double &out) {
    vbrt::IgnoreErrors([&] {
      if (SeekRow(*rs, row))
        out = rs->Fields("Value").Value().AsDouble();
    });
  };
  // Starting from the grid's present values makes them the fallback for each row that cannot be
  // read.
  double v[6] = {grid.Xbegin(),
                 grid.Ybegin(),
                 grid.XSize(),
                 grid.YSize(),
                 static_cast<double>(grid.NumberOfX()),
                 static_cast<double>(grid.NumberOfY())};
  for (long row = 1; row <= 6; ++row)
    value(row, v[row - 1]);
  grid.setXbegin(v[0]);
  grid.setYbegin(v[1]);
  grid.setXSize(v[2]);
  grid.setYSize(v[3]);
  // The counts come back from a double column, so they are rounded to the nearest whole number:
  // 49.9999 becomes 50, where a plain cast would give 49.
  grid.setNumberOfX(static_cast<long>(std::lround(v[4])));
  grid.setNumberOfY(static_cast<long>(std::lround(v[5])));
  vbrt::IgnoreErrors([&] { rs->Close(); });
  ok = true;
}

// Stacks n layers upward from z0, each starting where the one before ends. The absolute difference
// keeps the thickness from being negative when z1 lies below z0, and an n below 1 gives an empty
// collection.
std::shared_ptr<colLayer> StandInStoredTables::CreateEvenlySpacedLayers(double z0, double z1, long n) {
  auto layers = std::make_shared<colLayer>();
  // The thickness is the range plus a tenth, divided by n - 1 when there is more than one layer.
  // For z0 = 0, z1 = 10 and n = 3 it is 11 / 2 = 5.5, giving layers 0 to 5.5, 5.5 to 11 and 11 to
  // 16.5. The test on n avoids dividing by zero, so a single layer runs from 0 to 11.
  double d = 1.1 * std::fabs(z1 - z0);
  if (n > 1)
    d /= static_cast<double>(n - 1);
  for (long i = 1; i <= n; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(z0 + static_cast<double>(i - 1) * d);
    layer->setZMaximum(z0 + static_cast<double>(i) * d);
    layer->setOrder(i);
    layer->setInterpolate(true);
    layers->Add(layer);
  }
  return layers;
}

// Stores one row per design, while the layers themselves go to the tables of
// SaveLayerDesignTables. ReadLayerDesigns needs both, so the two saves should be given the same
// collection.
void StandInStoredTables::SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok) {
  ok = false;
  [&] {
    Transaction tx;
    DropTableIfExists(db, "Layer Names");
    CreateKeyedTable(db, "Layer Names",
                     {{"TableIndexer", dao::dbLong},
                      {"Name", dao::dbText},
                      {"Current", dao::dbBoolean},
                      {"Fixed", dao::dbBoolean},
                      {"NumberOfLocks", dao::dbLong},
                      {"Editable", dao::dbBoolean},
                      {"Hide Layer Name", dao::dbBoolean},
                      {"CurrentNonPJLayerDesign", dao::dbBoolean},
                      {"Caption", dao::dbText, true}});
    auto rs = OpenKeyed(db, "Layer Names");
    long row = 0;
    for (const auto &design : designs) {
      rs->AddNew();
      rs->Set("TableIndexer", ++row);
      rs->Set("Name", design->Name());
      // The collection knows its current design by name, so the flag comes from comparing names.
      // If no design has that name, no row is flagged.
      rs->Set("Current", design->Name() == designs.CurrentLayerDesignName());
      rs->Set("Fixed", design->Fixed());
      rs->Set("NumberOfLocks", 0L);
      rs->Set("Editable", design->Editable());
      rs->Set("Hide Layer Name", design->HideFromList());
      rs->Set("CurrentNonPJLayerDesign", design->CurrentNonPJLayerDesign());
      rs->Set("Caption", design->Caption());
      rs->Update();
    }
    rs->Close();
    tx.Commit();
    // Set only after the commit, so an error on the way leaves ok false.
    ok = true;
  }();
}

// Each design has its own table and its own transaction. If the third design fails, the tables of
// the first two are already committed, and the error leaves the method with ok false.
void StandInStoredTables::SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok) {
  ok = false;
  for (const auto &design : designs) {
    [&] {
      const std::string table = design->Name() + " Layer Design";
      Transaction tx;
      DropTableIfExists(db, table);
      CreateKeyedTable(db, table,
                       {{"TableIndexer", dao::dbLong},
                        {"ZMinimum", dao::dbDouble},
                        {"ZMaximum", dao::dbDouble},
                        {"Interpolate", dao::dbBoolean}});
      auto rs = OpenKeyed(db, table);
      for (const auto &layer : *design->Layers()) {
        rs->AddNew();
        // The row number is the layer's own order, not a running count, and ReadLayerDesigns puts
        // it back as the order.
        rs->Set("TableIndexer", layer->Order());
        rs->Set("ZMinimum", layer->ZMinimum());
        rs->Set("ZMaximum", layer->ZMaximum());
        rs->Set("Interpolate", layer->Interpolate());
        rs->Update();
      }
      rs->Close();
      tx.Commit();
    }();
  }
  ok = true;
}

// Walks the name table and, for each accepted name, opens the layer table that
// SaveLayerDesignTables names in the same way. An accepted name whose layer table cannot be opened
// ends the read with an error; designs added before it stay in the collection.
void StandInStoredTables::ReadLayerDesigns(dao::Database &db, colLayerDesigns &designs) {
  auto names = OpenKeyed(db, "Layer Names");
  while (!names->Eof()) {
    // A name read from a file is checked again before it names a table.
    const std::string name = names->Fields("Name").Value().AsString();
    if (name.empty() || !modMiscellaneousCode::NameIsAcceptable(name)) {
      // The move has to come before continue, or the loop would test the same row forever.
      names->MoveNext();
      continue;
    }
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    design->setFixed(names->Fields("Fixed").Value().AsBool());
    design->setEditable(names->Fields("Editable").Value().AsBool());
    design->setHideFromList(names->Fields("Hide Layer Name").Value().AsBool());
    design->setCurrentNonPJLayerDesign(names->Fields("CurrentNonPJLayerDesign").Value().AsBool());
    design->setCaption(names->Fields("Caption").Value().AsString());
    // If several rows carry the flag, the last one read decides the current design.
    if (names->Fields("Current").Value().AsBool())
      designs.setCurrentLayerDesignName(design->Name());
    auto layers = std::make_shared<colLayer>();
    auto rs = OpenKeyed(db, design->Name() + " Layer Design");
    while (!rs->Eof()) {
      auto layer = std::make_shared<clslayer>();
      layer->setOrder(static_cast<long>(rs->Fields("TableIndexer").Value().AsLong()));
      layer->setZMinimum(rs->Fields("ZMinimum").Value().AsDouble());
      layer->setZMaximum(rs->Fields("ZMaximum").Value().AsDouble());
      layer->setInterpolate(rs->Fields("Interpolate").Value().AsBool());
      layers->Add(layer);
      rs->MoveNext();
    }
    rs->Close();
    // The layers are collected completely before the design receives them, and the design joins
    // the collection only after that, so an error while reading layers adds no half-filled design.
    design->AddExistingCollectionOfLayers(layers);
    designs.Add(design);
    names->MoveNext();
  }
  names->Close();
}

namespace {
// Writes exactly upper rows whatever the length of values, which counts from 1 with element 0
// unused. Entries past upper are not stored. valueFirst changes only the order of the two columns,
// not the rows.
void OneColumnList(dao::Database &db, const std::string &table, const std::string &field,
                   const std::vector<std::string> &values, long upper, bool valueFirst) {
  Transaction tx;
  DropTableIfExists(db, table);
  if (valueFirst)
    CreateKeyedTable(db, table, {{field, dao::dbText, true}, {"TableIndexer", dao::dbLong}});
  else
    CreateKeyedTable(db, table, {{"TableIndexer", dao::dbLong}, {field, dao::dbText, true}});
  auto rs = OpenKeyed(db, table);
  for (long i = 1; i <= upper; ++i) {
    rs->AddNew();
    // Pads a short list with empty text. With upper 21 and a vector of 3 elements, rows 1 and 2
    // take elements 1 and 2, and rows 3 to 21 are empty.
    rs->Set(field, i < static_cast<long>(values.size()) ? values[static_cast<size_t>(i)] : std::string());
    rs->Set("TableIndexer", i);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}
} // namespace

void StandInStoredTables::SaveNumberFormatTable(dao::Database &db, const std::vector<std::string> &formats) {
  OneColumnList(db, "Number Format Table", "Statistical Formats", formats, 21, false);
}

void StandInStoredTables::SaveLegendKeys(dao::Database &db, const std::vector<std::string> &legendKeys) {
  OneColumnList(db, "Legend Keys", "Keys", legendKeys, 61, true);
}

// The vectors in data are cleared and resized to NumberOfValues + 1, so that count must be set
// before the call. Classes without a row keep 0 in all three vectors, and if a class appears twice
// the later row wins.
void StandInStoredTables::ReadAlphaBetaIndexValues(dao::Database &db, const std::string &priorName,
                                                   PriorValueClasses &data, bool &done) {
  // Each row names its class; rows in any order.
  auto rs = db.OpenRecordset(priorName + " AlphaBetaIndexValues", dao::dbOpenTable);
  const std::size_t n = static_cast<std::size_t>(std::max(0L, data.NumberOfValues)) + 1;
  data.alpha.assign(n, 0.0);
  data.beta.assign(n, 0.0);
  data.color.assign(n, 0);
  while (!rs->Eof()) {
    long i = static_cast<long>(rs->Fields("TableIndexer").Value().AsLong());
    // Guards the writes below against row numbers outside the vectors. With 5 values n is 6, so
    // rows 1 to 5 are taken, while 0, negative numbers and 6 or more are skipped.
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

// Adds one design with equal layers between the two elevations and returns its name through name.
// Whatever name held before is overwritten.
void StandInStoredTables::AddDefaultLayerDesign(colLayerDesigns &designs, double verticalMinimum,
                                                double verticalMaximum, long numberOfLayers,
                                                std::string &name) {
  auto taken = [&](const std::string &candidate) {
    for (const auto &design : designs)
      if (design->Name() == candidate)
        return true;
    return false;
  };
  name = "Default";
  // Tries numbered names until one is free, since a design's name also forms its table name. With
  // Default and Default 1 present, the result is Default 2.
  for (long k = 1; taken(name); ++k)
    name = "Default " + std::to_string(k);
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  design->setCaption(name);
  // A range of zero height gets a single layer however many were asked for, and a count below 1 is
  // raised to 1, so the division below never has a zero divisor.
  const long layers = verticalMinimum == verticalMaximum ? 1 : std::max(1L, numberOfLayers);
  const double thickness = (verticalMaximum - verticalMinimum) / static_cast<double>(layers);
  for (long i = 1; i <= layers; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setOrder(i);
    layer->setZMinimum(verticalMinimum + thickness * static_cast<double>(i - 1));
    // The last layer takes the maximum itself, so rounding cannot leave a gap at the top. From 0
    // to 10 with 3 layers the thickness is about 3.33, and the third layer ends at exactly 10.
    layer->setZMaximum(i == layers ? verticalMaximum : verticalMinimum + thickness * static_cast<double>(i));
    layer->setInterpolate(true);
    design->Layers()->Add(layer);
  }
  designs.Add(design);
}

namespace {
// Works for any collection that can be iterated and whose items point to something with a Key().
// Only the keys are written, numbered from 1 in collection order; other settings of an item are
// not stored here.
template <class Collection>
void RewriteKeyTable(dao::Database &db, const std::string &table, const Collection &collection) {
  Transaction tx;
  DropTableIfExists(db, table);
  CreateKeyedTable(db, table, {{"TableIndexer", dao::dbLong}, {"Key", dao::dbText}});
  auto rs = OpenKeyed(db, table);
  long indexer = 0;
  for (const auto &item : collection) {
    rs->AddNew();
    rs->Set("TableIndexer", ++indexer);
    rs->Set("Key", item->Key());
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}
} // namespace

void StandInStoredTables::SaveTitleFormats(dao::Database &db, const colTitles &titles) {
  RewriteKeyTable(db, "Title Formats", titles);
}

void StandInStoredTables::SaveAxisFormats(dao::Database &db, const colAxisFormats &formats) {
  RewriteKeyTable(db, "Axis Formats", formats);
}

// The object is made on the first call and each later call returns the same one. Callers get a
// reference to the base class, so another implementation could be put in here without changing
// them.
StoredTables &StoredTablesInUse() {
  static StandInStoredTables tables;
  return tables;
}
