// The small windows of the MARSSIM set-up: the file name, the column definitions and the
// name clash.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisFileName.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisNameAlreadyExists.h"
#include "risklib/ui/marssim/frmMARSSIMColumnDefinitionsForAnalysis.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

std::string Folder() {
  static const std::string folder = kova::test::MakeScratchFolder("setupwindows");
  return folder;
}

TEST(MARSSIMFileNameWindow, TheFilesKindAndNameDecideTheAnalysisName) {
  std::ofstream(Folder() + "/a.b.csv") << "Radionuclide\n";
  std::ofstream(Folder() + "/abc") << "Radionuclide\n";
  auto database = kova::test::ScratchProject("setupdb");
  const std::string databasePath = database->Name();
  const struct {
    std::string path;
    long type;
    const char *name, *table;
  } cases[] = {{Folder() + "/a.b.csv", 3, "a", ""},
               {Folder() + "/abc", 3, "abc", ""},
               {databasePath, 1, "MARSSIM", "MARSSIM"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    frmMARSSIMAnalysisFileName window;
    EXPECT_TRUE(window.txtFileName->text().endsWith("/marssim.mdb"));
    kova::test::WhileShown(
        window,
        [&] {
          window.txtFileName->setText(QString::fromStdString(c.path));
          window.cmdNext->click();
        },
        [&] { window.ShowTheForm(); });
    EXPECT_FALSE(window.Canceled());
    EXPECT_EQ(window.FileType(), c.type);
    EXPECT_EQ(window.AnalysisName(), c.name);
    EXPECT_EQ(window.ImportTableName(), c.table);
    EXPECT_EQ(window.DataFileName(), c.path);
    EXPECT_EQ(forms::HelpViewer::HelpContextID(window.cmdNext), 5010);
  }
}

TEST(MARSSIMFileNameWindow, BrowseTakesTheChosenFileAndTheCloseBoxCancels) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmMARSSIMAnalysisFileName window;
  responder.queueOpenFile("/data/screens.csv");
  window.cmdBrowse->click();
  EXPECT_EQ(window.txtFileName->text(), "/data/screens.csv");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_TRUE(
      responder.dialogs()[0].filter.startsWith("Microsoft Access (.mdb)|*.mdb|Comma Delimited (.csv)"));
  responder.queueDialogCancel();
  window.cmdBrowse->click();
  EXPECT_EQ(window.txtFileName->text(), "/data/screens.csv");
  kova::test::WhileShown(
      window, [&] { window.close(); }, [&] { window.ShowTheForm(); });
  EXPECT_TRUE(window.Canceled());
}

TEST(MARSSIMColumnDefinitions, NoneForCasGivesMinusOneAndTheCloseBoxIsRefused) {
  frmMARSSIMColumnDefinitionsForAnalysis window;
  window.SetColumnFields({"Radionuclide", "CAS", "DCGLw"});
  EXPECT_EQ(window.NamesColumnIndex(), 1);
  EXPECT_EQ(window.CasNumbersColumnIndex(), 1) << "without a choice both are the first";
  EXPECT_EQ(window.cmbNames->count(), 3) << "no (none) for names";
  EXPECT_EQ(window.cmbCasNumbers->itemText(3), "(none)");
  window.cmbCasNumbers->setCurrentIndex(3);
  EXPECT_EQ(window.CasNumbersColumnIndex(), -1);
  window.cmbCasNumbers->setCurrentIndex(1);
  EXPECT_EQ(window.CasNumbersColumnIndex(), 2);
  kova::test::WhileShown(
      window,
      [&] {
        window.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.Canceled());
        window.cmbNames->setCurrentIndex(2);
        window.cmbCasNumbers->setCurrentIndex(3);
        window.cmdOk->click();
      },
      [&] { window.ShowModal(); });
  EXPECT_FALSE(window.Canceled()) << "Next > clears the flag again";
  EXPECT_EQ(window.NamesColumnIndex(), 3);
  EXPECT_EQ(window.CasNumbersColumnIndex(), -1);
}

TEST(MARSSIMNameClash, AnEmptyNameDoesNothing) {
  frmMARSSIMAnalysisNameAlreadyExists window;
  EXPECT_EQ(window.txtAnalysisName->text(), "Text1");
  window.InitializeForm();
  EXPECT_EQ(window.txtAnalysisName->text(), "");
  kova::test::WhileShown(
      window,
      [&] {
        window.cmdOk->click();
        EXPECT_TRUE(window.isVisible());
        window.txtAnalysisName->setText("Site screens");
        window.cmdOk->click();
      },
      [&] { window.ShowModal(); });
  EXPECT_FALSE(window.Canceled());
  EXPECT_EQ(window.AnalysisName(), "Site screens");
}

} // namespace
