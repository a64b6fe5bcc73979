// The library's deletion of a MARSSIM analysis, both drops in one transaction.
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/marssim/MARSSIMDeleteAnalysis.h"

namespace {

class MARSSIMDeleteAnalysisLibrary : public MARSSIMDeleteAnalysis {
public:
  void Delete(dao::Database &adbDataBase, const std::string &asAnalysisName, bool &abOK) override {
    abOK = false;
    bool bothThere = true;
    try {
      plova::InOneTransaction([&] {
        adbDataBase.TableDefs().Refresh();
        for (const std::string &table : {asAnalysisName, asAnalysisName + " Indexes"}) {
          if (adbDataBase.TableDefs().Find(table))
            adbDataBase.TableDefs().Delete(table);
          else
            bothThere = false;
        }
      });
    } catch (const vbrt::RtError &) {
      vbrt::IgnoreErrors([&] { adbDataBase.TableDefs().Refresh(); });
      return;
    }
    abOK = bothThere;
  }
};

} // namespace

template <> std::unique_ptr<MARSSIMDeleteAnalysis> plova::MakeDefault<MARSSIMDeleteAnalysis>() {
  return std::make_unique<MARSSIMDeleteAnalysisLibrary>();
}
