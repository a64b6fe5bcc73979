#include "risklib/common/SetupValuesCheck.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/SetupValuesFile.h"

namespace SetupValuesCheck {

namespace {

const char *const kFillFix = "Fill in at least one row (the example file beside the template shows how).";

void CheckTable(const SetupValuesImport::SetupSource &setup, const outsidetables::Source &source) {
  const auto database = outsidetables::OpenSource(source);
  outsidetables::CheckTablesPresent(*database, source, {setup.table});
  bool empty = true;
  try {
    const auto rows = database->OpenRecordset("SELECT * FROM " + plova::Bracketed(setup.table));
    empty = rows->Eof();
    rows->Close();
  } catch (const vbrt::RtError &error) {
    outsidetables::Refuse(source,
                          "its table \"" + setup.table + "\" could not be read (" + error.Description() + ")",
                          "Repair the file, or use a copy that is sound.");
  }
  if (empty)
    outsidetables::Refuse(source, "its table \"" + setup.table + "\" holds no rows", kFillFix);
}

void CheckDelimited(const SetupValuesImport::SetupSource &setup, const outsidetables::Source &source) {
  SetupValuesFile::DelimitedLines lines(setup.path);
  std::vector<std::string> values;
  long line = 0;
  if (!lines.IsOpen() || !lines.Next(values, line))
    outsidetables::Refuse(source, "it could not be read", "Choose the file again.");
  if (!lines.Next(values, line))
    outsidetables::Refuse(source, "it holds only its line of column names, and no values", kFillFix);
}

} // namespace

void CheckSource(const SetupValuesImport::SetupSource &setup, outsidedb::Kind kind) {
  const outsidetables::Source source{kind, setup.path};
  if (setup.fileType == SetupValuesImport::kDatabaseFile)
    CheckTable(setup, source);
  else
    CheckDelimited(setup, source);
}

bool SourceUsable(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind) {
  try {
    CheckSource(source, kind);
    return true;
  } catch (const outsidetables::Refused &refusal) {
    plova::Inform(refusal.what());
    return false;
  }
}

bool ReadUsableColumnNames(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                           const SetupValuesImport::FileKind &fileKind, std::vector<std::string> &names) {
  const bool database = source.fileType == SetupValuesImport::kDatabaseFile;
  if (database && !SourceUsable(source, kind))
    return false;
  return SetupValuesImport::ReadColumnNames(source, fileKind, names) &&
         (database || SourceUsable(source, kind));
}

} // namespace SetupValuesCheck
