#pragma once
// "Professional Judgment Manager": the project's list of Geobayesian priors, one row per
// prior (no key and no index; a prior's row is found by its name).
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The fields in their order with their types.
const std::vector<std::pair<std::string, int>> &ProfessionalJudgmentManagerFields();

// Creates the empty table; an existing table of that name is left as it is and its error
// raised, with ok still False.
void CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok);

} // namespace modDatabaseOperations

namespace modDatabaseOperations {

// Gives the prior of that name the probabilistic threshold (field "Threshold"); a failed
// write raises its error and changes nothing.
void WriteProfessionalJudgmentThreshold(dao::Database &db, const std::string &priorName, double threshold);

} // namespace modDatabaseOperations
