#pragma once
// The analysis types of a project as the risk commands change them: the names of an
// analysis's tables, the deletion of an analysis with its tables and its row of
// AnalysisTypeTable, the rewrite and row edits of an analysis's index table, the
// registration of results-gallery entries, and the title and axis-format entries that
// every custom analysis keeps.
//
// Lists that the program numbers from 1 are std::vector whose element 0 is unused.
#include <string>
#include <vector>

#include "platform/vbrt/Variant.h"

class clsAnalysisTypes;
class clsMediaData;
class colAxisFormats;
class colTitles;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace modAnalysisFunctions {

// The index table of an analysis: its name followed by " Indexes". Every command that
// reads or writes an analysis's index table takes the name from here.
std::string IndexTableName(const clsAnalysisTypes &types, long analysis);

// True for a name that a table of an analysis may never take: a table the project file
// keeps for itself (sample data, settings, index tables of the built-in analyses, the
// risk set-ups' tables), a name of the database engine's own tables, or an empty name.
// Names are compared without regard to case.
bool IsReservedTableName(const std::string &name);

// True when an analysis's table (for a custom analysis) and index table are its own: no
// other analysis has the same name or index table, and a custom analysis's tables bear no
// reserved name. The deletion and the index table rewrites refuse any other.
bool TablesOfAnalysisAreItsOwn(const clsAnalysisTypes &types, long analysis);

// The name of a custom analysis's table as a statement may name it: raises vbrt::RtError
// 3125 unless the analysis's tables are its own, the name holds no bracket and a table of
// that name is in the project. Names read from a project file pass here before use.
std::string CheckedAnalysisTableName(dao::Database &db, const clsAnalysisTypes &types, long analysis);

// Deletes an analysis: for 2 the tables "Chemical Parameters" and its index table, for 3
// the ecological set-up's tables (the library first asks its own question; a No there
// gives false with nothing changed) and its index table, both keeping their row of
// AnalysisTypeTable with Setup cleared; for a custom analysis
// the library deletes its table and index table and its row leaves AnalysisTypeTable, the
// later rows moving up. Analysis 1 is never deleted. Everything happens in one
// transaction: on any failure (including a name that would reach a reserved table) nothing
// changes, raising vbrt::RtError "Removal of analysis interrupted.". `types`
// is the analysis types as stored; it is left unchanged.
[[nodiscard]] bool DeleteAnalysis(dao::Database &db, const clsAnalysisTypes &types, long analysis);

// Redoes the matching of a custom analysis: the library matches the contaminants of
// `contaminantTable` (names and CAS numbers at the 0-based positions given; the
// results-gallery entries left out) against the
// analysis's table (its 0-based names and CAS columns, a negative CAS column for none) and
// rewrites the analysis's index table, in which the results-gallery entries (medium 10 in
// `media`) are then registered. All or nothing: `ok` is true only when the library completed
// and every write succeeded; otherwise every table is as it was (a failed write raises
// vbrt::RtError).
void ResetCustomAnalysis(dao::Database &db, const std::string &contaminantTable, long namesPosition,
                         long casPosition, const std::string &analysisName, long namesColumn, long casColumn,
                         const std::vector<long> &media, bool &ok);

// The analysis types without the given analysis (later ones move down by one).
clsAnalysisTypes WithoutAnalysis(const clsAnalysisTypes &types, long analysis);

// Rewrites the index table of an analysis from the four lists for contaminants 1..count,
// then registers the results-gallery entries (medium 10) in it. One transaction: a write
// that fails, or an index table that is not the analysis's own, raises vbrt::RtError and
// leaves every table as it was.
void WriteAnalysisIndexTable(dao::Database &db, const clsAnalysisTypes &types, long analysis,
                             std::vector<std::string> &names, std::vector<std::string> &casNumbers,
                             std::vector<bool> &registered, std::vector<long> &indexes, long count,
                             const std::vector<long> &mediumOfContaminant);

// The media a screening table names for its rows, one for each of the contaminants (numbers
// 1..n; 0 stands for no contaminant and gets an empty name): the full name of each one's
// medium where the project's contaminants are of more than one medium (the results gallery's
// stored results aside), so that a contaminant screened once per medium has its rows told
// apart; none at all where they are of one or the media are not known.
std::vector<std::string> MediaThatTellRowsApart(const std::vector<long> &mediumOfContaminant,
                                                const clsMediaData *media,
                                                const std::vector<long> &contaminants);

// The numbers of the results-gallery contaminants (medium 10): stored results, which the
// matching of an analysis's set-up leaves out and which every analysis registers as their own.
std::vector<long> ResultsGalleryContaminants(const std::vector<long> &mediumOfContaminant);

// Marks every results-gallery contaminant (medium 10) as registered with its own number as
// index, in the lists and in the rows of the index table. Raises on a failed write.
void RegisterResultsGalleryEntries(dao::Database &db, const std::string &tableName,
                                   const std::vector<long> &mediumOfContaminant,
                                   std::vector<bool> &registered, std::vector<long> &indexes);

// Writes the given contaminants' rows of an index table as registered, with their name,
// CAS number and index from the lists. One transaction: a missing row or a failed write
// raises vbrt::RtError and leaves every row as it was.
void UpdateIndexTableRows(dao::Database &db, const std::string &tableName,
                          const std::vector<long> &contaminants, const std::vector<std::string> &names,
                          const std::vector<std::string> &casNumbers, const std::vector<long> &indexes);

// The larger and the smaller of two values: the second only when it compares greater (or
// less) than the first, so a tie gives the first. Plain numbers compare as numbers; values
// of any kind follow the runtime's comparison with binary text comparison (a number is less
// than a text, Empty is 0 or "", and a Null on either side keeps the first value).
template <class T> T MaximumOfTwo(const T &first, const T &second) {
  return second > first ? second : first;
}
template <class T> T MinimumOfTwo(const T &first, const T &second) {
  return second < first ? second : first;
}
vbrt::Variant MaximumOfTwo(const vbrt::Variant &first, const vbrt::Variant &second);
vbrt::Variant MinimumOfTwo(const vbrt::Variant &first, const vbrt::Variant &second);

// The 0-based position of the field with exactly this name, -1 when there is none.
long FieldIndexByName(dao::Recordset &rs, const std::string &fieldName);
// The 0-based positions of the fields "Assigned Contaminant Names" and "Assigned
// CasNumbers" in an analysis's index table (-1 for a field it lacks).
void LocateContaminantFields(dao::Database &db, const std::string &indexTable, long &namesPosition,
                             long &casPosition);

// Adds the empty custom titles and legend number format of custom index k to every title
// and axis-format set, then the templates of k's histogram, probability, remediation,
// cost and screen pictures.
void AddCustomAnalysisTitles(colTitles &titles, colAxisFormats &axisFormats, long k);
// Removes custom index k: the entries of k+1..last move down one key and those of `last`
// are deleted, in every title and axis-format set.
void DeleteCustomAnalysisTitles(colTitles &titles, colAxisFormats &axisFormats, long k, long last);

} // namespace modAnalysisFunctions
