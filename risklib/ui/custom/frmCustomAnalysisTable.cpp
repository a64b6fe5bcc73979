/*
 * Screens contaminant concentrations against the values of a custom analysis table and shows the
 * answers in a modal grid. ShowScreeningValues keeps the report target, has FillTheGrid build the
 * rows, and opens the window only if that succeeds. FillTheGrid drops the unused element 0 of its
 * lists and passes ScreeningCell to the shared grid filler as the rule for a cell. Values that
 * could not be read are kept as a message in a member, so a fill on its own stays silent about
 * them. The tool bar then works on the filled grid.
 */
#include "risklib/ui/custom/frmCustomAnalysisTable.h"

#include <QAction>
#include <QVBoxLayout>

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/common/ScreeningGridFill.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace {

// A contaminant without a representative concentration.
constexpr double kNoConcentration = -1e20;

// "Yes" when the concentration reaches the value, "No" when the value is above it, nothing
// for a value that is no number or for a contaminant without a concentration (which would
// otherwise pass every screen).
QString ScreeningCell(const dao::Value &value, double concentration) {
  const std::optional<double> screen = ScreeningGrid::NumberOfCell(value);
  // Exact comparison works because the marker is assigned, not calculated. Without this test -1e20
  // would lie below ordinary screening values and give "No", as if the contaminant had been
  // measured.
  if (!screen || concentration == kNoConcentration)
    return {};
  // Equality counts as reached: a value of 5 gives "Yes" at a concentration of 5 and "No" at 4.9.
  return *screen <= concentration ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

frmCustomAnalysisTable::frmCustomAnalysisTable(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmCustomAnalysisTable");
  setWindowTitle("Custom Analysis");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(800, 420);
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->AddButton("CopyToFloppy", "Save");
  Toolbar1->AddButton("Copy", "Copy");
  Toolbar1->AddButton("Print", "Print");
  Toolbar1->AddButton("Report", "Report");
  Toolbar1->AddButton("Excel", "Excel")->setToolTip("ExportToExcel");
  layout->addWidget(Toolbar1);
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  layout->addWidget(MSFlexGrid1);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolbarClick(key); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
}

bool frmCustomAnalysisTable::FillTheGrid(dao::Recordset &records, const std::vector<long> &customIndexes,
                                         const std::vector<double> &concentrations, long namesFieldIndex,
                                         long casFieldIndex, const std::vector<std::string> &media) {
  // Element 0 is a placeholder, so a list of one element holds no contaminant, just like an empty
  // one.
  if (customIndexes.size() < 2)
    return false;
  // The analyst is told here, so callers need only stop on false; the grid has not been touched
  // yet.
  if (!ScreeningGrid::ColumnsKnown(records, namesFieldIndex, casFieldIndex)) {
    plova::Inform(ScreeningGrid::kColumnsNotKnown);
    return false;
  }
  // The filler's lists start at 0: {0, 7, 9} becomes {7, 9}.
  std::vector<long> indexes(customIndexes.begin() + 1, customIndexes.end());
  std::vector<std::optional<double>> given;
  // Keeps given as long as indexes even when concentrations is shorter. With three indexes and
  // concentrations {0, 3.5}, row 1 gets 3.5 and row 2 gets the no-concentration marker.
  for (size_t r = 1; r < customIndexes.size(); ++r)
    given.push_back(r < concentrations.size() ? concentrations[r] : kNoConcentration);
  // The size test keeps begin() + 1 from stepping past the end of an empty list; with no media
  // beyond element 0, rowMedia is empty.
  const std::vector<std::string> rowMedia(media.size() > 1 ? media.begin() + 1 : media.end(), media.end());
  std::vector<ScreeningGrid::UnreadValue> unread;
  ScreeningGrid::Fill(*MSFlexGrid1, records, indexes, given, namesFieldIndex, casFieldIndex, 2, ScreeningCell,
                      rowMedia, &unread);
  mUnreadValuesMessage = ScreeningGrid::UnreadValuesMessage(unread);
  // A value column is headed by its field's name, which may be long: each column is as
  // wide as its widest text.
  MSFlexGrid1->resizeColumnsToContents();
  return true;
}

void frmCustomAnalysisTable::ShowScreeningValues(dao::Recordset &records,
                                                 const std::vector<long> &customIndexes,
                                                 const std::vector<double> &concentrations,
                                                 long namesFieldIndex, long casFieldIndex,
                                                 const std::string &reportDirectory,
                                                 const std::string &reportName,
                                                 const std::vector<std::string> &media) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  Toolbar1->Button("Report")->setEnabled(!reportDirectory.empty());
  if (!FillTheGrid(records, customIndexes, concentrations, namesFieldIndex, casFieldIndex, media))
    return;
  if (!mUnreadValuesMessage.empty())
    plova::Inform(mUnreadValuesMessage);
  ShowModal();
}

void frmCustomAnalysisTable::ToolbarClick(const QString &key) {
  // The five keys go in the order print, copy, save, report, Excel and must match those given to
  // AddButton. The report action reads the name and title when it runs, so it uses those of the
  // latest showing.
  FlexGridOutputs::RunToolbarKey(
      *MSFlexGrid1, key, {"Print", "Copy", "CopyToFloppy", "Report", "Excel"},
      {"custom.csv", true,
       [this] { FlexGridOutputs::AddToReport(*MSFlexGrid1, mReportName, windowTitle().toStdString()); }});
}
