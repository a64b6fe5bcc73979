#pragma once
// One reading of a contaminant's samples in Selected Data: a single pass over the rows of the
// contaminant that checks that every sample holds its numbers, counts the samples under the data
// query, gathers their duplicate groups and reads the singles among them.
#include "main/data/modDatabaseOperations.h"

#include <optional>
#include <string>
#include <vector>

class clsQueryParameters;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

struct SampleSetReading {
  long total = 0;              // samples under the data query
  std::vector<long> groups{0}; // 1-based: their distinct duplicate groups, ascending (0 for the singles)
  SampleArrays singles;        // 1-based: the samples under the query outside every group, in table order
};

// `set` is the contaminant's samples (SampleSetClause). What its number checks, the count of its samples
// under the data query, their duplicate groups and their singles give, in one pass over its rows. A sample
// without one of its numbers raises the error of CheckSampleNumber for the first such sample in the order the
// rows are stored by contaminant. Empty when the pass cannot stand in for those steps: the statement cannot
// be made (a bad date bound, a role without a field), or a sample's TableIndexer or duplicate group is no
// whole number, or reading a single failed; the steps one by one then give the result or the error as they
// always have.
std::optional<SampleSetReading> ReadSampleSetOnce(dao::Database &db, const SampleQueryClause &set,
                                                  const clsQueryParameters &query,
                                                  const std::vector<long> &roles,
                                                  const std::vector<std::string> &names,
                                                  const std::string &labelField, long nonDetectOption);

} // namespace modDatabaseOperations
