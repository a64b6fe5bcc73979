/*
 * Opens the printer dialog for real and answers it from inside its own event loop: a zero-delay
 * timer, queued before ShowForm, fires once that loop runs, checks the list and clicks a button,
 * which ends the call. Expected values come from the printers Qt reports, so the cases hold on
 * machines with and without printers. The last test places a plain window with CenterForm and
 * compares its frame with the primary screen.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/frmPageSetup.h"
#include "main/ui/modMiscellaneousCodeWindows.h"

TEST(frmPageSetup, ListsThePrintersAndReportsOkOrCancel) {
  const QString before = frmPageSetup::CurrentPrinter().printerName();
  for (bool ok : {false, true}) {
    frmPageSetup dialog;
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_EQ(dialog.cmbxAvailablePrinters->count(), QPrinterInfo::availablePrinterNames().size());
      (ok ? dialog.cmbOK : dialog.cmbCancel)->click();
    });
    EXPECT_EQ(dialog.ShowForm(), ok);
  }
  if (QPrinterInfo::availablePrinterNames().isEmpty())
    EXPECT_EQ(frmPageSetup::CurrentPrinter().printerName(), before) << "nothing chosen, nothing changed";
}

// The list tells an analyst without printers where the picture goes instead of standing empty.
TEST(frmPageSetup, WithoutPrintersTheListSaysPicturesGoToPdfFiles) {
  const bool none = QPrinterInfo::availablePrinterNames().isEmpty();
  frmPageSetup dialog;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(dialog.cmbxAvailablePrinters->placeholderText(),
              none ? QString(frmPageSetup::kNoPrinterText) : "");
    if (none) {
      EXPECT_EQ(dialog.cmbxAvailablePrinters->currentIndex(), -1)
          << "the text shows only with nothing chosen";
    }
    EXPECT_EQ(dialog.cmbxAvailablePrinters->isEnabled(), !none);
    dialog.cmbCancel->click();
  });
  dialog.ShowForm();
}

TEST(CenterForm, LargerThanTheScreenSitsAtTheEdge) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget window;
  window.resize(400, 300);
  modMiscellaneousCode::CenterForm(window);
  EXPECT_EQ(window.frameGeometry().top(),
            screen.top() + (screen.height() - window.frameGeometry().height()) / 2);
  // 2000 / 15 is integer division, 133, so the window is 133 pixels taller than the screen. Plain
  // centring would put its top 66 pixels above the screen's edge; the expected top is the edge
  // itself.
  window.resize(300, screen.height() + 2000 / 15);
  modMiscellaneousCode::CenterForm(window);
  EXPECT_EQ(window.frameGeometry().top(), screen.top());
}
