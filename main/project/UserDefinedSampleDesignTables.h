#pragma once
// Judgmental (user-defined) sample designs: each design keeps its samples in a table named
// by the design followed by "kvdSampleDesign" ("Easting", "Northing", "Depth", "SampleID",
// "CoreID"; no key), and "User Defined Samples" lists "(New)" and then the design names in
// the order they were made. A design name must pass the program's name rule before it
// names a table; a refused name is reported like any database error.
#include <string>
#include <vector>

class clsErrorReport;
class colUserSamples;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The design's sample locations, positions 1 to count (position 0 left at 0).
struct UserDesignSamples {
  std::vector<double> eastings{0}, northings{0}, depths{0};
  std::vector<long> coreIDs{0};
  long count = 0;
};

// The table that keeps a design's samples.
std::string UserDefinedSampleDesignTableName(const std::string &designName);

// Creates the design's empty table and appends its name to the list, both or neither; an
// existing table of that name, a refused name or a missing list is reported in `report`.
void AddANewUserDefinedSampleDesign(dao::Database &db, const std::string &designName, clsErrorReport &report);
// Replaces the design's table by the samples in their order; on a failure the previous
// samples stay and the error is reported.
void SaveUserDefinedSampleDesign(dao::Database &db, const std::string &designName,
                                 const colUserSamples &samples, clsErrorReport &report);
// Reads the design's samples in table order; on a failure `samples` keeps what it held.
void ReadUserDefinedSampleDesign(dao::Database &db, const std::string &designName, UserDesignSamples &samples,
                                 clsErrorReport &report);
// The list with element 0 empty, element 1 "(New)" and then the design names. An empty
// table gives "(New)" alone; a missing table is reported and `names` keeps what it held.
void ReadUserDefinedSampleDesignNames(dao::Database &db, std::vector<std::string> &names,
                                      clsErrorReport &report);
// Drops the design's table (a missing one is passed over) and replaces the list by
// `remainingNames`, both or neither; a failure is reported and nothing changes.
void DeleteUserDefinedSampleDesign(dao::Database &db, const std::string &designName,
                                   const std::vector<std::string> &remainingNames, clsErrorReport &report);
// Replaces the list by elements 1 to the last of `names` in one transaction; on a failure
// the previous list stays and the error is raised.
void SaveUserDefinedSampleNames(dao::Database &db, const std::vector<std::string> &names);

} // namespace modDatabaseOperations
