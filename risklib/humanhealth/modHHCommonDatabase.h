#pragma once
// The human-health routines around the parameter tables: which field goes to which grid
// column of the parameter editors (the editors' grids are filled and written back by
// risklib/ui/humanhealth/modHHCommonDatabaseGrid.h), the checks of the outside toxicological and scenario
// parameter databases, and the documentation of a risk calculation in the HTML report with the risk of one
// pathway model for one contaminant.
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Recordset;
}
namespace vbrt {
class Variant;
}

class colHHRiskFunctions;
class colHHToxicologicalProfiles;
class clsHHToxicologicalProfile;
struct HHScenarioParameterSets;

namespace modHHCommonDatabase {

// ---------------------------------------------------------------- recordsets and grids

// The hidden marker every caller uses in a field-to-column map.
inline constexpr long kHiddenField = -1;

// The 0-based position of the field of exactly that name (letter case counts), -1 when none.
long FieldIndexInRecordset(const dao::Recordset &records, const std::string &fieldName);
// The number of records, leaving the recordset on its first: 0 for none (or no recordset),
// -1 when it cannot be walked.
long CountRecords(dao::Recordset *records);
// The number of fixed field positions that name a field (entries of 0 and above).
long CountFixedFields(const std::vector<long> &fixedFields);

// Which grid column each field goes to: the fixed fields (0-based positions; entries below 0
// are fields not found and are not counted) first in list order, then the fields neither
// fixed nor hidden in field order; a hidden field gets the marker. columnToField gives, per
// column, its field. A field both fixed and hidden is refused with a message; a position
// outside the fields with the error message. success tells whether the maps were made.
void MapRecordsetFieldsToGrid(long fieldCount, const std::vector<long> &fixedFields,
                              const std::vector<long> &hiddenFields, long hiddenMarker,
                              std::vector<long> &fieldToColumn, std::vector<long> &columnToField,
                              bool &success);
// The second value when it compares greater than the first, else the first.
vbrt::Variant MaximumOfTwoVariants(const vbrt::Variant &first, const vbrt::Variant &second);
// The number of comma-separated values on the file's first line (commas inside double
// quotes do not count); an empty line counts 1. A file that cannot be read raises its error.
void CountCsvColumns(const std::string &path, long &columnCount);
// What follows the last "/" or "\" of a path (the whole text when there is none).
std::string FileNameFromPath(const std::string &path);

// ---------------------------------------------------------------- outside parameter databases

// True when the file's "Version" table holds a version of at least 4; otherwise false after
// the message that says why ("too old", or not a toxicological parameters file at all).
void CheckToxicologicalDatabaseVersion(const std::string &path, bool &ok);
// The same for a scenario parameters file: "ScenarioVersion", at least 4.1.
void CheckScenarioDatabaseVersion(const std::string &path, bool &ok);
// 1 when the file opens as a database (closed again at once), 3 when it does not; silent.
void TestDatabaseOpens(const std::string &path, long &status);

// ---------------------------------------------------------------- report documentation

// Carcinogenic choice of the documentation and of the single-model risk.
enum CarcinogenicChoice : long { kCarcinogenic = 1, kNoncarcinogenic = 2, kEveryContaminant = 3 };

// Marks the listed profiles (keys of the profile collection) that the choice takes and writes
// the model's intake equation picture: the radionuclide picture when any of them is a
// radionuclide, then the chemical one when any is not. Nothing for pathway 9 or an empty list.
void DocumentIntakeEquations(long scenarioId, long mediaId, long pathwayId,
                             const std::vector<long> &profileKeys, colHHToxicologicalProfiles &profiles,
                             colHHRiskFunctions &models, long displayKind, long carcinogenicChoice,
                             const std::string &reportDirectory, const std::string &reportFile);
// Copies the model's intake picture into the report directory (a failed copy says so and
// goes on) and writes its picture tag.
void WriteIntakeEquationImage(long scenarioId, long mediaId, long pathwayId, colHHRiskFunctions &models,
                              const std::string &reportDirectory, const std::string &reportFile);
// The model's scenario parameter table under its title, then an empty line; nothing for the
// combinations.
void DocumentScenarioParameters(long scenarioId, long mediaId, long pathwayId, colHHRiskFunctions &models,
                                const std::string &reportFile);
// One row per included profile with the model's toxicological values: the parameter rows of
// all of them by name in the order first met, a blank where a profile has no such row.
// Every model is left holding the last included profile's values.
void DocumentToxicologicalParameters(long scenarioId, long mediaId, long pathwayId,
                                     const std::string &reportFile,
                                     const std::shared_ptr<colHHRiskFunctions> &models,
                                     colHHToxicologicalProfiles &profiles);
// The picture of the risk equation (riskDisplay) or of the PRG equation from the risk support
// folder, copied and referenced as the intake pictures are; nothing for pathway 9.
void WriteRiskEquations(bool riskDisplay, long scenarioId, long mediaId, long pathwayId,
                        colHHRiskFunctions &models, const std::string &riskSupportFolder,
                        const std::string &reportDirectory, const std::string &reportFile);
// One contaminant's risk (choice 1, corrected or not) or hazard (choice 2, of the age group
// where the model has them) at the concentration through the model of the key, after
// binding every model and marking the included pathways (the listed components for pathway
// 9); never below 0, and 0 for another choice or a model without a hazard side. A missing
// model raises to the caller.
double CalculateRiskForOneModel(long scenarioId, long mediaId, long pathwayId, long carcinogenicChoice,
                                long age, const HHScenarioParameterSets &sets,
                                const clsHHToxicologicalProfile &profile,
                                const std::shared_ptr<colHHRiskFunctions> &models, bool correctedRisk,
                                const std::vector<long> &componentPathways, double concentration);

} // namespace modHHCommonDatabase
