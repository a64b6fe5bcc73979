/*
 * Lets the analyst change a pair of dates held as text. ShowDateChangeForm fills the boxes and
 * waits in ShowModal; Command1_Click checks, orders and rewrites the boxes before it ends the
 * wait, and ShowDateChangeForm then copies them to the caller. After Cancel the caller's two dates
 * are untouched.
 */
#include "main/ui/frmDateIntervalChange.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "main/data/SampleText.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"

frmDateIntervalChange::frmDateIntervalChange() {
  setObjectName("frmDateIntervalChange");
  setWindowTitle("Set Date Range");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QGridLayout(this);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  // The label shows strings handed in by the caller; plain text keeps Qt from reading any of their
  // characters as markup.
  Label1->setTextFormat(Qt::PlainText);
  layout->addWidget(Label1, 0, 0, 1, 3);
  auto *from = new QLabel("From", this);
  from->setObjectName("Label2");
  layout->addWidget(from, 1, 0);
  txtFrom = new QLineEdit(this);
  txtFrom->setObjectName("txtFrom");
  layout->addWidget(txtFrom, 1, 1, 1, 2);
  auto *to = new QLabel("To", this);
  to->setObjectName("Label3");
  layout->addWidget(to, 2, 0);
  txtTo = new QLineEdit(this);
  txtTo->setObjectName("txtTo");
  layout->addWidget(txtTo, 2, 1, 1, 2);
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  layout->addWidget(Command1, 3, 0);
  layout->addWidget(Command2, 3, 1);
  layout->addWidget(cmdHelp, 3, 2);
  setClosePolicy(ClosePolicy::Cancel);
  modDatabaseOperations::SetFormHelpContext(*this, 1024);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // An error raised while the topic is opened is swallowed here, so a help failure does not reach
  // the open dialog.
  connect(cmdHelp, &QPushButton::clicked, this,
          [] { vbrt::IgnoreErrors([] { forms::HelpViewer::instance().showTopic(1024); }); });
}

void frmDateIntervalChange::ShowDateChangeForm(const QString &earliest, const QString &latest,
                                               QString &startingDate, QString &endingDate, bool &ok) {
  Label1->setText("Dates range from " + earliest + " to " + latest + ".");
  txtFrom->setText(startingDate);
  txtTo->setText(endingDate);
  ok = ShowModal();
  if (ok) {
    // These are the texts as Command1_Click left them, ordered and rewritten, not necessarily what
    // was typed.
    startingDate = txtFrom->text();
    endingDate = txtTo->text();
  }
}

void frmDateIntervalChange::UnloadDateChangeForm() {
  Unload();
}

void frmDateIntervalChange::Command1_Click() {
  const std::string from = txtFrom->text().toStdString();
  const std::string to = txtTo->text().toStdString();
  if (!vbrt::IsDate(from) || !vbrt::IsDate(to)) {
    forms::MsgBox("You must enter valid dates such as (mm/dd/yy).", forms::vbOKOnly);
    return;
  }
  // The comparison below uses the typed texts saved above, while the swap acts on the rewritten
  // ones. From 3/5/21 and To 1/2/21 give 2021-03-05 and 2021-01-02; To is the smaller, so they
  // change places. Equal dates stay where they are.
  QString earlier = WrittenDate(txtFrom->text()), later = WrittenDate(txtTo->text());
  if (vbrt::CDate(to) < vbrt::CDate(from))
    std::swap(earlier, later);
  txtFrom->setText(earlier);
  txtTo->setText(later);
  HideWithOk();
}

QString frmDateIntervalChange::WrittenDate(const QString &text) {
  const std::string s = text.toStdString();
  // CDate is reached only after IsDate has accepted the text, so this can be called with any text.
  return vbrt::IsDate(s) ? QString::fromStdString(modDatabaseOperations::DateTextOfDayNumber(vbrt::CDate(s)))
                         : text;
}

void frmDateIntervalChange::Command2_Click() {
  HideWithCancel();
}
