/*
 * Builds the project's table of priors from one static field list and later updates a single
 * column in it by name. Creation appends the finished definition, commits, and only then sets ok,
 * so an error raised on the way leaves it false. The threshold update needs the table and the
 * prior's row to exist already.
 */
#include "main/project/ProfessionalJudgmentManagerTable.h"

#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

const std::vector<std::pair<std::string, int>> &ProfessionalJudgmentManagerFields() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; its order is the order the columns are appended in.
  static const std::vector<std::pair<std::string, int>> fields = {
      {"Name", dao::dbText},
      {"Threshold", dao::dbDouble},
      {"EastingMinimum", dao::dbDouble},
      {"EastingMaximum", dao::dbDouble},
      {"NorthingMinimum", dao::dbDouble},
      {"NorthingMaximum", dao::dbDouble},
      {"EastingBlockResolution", dao::dbLong},
      {"NorthingBlockResolution", dao::dbLong},
      {"Layer Design", dao::dbText},
      {"HasUserDefinedAlphaAndBetaValues", dao::dbBoolean},
      {"HasOnlyDefaultValues", dao::dbBoolean}};
  return fields;
}

void CreateProfessionalJudgmentManagerTable(dao::Database &db, bool &ok) {
  ok = false;
  projecttables::Transaction tx;
  auto def = db.CreateTableDef("Professional Judgment Manager");
  for (const auto &[name, type] : ProfessionalJudgmentManagerFields()) {
    auto field = def->CreateField(name, type);
    // Only the prior's name may be empty text; its layer design must be named.
    if (name == "Name")
      field->SetAllowZeroLength(true);
    def->Fields().Append(field);
  }
  db.TableDefs().Append(def);
  tx.Commit();
  ok = true;
}

} // namespace modDatabaseOperations

namespace modDatabaseOperations {

void WriteProfessionalJudgmentThreshold(dao::Database &db, const std::string &priorName, double threshold) {
  // The values fill the question marks in order, threshold first. Two rows sharing a name would
  // both be changed.
  db.Execute("UPDATE [Professional Judgment Manager] SET [Threshold] = ? WHERE [Name] = ?",
             {dao::Value(threshold), dao::Value(priorName)});
  // A prior without its row stores nothing: that is a failure, not a quiet success.
  if (db.RecordsAffected() < 1)
    vbrt::Raise(3021, "No current record.");
}

} // namespace modDatabaseOperations
