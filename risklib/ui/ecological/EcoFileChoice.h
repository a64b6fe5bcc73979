#pragma once
// The outside ecological parameters file the browse members read: the analyst picks it in
// an open-file dialog (proposed name "eco_toxdata.mdb"); a file that fails the version
// check is reported and the dialog opens again. The file is read through a private copy.
#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace ecofile {

// Null when the analyst cancels or the file cannot be opened (said so).
std::shared_ptr<dao::Database> ChooseEcologicalFile(const std::string &startFolder);

} // namespace ecofile
