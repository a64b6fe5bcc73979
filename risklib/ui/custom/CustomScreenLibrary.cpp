// The library's custom screening: each call shows a fresh "Custom Analysis" window.
#include <QString>

#include "platform/dao/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/custom/CustomScreen.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/custom/frmCustomAnalysisTable.h"

namespace {

// Collects the inputs of a screening through its setters and hands them all to a window in
// ShowScreeningResults. The setters may be called in any order, but the indexes and the record set
// must be there before the results are shown.
class CustomScreenLibrary : public CustomScreen {
public:
  void setCASNumberFieldIndex(long index) override { mCasField = index; }
  long CASNumberFieldIndex() const override { return mCasField; }
  void setCustomValuesRecordSet(std::shared_ptr<dao::Recordset> records) override {
    mRecords = std::move(records);
  }
  std::shared_ptr<dao::Recordset> CustomValuesRecordSet() const override { return mRecords; }
  void setNamesFieldIndex(long index) override { mNamesField = index; }
  long NamesFieldIndex() const override { return mNamesField; }
  // The lists are 1-based with an element 0 that is never used.
  void setRepresentativeConcentrations(long index, double value) override {
    plova::SetAt(mConcentrations, index + 1, value);
  }
  void setCustomIndexes(long index, long value) override { plova::SetAt(mIndexes, index + 1, value); }
  void setMediumOfContaminant(long index, const std::string &medium) override {
    plova::SetAt(mMedia, index + 1, medium);
  }
  // An index outside the list reads as 0 instead of failing: with three elements, 2 gives the last
  // one, 3 and -1 give 0.
  long CustomIndexes(long index) const override {
    return index >= 0 && index < static_cast<long>(mIndexes.size()) ? mIndexes[static_cast<size_t>(index)]
                                                                    : 0;
  }

  void ShowScreeningResults(const std::string &directory, const std::string &report) override {
    // Replacing the pointer destroys the window of the previous call. This happens before the
    // checks, so the earlier results go away even when this call ends with a message.
    mWindow = std::make_unique<frmCustomAnalysisTable>();
    if (mIndexes.empty()) {
      forms::MsgBox("There are no items to screen against the custom values. Terminating . . .",
                    forms::vbOKOnly);
      return;
    }
    // The record set is dereferenced below, so a null pointer has to be stopped here.
    if (!mRecords) {
      forms::MsgBox("The analysis table to screen against has not been set. Terminating . . .",
                    forms::vbOKOnly);
      return;
    }
    mWindow->ShowScreeningValues(*mRecords, mIndexes, mConcentrations, mNamesField, mCasField, directory,
                                 report, mMedia);
  }

private:
  long mCasField = 0, mNamesField = 0;
  // Shared ownership keeps the records alive for as long as this object holds them, even if the
  // caller lets go.
  std::shared_ptr<dao::Recordset> mRecords;
  std::vector<double> mConcentrations;
  std::vector<long> mIndexes;
  std::vector<std::string> mMedia;
  // Held as a member because a local window would be destroyed as soon as ShowScreeningResults
  // returned.
  std::unique_ptr<frmCustomAnalysisTable> mWindow;
};

} // namespace

// Each call gives a new object with empty lists and no records, so nothing carries over between
// two screenings made this way.
template <> std::unique_ptr<CustomScreen> plova::MakeWindow<CustomScreen>() {
  return std::make_unique<CustomScreenLibrary>();
}
