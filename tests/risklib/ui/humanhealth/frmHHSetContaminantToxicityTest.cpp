/*
 * Exercises the editor of a contaminant's toxicity values, from the boxes and the grid to the
 * stored rows and the HTML report. The table kFields ties each field name to its position in a
 * profile and to its box, so the tests loop over one index and reach the box through Box and the
 * row through Stored. The toxicity type decides which of two groups of fields is open, checked and
 * saved. As the window is modal, Edit registers the callback first and shows the window
 * afterwards.
 */
#include "risklib/ui/humanhealth/frmHHSetContaminantToxicity.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/humanhealth/HHEditorTestSupport.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using Window = frmHHSetContaminantToxicity;
using hhedit::kNonNegativeTail;
using kova::test::ChemicalRow;
using kova::test::ProfileValues;

// The 22 toxicity fields in the order they are stored, noncarcinogenic first, with their
// positions (1 .. 34) among the values of a profile and their boxes [row][group].
struct Field {
  // The group is the medium's column: 0 water, 1 soil, 2 diet. In the grid the same box is at row
  // + 6 and group + 1, after six heading rows and the name column.
  const char *name;
  int position, row, group;
};
// Indexes 0 to 13 (box rows 0 to 5) are the noncarcinogenic group and 14 to 21 (rows 6 to 9) the
// carcinogenic one. The tests split at 14, so a field inserted or moved here changes what they
// expect.
const Field kFields[22] = {
    {"Oral RfD Water", 1, 0, 0},
    {"Oral RfD Soil", 3, 0, 1},
    {"Oral RfD Diet", 5, 0, 2},
    {"Oral Sub RfD Water", 27, 1, 0},
    {"Oral Sub RfD Soil", 28, 1, 1},
    {"Oral Sub RfD Diet", 29, 1, 2},
    {"Inhalation RfC Water", 7, 2, 0},
    {"Inhalation RfC Soil", 9, 2, 1},
    {"Inhalation Sub RfC Water", 30, 3, 0},
    {"Inhalation Sub RfC Soil", 31, 3, 1},
    {"Dermal RfD Water", 11, 4, 0},
    {"Dermal RfD Soil", 13, 4, 1},
    {"Dermal Sub RfD Water", 32, 5, 0},
    {"Dermal Sub RfD Soil", 33, 5, 1},
    {"Oral SF Water", 2, 6, 0},
    {"Oral SF Soil", 4, 6, 1},
    {"Oral SF Diet", 6, 6, 2},
    {"Inhalation UR/SF Water", 8, 7, 0},
    {"Inhalation UR/SF Soil", 10, 7, 1},
    {"Dermal SF Water", 12, 8, 0},
    {"Dermal SF Soil", 14, 8, 1},
    {"External SF Soil", 15, 9, 1},
};

// Field k holds k + 1.
ChemicalRow Profile(const char *name, const char *type, long key) {
  // Different values for all fields make a swapped box visible: Inhalation RfC Soil is index 7 and
  // holds 8, although its position in the profile is 9.
  std::vector<std::pair<int, double>> values;
  for (int k = 0; k < 22; ++k)
    values.emplace_back(kFields[k].position, k + 1);
  return {name, "7440382", "Inorganics", "No", type, ProfileValues(values), key};
}

