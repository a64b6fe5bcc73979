#pragma once
// The step panel's part in a change of analysis type (which contaminants take part, the
// table of the currently included ones, the main window's data name list).
#include <string>

#include "main/core/ContaminantInclusion.h"
#include <vector>

class QComboBox;
class clsAnalysisTypes;
class clsMediaData;
class clsSelectionState;
struct ProjectContaminantList;
namespace dao {
class Database;
}

namespace controlpanel {

// Reads the index table of the selected analysis (its name + " Indexes") into the assigned
// names, CAS numbers, officially-assigned flags and match table (each sized like `names`),
// decides the included flags, rewrites "Contaminants Currently Included" and refills the
// data name list of the medium; "Pooled Data" is offered unless the medium is 10 or the
// analysis type 5. `indexers` receives the contaminant number of each list entry.
// What the index table of an analysis assigns to the contaminants.
struct AnalysisIndexLists {
  std::vector<std::string> &names;
  std::vector<std::string> &casNumbers;
  std::vector<bool> &officiallyAssigned;
  std::vector<long> &matchTable;
};
void ChangeTheAnalysisType(dao::Database &db, const clsAnalysisTypes &analysisTypes,
                           const AnalysisIndexLists &assigned, long contaminantsOfMediumCount,
                           const std::vector<long> &contaminantsOfMedium, bool showOnlyRegistered,
                           ProjectContaminantList &contaminants, const clsMediaData &media,
                           std::vector<long> &indexers, QComboBox &analyteCombo,
                           clsSelectionState *selection);

// The same with the open project and the program-wide lists, for the main window's list.
// The data names of the contaminants stay as they are: the assigned names of the index
// table only serve the list's bracketed names.
void ChangeTheAnalysisType(QComboBox &analyteCombo);

} // namespace controlpanel
