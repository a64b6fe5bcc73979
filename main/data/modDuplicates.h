#pragma once
// Duplicate samples: two or more samples of one contaminant at one location (easting and
// northing, and depth for three-dimensional data). Groups are numbered in Selected Data
// when data enter the project, and each group is reduced to one data item whenever
// samples are retrieved.
#include "main/data/modDatabaseOperations.h"

#include <memory>
#include <string>
#include <vector>

class clsMediaData;
class clsQueryParameters;

namespace kova {
class Feedback;
}

namespace modDuplicates {

// What the row of a resolved group shows in a field the group holds no single value of.
inline constexpr const char *kGroupMarker = "*****";

// Numbers the groups of one contaminant: the records are the contaminant's samples in
// ascending TableIndexer order (as OpenSampleRecordset opens them); every member of a
// group gets the position of the group's first member, single samples 0. A record that
// cannot be read or written raises.
void AssignDuplicateIDs(dao::Recordset &records, bool threeD, const std::vector<long> &primaryDataColumns,
                        const std::vector<std::string> &fieldNames, bool &duplicatesFound);
// Numbers the groups of contaminants 1..n under the query, telling its progress to the
// feedback (which may stop it when cancelling is allowed), with a closing warning when any
// were found.
void SearchForDuplicates(dao::Database &db, const clsMediaData &media, long numberOfContaminants,
                         const std::vector<long> &primaryDataColumns,
                         const std::vector<std::string> &fieldNames, bool threeD,
                         std::vector<bool> &foundDuplicates, const clsQueryParameters &query,
                         bool allowCancel, bool &ok, kova::Feedback &feedback);
// Numbers the groups of the listed contaminants (1-based list) silently.
void FindContaminantsWithDuplicates(dao::Database &db, const clsMediaData &media, long numberOfContaminants,
                                    const std::vector<long> &contaminants,
                                    const std::vector<long> &primaryDataColumns,
                                    const std::vector<std::string> &fieldNames, bool threeD,
                                    std::vector<bool> &foundDuplicates);
// The distinct DuplicateID values under the clause, ascending (1-based list).
void ReadDuplicateIDs(dao::Database &db, const modDatabaseOperations::SampleQueryClause &clause,
                      std::vector<long> &groups);
// The members of one group that the rule lets count, and the rule actually applied.
void BuildDuplicateGroupQuery(dao::Database &db, const modDatabaseOperations::SampleQueryClause &clause,
                              long rule, long group, const std::vector<long> &primaryDataColumns,
                              const std::vector<std::string> &fieldNames, long &appliedRule,
                              std::shared_ptr<dao::Recordset> &records);
// For each of the first `fields` fields of the group's rows (from 0): the value every member
// of the group holds there, Null where the members differ or none holds one. Every member
// counts, whatever rule reduces the group.
std::vector<dao::Value> SharedMemberValues(dao::Database &db, const modDatabaseOperations::SampleQueryClause &clause,
                                           long group, const std::vector<long> &primaryDataColumns,
                                           const std::vector<std::string> &fieldNames, int fields);
// Reduces the selected members to one data item at the first member's location.
void ResolveDuplicateGroup(dao::Recordset &records, long valueOption,
                           const std::vector<long> &primaryDataColumns, long nonDetectOption,
                           const std::vector<std::string> &fieldNames, const std::string &labelField,
                           double &easting, double &northing, double &depth, double &value,
                           std::string &label, bool &detect);

// Label text of one record: empty for Null, the text when shorter than 100 characters,
// "(Too long to plot)" otherwise.
std::string LabelText(const dao::Value &value);
// Value after the non-detect option: 0 sets a non-detect to 0, 1 halves it.
double ApplyNonDetectOption(double value, bool detect, long nonDetectOption);
// Whether a Detect cell counts as a detect (any non-zero number).
bool DetectFlag(const dao::Value &value);
// True unless the label field names no field ("", "(None)", "Plotted Value").
bool UsesLabelField(const std::string &labelField);

} // namespace modDuplicates

namespace modDatabaseOperations {
long ReadNonDetectOption(dao::Database &db);
}
