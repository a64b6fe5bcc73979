/*
 * Rebuilds parameter tables in a project database from a toxicological database and a scenario
 * database. WriteHumanHealthTables runs the requested parts inside one transaction call; each part
 * drops the old table, appends a new definition and then fills it row by row. Values are stored as
 * text, and rows are found through the "TableIndexer" index where a table has one. Progress goes
 * out through optional callbacks, and protected scenario tables are left alone and reported back
 * by name.
 */
#include "risklib/humanhealth/HHProjectTables.h"

#include <algorithm>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

namespace HHProjectTables {

namespace {

constexpr long kNoCurrentRecord = 3021;
const std::string kTableIndexer = "TableIndexer";

// The callbacks are optional: an unset label, or an unset bar below, is passed over.
void Say(const Progress &progress, const std::string &text) {
  if (progress.label)
    progress.label(text);
}
void Bar(const Progress &progress, double minimum, double maximum, double value) {
  if (progress.bar)
    progress.bar(minimum, maximum, value);
}

// The stored text of a value as the general number form writes it: a single-precision
// value with its own 7 digits, a Null as no value at all.
dao::Value AsStoredText(const dao::Field &field) {
  const dao::Value value = field.Value();
  if (value.IsNull())
    return value;
  // Narrowing back to float keeps digits that the single never held out of the text: a stored 0.1
  // widens to about 0.10000000149 as a double, but is written as 0.1.
  if (field.Type() == dao::dbSingle)
    return dao::Value(vbrt::GeneralNumber(static_cast<float>(value.AsDouble())));
  return dao::Value(value.AsString());
}

// A text field of any length that accepts the empty text.
std::shared_ptr<dao::Field> TextField(dao::TableDef &def, const std::string &name) {
  auto field = def.CreateField(name, dao::dbText);
  field->SetAllowZeroLength(true);
  return field;
}

void DeleteIfPresent(dao::Database &database, const std::string &table) {
  database.TableDefs().Refresh();
  if (database.TableDefs().Find(table))
    database.TableDefs().Delete(table);
}

// A table-type recordset of the table ordered and sought by "TableIndexer".
std::shared_ptr<dao::Recordset> ByTableIndexer(dao::Database &database, const std::string &table) {
  // Seek and the index setting work only on a table-type recordset, hence dbOpenTable. The index
  // must be set before the first Seek.
  auto records = database.OpenRecordset(table, dao::dbOpenTable);
  records->SetIndex(kTableIndexer);
  return records;
}

// Copies the fields 0 .. count - 1 of the source's current row into the target's new row.
void CopyFieldsByPosition(const dao::Recordset &source, dao::Recordset &target, int count) {
  // Matching is by position, not by name, so the target's first count fields must stand in the
  // source's order. A Null is not written, which leaves that field of the new row unset.
  for (int i = 0; i < count; ++i) {
    const dao::Value text = AsStoredText(source.Fields(i));
    if (!text.IsNull())
      target.Fields(i).SetValue(text);
  }
}

// Takes over the names of all profile fields but the last, as text, and puts a Long "TableIndexer"
// in the last place. A profile table of 5 fields gives 4 text fields and the key. With fewer than
// 2 fields nothing would remain to copy, so that raises 3265.
std::shared_ptr<dao::TableDef> ChemicalParametersLayout(dao::Database &project, const dao::TableDef &profiles,
                                                        const Progress &progress) {
  auto def = project.CreateTableDef(kChemicalParameters);
  const int count = profiles.Fields().Count();
  if (count < 2)
    vbrt::Raise(3265, "The table " + kToxicologicalProfiles + " holds no profile fields.");
  for (int i = 0; i < count - 1; ++i) {
    def->Fields().Append(TextField(*def, profiles.Fields(i).Name()));
    Say(progress, "Creating parameter base");
  }
  def->Fields().Append(def->CreateField(kTableIndexer, dao::dbLong));
  // The index carries the same name as the field because ByTableIndexer selects it by that name.
  auto index = def->CreateIndex(kTableIndexer);
  index->SetPrimary(true);
  index->SetUnique(true);
  index->Fields().Append(index->CreateField(kTableIndexer));
  def->Indexes().Append(index);
  return def;
}

// The new table's copy of a source index: the same name, settings and fields.
std::shared_ptr<dao::Index> CopyOfIndex(dao::TableDef &def, const dao::Index &source) {
  auto index = def.CreateIndex(source.Name());
  index->SetPrimary(source.Primary());
  index->SetUnique(source.Unique());
  index->SetIgnoreNulls(source.IgnoreNulls());
  for (const auto &field : source.Fields()) {
    auto copy = index->CreateField(field->Name());
    copy->SetDescending(field->Descending());
    index->Fields().Append(copy);
  }
  return index;
}

// The rows keyed 1 .. n (n the row count) by "TableIndexer"; a missing key is skipped.
void CopyRowsByKey(dao::Database &source, const std::string &sourceTable, dao::Recordset &copy,
                   const std::string &name) {
  // The keys should run from 1 without gaps, since the row count is also the highest key sought:
  // with 3 rows, keys 1, 2 and 3 are tried. A negative count is treated as a failure and raised as
  // 3021.
  const auto rows = ByTableIndexer(source, sourceTable);
  const long n = modHHCommonDatabase::CountRecords(rows.get());
  if (n < 0)
    vbrt::Raise(kNoCurrentRecord, "Error copying the table from " + sourceTable + " to " + name + ".");
  const int fields = rows->Fields().Count();
  for (long key = 1; key <= n; ++key) {
    rows->Seek("=", key);
    if (rows->NoMatch())
      continue;
    // AddNew opens a blank row and Update stores it; fields set without the closing Update would
    // be lost.
    copy.AddNew();
    CopyFieldsByPosition(*rows, copy, fields);
    copy.Update();
  }
  rows->Close();
}

// A table without the key (a version table) is copied whole in its stored order.
void CopyRowsInStoredOrder(dao::Database &source, const std::string &sourceTable, dao::Recordset &copy) {
  const auto rows = source.OpenRecordset(sourceTable, dao::dbOpenTable);
  const int fields = rows->Fields().Count();
  for (; !rows->Eof(); rows->MoveNext()) {
    copy.AddNew();
    CopyFieldsByPosition(*rows, copy, fields);
    copy.Update();
  }
  rows->Close();
}

} // namespace

// Element 0 of both lists is unused; position a in one belongs to position a in the other. If
// positions 1 and 3 are registered with chosen rows 12 and 7, the new table gets row 1 from
// profile 12 and row 2 from profile 7. An empty registered list makes m -1 and leaves the table
// without rows.
void CreateChemicalParameters(dao::Database &project, const std::string &toxicologicalPath,
                              const std::vector<bool> &registered, const std::vector<long> &chosenRows,
                              const Progress &progress) {
  DeleteIfPresent(project, kChemicalParameters);
  Bar(progress, 0, 100, 0);
  Say(progress, "Creating parameter base");
  const std::shared_ptr<dao::Database> source =
      dao::DBEngine().Workspaces(0).OpenPrivateCopy(toxicologicalPath);
  const dao::TableDef &profiles = source->TableDefs(kToxicologicalProfiles);
  // Leaves out the last source field, in step with ChemicalParametersLayout; the key in that place
  // is set separately below.
  const int copied = profiles.Fields().Count() - 1;
  project.TableDefs().Append(ChemicalParametersLayout(project, profiles, progress));

  const auto target = ByTableIndexer(project, kChemicalParameters);
  const auto rows = ByTableIndexer(*source, kToxicologicalProfiles);
  const long m = static_cast<long>(registered.size()) - 1;
  long row = 0;
  for (long a = 1; a <= m; ++a) {
    if (!registered[static_cast<size_t>(a)])
      continue;
    // A list of chosen rows shorter than the registered list counts as row 0 for the positions it
    // lacks.
    const long chosen = a < static_cast<long>(chosenRows.size()) ? chosenRows[static_cast<size_t>(a)] : 0;
    rows->Seek("=", chosen);
    if (rows->NoMatch())
      vbrt::Raise(kNoCurrentRecord, "The toxicological profiles hold no row " + std::to_string(chosen) + ".");
    ++row;
    target->AddNew();
    CopyFieldsByPosition(*rows, *target, copied);
    // The key is the running number of the copied rows, not the source's key, so it has no gaps
    // where positions were not registered.
    target->Set(kTableIndexer, row);
    target->Update();
    // Progress is reported when a registered position is a multiple of 3, measured by position and
    // not by rows copied: a = 3 of m = 12 shows 25%.
    if (a % 3 == 0) {
      const double percent = static_cast<double>(a) / static_cast<double>(m) * 100.0;
      Bar(progress, 0, 100, percent);
      Say(progress, "Populating parameter base " + vbrt::GeneralNumber(percent) + "%.");
    }
  }
  target->Close();
  rows->Close();
  Bar(progress, 0, 100, 100);
  Say(progress, "Populating parameter base 100%");
}

std::vector<std::string> SetupScenarioParameters(const std::string &scenarioPath, dao::Database &project,
                                                 const Progress &progress,
                                                 const ProtectedTable &isProtected) {
  const std::shared_ptr<dao::Database> scenario = dao::DBEngine().Workspaces(0).OpenPrivateCopy(scenarioPath);
  return CopyScenarioTables(*scenario, project, progress, isProtected);
}

std::vector<std::string> WriteHumanHealthTables(const Run &run, const Progress &progress) {
  std::vector<std::string> skipped;
  // The chemical parameters come first, so a scenario table of the same name would replace them.
  // Without a scenario reset the returned list is empty.
  plova::InOneTransaction([&] {
    if (run.resetToxicological)
      CreateChemicalParameters(*run.project, run.toxicologicalPath, run.registered, run.chosenRows, progress);
    if (run.resetScenario)
      skipped = SetupScenarioParameters(run.scenarioPath, *run.project, progress, run.isProtected);
  });
  return skipped;
}

// Here i counts from 0 and k is the number of tables, so the last table reads 100: with k = 5, i =
// 2 gives 2 / 4 = 50%.
std::string ScenarioProgressText(long i, long k) {
  // A file of one table has nothing to count between its first and its last.
  const double percent = k <= 1 ? 100.0 : static_cast<double>(i) / static_cast<double>(k - 1) * 100.0;
  return "Setting up scenario parameters " + vbrt::Format(percent, "###") + "% . . .";
}

std::vector<std::string> CopyScenarioTables(dao::Database &scenario, dao::Database &project,
                                            const Progress &progress, const ProtectedTable &isProtected) {
  scenario.TableDefs().Refresh();
  std::vector<std::string> names;
  // The names are collected before copying starts, because the progress needs the total k from the
  // first step on.
  for (const auto &def : scenario.TableDefs())
    names.push_back(def->Name());
  const long k = static_cast<long>(names.size());
  std::vector<std::string> skipped;
  Bar(progress, 0, 1, 0);
  for (long i = 0; i < k; ++i) {
    Say(progress, ScenarioProgressText(i, k));
    Bar(progress, 0, 1, k <= 1 ? 1.0 : static_cast<double>(i) / static_cast<double>(k - 1));
    const std::string &name = names[static_cast<size_t>(i)];
    // System tables are not put to the protection test and do not appear in the skipped list; the
    // copy function passes over them itself. Without an isProtected callback no table is held
    // back.
    if (name.rfind("MSys", 0) != 0 && isProtected && isProtected(name)) {
      skipped.push_back(name);
      continue;
    }
    CopyTableBetweenDatabases(scenario, name, project, {});
  }
  Say(progress, "Setting up scenario parameters 100%");
  Bar(progress, 0, 1, 1);
  return skipped;
}

// Replaces the target table with a copy whose fields are all text, "TableIndexer" included. An
// empty target name keeps the source's name. Names starting with "MSys", the database engine's own
// system tables, return before anything is touched.
void CopyTableBetweenDatabases(dao::Database &source, const std::string &sourceTable, dao::Database &target,
                               const std::string &targetTable) {
  const std::string name = targetTable.empty() ? sourceTable : targetTable;
  if (sourceTable.rfind("MSys", 0) == 0)
    return;
  // The source definition is fetched before the old target table is deleted, so a lookup that
  // fails leaves that table in place.
  const dao::TableDef &from = source.TableDefs(sourceTable);
  DeleteIfPresent(target, name);
  auto def = target.CreateTableDef(name);
  for (const auto &field : from.Fields())
    def->Fields().Append(TextField(*def, field->Name()));
  // Indexes refer to fields by name, so the fields are added first, and the definition joins the
  // database only once both are complete.
  for (const auto &index : from.Indexes())
    def->Indexes().Append(CopyOfIndex(*def, *index));
  target.TableDefs().Append(def);

  const auto copy = target.OpenRecordset(name, dao::dbOpenTable);
  // The index decides, not a field of that name, because the keyed copy has to seek through it.
  const bool keyed = from.Indexes().Find(kTableIndexer) != nullptr;
  if (keyed)
    CopyRowsByKey(source, sourceTable, *copy, name);
  else
    CopyRowsInStoredOrder(source, sourceTable, *copy);
  copy->Close();
}

} // namespace HHProjectTables
