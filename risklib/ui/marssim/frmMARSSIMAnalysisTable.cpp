/*
 * Screens contaminant concentrations against the values of an analysis table and shows the outcome
 * in a grid. ShowScreeningValues has FillTheGrid check the input and fill the grid through the
 * shared ScreeningGrid code, which is given LevelMark to mark the levels. It then reports values
 * that could not be read and opens the window modally. Toolbar clicks work on the grid as last
 * filled. Report targets have to be set through Reports() before the fill, since the Report button
 * is enabled or disabled there.
 */
#include "risklib/ui/marssim/frmMARSSIMAnalysisTable.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/common/ScreeningGridFill.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace {

// "Yes" for a level (a stored number) the concentration exceeds, "No" for one it does not
// exceed, and nothing where the file gives no level (an empty cell or a text that is no
// number), so that a level not exceeded is told apart from one that is not there.
QString LevelMark(const dao::Value &value, double concentration) {
  const std::optional<double> level = ScreeningGrid::NumberOfCell(value);
  if (!level)
    return {};
  // The comparison is strict: for a level of 5, a concentration of 5.1 gives "Yes" and one of
  // exactly 5 gives "No".
  return *level < concentration ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

frmMARSSIMAnalysisTable::frmMARSSIMAnalysisTable(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMAnalysisTable");
  setWindowTitle("Custom Analysis");
  resize(forms::Twips::ToPixels(9600), forms::Twips::ToPixels(5400));
  // Closing hides the window, so the filled grid remains with the object and can be shown again.
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  // The first argument is the key that ToolbarClick later receives, the second the caption. A key
  // changed here must be changed in ToolbarClick and in the Button("Report") lookup too.
  Toolbar1->AddButton("Print", "Print");
  Toolbar1->AddButton("Report", "Add to Report");
  Toolbar1->AddButton("Copy", "Copy To Clipboard");
  Toolbar1->AddButton("CopyToFloppy", "Copy to File");
  Toolbar1->AddButton("Excel", "Export to Excel");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  Toolbar1->addWidget(cmdHelp);
  layout->addWidget(Toolbar1);
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  layout->addWidget(MSFlexGrid1);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolbarClick(key); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

// Returns true only when the grid has been filled. Both refusals tell the user why and come before
// the grid, the Report button or the stored message is touched, so after a false return these
// still hold the state of the previous fill.
bool frmMARSSIMAnalysisTable::FillTheGrid(dao::Recordset &records, const std::vector<long> &customIndexes,
                                          const std::vector<double> &concentrations, long namesFieldIndex,
                                          long casFieldIndex, const std::vector<std::string> &media) {
  if (customIndexes.empty()) {
    plova::Inform("There are no contaminants to screen against. Terminating . . .");
    return false;
  }
  // The names and CAS columns are checked against the records before the fill uses their indexes.
  if (!ScreeningGrid::ColumnsKnown(records, namesFieldIndex, casFieldIndex)) {
    plova::Inform(ScreeningGrid::kColumnsNotKnown);
    return false;
  }
  Toolbar1->Button("Report")->setEnabled(mReports.HasPaths());
  // The shared fill takes optional concentrations. Here each one is present, so a concentration of
  // 0 is passed as a real 0 and not as a missing value.
  const std::vector<std::optional<double>> given(concentrations.begin(), concentrations.end());
  std::vector<ScreeningGrid::UnreadValue> unread;
  ScreeningGrid::Fill(*MSFlexGrid1, records, customIndexes, given, namesFieldIndex, casFieldIndex, 0,
                      LevelMark, media, &unread);
  // Kept, not shown, so that a caller who just fills the grid gets no message about unread values.
  // Each successful fill replaces the text of the one before.
  mUnreadValuesMessage = ScreeningGrid::UnreadValuesMessage(unread);
  return true;
}

void frmMARSSIMAnalysisTable::ShowScreeningValues(dao::Recordset &records,
                                                  const std::vector<long> &customIndexes,
                                                  const std::vector<double> &concentrations,
                                                  long namesFieldIndex, long casFieldIndex,
                                                  const std::vector<std::string> &media) {
  // FillTheGrid has already told the user the reason, so nothing more is said here.
  if (!FillTheGrid(records, customIndexes, concentrations, namesFieldIndex, casFieldIndex, media))
    return;
  // Comes before ShowModal, which holds up this method until the window is closed; placed after
  // it, the notice would appear too late to help in reading the table.
  if (!mUnreadValuesMessage.empty())
    plova::Inform(mUnreadValuesMessage);
  ShowModal();
}

void frmMARSSIMAnalysisTable::ToolbarClick(const QString &key) {
  // Printing, copying, saving and exporting are left to the shared helper. Adding to a report
  // needs this window's own targets, so it is passed in as a function.
  FlexGridOutputs::RunToolbarKey(*MSFlexGrid1, key, {"Print", "Copy", "CopyToFloppy", "Report", "Excel"},
                                 {"marssim.csv", false, [this] {
                                    // The caption is read at the click, so the report gets the
                                    // title the window has at that moment.
                                    mReports.AddGridToReport(*MSFlexGrid1, windowTitle().toStdString());
                                  }});
}
