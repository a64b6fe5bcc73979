/*
 * Shows a recordset in a grid with print, copy, report and export commands on a tool bar. The
 * caller hands in the recordset, the field lists, the caption and the report targets, then calls
 * LaunchTheSpreadSheet, which fills the grid and shows the window modally. OK and Cancel both just
 * hide it, since no result is handed back.
 */
#include "risklib/ui/marssim/frmMARSSIMGeneralSpreadsheet.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/common/SpreadsheetToolbar.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/humanhealth/modHHCommonDatabaseGrid.h"

frmMARSSIMGeneralSpreadsheet::frmMARSSIMGeneralSpreadsheet(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMGeneralSpreadsheet");
  setWindowTitle("General Spreadsheet");
  resize(forms::Twips::ToPixels(9600), forms::Twips::ToPixels(6000));
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  plova::AddSpreadsheetToolbarAndGrid(*this, *layout, Toolbar1, MSFlexGrid1);
  auto *buttons = new QHBoxLayout;
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  buttons->addStretch();
  for (QPushButton *button : {Command1, cmdHelp, Command2})
    buttons->addWidget(button);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolbarClick(key); });
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
  connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

void frmMARSSIMGeneralSpreadsheet::FillTheGrid() {
  // Done at each fill and not in the constructor, because the caller can set the report paths
  // through Reports() only after the window exists. The key must match the one in ToolbarClick.
  Toolbar1->Button("AddToReport")->setEnabled(mReports.HasPaths());
  setWindowTitle(QString::fromStdString(mCaption));
  modHHCommonDatabase::SetupRecordsetEditor(MSFlexGrid1, mRecords.get(), mFixed, mSuppressed, 1);
}

void frmMARSSIMGeneralSpreadsheet::LaunchTheSpreadSheet() {
  FillTheGrid();
  // Passing the present window flags keeps this a window of its own; setParent with the host alone
  // would turn it into a child drawn inside the host. Qt also hides a widget when its parent
  // changes, so this comes before showing.
  if (mHost)
    setParent(mHost, windowFlags());
  ShowModal();
}

void frmMARSSIMGeneralSpreadsheet::ToolbarClick(const QString &key) {
  // windowTitle() is read when the command runs, so the report gets the caption that FillTheGrid
  // set.
  FlexGridOutputs::RunToolbarKey(
      *MSFlexGrid1, key, {"PrintTool", "Copy", "CopyToFloppy", "AddToReport", "ExportToExcel"},
      {"marssim.csv", true, [this] { mReports.AddGridToReport(*MSFlexGrid1, windowTitle().toStdString()); }});
}
