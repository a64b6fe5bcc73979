// The library's spreadsheet view: each call shows a fresh general spreadsheet window.
#include <vector>

#include "risklib/common/IndexedLists.h"
#include "risklib/custom/ViewCustomValues.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/custom/frmGeneralSpreadsheet.h"

namespace {

// Settings gather here through the setters until ViewCustomValuesInASpreadSheet passes them to a
// window. They stay after the view, so a second call reuses the caption, lists and recordset
// unless they are set again.
class ViewCustomValuesLibrary : public ViewCustomValues {
public:
  long NumberOfFixedRows() const override { return mFixedRows; }
  void setNumberOfFixedRows(long rows) override { mFixedRows = rows; }
  void setUserCaption(const std::string &caption) override { mCaption = caption; }
  void setFieldsToBeFixed(long index, long field) override { plova::SetAt(mFixed, index, field); }
  void setFieldsToSuppress(long index, long field) override { plova::SetAt(mSuppressed, index, field); }
  void setRecordset(std::shared_ptr<dao::Recordset> records) override { mRecords = std::move(records); }

  void ViewCustomValuesInASpreadSheet(const std::string &directory, const std::string &report) override {
    auto window = std::make_unique<frmGeneralSpreadsheet>();
    // The recordset has to reach the window before the launch, which fills the grid from it. The
    // window shares ownership, so the records outlive a caller that drops its own pointer.
    window->setRecordsetToShow(mRecords);
    window->setNumberOfFixedRows(1);
    // The suppressed list goes before the fixed one; both have the same type, so a swap would
    // still compile.
    window->LaunchTheSpreadSheet(mSuppressed, mFixed, mCaption, directory, report);
  }

private:
  long mFixedRows = 0;
  std::string mCaption;
  std::vector<long> mFixed, mSuppressed;
  std::shared_ptr<dao::Recordset> mRecords;
};

} // namespace

template <> std::unique_ptr<ViewCustomValues> plova::MakeWindow<ViewCustomValues>() {
  return std::make_unique<ViewCustomValuesLibrary>();
}
