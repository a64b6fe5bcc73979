#include "main/project/StandInStoredTables.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

using namespace projecttables;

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
  statistics.TableDefs().Refresh();
  for (const std::string &name : StatisticalTableNames())
    if (statistics.TableDefs().Find(name))
      CopyTable(statistics, project, name);
}

namespace {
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
  rs->Close();
  tx.Commit();
}
} // namespace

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
  field->SetAllowZeroLength(true);
  def->Fields().Append(field);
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
  std::vector<std::string> list(names.size() > 1 ? names.begin() + 1 : names.end(), names.end());
  NameListTable(db, "User Defined Samples", list);
  ok = true;
}

void StandInStoredTables::ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                                           clsErrorReport &report) {
  try {
    auto rs = db.OpenRecordset("User Defined Samples", dao::dbOpenTable);
    names.assign(1, std::string());
    while (!rs->Eof()) {
      names.push_back(rs->Fields("Name").Value().AsString());
      rs->MoveNext();
    }
    rs->Close();
  } catch (const vbrt::RtError &e) {
    report.setErrorID(e.Number());
    report.setErrorDescription(e.Description());
  }
}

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
  vbrt::IgnoreErrors([&] { KeyValueTable(db, "Sample Designs", {}); });
  ok = true;
}

void StandInStoredTables::SaveTwoDEllipGridParameters(dao::Database &db, bool &ok) {
  ok = false;
  vbrt::IgnoreErrors([&] { KeyValueTable(db, "Two Dimensional Elipgrid Parameters", {}); });
  ok = true;
}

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
      rs->Set("Name", names.at(static_cast<size_t>(i)));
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
  matches.assign(static_cast<size_t>(std::max(0L, numberOfContaminants) + 1), 0L);
  auto rs = OpenKeyed(db, "Background Matches");
  for (long i = 1; i <= numberOfContaminants; ++i) {
    SeekRowOrRaise(*rs, i);
    matches[static_cast<size_t>(i)] = static_cast<long>(rs->Fields("Background Match").Value().AsLong());
  }
  rs->Close();
}

void StandInStoredTables::CreateCorrelationModelingTable(dao::Database &db) {
  vbrt::IgnoreErrors([&] {
    CreateKeyedTable(db, "Correlation Modeling Table",
                     {{"TableIndexer", dao::dbLong}, {"Contaminant", dao::dbLong}, {"Model", dao::dbLong}});
  });
}

void StandInStoredTables::CreateVariographyTable(dao::Database &db) {
  vbrt::IgnoreErrors([&] {
    CreateKeyedTable(db, "Variography Table",
                     {{"TableIndexer", dao::dbLong}, {"Contaminant", dao::dbLong}, {"Lag", dao::dbDouble}});
  });
}

}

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

}

// The correlation models keep no table of their own yet: nothing is written.
void StandInStoredTables::SaveAllCorrelationModels(dao::Database &, long, const colVariographySets *) {}

StoredTables &StoredTablesInUse() {
  static StandInStoredTables tables;
  return tables;
}
