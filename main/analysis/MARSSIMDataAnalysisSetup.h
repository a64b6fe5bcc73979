#pragma once
// The set-up of the MARSSIM data analysis (analysis type 5): each locked MARSSIM design is
// matched to the soil contaminant whose survey data it will judge, and the analysis is
// stored with its index table (the matched contaminants registered under their own
// numbers) and its row of AnalysisTypeTable.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsAnalysisTypes;
class colMARSSIMSampleDesigns;

namespace dao {
class Database;
}

namespace modAnalysisFunctions {

// The analyst's match for one design: the names offered (element 0 unused); false when the
// analyst cancelled the whole set-up, else `skipped`, or the chosen position (from 1).
using MARSSIMDesignMatchup = std::function<bool(
    const std::string &designName, const std::vector<std::string> &names, long &selected, bool &skipped)>;

// `names`, `casNumbers` and `media` by contaminant number 1 .. count. Asks before going on
// when there are more locked designs than soil contaminants (No ends it, ok as it was);
// offers each locked design the soil contaminants not yet matched. A cancel ends with ok
// false and the designs as they were. Otherwise `designs` is replaced by the matched copy
// (ChemicalID set, reminders cleared), `registered` and `indexes` hold the matches, and
// with no match "No contaminants were matched. Marssim analysis was not setup." ends with
// ok false; with a match analysis 5 is set up in `types` and stored with its index table,
// all in one transaction: a failed write raises vbrt::RtError and changes nothing.
void SetupMARSSIMDataAnalysis(dao::Database &db, long count, const std::vector<std::string> &names,
                              const std::vector<std::string> &casNumbers, const std::vector<long> &media,
                              std::shared_ptr<colMARSSIMSampleDesigns> &designs,
                              std::vector<bool> &registered, std::vector<long> &indexes,
                              clsAnalysisTypes &types, const MARSSIMDesignMatchup &matchup, bool &ok);

} // namespace modAnalysisFunctions
