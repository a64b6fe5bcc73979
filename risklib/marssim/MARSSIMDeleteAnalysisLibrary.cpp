// The library's deletion of a MARSSIM analysis, both drops in one transaction.
#include "risklib/common/AnalysisIndexTable.h"
#include "risklib/marssim/MARSSIMDeleteAnalysis.h"

namespace {

class MARSSIMDeleteAnalysisLibrary : public MARSSIMDeleteAnalysis {
public:
  void Delete(dao::Database &adbDataBase, const std::string &asAnalysisName, bool &abOK) override {
    bool bothThere = false;
    abOK = AnalysisIndexTable::DeleteAnalysisTables(adbDataBase, asAnalysisName, bothThere) && bothThere;
  }
};

} // namespace

template <> std::unique_ptr<MARSSIMDeleteAnalysis> plova::MakeDefault<MARSSIMDeleteAnalysis>() {
  return std::make_unique<MARSSIMDeleteAnalysisLibrary>();
}
