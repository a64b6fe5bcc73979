#include "risklib/common/AnalysisSetupSteps.h"

#include <QString>

#include "platform/dao/Database.h"
#include "platform/dao/Reader.h"
#include "platform/dao/TableDef.h"

namespace AnalysisSetupSteps {

namespace {

// The longest analysis name whose index table still has a valid name (64 characters).
constexpr qsizetype kLongestName = 64 - 8;

// The project's list of its analyses, one row per analysis, its name in "AnalysisTypes".
constexpr const char *kAnalysisTypeTable = "AnalysisTypeTable";

} // namespace

std::string NameRuleBroken(const std::string &name) {
  const QString text = QString::fromStdString(name);
  if (text.trimmed().isEmpty())
    return "An analysis needs a name.";
  if (text.size() > kLongestName)
    return "The name " + name + " is too long: an analysis name may have at most 56 characters.";
  if (text.startsWith(' ') || text.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
    return "The name " + name + " may not start with a blank or with MSys.";
  for (QChar c : text)
    if (c == '.' || c == '!' || c == '`' || c == '[' || c == ']' || c == '"' || c.unicode() < 32)
      return "The name " + name +
             " may not hold periods, exclamation points, accents grave, brackets or quotation marks.";
  return {};
}

long AnalysesNamed(dao::Database &db, const std::string &name) {
  db.TableDefs().Refresh();
  if (!db.TableDefs().Find(kAnalysisTypeTable))
    return 0;
  const QString wanted = QString::fromStdString(name);
  long named = 0;
  dao::QueryReader names(db, std::string("SELECT [AnalysisTypes] FROM [") + kAnalysisTypeTable + "]");
  while (names.Next()) {
    const dao::Value recorded = names.Get(0);
    if (!recorded.IsNull() &&
        QString::fromStdString(recorded.AsString()).compare(wanted, Qt::CaseInsensitive) == 0)
      ++named;
  }
  return named;
}

void TellFailure(Step step, const vbrt::RtError &error) {
  switch (step) {
  case Step::Import:
    if (error.Number() == 3125)
      plova::Inform(
          "Error number 3125:  One of the field names (can't identify from here) is invalid.  Field "
          "names must be less than 40 characters, must begin with a letter, and may not include "
          "punctuation or spaces.");
    else
      plova::Inform("An error (" + error.Description() + ") has occurred in importing the data.");
    return;
  case Step::Matching:
    plova::Inform(
        "An error (" + error.Description() +
        ") occurred while accessing the supplemental information database. This may have resulted from "
        "an incorrect file/path name or there may be an error in the database itself.");
    return;
  case Step::Indexes:
    plova::Inform("An error (" + error.Description() +
                  ") has occurred while writing the indexes of the analysis. The project is unchanged.");
    return;
  }
}

void RefreshTables(dao::Database &db) {
  vbrt::IgnoreErrors([&] { db.TableDefs().Refresh(); });
}

} // namespace AnalysisSetupSteps
