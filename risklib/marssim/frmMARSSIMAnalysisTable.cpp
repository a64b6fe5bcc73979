/*
 * Shows a table of screening results: a row for each chosen record, a column for each field and
 * the site concentration in the last column. ShowScreeningValues has FillTheGrid build the cells
 * from the recordset and opens the window only when there was something to fill. The toolbar then
 * works on the grid as it stands, so print, copy, file and report output take their cells from
 * there and not from the database.
 */
#include "risklib/marssim/frmMARSSIMAnalysisTable.h"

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
#include "risklib/common/FlexGridOutputs.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/WindowPlacement.h"

namespace {

QString TextOf(const dao::Value &value) {
  return QString::fromStdString(value.AsString());
}

// "Yes" when the stored value is a number below the concentration.
bool Exceeds(const dao::Value &value, double concentration) {
  // A field without a value gives no verdict, and its cell stays blank.
  if (value.IsNull())
    return false;
  const std::string text = value.AsString();
  // The numeric test has to come first, because CDbl raises an error on text that is no number.
  // The comparison is strict: a stored 5 against a concentration of 5 is not exceeded, against 5.1
  // it is.
  return vbrt::IsNumeric(text) && vbrt::CDbl(text) < concentration;
}

} // namespace

frmMARSSIMAnalysisTable::frmMARSSIMAnalysisTable(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMAnalysisTable");
  setWindowTitle("Custom Analysis");
  resize(forms::Twips::ToPixels(9600), forms::Twips::ToPixels(5400));
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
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

bool frmMARSSIMAnalysisTable::FillTheGrid(dao::Recordset &records, const std::vector<long> &customIndexes,
                                          const std::vector<double> &concentrations, long namesFieldIndex,
                                          long casFieldIndex) {
  // The number of chosen records sets the number of rows; concentrations are matched to them by
  // position.
  const long n = static_cast<long>(customIndexes.size());
  if (n == 0) {
    plova::Inform("There are no contaminants to screen against. Terminating . . .");
    return false;
  }
  Toolbar1->Button("Report")->setEnabled(mReports.HasPaths());
  const int fields = records.Fields().Count();
  MSFlexGrid1->Clear();
  // The fixed rows and columns go to 0 before the new size is set and the heading row is fixed
  // again afterwards, since a grid must have more rows than fixed rows.
  MSFlexGrid1->SetFixedRows(0);
  MSFlexGrid1->SetFixedCols(0);
  MSFlexGrid1->SetRows(static_cast<int>(n) + 1);
  MSFlexGrid1->SetCols(fields);
  MSFlexGrid1->SetFixedRows(1);
  // Seek works through the current index of the recordset, so the index has to be set before the
  // first row is looked up.
  records.SetIndex("TableIndexer");
  for (int c = 0; c + 1 < fields; ++c)
    MSFlexGrid1->SetTextMatrix(0, c, QString::fromStdString(records.Fields(c).Name()));
  // The last column belongs to the concentration, so the field loops stop one short: with 6
  // fields, columns 0 to 4 show fields and column 5 shows "Conc".
  MSFlexGrid1->SetTextMatrix(0, fields - 1, "Conc");
  for (long r = 1; r <= n; ++r) {
    // The list of concentrations may be shorter than the list of records. A row beyond its end
    // still shows its name and CAS number but gets neither a concentration nor a "Yes".
    const bool hasConcentration = r <= static_cast<long>(concentrations.size());
    const double concentration = hasConcentration ? concentrations[static_cast<size_t>(r) - 1] : 0;
    if (hasConcentration)
      MSFlexGrid1->SetTextMatrix(int(r), fields - 1,
                                 QString::fromStdString(vbrt::GeneralNumber(concentration)));
    // Errors are swallowed row by row: one that is raised while a record is read ends that row
    // only, and the cells already written stay. The return below likewise leaves just this row
    // when its key is not found.
    vbrt::IgnoreErrors([&] {
      records.Seek("=", static_cast<double>(customIndexes[static_cast<size_t>(r) - 1]));
      if (records.NoMatch())
        return;
      for (int c = 0; c + 1 < fields; ++c) {
        const dao::Value value = records.Fields(c).Value();
        // The two field indexes count from 1 and c from 0, so a names index of 2 means column 1.
        // These columns show their text; the others are compared with the concentration.
        if (c + 1 == namesFieldIndex || c + 1 == casFieldIndex) {
          if (!value.IsNull())
            MSFlexGrid1->SetTextMatrix(int(r), c, TextOf(value));
        } else if (hasConcentration && Exceeds(value, concentration)) {
          MSFlexGrid1->SetTextMatrix(int(r), c, "Yes");
        }
      }
    });
  }
  return true;
}

void frmMARSSIMAnalysisTable::ShowScreeningValues(dao::Recordset &records,
                                                  const std::vector<long> &customIndexes,
                                                  const std::vector<double> &concentrations,
                                                  long namesFieldIndex, long casFieldIndex) {
  if (FillTheGrid(records, customIndexes, concentrations, namesFieldIndex, casFieldIndex))
    ShowModal();
}

// The keys are those given to AddButton in the constructor and must stay the same in both places;
// an unknown key does nothing. Copy takes the selected block only, the other outputs are handed
// the whole grid.
void frmMARSSIMAnalysisTable::ToolbarClick(const QString &key) {
  if (key == "Print")
    FlexGridOutputs::Print(*MSFlexGrid1);
  else if (key == "Report")
    mReports.AddGridToReport(*MSFlexGrid1, windowTitle().toStdString());
  else if (key == "Copy")
    FlexGridOutputs::CopyBlock(*MSFlexGrid1, MSFlexGrid1->Row(), MSFlexGrid1->RowSel(), MSFlexGrid1->Col(),
                               MSFlexGrid1->ColSel());
  else if (key == "CopyToFloppy")
    FlexGridOutputs::SaveAsCsv(*MSFlexGrid1, "marssim.csv");
  else if (key == "Excel")
    FlexGridOutputs::ExportToWorkbook(*MSFlexGrid1, "marssim");
}
