/*
 * Runs the ecological set-up as one sequence: check the source file, open its private copy, then
 * write to the project inside a single workspace transaction. The whole tables go first, a
 * combined contaminant list is built in the source copy, and the scan matches the project's
 * contaminants against it. The registered names that result are the keys for the benchmark rows.
 * The commit comes only after those rows are written, so an early return or an exception leaves
 * the rollback to the destructor of RunTransaction.
 */
#include "risklib/ecological/EcoTableCopy.h"

#include <memory>
#include <optional>
#include <set>

#include "platform/dao/Constants.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Field.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/TextOrder.h"
#include "platform/dao/Value.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/DecimalText.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcoOutsideLayout.h"
#include "risklib/ecological/EcologicalTables.h"

namespace EcoTableCopy {

namespace {

// The error of a source the set-up refuses; its description is the whole message.
constexpr long kRefusedSource = 3343;

// Orders names by the database's own text comparison. Two spellings that CompareText calls equal
// are therefore one key in the sets below, both when rows are looked up and when duplicates are
// detected.
struct TextLess {
  bool operator()(const std::string &a, const std::string &b) const { return dao::CompareText(a, b) < 0; }
};

// The workspace transaction of one run: rolled back unless the run commits it.
class RunTransaction {
public:
  // If BeginTrans raises, the object was never constructed and its destructor does not run, so no
  // rollback is tried for a transaction that never began.
  RunTransaction() : mWorkspace(dao::DBEngine().Workspaces(0)) { mWorkspace.BeginTrans(); }
  // The rollback is wrapped because an exception leaving a destructor, above all while another is
  // unwinding, would end the program.
  ~RunTransaction() {
    if (!mDone)
      vbrt::IgnoreErrors([&] { mWorkspace.Rollback(); });
  }
  RunTransaction(const RunTransaction &) = delete;
  RunTransaction &operator=(const RunTransaction &) = delete;
  void Commit() {
    mWorkspace.CommitTrans();
    // Set only after CommitTrans returns, so a commit that raises is still followed by a rollback.
    mDone = true;
  }

private:
  dao::Workspace &mWorkspace;
  bool mDone = false;
};

// Every table the set-up reads, in the order they are looked for: the eleven copied whole,
// then the four benchmark tables.
std::vector<std::string> TablesTheSetupReads() {
  std::vector<std::string> tables = ecotables::RequiredWholeTables();
  const std::vector<std::string> &benchmarks = ecotables::BenchmarkTables();
  tables.insert(tables.end(), benchmarks.begin(), benchmarks.end());
  return tables;
}

// Refuses a source that lacks any of the tables the set-up reads, naming all it lacks.
void CheckTablesAreThere(const outsidetables::Source &source) {
  const std::shared_ptr<dao::Database> database = outsidetables::OpenSource(source);
  outsidetables::CheckTablesPresent(*database, source, TablesTheSetupReads());
}

// Stops at the first table that fails. Tables copied before it stay in the project until the
// caller's transaction rolls back, so this must run inside one.
void CopyWholeTables(dao::Database &source, dao::Database &project) {
  for (const std::string &table : ecotables::WholeTablesInCopyOrder())
    if (!modDatabaseRoutines::CopyTablesBetweenDatabases(source, table, project, table))
      throw vbrt::RtError(kRefusedSource, "The table " + table + " of " + source.Name() +
                                              " could not be copied into the project.");
}

// Records in the project the name of the file the set-up copies, which the version lines
// of the benchmark windows name.
void RecordSetupSource(dao::Database &project, const std::string &path) {
  project.TableDefs().Refresh();
  // A project set up before already has this table, and CREATE TABLE would fail on the existing
  // name.
  if (project.TableDefs().Find(ecotables::kSetupSource))
    project.TableDefs().Delete(ecotables::kSetupSource);
  project.Execute("CREATE TABLE [" + ecotables::kSetupSource + "] ([" + ecotables::kSetupSourceField +
                  "] TEXT)");
  // The file name goes in as a parameter, so an apostrophe in it cannot break the statement.
  project.Execute("INSERT INTO [" + ecotables::kSetupSource + "] ([" + ecotables::kSetupSourceField +
                      "]) VALUES (?)",
                  {dao::Value(modFileFunctions::FileNameFromPath(path))});
  project.TableDefs().Refresh();
}

std::vector<std::string> FromOne(const std::vector<std::string> &list) {
  return list.size() > 1 ? std::vector<std::string>(list.begin() + 1, list.end())
                         : std::vector<std::string>();
}

bool IsNumericType(int type) {
  return type == dao::dbByte || type == dao::dbInteger || type == dao::dbLong || type == dao::dbCurrency ||
         type == dao::dbSingle || type == dao::dbDouble;
}

// A source value as its field stores it: a numeric text as its number, an empty text as
// Null; no value when the text does not fit the field.
std::optional<dao::Value> Stored(const dao::Value &value, int type) {
  const std::string *text = value.TextIf();
  // Values that are not text, and texts for fields neither numeric nor boolean, pass unchanged.
  if (!text || (!IsNumericType(type) && type != dao::dbBoolean))
    return value;
  // For a double field, "" becomes Null, "1.5" becomes the number 1.5, and "n/a" falls through to
  // the empty optional, which ReadSubset turns into a refusal.
  if (text->empty())
    return dao::Value();
  if (const std::optional<double> number = vbrt::DecimalNumber(*text))
    return dao::Value(*number);
  // Reached only by texts that are not numbers; a boolean field given "1" has already been stored
  // as a number above.
  if (type == dao::dbBoolean) {
    try {
      return dao::Value(value.AsBool()); // "True" or "False"
    } catch (const vbrt::RtError &) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// One benchmark table held in memory between reading and writing. The definition points into the
// source's table definitions, so the source database must stay open until WriteSubset is done.
struct Subset {
  std::string table;
  const dao::TableDef *definition = nullptr;
  std::vector<std::vector<dao::Value>> rows;
};

// Collects the rows whose name is among the keys and converts each value for its field. It writes
// nothing, so raising from here leaves the project's benchmark tables alone.
Subset ReadSubset(dao::Database &source, const std::string &table,
                  const std::set<std::string, TextLess> &keys) {
  plova::CheckNames(source, table, {ecotables::kNameField});
  Subset subset{table, &source.TableDefs(table), {}};
  const dao::TableDef &definition = *subset.definition;
  const int analyte = [&] {
    for (int i = 0; i < definition.Fields().Count(); ++i)
      if (definition.Fields(i).Name() == ecotables::kNameField)
        return i;
    return -1;
  }();
  std::set<std::string, TextLess> taken;
  const auto rows = source.OpenRecordset("SELECT * FROM " + plova::Bracketed(table));
  for (; !rows->Eof(); rows->MoveNext()) {
    const dao::Value name = rows->Fields(analyte).Value();
    // Null is tested first so that it is never converted to text.
    if (name.IsNull() || keys.count(name.AsString()) == 0)
      continue;
    // Only wanted names reach this test: a contaminant that was not asked for may occur twice
    // without being refused.
    if (!taken.insert(name.AsString()).second)
      throw vbrt::RtError(kRefusedSource, table + " of " + source.Name() + " holds more than one row for " +
                                              name.AsString() + ".");
    std::vector<dao::Value> values;
    // The index serves both the definition and the SELECT * row, so it relies on both giving the
    // columns in the same order. WriteSubset relies on that order again.
    for (int i = 0; i < definition.Fields().Count(); ++i) {
      const dao::Field &field = definition.Fields(i);
      const std::optional<dao::Value> stored = Stored(rows->Fields(i).Value(), field.Type());
      if (!stored)
        throw vbrt::RtError(kRefusedSource, "The value \"" + rows->Fields(i).Value().AsString() + "\" of " +
                                                field.Name() + " for " + name.AsString() + " in " + table +
                                                " of " + source.Name() + " is not a number.");
      values.push_back(*stored);
    }
    subset.rows.push_back(std::move(values));
  }
  return subset;
}

// Replaces the project's table: drops the old one, creates an empty one from the source
// definition, then fills it field by field by position.
void WriteSubset(const Subset &subset, dao::Database &project) {
  if (project.TableDefs().Find(subset.table))
    project.TableDefs().Delete(subset.table);
  modDatabaseRoutines::CreateTableLike(project, *subset.definition, subset.table);
  const auto out = project.OpenRecordset(subset.table, dao::dbOpenTable);
  for (const std::vector<dao::Value> &row : subset.rows) {
    out->AddNew();
    for (size_t i = 0; i < row.size(); ++i)
      out->Fields(static_cast<int>(i)).SetValue(row[i]);
    out->Update();
  }
  out->Close();
  // Built after the rows are in. It needs unique names without Null, which ReadSubset has ensured
  // by skipping Null and refusing duplicates.
  modDatabaseRoutines::CreatePrimaryIndex(project, subset.table, ecotables::kNameField);
}

} // namespace

// Missing tables are reported before the file's contents are checked. Either step may raise the
// refusal, which is left to the caller.
void CheckSource(const std::string &path) {
  CheckTablesAreThere({outsidedb::Kind::Ecological, path});
  ecooutside::CheckEcologicalDatabase(path);
}

void CopyBenchmarkSubsets(dao::Database &source, dao::Database &project,
                          const std::vector<std::string> &keys) {
  const std::set<std::string, TextLess> wanted(keys.begin(), keys.end());
  std::vector<Subset> subsets;
  // All four tables are read before the first is written, so a bad value in the last one is found
  // while the project's benchmark tables are still untouched.
  for (const std::string &table : ecotables::BenchmarkTablesInCopyOrder())
    subsets.push_back(ReadSubset(source, table, wanted));
  for (const Subset &subset : subsets)
    WriteSubset(subset, project);
}

EcoContaminantScan::Results ProcessEcologicalSetup(const Inputs &inputs,
                                                   const EcoContaminantScan::Progress &progress,
                                                   const EcoContaminantScan::Matcher &matcher) {
  forms::Hourglass busy;
  EcoContaminantScan::Results results;
  // Without the reset flag or a project there is nothing to run: the label shows the terminated
  // text and the results keep their defaults.
  if (!inputs.resetToxicologicalData || !inputs.project) {
    progress.label(kTerminated);
    return results;
  }
  const std::string &path = inputs.chemicalDatabaseName;
  // The whole file is checked before anything is copied or matched.
  try {
    CheckSource(path);
  } catch (const outsidetables::Refused &refusal) {
    busy.restore();
    plova::Inform(refusal.what());
    return results;
  }
  bool opened = false;
  const std::shared_ptr<dao::Database> source = modDatabaseRoutines::OpenPrivateCopyWithMessage(path, opened);
  if (!source)
    return results;
  dao::Database &project = *inputs.project;
  // Declared after source, so it is destroyed first and a rollback happens while the source copy
  // is still open.
  RunTransaction transaction;
  try {
    CopyWholeTables(*source, project);
    RecordSetupSource(project, path);
    // The combined list is written to the source copy, not to the project; the scan below reads it
    // from there under the same table name.
    modMain::BuildDistinctValueTable(*source, FromOne(inputs.recordSetNames), FromOne(inputs.fieldNames),
                                     ecotables::kTemporaryRecords);
  } catch (const vbrt::RtError &error) {
    // The pointer is restored before the message, so the analyst does not answer it under an
    // hourglass. Returning then destroys the uncommitted transaction.
    busy.restore();
    plova::Inform(error.Description());
    return results;
  }
  // The default pointer comes back before the matching window opens.
  EcoContaminantScan::Progress scanProgress = progress;
  // Wraps the caller's own hook, which may be unset. The references stay valid because
  // scanProgress does not outlive busy or progress.
  scanProgress.restorePointer = [&busy, &progress] {
    busy.restore();
    if (progress.restorePointer)
      progress.restorePointer();
  };
  results = EcoContaminantScan::ScanEcologicalDatabase(inputs.contaminantNames, inputs.casNumbers, *source,
                                                       ecotables::kTemporaryRecords, scanProgress, matcher);
  // When the scan was not completed this block is skipped, nothing is committed, and the whole
  // tables copied above are rolled back too.
  if (results.riskSetupComplete) {
    // Each list loses its entry 0 so that all four start at the first real entry. The flags are
    // cut with begin() + 1, so a completed scan must return at least that entry.
    const std::vector<std::string> keys = modDatabaseRoutines::CollectSelectedIndexes(
        FromOne(inputs.contaminantNames),
        std::vector<bool>(results.distinctRegistered.begin() + 1, results.distinctRegistered.end()),
        FromOne(results.distinctNames), FromOne(results.resultantContaminantNames));
    try {
      CopyBenchmarkSubsets(*source, project, keys);
      transaction.Commit();
    } catch (const vbrt::RtError &error) {
      busy.restore();
      plova::Inform(
          "An error (" + error.Description() +
          ") occurred while copying the benchmarks of the registered contaminants into the project. "
          "The ecological set-up of the project was left as it was.");
      // Makes the label below show the terminated text and tells the caller that the set-up did
      // not take effect.
      results.riskSetupComplete = false;
    }
  }
  progress.label(results.riskSetupComplete ? kFinished : kTerminated);
  return results;
}

} // namespace EcoTableCopy
