// The library's MARSSIM screening: each call shows a fresh screening table and keeps the
// reports it wrote to.
#include <vector>

#include "risklib/common/IndexedLists.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/marssim/MARSSIMScreen.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/marssim/MARSSIMGridOutputs.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisTable.h"

namespace {

class MARSSIMScreenLibrary : public MARSSIMScreen {
public:
  long ModifiedReports(long index) const override { return mModified.at(static_cast<size_t>(index) - 1); }
  long NumberOfModifiedReports() const override { return static_cast<long>(mModified.size()); }
  void setCASNumberFieldIndex(long index) override { mCasField = index; }
  long CASNumberFieldIndex() const override { return mCasField; }
  void setNamesFieldIndex(long index) override { mNamesField = index; }
  long NamesFieldIndex() const override { return mNamesField; }
  void setCustomValuesRecordSet(std::shared_ptr<dao::Recordset> records) override {
    mRecords = std::move(records);
  }
  std::shared_ptr<dao::Recordset> CustomValuesRecordSet() const override { return mRecords; }
  void setRepresentativeConcentrations(long index, double value) override {
    plova::SetAt(mConcentrations, index, value);
  }
  void setCustomIndexes(long index, long value) override { plova::SetAt(mIndexes, index, value); }
  long CustomIndexes(long index) const override {
    return index >= 1 && index <= static_cast<long>(mIndexes.size())
               ? mIndexes[static_cast<size_t>(index) - 1]
               : 0;
  }
  void setMediumOfContaminant(long index, const std::string &medium) override {
    plova::SetAt(mMedia, index, medium);
  }
  long ReportId() const override { return mReportId; }
  void setReportId(long id) override { mReportId = id; }
  void setReportNames(long index, const std::string &name) override { plova::SetAt(mNames, index, name); }
  void setFullReportPaths(long index, const std::string &path) override { plova::SetAt(mPaths, index, path); }

  void ShowScreeningResults() override {
    if (mIndexes.empty()) {
      plova::Inform("There are no items to screen against the custom values. Terminating . . .");
      return;
    }
    if (!mRecords) {
      plova::Inform("The analysis table to screen against has not been set. Terminating . . .");
      return;
    }
    frmMARSSIMAnalysisTable window;
    for (size_t k = 0; k < mPaths.size(); ++k) {
      window.Reports().setFullReportPath(static_cast<long>(k) + 1, mPaths[k]);
      if (k < mNames.size())
        window.Reports().setReportName(static_cast<long>(k) + 1, mNames[k]);
    }
    window.Reports().setReportId(mReportId);
    window.ShowScreeningValues(*mRecords, mIndexes, mConcentrations, mNamesField, mCasField, mMedia);
    if (window.Reports().NumberOfModifiedReports() > 0)
      mModified = window.Reports().ModifiedReports();
  }

private:
  long mCasField = 0, mNamesField = 0, mReportId = 1;
  std::shared_ptr<dao::Recordset> mRecords;
  std::vector<double> mConcentrations;
  std::vector<long> mIndexes;
  std::vector<std::string> mNames, mPaths, mMedia;
  std::vector<long> mModified;
};

} // namespace

template <> std::unique_ptr<MARSSIMScreen> plova::MakeWindow<MARSSIMScreen>() {
  return std::make_unique<MARSSIMScreenLibrary>();
}
