/*
 * Takes a set-up source in two steps: ReadColumnNames obtains and checks the names, and
 * ImportSetupFile builds the analysis table from them. Both choose by fileType between a database
 * table and delimited text, and any type other than kDatabaseFile is read as delimited text. The
 * first step tells the analyst its problems and returns false, while the second raises, so that
 * the caller's transaction can undo what was already written.
 */
#include "risklib/common/SetupValuesImport.h"

#include <filesystem>
#include <memory>

#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/TextFileEncoding.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/SetupValuesFile.h"
#include "risklib/common/modDatabaseRoutines.h"

namespace SetupValuesImport {

namespace {

bool IsControlField(const std::string &name) {
  return name == "TableIndexer" || name == "kovaCasNumbers";
}

bool ReadDelimitedNames(const std::string &path, std::vector<std::string> &names) {
  const long columns = SetupValuesFile::CountHeaderColumns(path);
  if (columns < 0)
    return false;
  // The list of 251 empty names only carries the count: it makes ReadColumnNames report too many
  // columns instead of an unreadable file, without splitting the line.
  if (columns > SetupValuesFile::kMostColumns) {
    names.assign(static_cast<size_t>(SetupValuesFile::kMostColumns) + 1, {});
    return true;
  }
  SetupValuesFile::DelimitedLines lines(path);
  long line = 0;
  return lines.IsOpen() && lines.Next(names, line, SetupValuesFile::DelimitedLines::Blanks::kSpacesOnly);
}

bool ReadTableNames(const SetupSource &source, std::vector<std::string> &names) {
  try {
    auto database = dao::DBEngine().OpenDatabase(source.path, false, true);
    const dao::TableDef &table = database->TableDefs(source.table);
    for (const auto &field : table.Fields())
      names.push_back(field->Name());
    return true;
  } catch (const vbrt::RtError &) {
    return false;
  }
}

void ImportDelimited(dao::Database &project, const std::string &path, const std::vector<std::string> &names,
                     const std::string &name, const FileKind &kind) {
  // The table must exist with its columns before the appender is opened on it. The appender's
  // field list is the names followed by TableIndexer, and each row is filled in that same order.
  project.TableDefs().Append(modDatabaseRoutines::StoredTextLayout(project, name, names));
  std::vector<std::string> fields = names;
  fields.push_back("TableIndexer");
  dao::TableAppender appender(project, name, fields);
  SetupValuesFile::DelimitedLines lines(path);
  std::vector<std::string> values;
  long line = 0;
  lines.Next(values, line); // the column names
  const size_t columns = names.size();
  std::vector<dao::Value> row(columns + 1);
  long number = 0;
  while (lines.Next(values, line)) {
    // Checked before the row is filled, because the loop below takes exactly one value per column.
    // Earlier lines may already be appended by now, so the message holds only if the caller rolls
    // back.
    if (values.size() != columns)
      throw Refusal("Line " + std::to_string(line) + " of the " + kind.name + " holds " +
                    std::to_string(values.size()) + " values, but its first line names " +
                    std::to_string(columns) + " columns. Nothing was imported and the project is unchanged.");
    for (size_t k = 0; k < columns; ++k)
      row[k] = dao::Value(std::move(values[k]));
    row[columns] = dao::Value(++number);
    appender.Append(row);
  }
  appender.Close();
  if (lines.ReadAsWindowsText())
    plova::Inform(
        vbrt::WindowsTextNote("The " + kind.name + " " + std::filesystem::path(path).filename().string()));
}

void ImportTable(dao::Database &project, const SetupSource &source, const std::string &name) {
  auto database = dao::DBEngine().OpenDatabase(source.path, false, true);
  if (database->TableDefs(source.table).Indexes().Find("TableIndexer"))
    plova::Inform("Eliminating index TableIndexer from import process.");
  // A false result is turned into an error, so that a failed copy cannot pass for a finished
  // import.
  if (!modDatabaseRoutines::CopyTablesBetweenDatabases(*database, source.table, project, name))
    throw vbrt::RtError(3043, "the table " + source.table + " could not be copied");
}

void Say(const std::string &message) {
  if (!message.empty())
    plova::Inform(message);
}

} // namespace

bool ReadColumnNames(const SetupSource &source, const FileKind &kind, std::vector<std::string> &names) {
  names.clear();
  const bool read = source.fileType == kDatabaseFile ? ReadTableNames(source, names)
                                                     : ReadDelimitedNames(source.path, names);
  // The count includes a database table's control fields, as they are removed only further down:
  // 249 value columns with both control fields make 251 and are refused.
  if (read && static_cast<long>(names.size()) > SetupValuesFile::kMostColumns) {
    plova::Inform("You cannot have more than 250 columns of data in you data file.");
    names.clear();
    if (kind.unreadableAfterTooManyColumns)
      Say(kind.unreadableMessage);
    return false;
  }
  if (!read) {
    names.clear();
    Say(kind.unreadableMessage);
    return false;
  }
  std::string message;
  // A refused name leaves the list filled, unlike the failures above, so a caller must go by the
  // result and not by whether names is empty.
  if (!SetupValuesFile::CheckColumnNames(names, source.fileType == kDatabaseFile, kind.fortyCharacterNames,
                                         message)) {
    plova::Inform(message);
    return false;
  }
  // Removed only after the check, which lets these two names pass for a database file; the caller
  // sees just the columns of the analyst's own data.
  if (source.fileType == kDatabaseFile)
    std::erase_if(names, IsControlField);
  return true;
}

void ImportSetupFile(dao::Database &project, const SetupSource &source, const std::vector<std::string> &names,
                     const std::string &name, const FileKind &kind) {
  if (source.fileType == kDatabaseFile)
    ImportTable(project, source, name);
  else
    ImportDelimited(project, source.path, names, name, kind);
}

} // namespace SetupValuesImport
