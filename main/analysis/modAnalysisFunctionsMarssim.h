#pragma once
// The set-up of the MARSSIM data analysis (analysis type 5): every locked MARSSIM survey
// design is tied to the soil contaminant whose survey data it will judge, and the analysis's
// index table and AnalysisTypeTable record the matched contaminants.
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

// What the analyst answers for one locked design, offered the soil contaminants still free:
// the position (from 1) of the one chosen; Skip leaves the design unmatched; a cancel (once
// confirmed) ends the whole set-up.
struct SoilContaminantChoice {
  long selected = 0;
  bool ok = false;
  bool skipped = false;
};
using ChooseSoilContaminant = std::function<SoilContaminantChoice(const std::string &designName,
                                                                  const std::vector<std::string> &offered)>;
// The analyst's side of the set-up: the question (Yes true), the matchup of one design and
// the notice.
struct MarssimSetupDialogs {
  std::function<bool(const std::string &question)> ask;
  ChooseSoilContaminant choose;
  std::function<void(const std::string &text)> tell;
};

// `names`, `casNumbers`, `registered` and `indexes` are the assignments of the general
// analysis (1-based, count contaminants); `media` the medium of each contaminant. With
// fewer soil contaminants than designs the analyst is asked whether to go on. The designs
// are worked on as a copy; after the matching the copy replaces `designs` (every locked
// design's reminder cleared, the matched ones' ChemicalID the contaminant's number). When no
// contaminant was matched the analyst is told "No contaminants were matched. Marssim
// analysis was not setup." and nothing else changes; otherwise analysis 5 is set up with the
// matched contaminants registered: its index table and AnalysisTypeTable are written
// together or not at all (a failure raises vbrt::RtError and leaves `designs` and `types` as
// they were). `success` is true only then.
void SetupMARSSIMDataAnalysis(dao::Database &db, const std::vector<std::string> &names,
                              const std::vector<std::string> &casNumbers, long count,
                              const std::vector<long> &media,
                              std::shared_ptr<colMARSSIMSampleDesigns> &designs, clsAnalysisTypes &types,
                              const MarssimSetupDialogs &dialogs, bool &success);

} // namespace modAnalysisFunctions
