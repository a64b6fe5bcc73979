/*
 * Lets the user pick the printer that the whole program shares. ShowForm rebuilds the list from
 * the system at each call, runs the dialog and reports through mCanceled how it ended; cmbOK_Click
 * alone changes the shared printer.
 */
#include "main/ui/frmPageSetup.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/modMiscellaneousCodeWindows.h"

QPrinter &frmPageSetup::CurrentPrinter() {
  // Created at the first call and kept until the program ends, so each caller gets the same object
  // and a choice made here holds for the rest of the run.
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

frmPageSetup::frmPageSetup() {
  setObjectName("frmPageSetup");
  setWindowTitle("Printer Setup");
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Choose an Available Printer :", this));
  cmbxAvailablePrinters = new QComboBox(this);
  cmbxAvailablePrinters->setObjectName("cmbxAvailablePrinters");
  layout->addWidget(cmbxAvailablePrinters);
  auto *buttons = new QHBoxLayout;
  cmbOK = new QPushButton("OK", this);
  cmbOK->setObjectName("cmbOK");
  cmbCancel = new QPushButton("Cancel", this);
  cmbCancel->setObjectName("cmbCancel");
  buttons->addWidget(cmbOK);
  buttons->addWidget(cmbCancel);
  layout->addLayout(buttons);
  connect(cmbOK, &QPushButton::clicked, this, [this] { cmbOK_Click(); });
  connect(cmbCancel, &QPushButton::clicked, this, [this] { cmbCancel_Click(); });
}

void frmPageSetup::FillPrinters() {
  cmbxAvailablePrinters->clear();
  const QString current = CurrentPrinter().printerName();
  // Stays -1 when the current printer is not among the available ones; the box then opens with
  // nothing selected.
  int selected = -1;
  const QStringList names = QPrinterInfo::availablePrinterNames();
  for (int i = 0; i < names.size(); ++i) {
    cmbxAvailablePrinters->addItem(names[i]);
    if (names[i] == current)
      selected = i;
  }
  cmbxAvailablePrinters->setCurrentIndex(selected);
  // Without a printer the list would stand empty; say where the picture goes instead.
  cmbxAvailablePrinters->setPlaceholderText(names.isEmpty() ? kNoPrinterText : QString());
  cmbxAvailablePrinters->setEnabled(!names.isEmpty());
}

bool frmPageSetup::ShowForm() {
  // Only cmbOK_Click clears this, so Cancel, Escape and the close box all count as cancelled. It
  // is set again for each run because the dialog object can be shown more than once.
  mCanceled = true;
  FillPrinters();
  modMiscellaneousCode::CenterForm(*this);
  // The result of exec() is of no use here: both buttons end the dialog with hide(), which does
  // not set an accepted result.
  exec();
  return !mCanceled;
}

void frmPageSetup::cmbOK_Click() {
  mCanceled = false;
  // With no line selected the printer stays as it is, yet ShowForm still returns true.
  if (cmbxAvailablePrinters->currentIndex() >= 0)
    CurrentPrinter().setPrinterName(cmbxAvailablePrinters->currentText());
  hide();
}

void frmPageSetup::cmbCancel_Click() {
  hide();
}
