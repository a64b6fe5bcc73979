/*
 * Asks which soil contaminant a MARSSIM design belongs to and hands the answer back through
 * reference arguments. The button handlers only set member flags and hide the window; ShowTheForm,
 * waiting in its modal call meanwhile, then copies the flags out. The flags are reset at each
 * showing, so one dialog object can serve several designs in turn.
 */
#include "main/ui/design/frmMARSSIMDataAnalysisMatchup.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"

frmMARSSIMDataAnalysisMatchup::frmMARSSIMDataAnalysisMatchup() {
  SetUpFixedDialog(*this, "frmMARSSIMDataAnalysisMatchup", "Choose  Soil Contaminant ", 4600, 4200);
  lblExplanation = PlaceTw(new QLabel(this), "lblExplanation", 180, 120, 4200, 255);
  QFont bold = lblExplanation->font();
  bold.setBold(true);
  lblExplanation->setFont(bold);
  Label1 =
      PlaceTw(new QLabel("Choose one of your soil contaminants.", this), "Label1_0", 180, 420, 4200, 255);
  lstSoilContaminants = PlaceTw(new QListWidget(this), "lstSoilContaminants", 180, 720, 4200, 2600);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 180, 3500, 1300, 345);
  cmdSkip = PlaceTw(new QPushButton("Skip", this), "cmdSkip", 1630, 3500, 1300, 345);
  Command1 = PlaceTw(new QPushButton("Cancel", this), "Command1", 3080, 3500, 1300, 345);
  // The clicked item itself is dropped; the handler reads the list's current row instead.
  connect(lstSoilContaminants, &QListWidget::itemClicked, this, [this] { lstSoilContaminants_Click(); });
  connect(lstSoilContaminants, &QListWidget::itemDoubleClicked, this,
          [this] { lstSoilContaminants_DblClick(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdSkip, &QPushButton::clicked, this, [this] { cmdSkip_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // The close box is a cancel too, with the same question.
  setClosePolicy(ClosePolicy::RefuseWithQuestion,
                 "Canceling will terminate the MARSSIM setup. Are you sure you want to cancel?");
  modMiscellaneousCode::CenterForm(*this);
}

void frmMARSSIMDataAnalysisMatchup::ShowTheForm(const std::string &designName,
                                                const std::vector<std::string> &names, long &selected,
                                                bool &ok, bool &skipped) {
  mOk = false;
  mSkipped = false;
  mSelected = 0;
  ok = false;
  lblExplanation->setText(QString::fromStdString(designName));
  lstSoilContaminants->clear();
  // Position 0 of `names` is skipped, so list row 0 shows names[1]. An empty vector leaves the
  // list empty.
  for (size_t i = 1; i < names.size(); ++i)
    lstSoilContaminants->addItem(QString::fromStdString(names[i]));
  if (lstSoilContaminants->count() > 0) {
    lstSoilContaminants->setCurrentRow(0);
    // Matches the row preselected above, so OK without a click returns position 1. With an empty
    // list it stays 0.
    mSelected = 1;
  }
  ShowModal();
  skipped = mSkipped;
  ok = mOk;
  // After Skip or Cancel the caller's `selected` keeps the value it came in with.
  if (mOk && !mSkipped)
    selected = mSelected;
}

void frmMARSSIMDataAnalysisMatchup::lstSoilContaminants_Click() {
  // Rows count from 0 and positions from 1: a click on the second row gives 1 + 1 = 2, the index
  // of that name in `names`.
  mSelected = lstSoilContaminants->currentRow() + 1;
}

void frmMARSSIMDataAnalysisMatchup::lstSoilContaminants_DblClick() {
  lstSoilContaminants_Click();
  cmdOK_Click();
}

void frmMARSSIMDataAnalysisMatchup::cmdOK_Click() {
  mOk = true;
  HideWithOk();
}

void frmMARSSIMDataAnalysisMatchup::cmdSkip_Click() {
  mSkipped = true;
  // Skip counts as an accepted answer, so both flags are set; ShowTheForm tells it from a plain OK
  // by `mSkipped`.
  mOk = true;
  HideWithOk();
}

void frmMARSSIMDataAnalysisMatchup::Command1_Click() {
  // Any answer but Yes leaves the dialog open with its selection unchanged.
  if (forms::MsgBox("Canceling will terminate the MARSSIM setup. Are you sure you want to cancel?",
                    forms::vbYesNo) != forms::vbYes)
    return;
  mOk = false;
  HideWithCancel();
}