// Unlike the names of the responder and its scope, whose order matters because one refers to the
// other, the scratch folder stands alone; it holds the report file.
class ToxicityEditorTest : public ::testing::Test {
protected:
  // One contaminant for each toxicity type, one with an empty type, and one whose name holds
  // characters that have a meaning in HTML.
  void SetUp() override {
    kova::test::MakeChemicalParameters(*project,
                                       {Profile("Arsenic", "Both", 1), Profile("Benzene", "Carcinogen", 2),
                                        Profile("Antimony", "Noncarcinogen", 3), Profile("Odd", "", 4),
                                        Profile("Cd <0.5> & \"Pb\"", "Both", 5)});
  }
  std::string Stored(const std::string &name, const std::string &field) {
    return hhedit::StoredChemicalValues(*project, name, field);
  }
  // Goes from the storage index to the window's layout: index 21, External SF Soil, is
  // valueBoxes[9][1]. Rows without a diet value must not be asked for group 2, which is why
  // callers go through kFields.
  QLineEdit &Box(Window &e, int k) { return *e.valueBoxes[kFields[k].row][kFields[k].group]; }
  void Edit(const std::string &contaminant, const std::function<void(Window &)> &act,
            const std::string &report = "") {
    hhedit::ExitAfter<Window>(script, "frmHHSetContaminantToxicity", act);
    Window window;
    window.setDatabase(*project);
    window.ContaminantChoices = {"Arsenic", "Benzene", "Antimony", "Odd", "Cd <0.5> & \"Pb\""};
    window.ContaminantSelected = contaminant;
    window.ShowTheForm(folder, report);
  }
  std::string folder = kova::test::MakeScratchFolder("hh-toxicity");
  std::shared_ptr<dao::Database> project = hhtest::MakeProjectDatabase("hh-toxicity-project");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(ToxicityEditorTest, TheBoxesShowTheProfileAndTheGridHoldsTheTable) {
  Edit("Antimony", [this](Window &e) {
    EXPECT_EQ(e.windowTitle(), "Set Human Health Contaminant Toxicity");
    EXPECT_EQ(e.RiskHelpContextID, 4515);
    EXPECT_EQ(e.lblToxicityType->text(), "Noncarcinogen");
    for (int k = 0; k < 22; ++k)
      EXPECT_EQ(Box(e, k).text(), QString::number(k + 1)) << kFields[k].name;
    // Sixteen rows are five of general text, the header at row 5 and ten parameters. Inhalation
    // RfC is box row 2 and so grid row 8, where the soil column shows 8.
    const forms::FlexGrid &g = *e.MSFlexGrid1;
    ASSERT_EQ(g.Rows(), 16);
    ASSERT_EQ(g.Cols(), 5);
    const char *header[] = {"Parameter", "Water", "Soil", "Diet", "Units"};
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(g.TextMatrix(5, c), QString(header[c]));
    EXPECT_EQ(g.TextMatrix(0, 0), QString("Antimony"));
    EXPECT_EQ(g.TextMatrix(4, 0), QString("Noncarcinogen"));
    const char *external[] = {"External Slope Factor", "", "22", "", "risk/yr per pCi/g"};
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(g.TextMatrix(15, c), QString(external[c])) << c;
    EXPECT_EQ(g.TextMatrix(8, 0), QString("Inhalation Reference Concentration"));
    EXPECT_EQ(g.TextMatrix(8, 2), QString("8"));
    EXPECT_TRUE(g.TextMatrix(8, 3).isEmpty()) << "no diet value";
    EXPECT_EQ(g.TextMatrix(12, 3), QString("17")) << "oral slope factor, diet";
    // The noncarcinogen's carcinogenic group is closed, the other open.
    EXPECT_FALSE(e.fraCarinogenicToxicity->isEnabled());
    // The frame and a box of its group are checked separately, since it is the box that a user
    // would type in.
    EXPECT_FALSE(Box(e, 21).isEnabled());
    EXPECT_TRUE(Box(e, 0).isEnabled());
  });
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

// The type decides the groups that are open and stored; an unknown type keeps the
// enabling left before and stores nothing, yet reports success.
TEST_F(ToxicityEditorTest, TheToxicityTypeDecidesWhatIsStored) {
  struct Case {
    const char *name;
    bool noncarcinogenic, carcinogenic;
  } cases[] = {
      {"Arsenic", true, true}, {"Benzene", false, true}, {"Antimony", true, false}, {"Odd", false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    responder.clear();
    // Each case opens on Antimony and then switches, so that the state left before is known: for
    // Odd, the carcinogenic group must still be closed.
    Edit("Antimony", [&](Window &e) {
      e.cmbAnalyteName->SetText(c.name);
      if (std::string(c.name) == "Odd")
        EXPECT_FALSE(Box(e, 14).isEnabled()) << "as the noncarcinogen left it";
      else
        EXPECT_EQ(Box(e, 14).isEnabled(), c.carcinogenic);
      // 100 to 121 lie outside the profile's 1 to 22, so each stored number shows whether it is
      // old or new. Closed boxes are filled too, to show that their text is ignored.
      for (int k = 0; k < 22; ++k)
        Box(e, k).setText(QString::number(100 + k));
      e.cmdOK->click();
    });
    for (int k = 0; k < 22; ++k) {
      // For Benzene, index 0 must still be "1" and index 14 must have become "114"; for Odd both
      // halves keep their old values.
      const bool stored = k < 14 ? c.noncarcinogenic : c.carcinogenic;
      EXPECT_EQ(Stored(c.name, kFields[k].name), std::to_string(stored ? 100 + k : k + 1)) << kFields[k].name;
    }
    EXPECT_EQ(responder.promptTexts(), QStringList{"Toxicity parameters updated successfully."});
  }
}

TEST_F(ToxicityEditorTest, ClosedBoxesAreNotCheckedAndRefusedOnesAreNamedInOrder) {
  // Benzene is a carcinogen, so only indexes 14 to 21 are open. Of the entries there, "-1" and
  // "abc" are refused, while the empty text and 1.50 are accepted and stored in the same update.
  Edit("Benzene", [this](Window &e) {
    Box(e, 0).setText("-3"); // closed: neither checked nor stored
    Box(e, 16).setText("-1");
    Box(e, 19).setText("abc");
    Box(e, 21).setText("");
    Box(e, 14).setText("1.50");
    e.cmdOK->click();
    EXPECT_EQ(Box(e, 16).text(), "17") << "the stored value again";
    EXPECT_EQ(Box(e, 19).text(), "20");
  });
  // No message names Oral RfD Water: the "-3" in its closed box was not looked at.
  EXPECT_EQ(responder.promptTexts(), (QStringList{QString("Oral SF Diet") + kNonNegativeTail,
                                                  QString("Dermal SF Water") + kNonNegativeTail,
                                                  "Toxicity parameters not updated successfully."}));
  EXPECT_EQ(Stored("Benzene", "Oral RfD Water"), "1");
  EXPECT_EQ(Stored("Benzene", "Oral SF Water"), "1.5");
  EXPECT_EQ(Stored("Benzene", "External SF Soil"), "") << "an emptied box is the empty text, not Null";
  EXPECT_EQ(Stored("Benzene", "Oral SF Diet"), "17");
}

// Names from the outside profile file reach the report as text, never as markup.
TEST_F(ToxicityEditorTest, TheReportTableEscapesTheNameAndHasTheGridsSize) {
  const std::string report = folder + "/report.htm";
  // Starts the report as an empty file, so whatever it holds afterwards was written by the editor.
  std::ofstream(report).close();
  Edit(
      "Cd <0.5> & \"Pb\"",
      [](Window &e) {
        // The button is open because a report path was passed to the window.
        EXPECT_TRUE(e.Toolbar1->Button("AddToReport")->isEnabled());
        e.Toolbar1->Button("AddToReport")->trigger();
      },
      report);
  const std::string html = hhedit::FileText(report);
  EXPECT_NE(html.find("<br><b>Human Health Contaminant Toxicity</b>\r\n<table width=500 border=1>\r\n"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>Cd &lt;0.5&gt; &amp; &quot;Pb&quot;</td>"), std::string::npos) << html;
  // The escaped form being present is not enough; the raw name must not appear anywhere else in
  // the report either.
  EXPECT_EQ(html.find("<0.5>"), std::string::npos);
  EXPECT_EQ(hhedit::Occurrences(html, "<tr>"), 16u);
  // Counts "<td" without its closing bracket, so cells with attributes are included: 16 rows of 5
  // make 80.
  EXPECT_EQ(hhedit::Occurrences(html, "<td"), 16u * 5u);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Autodocumentation file updated."});
}

TEST_F(ToxicityEditorTest, EachFailedWriteOfAnUpdateLeavesTheTable) {
  Window window;
  window.setDatabase(*project);
  window.ContaminantChoices = {"Arsenic"};
  window.ContaminantSelected = "Arsenic";
  script.On("frmHHSetContaminantToxicity", [](QWidget &w) { dynamic_cast<Window &>(w).cmdExit->click(); });
  window.ShowTheForm("", "");
  // 0.5 is not among the stored 1 to 22, so all fields change. The window was closed by the
  // script, but its boxes remain usable for the direct calls of SaveFormData.
  for (int k = 0; k < 22; ++k)
    Box(window, k).setText("0.5");
  const long failures =
      hhedit::ProbeEachWriteOfSave(*project, responder, 100, [&](bool &ok) { window.SaveFormData(ok); });
  // Arsenic is of type "Both" and has one row, so its 22 fields give at least 22 writes that can
  // fail. The limit is a lower bound because a save may write more than the values.
  EXPECT_GE(failures, 22);
  EXPECT_EQ(Stored("Arsenic", "External SF Soil"), "0.5");
}

} // namespace
