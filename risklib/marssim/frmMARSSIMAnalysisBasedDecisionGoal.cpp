#include "risklib/marssim/frmMARSSIMAnalysisBasedDecisionGoal.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/WindowPlacement.h"
#include "risklib/marssim/modMARSSIM.h"

using plova::PlaceInTwips;

frmMARSSIMAnalysisBasedDecisionGoal::frmMARSSIMAnalysisBasedDecisionGoal(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmMARSSIMAnalysisBasedDecisionGoal");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(5400), forms::Twips::ToPixels(4200));
  setClosePolicy(ClosePolicy::RefuseSilently);
  lblSelect = PlaceInTwips(new QLabel(this), 240, 120, 4920, 480);
  lblSelect->setObjectName("lblSelect");
  lblSelect->setWordWrap(true);
  List1 = PlaceInTwips(new QListWidget(this), 240, 660, 4920, 2760);
  List1->setObjectName("List1");
  Command1 = PlaceInTwips(new QPushButton("OK", this), 240, 3600, 1335, 375);
  Command1->setObjectName("Command1");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3825, 3600, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  connect(Command1, &QPushButton::clicked, this, [this] { TakeTheChoice(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { TakeTheChoice(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

void frmMARSSIMAnalysisBasedDecisionGoal::RetrieveTheSelectedValue(
    dao::Database &database, long analysisIndex, const std::string &analysisTable, long namesFieldIndex,
    long casNumbersFieldIndex, long &selectedField, double &selectedValue, std::string &fieldName, bool &ok) {
  ok = false;
  try {
    mDatabase = &database;
    mTable = analysisTable;
    mKey = analysisIndex;
    database.TableDefs().Refresh();
    auto records = database.OpenRecordset(analysisTable, dao::dbOpenTable);
    records->SetIndex("TableIndexer");
    const auto &fields = records->Fields();
    for (int q = 0; q < fields.Count(); ++q) {
      if (fields[q].Name() == "TableIndexer" || q + 1 == namesFieldIndex || q + 1 == casNumbersFieldIndex)
        continue;
      List1->addItem(QString::fromStdString(fields[q].Name()));
      mPositions.push_back(q);
      if (q == selectedField)
        List1->setCurrentRow(List1->count() - 1);
    }
    records->Close();
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() +
                  ") has occured.  Returning a zero for decision value.");
    selectedValue = 0;
    return;
  }
  lblSelect->setText(QString::fromStdString("Select an analysis for " + analysisTable + "."));
  setWindowTitle(QString::fromStdString("Analysis choices for " + analysisTable));
  QGuiApplication::restoreOverrideCursor();
  ShowModal();
  selectedValue = mValue;
  if (mChosenField >= 0) {
    selectedField = mChosenField;
    fieldName = mFieldName;
  }
  ok = mSuccess;
}

void frmMARSSIMAnalysisBasedDecisionGoal::TakeTheChoice() {
  const int line = List1->currentRow();
  // Without a chosen column there is no value: the window closes with none.
  if (line < 0 || line >= static_cast<int>(mPositions.size())) {
    mValue = 0;
    mSuccess = false;
    HideWithCancel();
    return;
  }
  mChosenField = mPositions[static_cast<size_t>(line)];
  mValue = 0;
  try {
    modMARSSIM::RetrieveAnalysisValue(*mDatabase, mTable, mKey, mChosenField, mValue, mFieldName, mSuccess);
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() +
                  ") has occured.  Returning a zero for decision value.");
    mSuccess = false;
  }
  if (!mSuccess)
    mValue = 0;
  HideWithOk();
}
