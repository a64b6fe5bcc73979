#pragma once
// The "Printer Setup" dialog: the printers the system knows, the program's current printer
// selected; OK makes the chosen one the program's printer.
#include <QDialog>

class QComboBox;
class QPrinter;
class QPushButton;

class frmPageSetup : public QDialog {
  Q_OBJECT
public:
  frmPageSetup();
  // Shows the dialog modally; true exactly when OK ended it.
  bool ShowForm();
  void cmbOK_Click();
  void cmbCancel_Click();

  QComboBox *cmbxAvailablePrinters;
  QPushButton *cmbOK;
  QPushButton *cmbCancel;

  // The program's current printer.
  static QPrinter &CurrentPrinter();

  // What the printer list says on a computer without printers.
  static constexpr const char *kNoPrinterText = "No printer is installed: pictures are printed to PDF files";

private:
  void FillPrinters();
  bool mCanceled = true;
};
