/*
 * Maintains the database tables behind the analysis types and keeps them from colliding with the
 * project's own tables. Analyses are known by number: 1 to 5 are built in, higher ones are custom.
 * The name of an analysis gives the names of its tables, so deleting an analysis or rewriting its
 * index table first asks TablesOfAnalysisAreItsOwn. Changes of several steps run in a Transaction
 * whose commit comes last, so an early return or a raised error never reaches it. Contaminants of
 * the results gallery are registered under their own numbers instead of being matched.
 */
#include "main/analysis/modAnalysisFunctions.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/custom/DeleteAnalysis.h"
#include "risklib/custom/SetupCustomAnalysis.h"
#include "risklib/ecological/EcologicalRiskSetup.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

using namespace projecttables;

namespace modAnalysisFunctions {

namespace {

// The tables a project keeps for itself. An analysis named so that one of its tables
// would be one of these could wipe out the analyst's data when it is deleted.
constexpr std::string_view kReservedTables[] = {"Selected Data",
                                                "Original Data",
                                                "Temporary Selected Data",
                                                "Temporary Original Data",
                                                "AnalysisTypeTable",
                                                "Available Media",
                                                "Contaminants Currently Included",
                                                "Data Summary",
                                                "Duplicate Options",
                                                "Environment Settings",
                                                "GIS Table",
                                                "Global Boundaries",
                                                "HTMLReports",
                                                "KOVA File Type",
                                                "Legend Collection",
                                                "Legend Keys",
                                                "Miscellaneous",
                                                "NonDetect Option",
                                                "Number Format Table",
                                                "Primary Columns",
                                                "Recent Date Queries",
                                                "Result Gallery Table",
                                                "Site Boundary",
                                                "Soft Data Support",
                                                "Time Intervals",
                                                "Version",
                                                "Axis Formats",
                                                "Background Matches",
                                                "Correlation Modeling Table",
                                                "Expanded Legend Collection",
                                                "Geospatial Parameters",
                                                "Grid Definition",
                                                "Layer Names",
                                                "MARSSIM Design Names",
                                                "Polygon Captions",
                                                "Polygon Levels",
                                                "Results Table",
                                                "Sample Designs",
                                                "Sample Grid Definition",
                                                "ThreeDimensionalEllipGrid",
                                                "Title Formats",
                                                "Two Dimensional Elipgrid Parameters",
                                                "User Defined Samples",
                                                "Variography Table",
                                                "Professional Judgment Manager",
                                                "General",
                                                "General Indexes",
                                                "Human Health",
                                                "Human Health Indexes",
                                                "Ecological",
                                                "Ecological Indexes",
                                                "Zarn DCGL Screens",
                                                "Zarn DCGL Screens Indexes",
                                                "MARSSIM Data Analysis",
                                                "MARSSIM Data Analysis Indexes",
                                                "Chemical Parameters",
                                                "Ecological Physical Parameters",
                                                "Ecological Benchmark Version",
                                                "Ecological Web Resources",
                                                "Ecological Population Model Parameters"};

// The names the built-in analyses are created with (entry 0 unused).
constexpr std::string_view kBuiltInNames[] = {"",           "General",           "Human Health",
                                              "Ecological", "Zarn DCGL Screens", "MARSSIM Data Analysis"};

// Prefixes of the tables of the ecological set-up and of the database engine itself.
constexpr std::string_view kReservedPrefixes[] = {"ecological ", "sqlite_", "msys", "statistics "};

// The character goes through unsigned char because tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

void ClearSetup(clsAnalysisTypes &types, long analysis) {
  types.setSetup(analysis, false);
}

// Deletes the analysis's own tables; raises on any failure. False when the analyst declined
// the library's own question (the ecological set-up's), and nothing was deleted.
bool DeleteTablesOfAnalysis(dao::Database &db, const clsAnalysisTypes &types, long analysis) {
  // Must come before the first drop: the tables are found by name alone, so a clashing name would
  // delete other data.
  if (!TablesOfAnalysisAreItsOwn(types, analysis))
    vbrt::Raise(3011, "The analysis's tables are tables of the project itself");
  const std::string indexTable = IndexTableName(types, analysis);
  // The Human Health analysis has its parameters in a table that does not bear its name, so both
  // tables are dropped here by name.
  if (analysis == 2) {
    DropTableIfExists(db, "Chemical Parameters");
    DropTableIfExists(db, indexTable);
    return true;
  }
  if (analysis == 3) {
    // The library asks its own question; a No there keeps the analysis and its
    // registration, not only its tables.
    if (!plova::Create<EcologicalRiskSetup>()->DeleteEcoSetup(db, true))
      return false;
    DropTableIfExists(db, indexTable);
    return true;
  }
  const std::string name = types.Name(analysis);
  bool deleted = false;
  // The library reports through the flag, which starts as false; a delete that does not set it is
  // raised as an error and so does not pass for a declined question.
  plova::Create<::DeleteAnalysis>()->Delete(db, name, deleted);
  if (!deleted)
    vbrt::Raise(3011, "The analysis's tables could not be deleted");
  return true;
}

} // namespace

// Analysis 1 named "General" gives "General Indexes". Code that makes, checks or drops the table
// must build the name here so that they agree.
std::string IndexTableName(const clsAnalysisTypes &types, long analysis) {
  return types.Name(analysis) + " Indexes";
}

// True when neither the analysis's table nor its index table can be mistaken for one of another
// analysis or of the project. An analysis number out of range gives false.
bool TablesOfAnalysisAreItsOwn(const clsAnalysisTypes &types, long analysis) {
  if (analysis < 1 || analysis > types.Number())
    return false;
  // Names are compared in lower case, so a custom analysis called "human health" clashes with the
  // built-in one.
  const std::string name = Lower(types.Name(analysis));
  const std::string indexTable = Lower(IndexTableName(types, analysis));
  for (long other = 1; other <= types.Number(); ++other)
    if (other != analysis &&
        (Lower(types.Name(other)) == name || Lower(IndexTableName(types, other)) == indexTable))
      return false;
  // A built-in analysis's tables carry the names the program gave them; a custom analysis's
  // table and index table must be names no table of the project itself bears.
  if (analysis <= 5)
    return !IsReservedTableName(types.Name(analysis)) ||
           Lower(types.Name(analysis)) == Lower(kBuiltInNames[analysis]);
  // Both names need the test: "Statistics" is not reserved itself, but its index table "Statistics
  // Indexes" starts with the reserved prefix "statistics ".
  return !IsReservedTableName(types.Name(analysis)) && !IsReservedTableName(IndexTableName(types, analysis));
}

// Gives the table name of an analysis only after it has been checked, and raises otherwise, so
// callers need not test for an empty result.
std::string CheckedAnalysisTableName(dao::Database &db, const clsAnalysisTypes &types, long analysis) {
  const std::string name = analysis >= 1 && analysis <= types.Number() ? types.Name(analysis) : std::string();
  // Refreshed first so that the search below sees tables added or removed since the collection was
  // last read.
  db.TableDefs().Refresh();
  // An analysis number out of range has an empty name and already fails the first test, so Find is
  // not reached with it. Names with square brackets are refused even when such a table exists.
  if (!TablesOfAnalysisAreItsOwn(types, analysis) || name.find_first_of("[]") != std::string::npos ||
      !db.TableDefs().Find(name))
    vbrt::Raise(3125, "'" + name + "' is not the name of the analysis's table");
  return name;
}

// Ignores case. A name that is empty or only spaces counts as reserved too, so it cannot be used
// for a custom analysis.
bool IsReservedTableName(const std::string &name) {
  const std::string lower = Lower(name);
  if (lower.find_first_not_of(' ') == std::string::npos)
    return true;
  for (std::string_view reserved : kReservedTables)
    if (lower == Lower(reserved))
      return true;
  // Searching from position 0 only makes this a test of the start: "Ecological Notes" is reserved,
  // "Ecologically" is not, because the prefix ends in a space.
  for (std::string_view prefix : kReservedPrefixes)
    if (lower.rfind(prefix, 0) == 0)
      return true;
  return false;
}

// Lets the library rebuild the custom analysis and then puts back the results gallery entries in
// its index table. ok turns true only after the commit, so it stays false on every other way out.
void ResetCustomAnalysis(dao::Database &db, const std::string &contaminantTable, long namesPosition,
                         long casPosition, const std::string &analysisName, long namesColumn, long casColumn,
                         const std::vector<long> &media, bool &ok) {
  ok = false;
  Transaction tx;
  bool completed = false;
  auto setup = plova::Create<SetupCustomAnalysis>();
  // Has to be set before the reset, which does the matching; these contaminants are registered by
  // number further down.
  setup->ContaminantsLeftOutOfMatching = ResultsGalleryContaminants(media);
  setup->ResetACustomAnalysis(db, contaminantTable, namesPosition, casPosition, analysisName, namesColumn,
                              casColumn, completed);
  if (!completed)
    return;
  // Nothing here needs the lists, so they are passed empty; the size checks in
  // RegisterResultsGalleryEntries then skip them and only the table is changed.
  std::vector<bool> registered;
  std::vector<long> indexes;
  RegisterResultsGalleryEntries(db, analysisName + " Indexes", media, registered, indexes);
  tx.Commit();
  ok = true;
}

// Gives a copy in which every later analysis moves down one place. With 8 analyses and number 6
// removed, 7 goes to 6 and 8 to 7, and the count becomes 7. Reading from the untouched original
// keeps the moves independent of their order. A property added to clsAnalysisTypes for each
// analysis must be moved here too, or it would stay with the wrong analysis.
clsAnalysisTypes WithoutAnalysis(const clsAnalysisTypes &types, long analysis) {
  clsAnalysisTypes kept = types;
  for (long i = analysis; i < types.Number(); ++i) {
    kept.setName(i, types.Name(i + 1));
    kept.setSetup(i, types.Setup(i + 1));
    kept.setExposureStatistic(i, types.ExposureStatistic(i + 1));
    kept.setScreeningStatistic(i, types.ScreeningStatistic(i + 1));
    kept.setSelectedCriteria(i, types.SelectedCriteria(i + 1));
    kept.setNamesFieldIndex(i, types.NamesFieldIndex(i + 1));
    kept.setCasNumberFieldIndex(i, types.CasNumberFieldIndex(i + 1));
  }
  kept.setNumber(types.Number() - 1);
  return kept;
}

// Deletes the tables of an analysis and records the change in the stored table of analysis types.
// False means that nothing was deleted: the analysis is number 1, is out of range, or the analyst
// declined. The caller's types are not changed, so after true it must update its own copy.
bool DeleteAnalysis(dao::Database &db, const clsAnalysisTypes &types, long analysis) {
  if (analysis <= 1 || analysis > types.Number())
    return false;
  try {
    // Spans the table drops and the rewritten type table, so that the project does not list an
    // analysis whose tables are gone.
    Transaction tx;
    if (!DeleteTablesOfAnalysis(db, types, analysis))
      return false;
    // Built-in analyses keep their number, since code here relies on 2 and 3 having fixed
    // meanings; they only lose their set-up mark. A custom one is taken out and those after it are
    // renumbered.
    clsAnalysisTypes stored = analysis <= 5 ? types : WithoutAnalysis(types, analysis);
    if (analysis <= 5)
      ClearSetup(stored, analysis);
    bool written = false;
    modDatabaseOperations::SaveAnalysisTypeTable(db, stored, written);
    // Raised and not returned as false, because false tells the caller that the analysis was left
    // alone by choice.
    if (!written)
      vbrt::Raise(3011, "AnalysisTypeTable could not be written");
    tx.Commit();
    return true;
  } catch (const vbrt::RtError &e) {
    // Replaces the text but keeps number and source, so callers can still tell the causes apart.
    // Exceptions of other types pass through unchanged.
    throw vbrt::RtError(e.Number(), "Removal of analysis interrupted.", e.Source());
  }
}

// Replaces the whole index table with the given lists. The lists of registered flags and indexes
// are also updated for the results gallery contaminants, so that they agree with the table on
// return.
void WriteAnalysisIndexTable(dao::Database &db, const clsAnalysisTypes &types, long analysis,
                             std::vector<std::string> &names, std::vector<std::string> &casNumbers,
                             std::vector<bool> &registered, std::vector<long> &indexes, long count,
                             const std::vector<long> &mediumOfContaminant) {
  // The drop below goes by name only, so the name is checked before the transaction begins.
  if (!TablesOfAnalysisAreItsOwn(types, analysis))
    vbrt::Raise(3011, "The index table would replace a table of the project itself");
  const std::string tableName = IndexTableName(types, analysis);
  Transaction tx;
  // The table must be gone before it is made anew, so a failed drop fails the rewrite.
  DropTableIfExists(db, tableName);
  modDatabaseOperations::CreateAnalysisIndexesTable(db, tableName, names, casNumbers, registered, indexes,
                                                    count);
  // Comes after the creation because it looks up existing rows by contaminant number and raises
  // when one is missing.
  RegisterResultsGalleryEntries(db, tableName, mediumOfContaminant, registered, indexes);
  tx.Commit();
}

namespace {

// The medium number that marks a contaminant as coming from the results gallery and not from
// sampled data.
constexpr long kResultsGalleryMedium = 10;

} // namespace

// Gives a medium name for each listed contaminant, but only when the project has samples in two or
// more media; otherwise the list is empty and no media need be shown. Media 0, 2, 2, 10 (entry 0
// unused) hold one sampled medium and give nothing, while 0, 1, 3, 3 hold two.
std::vector<std::string> MediaThatTellRowsApart(const std::vector<long> &mediumOfContaminant,
                                                const clsMediaData *media,
                                                const std::vector<long> &contaminants) {
  if (!media)
    return {};
  std::set<long> sampled;
  for (size_t i = 1; i < mediumOfContaminant.size(); ++i)
    if (const long medium = mediumOfContaminant[i];
        medium >= 1 && medium <= clsMediaData::kLastMedium && medium != kResultsGalleryMedium)
      sampled.insert(medium);
  if (sampled.size() < 2)
    return {};
  // One name is added per list entry, even an empty one for a contaminant without a valid medium,
  // so positions match those in the contaminant list.
  std::vector<std::string> names;
  for (long c : contaminants) {
    const long medium = c > 0 && static_cast<size_t>(c) < mediumOfContaminant.size()
                            ? mediumOfContaminant[static_cast<size_t>(c)]
                            : 0;
    names.push_back(medium >= 1 && medium <= clsMediaData::kLastMedium ? media->FullMediaName(medium)
                                                                       : std::string());
  }
  return names;
}

// Entry 0 is skipped, so media 0, 10, 2, 10 give contaminants 1 and 3, in rising order.
std::vector<long> ResultsGalleryContaminants(const std::vector<long> &mediumOfContaminant) {
  std::vector<long> numbers;
  for (size_t i = 1; i < mediumOfContaminant.size(); ++i)
    if (mediumOfContaminant[i] == kResultsGalleryMedium)
      numbers.push_back(static_cast<long>(i));
  return numbers;
}

// Marks each results gallery contaminant as assigned, with its own number as index. It opens no
// transaction of its own; the callers in this namespace hold one around it, so that a missing row
// undoes their other steps as well.
void RegisterResultsGalleryEntries(dao::Database &db, const std::string &tableName,
                                   const std::vector<long> &mediumOfContaminant,
                                   std::vector<bool> &registered, std::vector<long> &indexes) {
  auto rs = OpenKeyed(db, tableName);
  for (const long number : ResultsGalleryContaminants(mediumOfContaminant)) {
    const auto i = static_cast<size_t>(number);
    SeekRowOrRaise(*rs, number);
    rs->Edit();
    rs->Set("Officially Assigned", dao::Value(true));
    rs->Set("Index", dao::Value(number));
    rs->Update();
    // The table row is written in any case; the lists are changed only where they are long enough,
    // which lets a caller pass empty ones.
    if (i < registered.size())
      registered[i] = true;
    if (i < indexes.size())
      indexes[i] = number;
  }
  rs->Close();
}

// Rewrites the rows of the listed contaminants and leaves all others alone. The contaminant number
// is both the row's key and the position in the three lists, which are therefore indexed by
// contaminant and not by place in the list.
void UpdateIndexTableRows(dao::Database &db, const std::string &tableName,
                          const std::vector<long> &contaminants, const std::vector<std::string> &names,
                          const std::vector<std::string> &casNumbers, const std::vector<long> &indexes) {
  Transaction tx;
  auto rs = OpenKeyed(db, tableName);
  // Every entry counts, the first included, so unlike the lists indexed by contaminant this one
  // has no unused entry 0.
  for (long c : contaminants) {
    const auto k = static_cast<size_t>(c);
    SeekRowOrRaise(*rs, c);
    rs->Edit();
    rs->Set("Officially Assigned", dao::Value(true));
    // A missing name or index throws and the commit is not reached, whereas a missing CAS number
    // is stored as an empty text.
    rs->Set("Assigned Contaminant Names", dao::Value(names.at(k)));
    rs->Set("Assigned CasNumbers", dao::Value(k < casNumbers.size() ? casNumbers[k] : std::string()));
    rs->Set("Index", dao::Value(indexes.at(k)));
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

// The position counts from 0, and -1 means that there is no such field. Upper and lower case must
// match exactly.
long FieldIndexByName(dao::Recordset &rs, const std::string &fieldName) {
  for (int i = 0; i < rs.Fields().Count(); ++i)
    if (rs.Fields(i).Name() == fieldName)
      return i;
  return -1;
}

// Finds the columns by name instead of assuming their order; a position of -1 tells the caller
// that the table lacks that column.
void LocateContaminantFields(dao::Database &db, const std::string &indexTable, long &namesPosition,
                             long &casPosition) {
  auto rs = db.OpenRecordset(indexTable, dao::dbOpenTable);
  namesPosition = FieldIndexByName(*rs, "Assigned Contaminant Names");
  casPosition = FieldIndexByName(*rs, "Assigned CasNumbers");
  rs->Close();
}

// The second value wins only when it is strictly greater: 3 and 5 give 5. On a tie, or when the
// comparison yields no order, the first is returned, so the order of the arguments matters then.
vbrt::Variant MaximumOfTwo(const vbrt::Variant &first, const vbrt::Variant &second) {
  const std::optional<int> order = vbrt::Compare(second, first, vbrt::CompareMethod::Binary);
  return order && *order > 0 ? second : first;
}

// Mirrors MaximumOfTwo with the same preference for the first value; when the two cannot be
// ordered, both functions give the first.
vbrt::Variant MinimumOfTwo(const vbrt::Variant &first, const vbrt::Variant &second) {
  const std::optional<int> order = vbrt::Compare(second, first, vbrt::CompareMethod::Binary);
  return order && *order < 0 ? second : first;
}

} // namespace modAnalysisFunctions
