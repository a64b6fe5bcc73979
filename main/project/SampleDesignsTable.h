#pragma once
// "Sample Designs": the project's sample design settings as 17 key/value rows at fixed row
// numbers ("TableIndexer" 1 to 17, "Description", "Value" as a Double). The rows exist from
// the project's creation on; a write edits their values in place.
#include <string>
#include <vector>

class clsAOCSampleDesignParameters;
class clsSampleDesignParameters;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The program-wide values of rows 1, 2, 6 and 7.
struct SampleDesignSettings {
  long sampleDesignID = 1;
  long numberOfNewSamples = 0;
  bool useSeparationDistance = false;
  double separationDistance = -999;
};

// The row descriptions and the values a new project holds, rows 1 to 17 in order.
const std::vector<std::pair<std::string, double>> &SampleDesignsDefaultRows();

// Creates the table with its 17 default rows. ok is True once all are written; a failure
// raises and leaves no table.
void CreateSampleDesignsTable(dao::Database &db, bool &ok);
// Writes the 17 values (row 5 always 0) in one transaction: a missing row or a refused
// write raises and leaves every row as it was.
void WriteSampleDesigns(dao::Database &db, const SampleDesignSettings &settings,
                        const clsSampleDesignParameters &parameters, const clsAOCSampleDesignParameters &aoc,
                        bool &ok);
// Reads the rows into the settings and objects, applying each row as it is read; a missing
// row, a Null or a value outside a Long raises at that row (the rows before it applied).
void ReadSampleDesigns(dao::Database &db, SampleDesignSettings &settings, clsAOCSampleDesignParameters &aoc,
                       clsSampleDesignParameters &parameters, bool &ok);

} // namespace modDatabaseOperations
