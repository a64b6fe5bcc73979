/*
 * Lets the analyst pick one field of an analysis table and gives back that field's value for one
 * row. RetrieveTheSelectedValue fills the list, shows the window modally and then copies the
 * result members to its output arguments. While the window is up, TakeTheChoice does the work: it
 * turns the selected line into a field position through mPositions, reads the value and hides the
 * window. The database is borrowed by pointer, so the caller's object must live until the modal
 * show has ended.
 */
#include "risklib/ui/common/AnalysisDecisionGoalWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

AnalysisDecisionGoalWindow::AnalysisDecisionGoalWindow(const Look &look, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(look.helpContextId),
      mChoiceRequired(look.choiceRequired) {
  setObjectName(look.objectName);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(5400), forms::Twips::ToPixels(4200));
  // Leaves the ending of the window to TakeTheChoice, which settles the value and the success flag
  // before it hides.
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
  cmdHelp->setVisible(look.help);
  connect(Command1, &QPushButton::clicked, this, [this] { TakeTheChoice(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { TakeTheChoice(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // A help context of zero stands for none, so nothing is attached to the window then.
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
  if (look.centred)
    plova::CenterFormOnScreen(*this);
}

// On entry selectedField is the zero-based position of the field to preselect; one that matches no
// listed field preselects nothing. It and fieldName change only when a field was chosen, while
// selectedValue and ok are set on each path.
void AnalysisDecisionGoalWindow::RetrieveTheSelectedValue(dao::Database &database, long analysisIndex,
                                                          const std::string &analysisTable,
                                                          long namesFieldIndex, long casNumbersFieldIndex,
                                                          long &selectedField, double &selectedValue,
                                                          std::string &fieldName, bool &ok) {
  ok = false;
  try {
    // TakeTheChoice has no arguments, so the table, the row's key and the database reach it
    // through these members.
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
      // Added in step with List1, since the line number is later used as the index here.
      mPositions.push_back(q);
      if (q == selectedField)
        List1->setCurrentRow(List1->count() - 1);
    }
    records->Close();
    // A table of names and CAS numbers only has no value to choose: no window that could
    // not be left.
    if (mPositions.empty()) {
      plova::Inform("The analysis " + analysisTable +
                    " has no field of values to choose a decision goal from.");
      selectedValue = 0;
      return;
    }
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() +
                  ") has occurred.  Returning a zero for decision value.");
    selectedValue = 0;
    return;
  }
  lblSelect->setText(QString::fromStdString("Select an analysis for " + analysisTable + "."));
  setWindowTitle(QString::fromStdString("Analysis choices for " + analysisTable));
  // Takes back an hourglass a caller may have set, so the analyst does not choose under it; Qt
  // ignores the call when no override is active.
  QGuiApplication::restoreOverrideCursor();
  ShowModal();
  selectedValue = mValue;
  // A chosen field is reported even if reading its value failed; ok is what tells whether the
  // value counts.
  if (mChosenField >= 0) {
    selectedField = mChosenField;
    fieldName = mFieldName;
  }
  ok = mSuccess;
}

// Serves both the OK button and a double-click on a line.
void AnalysisDecisionGoalWindow::TakeTheChoice() {
  // The chosen line is the selected one: the list makes its first line current (without
  // selecting it) when it takes the focus, and that is nobody's choice.
  const QList<QListWidgetItem *> chosen = List1->selectedItems();
  const int line = chosen.isEmpty() ? -1 : List1->row(chosen.front());
  // Without a chosen column there is no value: the window closes with none.
  if (line < 0 || line >= static_cast<int>(mPositions.size())) {
    // Returning without hiding keeps the modal loop running, so the analyst can still select a
    // line.
    if (mChoiceRequired) {
      forms::MsgBox("You must select a criterion source for the data screen.", forms::vbOKOnly,
                    QStringLiteral("KOVA4"));
      return;
    }
    mValue = 0;
    mSuccess = false;
    HideWithCancel();
    return;
  }
  mChosenField = mPositions[static_cast<size_t>(line)];
  // Cleared first, so that a read that throws leaves no earlier value behind.
  mValue = 0;
  try {
    modDatabaseRoutines::RetrieveAnalysisValue(*mDatabase, mTable, mKey, mChosenField, mValue, mFieldName,
                                               mSuccess);
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() +
                  ") has occurred.  Returning a zero for decision value.");
    mSuccess = false;
  }
  // The read may report failure without throwing; the value is then zero as well, as after an
  // error.
  if (!mSuccess)
    mValue = 0;
  HideWithOk();
}
