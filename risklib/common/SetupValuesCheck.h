#pragma once
// The check of a file of screening values (a MARSSIM set-up file, a custom analysis's file)
// before its rows are imported: a database file must open and be sound, hold the table to
// import and at least one row of it; a comma-delimited file must hold a line of values
// below its line of column names. Once the analyst has said which columns hold the names and
// the CAS numbers, every other column is a column of values, which the screenings compare
// with the concentrations: each of its cells holds a number, or nothing.
#include <string>
#include <vector>

#include "risklib/common/OutsideDatabases.h"
#include "risklib/common/OutsideTableCheck.h"
#include "risklib/common/SetupValuesImport.h"

namespace SetupValuesCheck {

// Raises outsidetables::Refused (its message names the file and the table) when the source
// cannot give the analysis a row.
void CheckSource(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind);
// The same, telling the analyst why not; false then.
bool SourceUsable(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind);

// The column names of a source that can give the analysis a row (SetupValuesImport's
// ReadColumnNames): a database file is checked first, so that a missing table is named; a
// comma-delimited file after its names are read. False after the analyst was told why not.
bool ReadUsableColumnNames(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                           const SetupValuesImport::FileKind &fileKind, std::vector<std::string> &names);

// Checks the source's rows by `table`'s rules, `table` named after the source's table (a
// comma-delimited file's rows are named by their lines); `columns` are the source's column
// names as the set-up reads them; a value of blanks only is an empty cell. Raises
// outsidetables::Refused.
void CheckRows(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
               const std::vector<std::string> &columns, outsidetables::Table table);

// Once the names and CAS columns are chosen (0-based among `columns`; a CAS column below 0 for
// none): raises outsidetables::Refused, naming the row and the column, when a value column holds
// a text that is no number or an infinite number. An empty cell is no value and passes.
void CheckValueColumns(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                       const std::vector<std::string> &columns, long namesColumn, long casColumn);
// The same, telling the analyst why not; false then.
bool ValueColumnsUsable(const SetupValuesImport::SetupSource &source, outsidedb::Kind kind,
                        const std::vector<std::string> &columns, long namesColumn, long casColumn);

} // namespace SetupValuesCheck
