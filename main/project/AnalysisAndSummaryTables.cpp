// "AnalysisTypeTable" and the contaminant rows of "Data Summary".
#include "main/core/AnalystPrompts.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"

#include <QString>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

// A stored column position. A built-in analysis's row may hold an empty or a text entry
// (its positions serve no table but the DCGL screens'): it opens as 0, no column, which the
// screening tells as columns not known.
long ColumnPosition(const dao::Value &stored, bool custom) {
  // For a custom analysis a conversion error goes on to the caller, so ReadAnalysisTypeTable
  // reports it and leaves ok false; only built-in analyses fall back to 0.
  if (custom)
    return TextToLong(stored);
  try {
    return TextToLong(stored);
  } catch (const vbrt::RtError &) {
    return 0;
  }
}

} // namespace

// Replaces the whole table inside one transaction. Commit comes after the last row is written and
// the recordset closed, so an error on the way leaves the function without reaching it.
void WriteAnalysisTypeTable(dao::Database &db, const clsAnalysisTypes &types) {
  Transaction tx;
  MakeKeyedTableAnew(db, "AnalysisTypeTable",
                     {{"TableIndexer", dao::dbLong},
                      {"AnalysisTypes", dao::dbText},
                      {"Setup", dao::dbBoolean},
                      {"NameFieldIndex", dao::dbText},
                      {"CasNumberFieldIndex", dao::dbText},
                      {"Data Screening Statistic", dao::dbLong},
                      {"Exposure Statistic", dao::dbLong}});
  auto rs = OpenKeyed(db, "AnalysisTypeTable");
  for (long i = 1; i <= types.Number(); ++i) {
    rs->AddNew();
    rs->Set("AnalysisTypes", types.Name(i));
    rs->Set("Setup", types.Setup(i));
    rs->Set("Data Screening Statistic", types.ScreeningStatistic(i));
    rs->Set("Exposure Statistic", types.ExposureStatistic(i));
    // The two column positions go into text fields, unlike the statistics, which are stored as
    // numbers; ColumnPosition turns them back when the table is read.
    rs->Set("NameFieldIndex", NumberText(types.NamesFieldIndex(i)));
    rs->Set("CasNumberFieldIndex", NumberText(types.CasNumberFieldIndex(i)));
    // The key is the analysis's own 1-based number, by which ReadAnalysisTypeTable seeks its rows:
    // analysis 3 is found again under key 3.
    rs->Set("TableIndexer", i);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

// Turns a runtime error into a message and a flag. Since ok starts false and is set after the
// write returns, true means that the commit was reached.
void SaveAnalysisTypeTable(dao::Database &db, const clsAnalysisTypes &types, bool &ok) {
  ok = false;
  try {
    WriteAnalysisTypeTable(db, types);
    ok = true;
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error (" + e.Description() + ") creating Analysis Information. Terminating . . .");
  }
}

// Fills types in place from the table, first creating the table from the present contents of types
// if it does not exist. Entries read before an error stay in types, so ok must be checked before
// they are relied on.
void ReadAnalysisTypeTable(dao::Database &db, clsAnalysisTypes &types, bool &ok) {
  ok = false;
  std::shared_ptr<dao::Recordset> rs;
  long openError = 0;
  try {
    rs = db.OpenRecordset("AnalysisTypeTable", dao::dbOpenTable);
  } catch (const vbrt::RtError &e) {
    // The error number is kept so that a missing table can be told from other failures to open.
    openError = e.Number();
  }
  // With three analyses in memory and no table, three rows are written here and then read back
  // below, giving n = 3.
  if (!rs && (openError == dao::errObjectNotFound || openError == dao::errTableNotFound)) {
    bool written = false;
    SaveAnalysisTypeTable(db, types, written);
    if (!written)
      return;
    openError = 0;
  }
  try {
    // Reached without a recordset after the table was just created, or after some other open
    // error; in the latter case a second failure is caught and reported below.
    if (!rs)
      rs = db.OpenRecordset("AnalysisTypeTable", dao::dbOpenTable);
    rs->SetIndex("TableIndexer");
    const long n = CountRecords(rs.get());
    // A negative count is a failed count, not an empty table; raising sends it to the message
    // below before setNumber can receive it. Zero is accepted and gives no analyses.
    if (n < 0)
      vbrt::Raise(dao::errDiskIO, "The analysis types could not be counted");
    types.setNumber(n);
    for (long i = 1; i <= n; ++i) {
      SeekRowOrRaise(*rs, i);
      types.setName(i, rs->Fields("AnalysisTypes").Value().AsString());
      types.setSetup(i, rs->Fields("Setup").Value().AsBool());
      // Every analysis keeps its own column positions here: a custom analysis's and the DCGL
      // screens' tables are the analyst's, with the names and CAS columns the analyst chose.
      const bool custom = types.ThisAnalysisIsCustom(i);
      types.setNamesFieldIndex(i, ColumnPosition(rs->Fields("NameFieldIndex").Value(), custom));
      types.setCasNumberFieldIndex(i, ColumnPosition(rs->Fields("CasNumberFieldIndex").Value(), custom));
      types.setScreeningStatistic(i,
                                  static_cast<long>(rs->Fields("Data Screening Statistic").Value().AsLong()));
      types.setExposureStatistic(i, static_cast<long>(rs->Fields("Exposure Statistic").Value().AsLong()));
    }
    rs->Close();
    ok = true;
  } catch (const vbrt::RtError &e) {
    kova::Prompts().Tell("Error (" + e.Description() +
                         ") retrieving analysis Information. Terminating . . .");
  }
}

// Updates rows that must already exist, one per contaminant, sought by number. The vectors are
// indexed from 1 with element 0 unused, so three contaminants need at least four elements; at()
// throws on a shorter vector.
void WriteDataSummary(dao::Database &db, long numberOfContaminants, const std::vector<bool> &logTransformed,
                      const std::vector<bool> &included, const colGeospatialParameters &geospatial,
                      const std::vector<std::string> &names, const std::vector<std::string> &casNumbers) {
  auto rs = OpenKeyed(db, "Data Summary");
  for (long i = 1; i <= numberOfContaminants; ++i) {
    const auto k = static_cast<size_t>(i);
    SeekRowOrRaise(*rs, i);
    rs->Edit();
    rs->Set("Name", names.at(k));
    rs->Set("CASNumber", casNumbers.at(k));
    rs->Set("Log Transformed", FlagText(logTransformed.at(k)));
    rs->Set("ContaminantisIncluded", FlagText(included.at(k)));
    // The parameters are looked up by the contaminant number as a text key, "1" for the first, not
    // by a numeric position.
    rs->Set("Interpolation Method",
            NumberText(geospatial.Item(std::to_string(i))->ChosenInterpolationScheme()));
    rs->Update();
  }
  rs->Close();
}

// Changes this one field of the contaminant's row, leaving its other columns as they were.
void WriteInterpolationMethod(dao::Database &db, long contaminant, long method) {
  auto rs = OpenKeyed(db, "Data Summary");
  SeekRowOrRaise(*rs, contaminant);
  rs->Edit();
  rs->Set("Interpolation Method", NumberText(method));
  rs->Update();
  rs->Close();
}

// The caller sizes the vectors beforehand, with room for index numberOfContaminants. A Null name,
// inclusion flag or medium stops the reading with error 94, while the other columns may be blank.
void ReadDataSummary(dao::Database &db, long numberOfContaminants, std::vector<std::string> &names,
                     std::vector<std::string> &casNumbers, std::vector<bool> &included,
                     std::vector<bool> &logTransformed, colGeospatialParameters &geospatial,
                     std::vector<long> &media) {
  auto rs = OpenKeyed(db, "Data Summary");
  for (long i = 1; i <= numberOfContaminants; ++i) {
    const auto k = static_cast<size_t>(i);
    SeekRowOrRaise(*rs, i);
    const dao::Value name = rs->Fields("Name").Value();
    if (name.IsNull())
      vbrt::Raise(94, "Invalid use of Null");
    names.at(k) = name.AsString();
    const dao::Value cas = rs->Fields("CASnumber").Value();
    // A blank CAS number leaves the caller's entry unchanged instead of clearing it.
    if (HoldsText(cas))
      casNumbers.at(k) = cas.AsString();
    const dao::Value inc = rs->Fields("ContaminantIsIncluded").Value();
    if (inc.IsNull())
      vbrt::Raise(94, "Invalid use of Null");
    included.at(k) = TextToBool(inc);
    const dao::Value log = rs->Fields("Log Transformed").Value();
    // Unlike the CAS number, a blank flag overwrites the entry, with false.
    logTransformed.at(k) = HoldsText(log) ? TextToBool(log) : false;
    const dao::Value method = rs->Fields("Interpolation Method").Value();
    // Without a stored method the scheme already set in geospatial stays in force.
    if (HoldsText(method))
      geospatial.Item(std::to_string(i))->setChosenInterpolationScheme(TextToLong(method));
    // WriteDataSummary does not set this column, so saving the summary leaves the medium as it
    // was.
    const dao::Value medium = rs->Fields("MediaType").Value();
    if (medium.IsNull())
      vbrt::Raise(94, "Invalid use of Null");
    media.at(k) = TextToLong(medium);
  }
  rs->Close();
}

} // namespace modDatabaseOperations
