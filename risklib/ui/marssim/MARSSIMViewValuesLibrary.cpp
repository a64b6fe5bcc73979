// The library's value viewer: each call shows a fresh general spreadsheet window.
#include <vector>

#include "risklib/common/IndexedLists.h"
#include "risklib/marssim/MARSSIMViewValues.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/marssim/MARSSIMGridOutputs.h"
#include "risklib/ui/marssim/frmMARSSIMGeneralSpreadsheet.h"

namespace {

// Gathers what a caller sets, piece by piece, and hands it to the window when
// ViewCustomValuesInASpreadSheet runs. A value set after that call has no effect until the next
// one. The modified reports can be read back once the call has returned.
class MARSSIMViewValuesLibrary : public MARSSIMViewValues {
public:
  // Counts from 1: index 1 reads element 0. An index of 0 or one past NumberOfModifiedReports
  // makes at() throw std::out_of_range, as does every index before the first viewing.
  long ModifiedReports(long index) const override { return mModified.at(static_cast<size_t>(index) - 1); }
  long NumberOfModifiedReports() const override { return static_cast<long>(mModified.size()); }
  void setFullReportPaths(long index, const std::string &path) override { plova::SetAt(mPaths, index, path); }
  void setReportNames(long index, const std::string &name) override { plova::SetAt(mNames, index, name); }
  long ReportId() const override { return mReportId; }
  void setReportId(long id) override { mReportId = id; }
  long NumberOfFixedRows() const override { return mFixedRows; }
  void setNumberOfFixedRows(long rows) override { mFixedRows = rows; }
  void setUserCaption(const std::string &caption) override { mCaption = caption; }
  void setMakeAutoDocumentationAvailable(bool available) override { mAutoDocumentation = available; }
  void setFieldsToBeFixed(long index, long field) override { plova::SetAt(mFixed, index, field); }
  void setFieldsToSuppress(long index, long field) override { plova::SetAt(mSuppressed, index, field); }
  // Shares ownership, so the records stay alive at least as long as this object holds them.
  void setRecordset(std::shared_ptr<dao::Recordset> records) override { mRecords = std::move(records); }
  void setReadOnly(bool readOnly) override { mReadOnly = readOnly; }

  void ViewCustomValuesInASpreadSheet() override {
    frmMARSSIMGeneralSpreadsheet window;
    window.setRecordsetToShow(mRecords);
    window.setFieldsToSuppress(mSuppressed);
    window.setFieldsToBeFixedColumns(mFixed);
    window.setUserFormCaption(mCaption);
    window.setNumberOfFixedRows(1);
    window.setReadOnly(mReadOnly);
    window.Reports().setReportId(mReportId);
    // The paths set the number of reports passed on, shifted from 0-based to 1-based. With three
    // paths and two names, reports 1 and 2 get both and report 3 gets a path alone; names beyond
    // the last path are not passed.
    for (size_t k = 0; k < mPaths.size(); ++k) {
      window.Reports().setFullReportPath(static_cast<long>(k) + 1, mPaths[k]);
      if (k < mNames.size())
        window.Reports().setReportName(static_cast<long>(k) + 1, mNames[k]);
    }
    window.LaunchTheSpreadSheet();
    // Must follow the launch and come before the window goes out of scope. The assignment replaces
    // the list of an earlier viewing.
    mModified = window.Reports().ModifiedReports();
  }

private:
  std::vector<std::string> mPaths, mNames;
  long mReportId = 1, mFixedRows = 0;
  std::string mCaption;
  bool mAutoDocumentation = false, mReadOnly = false;
  std::vector<long> mFixed, mSuppressed;
  std::shared_ptr<dao::Recordset> mRecords;
  std::vector<long> mModified;
};

} // namespace

// Each call gives the caller sole ownership of a new object with empty lists, so settings do not
// carry over from an earlier viewer.
template <> std::unique_ptr<MARSSIMViewValues> plova::MakeWindow<MARSSIMViewValues>() {
  return std::make_unique<MARSSIMViewValuesLibrary>();
}
