#pragma once
// The check of a file of screening values (a MARSSIM set-up file, a custom analysis's file)
// before its rows are imported: a database file must open and be sound, hold the table to
// import and at least one row of it; a comma-delimited file must hold a line of values
// below its line of column names.
#include "risklib/common/OutsideDatabases.h"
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

} // namespace SetupValuesCheck
