// The library's removal of a custom analysis.
#include "risklib/common/AnalysisIndexTable.h"
#include "risklib/custom/DeleteAnalysis.h"

namespace {

class DeleteAnalysisLibrary : public DeleteAnalysis {
public:
  void Delete(dao::Database &db, const std::string &name, bool &ok) override {
    bool bothWereThere = false;
    ok = AnalysisIndexTable::DeleteAnalysisTables(db, name, bothWereThere);
  }
};

} // namespace

template <> std::unique_ptr<DeleteAnalysis> plova::MakeDefault<DeleteAnalysis>() {
  return std::make_unique<DeleteAnalysisLibrary>();
}
