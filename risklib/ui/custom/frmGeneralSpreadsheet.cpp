/*
 * Shows a recordset in a grid with a tool bar for printing, copying, saving, reporting and export.
 * The recordset, fixed rows and host are set beforehand; LaunchTheSpreadSheet then takes the
 * lists, caption and report target, fills the grid and opens the window modally. The tool bar acts
 * on that same grid.
 */
#include "risklib/ui/custom/frmGeneralSpreadsheet.h"

#include <QAction>
#include <QVBoxLayout>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/Twips.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/common/SpreadsheetToolbar.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/humanhealth/modHHCommonDatabaseGrid.h"

frmGeneralSpreadsheet::frmGeneralSpreadsheet(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmGeneralSpreadsheet");
  setWindowTitle("General Spreadsheet");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Sizes are in twips: at 15 twips to a pixel, 10740 by 6705 gives 716 by 447.
  resize(forms::Twips::ToPixels(10740), forms::Twips::ToPixels(6705));
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Sets both member pointers, so it must come before the connect that uses Toolbar1.
  plova::AddSpreadsheetToolbarAndGrid(*this, *layout, Toolbar1, MSFlexGrid1);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolbarClick(key); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

void frmGeneralSpreadsheet::ViewTheRecordSet(dao::Recordset *records, const std::vector<long> &fixed,
                                             const std::vector<long> &suppressed, long fixedRows) {
  // Fixed comes before suppressed here, the reverse of LaunchTheSpreadSheet; the compiler cannot
  // catch a mix-up.
  modHHCommonDatabase::SetupRecordsetEditor(MSFlexGrid1, records, fixed, suppressed, fixedRows);
}

void frmGeneralSpreadsheet::LaunchTheSpreadSheet(const std::vector<long> &suppressed,
                                                 const std::vector<long> &fixed, const std::string &caption,
                                                 const std::string &reportDirectory,
                                                 const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  mSuppressed = suppressed;
  mFixed = fixed;
  mCaption = caption;
  Toolbar1->Button("AddToReport")->setEnabled(!mReportName.empty());
  setWindowTitle(QString::fromStdString(mCaption));
  ViewTheRecordSet(mRecords.get(), mFixed, mSuppressed, mFixedRows);
  // Qt's setParent without flags would turn the dialog into an embedded child, so the current
  // flags are passed along. It also hides the widget, so it has to come before ShowModal.
  if (mHost)
    setParent(mHost, windowFlags());
  ShowModal();
}

void frmGeneralSpreadsheet::ToolbarClick(const QString &key) {
  // Same order of actions as in the custom analysis window, but this tool bar has its own key
  // names, such as "PrintTool" and "AddToReport".
  FlexGridOutputs::RunToolbarKey(
      *MSFlexGrid1, key, {"PrintTool", "Copy", "CopyToFloppy", "AddToReport", "ExportToExcel"},
      {"custom.csv", true,
       [this] { FlexGridOutputs::AddToReport(*MSFlexGrid1, mReportName, windowTitle().toStdString()); }});
}
