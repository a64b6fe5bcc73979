/*
 * Puts the output buttons of three human health editors through the same checks: the exported
 * file, the report table and the clipboard. Each case names a window and what its outputs must
 * say. Show opens that window with a script that works in it and then clicks its exit button, so
 * the test goes on once the window is closed. Whatever a test needs from the grid is copied into
 * locals while the window is open.
 */
#include "risklib/ui/humanhealth/HHParameterEditorWindow.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <fstream>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantParameters.h"
#include "risklib/ui/humanhealth/frmHHSetContaminantToxicity.h"
#include "risklib/ui/humanhealth/frmHHSetExposureParametersSoil.h"
#include "tests/risklib/humanhealth/HHEditorTestSupport.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

// The outputs of each editor's tool bar: its file and report title, the report table's
// width (100 per column, at most 900) and the first line of its file.
struct Outputs {
  // The window name serves twice: the modal script finds the window by it, and Show picks the
  // class to create from it.
  const char *window, *fileName, *title;
  int width;
  const char *firstLine;
};

class EditorOutputsTest : public ::testing::TestWithParam<Outputs> {
protected:
  void SetUp() override {
    kova::test::MakeChemicalParameters(*project, {kova::test::ArsenicRow(1)});
    kova::test::MakeHumanHealthScenarioTables(*project);
    // Creates an empty report, so the file is there before an editor adds to it.
    std::ofstream(report).close();
  }
  // Shows the window named by the case on Arsenic or on soil; `act` works in it while open.
  void Show(const std::function<void(HHParameterEditorWindow &)> &act, const std::string &reportName) {
    // Registered before the window is shown, because ShowTheForm holds control until the window
    // closes. The action is captured by value, so the stored handler keeps its own copy.
    script.On(GetParam().window, [act](QWidget &w) {
      // A cast to a reference throws if the window is of another type, so the action never works
      // on a wrong one.
      auto &editor = dynamic_cast<HHParameterEditorWindow &>(w);
      act(editor);
      editor.cmdExit->click();
    });
    const std::string name = GetParam().window;
    // The soil editor takes no contaminant and its ShowTheForm has one more argument, so it cannot
    // go through the lambda that serves the other two.
    if (name == "frmHHSetExposureParametersSoil") {
      frmHHSetExposureParametersSoil window;
      window.setDatabase(*project);
      window.ShowTheForm(2, folder, reportName);
      return;
    }
    auto show = [&](HHContaminantEditorWindow &window) {
      window.setDatabase(*project);
      window.ContaminantChoices = {"Arsenic"};
      window.ContaminantSelected = "Arsenic";
      window.ShowTheForm(folder, reportName);
    };
    if (name == "frmHHSetContaminantParameters") {
      frmHHSetContaminantParameters window;
      show(window);
    } else {
      frmHHSetContaminantToxicity window;
      show(window);
    }
  }
  std::string folder = kova::test::MakeScratchFolder("hh-outputs");
  // Built from folder, which therefore has to be declared before it.
  std::string report = folder + "/report.htm";
  std::shared_ptr<dao::Database> project = hhtest::MakeProjectDatabase("hh-outputs-project");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_P(EditorOutputsTest, TheFileOffersItsNameAndHoldsTheGridLineByLine) {
  const std::string csv = folder + "/out.csv";
  // Queued before the window opens, since the click inside it asks for the file name at once.
  responder.queueDialog({true, QString::fromStdString(csv)});
  int rows = 0, columns = 0;
  Show(
      [&](HHParameterEditorWindow &e) {
        rows = e.MSFlexGrid1->Rows();
        columns = e.MSFlexGrid1->Cols();
        e.Toolbar1->Button("CopyToFloppyTool")->trigger();
      },
      "");
  // Fatal on failure, because the next lines index the first dialog.
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].fileName.toStdString(), GetParam().fileName);
  EXPECT_EQ(responder.dialogs()[0].filter, "*.csv|*.csv");
  const std::string text = hhedit::FileText(csv);
  // The 2 keeps the line end in the comparison, as the expected line includes it.
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), GetParam().firstLine);
  // Every grid row, the last one too, ends in a line break, so breaks and rows are equal in
  // number. Commas are one fewer than columns: three columns give two.
  EXPECT_EQ(hhedit::Occurrences(text, "\r\n"), static_cast<size_t>(rows));
  EXPECT_EQ(hhedit::Occurrences(text.substr(0, text.find("\r\n")), ","), static_cast<size_t>(columns - 1));
  // A cancelled dialog writes nothing.
  std::remove(csv.c_str());
  responder.queueDialogCancel();
  Show([](HHParameterEditorWindow &e) { e.Toolbar1->Button("CopyToFloppyTool")->trigger(); }, "");
  // Holds only because the file of the first run was deleted before the cancelled one.
  EXPECT_FALSE(std::ifstream(csv).good());
}

TEST_P(EditorOutputsTest, TheReportGetsOneTitledTableAClickAndNeedsAReport) {
  Show(
      [](HHParameterEditorWindow &e) {
        // A failed assertion leaves this lambda only; the exit button is still clicked and the
        // window closes.
        ASSERT_TRUE(e.Toolbar1->Button("AddToReport")->isEnabled());
        e.Toolbar1->Button("AddToReport")->trigger();
        e.Toolbar1->Button("AddToReport")->trigger();
      },
      report);
  const std::string html = hhedit::FileText(report);
  const std::string start = std::string("<br><b>") + GetParam().title +
                            "</b>\r\n<table width=" + std::to_string(GetParam().width) + " border=1>\r\n";
  // Two clicks leave two whole tables: a click adds to the report and does not replace the table
  // before it.
  EXPECT_EQ(hhedit::Occurrences(html, start), 2u) << html;
  EXPECT_EQ(hhedit::Occurrences(html, "</table>\r\n"), 2u);
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{"Autodocumentation file updated.", "Autodocumentation file updated."}));
  // An empty report name means there is no report, and the button is disabled.
  Show([](HHParameterEditorWindow &e) { EXPECT_FALSE(e.Toolbar1->Button("AddToReport")->isEnabled()); }, "");
}

TEST_P(EditorOutputsTest, TheClipboardGetsTheWholeGridByTabsAndCarriageReturns) {
  QString expected;
  Show(
      [&](HHParameterEditorWindow &e) {
        const forms::FlexGrid &g = *e.MSFlexGrid1;
        for (int r = 0; r < g.Rows(); ++r) {
          QStringList cells;
          for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
          // The last row gets a line end too, so the clipboard text closes with one.
          expected += cells.join('\t') + "\r\n";
        }
        e.Toolbar1->Button("copy")->trigger();
      },
      "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

// Widths and first lines agree: 300 stands for three columns and so two commas, 700 for seven
// columns and six commas. Test names drop the first three letters of the window, giving
// HHSetContaminantToxicity for the second case.
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorOutputsTest,
    ::testing::Values(Outputs{"frmHHSetContaminantParameters", "contaminantparameters.csv",
                              "Human Health Contaminant Parameters", 300, "\"General\",,\r\n"},
                      Outputs{"frmHHSetContaminantToxicity", "contaminanttoxicityparameters.csv",
                              "Human Health Contaminant Toxicity", 500, "\"Arsenic\",,,,\r\n"},
                      Outputs{"frmHHSetExposureParametersSoil", "contaminantexposureparameters.csv",
                              "Human Health Exposure Parameters", 700,
                              "\"Exposure Parameters - Soil\",,,,,,\r\n"}),
    [](const ::testing::TestParamInfo<Outputs> &info) { return std::string(info.param.window).substr(3); });

} // namespace
