#include "risklib/marssim/MARSSIMSetupFileCheck.h"

#include "risklib/common/LibraryMessage.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/RefusalTold.h"
#include "risklib/common/SetupValuesFile.h"

namespace MARSSIMSetupFileCheck {

namespace {

using outsidetables::Bounds;
using outsidetables::Content;
using outsidetables::Field;
using outsidetables::Table;

const char *const kDCGLw = "DCGLw";

// What the survey design and analysis windows take of each value they read by name.
const std::vector<std::pair<std::string, Bounds>> &ReadByName() {
  static const std::vector<std::pair<std::string, Bounds>> columns{{kDCGLw, outsidetables::kPositive},
                                                                   {"DCGLemc", outsidetables::kPositive},
                                                                   {"LBGR", outsidetables::kNotNegative},
                                                                   {"Sigma", outsidetables::kNotNegative},
                                                                   {"AF", Bounds{1, true}},
                                                                   {"Alpha", Bounds{0, false, 0.5, true}},
                                                                   {"Beta", Bounds{0, false, 1, false}}};
  return columns;
}

outsidetables::Source SourceOf(const SetupValuesImport::SetupSource &setup) {
  return {outsidedb::Kind::MARSSIM, setup.path};
}

// The rows of a comma-delimited file below its line of column names, an empty value as an
// empty cell; a line that does not hold one value per column ends them (the import says so).
outsidetables::NextRow DelimitedRows(SetupValuesFile::DelimitedLines &lines, size_t columns) {
  return [&lines, columns](std::vector<dao::Value> &row, long &line) {
    std::vector<std::string> values;
    if (!lines.Next(values, line) || values.size() != columns)
      return false;
    row.resize(columns);
    for (size_t k = 0; k < columns; ++k)
      row[k] = values[k].empty() ? dao::Value() : dao::Value(std::move(values[k]));
    return true;
  };
}

// Checks the source's rows by `table`'s rules, `table` named after the source's table.
void CheckSource(const SetupValuesImport::SetupSource &setup, const std::vector<std::string> &columns,
                 Table table) {
  const outsidetables::Source source = SourceOf(setup);
  if (setup.fileType == SetupValuesImport::kDatabaseFile) {
    table.name = setup.table;
    const auto database = outsidetables::OpenSource(source);
    outsidetables::Check(*database, source, table);
    return;
  }
  SetupValuesFile::DelimitedLines lines(setup.path);
  std::vector<std::string> names;
  long line = 0;
  if (!lines.IsOpen() || !lines.Next(names, line))
    outsidetables::Refuse(source, "it could not be read", "Choose the file again.");
  outsidetables::CheckRows(source, table, columns, DelimitedRows(lines, columns.size()));
}

} // namespace

bool ValuesUsable(const SetupValuesImport::SetupSource &setup, const std::vector<std::string> &columns) {
  Table table;
  // The names column is chosen later; the first column names a row in the messages meanwhile.
  table.labelField = columns.empty() ? std::string() : columns.front();
  for (const auto &[name, bounds] : ReadByName())
    if (name == kDCGLw || outsidetables::FieldPosition(columns, name) >= 0)
      table.fields.push_back({name, Content::Number, bounds});
  return plova::AcceptedOrTold([&] { CheckSource(setup, columns, table); });
}

void CheckNames(const SetupValuesImport::SetupSource &setup, const std::vector<std::string> &columns,
                long namesColumn) {
  if (namesColumn < 0 || namesColumn >= static_cast<long>(columns.size()))
    return;
  Table table;
  table.fields.push_back({columns[static_cast<size_t>(namesColumn)], Content::Name});
  try {
    CheckSource(setup, columns, table);
  } catch (const outsidetables::Refused &refusal) {
    throw SetupValuesImport::Refusal(refusal.what());
  }
}

} // namespace MARSSIMSetupFileCheck
