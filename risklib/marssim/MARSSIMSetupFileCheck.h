#pragma once
// The check of a MARSSIM set-up file (a database table or a comma-delimited file) before its
// rows become a MARSSIM analysis: the column "DCGLw" must be there; the values the MARSSIM
// windows read by name must be numbers they can take (DCGLw and DCGLemc above 0, LBGR and
// Sigma not below 0, AF at least 1, Alpha above 0 and at most 0.5, Beta above 0 and below 1),
// each cell empty or written as one plain number; no cell may hold an infinite number; and in
// the column the analyst names for the names every row has a name of its own (letter case
// aside, as the matching compares them). Every other column the screening compares with the
// concentrations, as values: once the names and CAS columns are chosen, their cells hold numbers
// or nothing (SetupValuesCheck::CheckValueColumns). A refusal names the file, the table or line,
// the column and the row.
#include <string>
#include <vector>

#include "risklib/common/SetupValuesImport.h"

namespace MARSSIMSetupFileCheck {

// Before the import: `columns` are the file's column names as the set-up reads them. False
// after telling the analyst why the file cannot be used.
bool ValuesUsable(const SetupValuesImport::SetupSource &source, const std::vector<std::string> &columns);

// Once the names column is chosen (0-based among `columns`): raises SetupValuesImport::Refusal
// with the whole message when a row has no name, an unsound one, or the name of an earlier row.
void CheckNames(const SetupValuesImport::SetupSource &source, const std::vector<std::string> &columns,
                long namesColumn);

} // namespace MARSSIMSetupFileCheck
