/*
 * Opens the editor of a contaminant's physical parameters, works its widgets and checks what
 * reaches a project database. The fixture fills the chemical table with profiles whose twelve
 * values are known; Edit shows the window on one contaminant, runs a callback while it is open and
 * then leaves by Exit. Stored reads the table afterwards, so a test can compare the boxes, the
 * grid and the rows. The window is modal, so its script has to be registered before it is shown,
 * and the responder collects the messages raised meanwhile.
 */
#include "risklib/ui/humanhealth/frmHHSetContaminantParameters.h"

#include <gtest/gtest.h>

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

namespace {

using Window = frmHHSetContaminantParameters;
using hhedit::kNonNegativeTail;
using kova::test::ChemicalRow;
using kova::test::ProfileValues;

// Each name serves twice: as the table field asked for in Stored and, by its index, as the place
// of its box in lineBoxes. The order must stay that of the window's lines.
const char *const kFields[Window::kLines] = {"VF",  "PEF",    "ABS",    "KP",       "CSAT",     "HalfLife",
                                             "IEF", "Wet BV", "Dry BV", "Milk BTF", "Beef BTF", "Fish BTF"};
// Only the first seven lines have names. An index above kIEF is one of the five food chain lines,
// Wet BV to Fish BTF, which the tests address as a range.
enum { kVF, kPEF, kABS, kKP, kCSAT, kHalfLife, kIEF };

// Positions (1 .. 34) of the twelve fields among the values of a profile.
const int kPositions[Window::kLines] = {21, 22, 23, 24, 26, 25, 34, 16, 17, 18, 19, 20};

// A profile whose twelve values are 0.0n for line n (1 .. 12).
ChemicalRow Profile(const char *name, const char *anatype, const char *volatileText, long key) {
  // Pairs of position and value, because the profile's order is not the window's: CSAT is the
  // fifth line but sits at position 26 with 0.05, while HalfLife is the sixth at position 25 with
  // 0.06.
  std::vector<std::pair<int, double>> values;
  for (int l = 0; l < Window::kLines; ++l)
    values.emplace_back(kPositions[l], 0.01 * (l + 1));
  return {name, "71432", anatype, volatileText, "Carcinogen", ProfileValues(values), key};
}

// A new fixture is built for each test, but several Edit calls within one test share its database
// and responder, so edits and prompts pile up. The responder is declared before the scope that
// refers to it and so outlives it.
class PhysicalParametersEditorTest : public ::testing::Test {
protected:
  // The rows combine the classes with the spellings "YES", "Yes" and "No", and Mystery has neither
  // class nor volatility. Benzene appears twice, under keys 1 and 9, so a save by name has to
  // reach two rows.
  void SetUp() override {
    kova::test::MakeChemicalParameters(
        *project, {Profile("Benzene", "Organics", "YES", 1), Profile("Toluene", "Organics", "Yes", 2),
                   Profile("Chromium VI", "Inorganics", "Yes", 3), Profile("Lead", "Inorganics", "No", 4),
                   Profile("Cesium-137", "Radionuclides", "Yes", 5),
                   Profile("Uranium-238", "Radionuclides", "No", 6), Profile("Mystery", "", "", 7),
                   Profile("4,4'-DDT", "Organics", "YES", 8), Profile("Benzene", "Organics", "YES", 9)});
  }
  // Gives the field's value from each row of that name, joined by a bar: "0.01|0.01" for Benzene's
  // VF, plain "0.01" for Lead's.
  std::string Stored(const std::string &name, const std::string &field) {
    return hhedit::StoredChemicalValues(*project, name, field);
  }
  // The window exists only during this call, so its widgets can be examined only in act, while
  // checks of the stored rows belong after the call.
  void Edit(const std::string &contaminant, const std::function<void(Window &)> &act,
            const std::string &report = "") {
    hhedit::ExitAfter<Window>(script, "frmHHSetContaminantParameters", act);
    Window window;
    window.setDatabase(*project);
    // Eight choices for nine rows: Benzene is offered once although two rows carry the name.
    window.ContaminantChoices = {"Benzene",    "Toluene",     "Chromium VI", "Lead",
                                 "Cesium-137", "Uranium-238", "Mystery",     "4,4'-DDT"};
    window.ContaminantSelected = contaminant;
    window.ShowTheForm("", report);
  }
  std::shared_ptr<dao::Database> project = hhtest::MakeProjectDatabase("hh-physical");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(PhysicalParametersEditorTest, TheContaminantsValuesAndGeneralTextsAreShownAndPutInTheGrid) {
  Edit("Chromium VI", [](Window &e) {
    EXPECT_EQ(e.windowTitle(), "Set Human Health Contaminant Physical Parameters");
    EXPECT_EQ(e.RiskHelpContextID, 4538);
    EXPECT_EQ(e.cmbAnalyteName->Text(), "Chromium VI");
    EXPECT_EQ(e.lblAnatype->text(), "Inorganics");
    EXPECT_EQ(e.lblCasNumber->text(), "CAS # = 71432");
    EXPECT_EQ(e.lblVolatile->text(), "Volatile = Yes");
    EXPECT_EQ(e.Volatile, "Yes");
    for (int l = 0; l < Window::kLines; ++l)
      EXPECT_EQ(e.lineBoxes[l]->text().toDouble(), 0.01 * (l + 1)) << kFields[l];
    const forms::FlexGrid &g = *e.MSFlexGrid1;
    // Rows 0 to 3 hold the general texts and row 4 a caption, so line index l is at row l + 5 up
    // to IEF (ABS: 2 + 5 = 7). The food chain caption at row 12 pushes the rest down by one: Fish
    // BTF is 11 + 6 = 17.
    ASSERT_EQ(g.Rows(), 18);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), QString("General"));
    EXPECT_TRUE(g.TextMatrix(0, 1).isEmpty());
    EXPECT_EQ(g.TextMatrix(2, 0), QString("CAS # = 71432"));
    EXPECT_EQ(g.TextMatrix(4, 0), QString("Physical Contaminant Parameters"));
    EXPECT_EQ(g.TextMatrix(7, 0), QString("Dermal Absorption Factor (ABS)"));
    EXPECT_EQ(g.TextMatrix(7, 1), QString("0.03"));
    EXPECT_EQ(g.TextMatrix(11, 2), QString("(L-hr)/(m^3-day)"));
    EXPECT_EQ(g.TextMatrix(12, 0), QString("Food chain contaminant parameters"));
    EXPECT_EQ(g.TextMatrix(17, 0), QString("Fish bioaccumulation factor (Fish BTF)"));
    EXPECT_EQ(g.TextMatrix(17, 2), QString("L/kg"));
    // The name column is as wide as its longest caption allows.
    EXPECT_GT(g.ColWidth(0), 1.2 * 2000);
  });
  // A selected name that is not among the choices falls back to the first choice instead of
  // leaving the editor empty.
  Edit("Not in the table", [](Window &e) { EXPECT_EQ(e.cmbAnalyteName->Text(), "Benzene") << "the first"; });
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

// Which lines are open by analyte class and volatility ("Yes"), and which are stored
// ("YES" for VF): twelve new values typed in each case.
TEST_F(PhysicalParametersEditorTest, TheClassAndVolatilityDecideWhichLinesAreOpenAndWhichAreStored) {
  // Being open and being stored are separate: Toluene's VF is open but keeps its old value, since
  // its volatility is spelled "Yes", and Uranium-238's IEF is closed but stored.
  struct Case {
    const char *name;
    const char *enabled; // VF ABS KP CSAT HalfLife IEF: 1 open
    const char *written; // the twelve lines: 1 stored
  } cases[] = {
      {"Benzene", "111100", "111110011111"},     {"Toluene", "111100", "011110011111"},
      {"Chromium VI", "111100", "011110011111"}, {"Lead", "011100", "011110011111"},
      {"Cesium-137", "000011", "010001111111"},  {"Uranium-238", "000010", "010001111111"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Edit(c.name, [&](Window &e) {
      // Maps the six characters of enabled to line indexes, since that string skips PEF and the
      // food chain. The string written needs no such map: it has one character for each line.
      const int switched[6] = {kVF, kABS, kKP, kCSAT, kHalfLife, kIEF};
      for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(e.lineBoxes[switched[k]]->isEnabled(), c.enabled[k] == '1') << kFields[switched[k]];
        EXPECT_EQ(e.lineLabels[switched[k]]->isEnabled(), c.enabled[k] == '1') << kFields[switched[k]];
      }
      EXPECT_TRUE(e.lineBoxes[kPEF]->isEnabled());
      // The typed values run from 0.50 to 0.61 and the stored ones from 0.01 to 0.12. As the
      // ranges don't meet, a value read back tells whether its line was written. setText also
      // fills closed boxes, which a user could not do.
      for (int l = 0; l < Window::kLines; ++l)
        e.lineBoxes[l]->setText(QString::number(0.5 + 0.01 * l));
      e.cmdOK->click();
    });
    for (int l = 0; l < Window::kLines; ++l) {
      // For Cesium-137, VF has '0' and must still be 0.01, while PEF has '1' and must now be 0.51.
      const double expected = c.written[l] == '1' ? 0.5 + 0.01 * l : 0.01 * (l + 1);
      // std::stod stops at the bar, so for Benzene this compares the first of the two rows only.
      EXPECT_DOUBLE_EQ(std::stod(Stored(c.name, kFields[l])), expected) << kFields[l];
    }
    // The responder is not cleared between the cases, hence the look at the last prompt alone.
    EXPECT_EQ(responder.promptTexts().last(), "Contaminant parameters updated successfully.");
  }
}

// Another class keeps the lines as the contaminant before left them, and stores PEF and the
// food chain alone.
TEST_F(PhysicalParametersEditorTest, AnUnknownClassKeepsTheEnablingAndStoresOnlyThePermanentLines) {
  Edit("Cesium-137", [](Window &e) {
    // Choosing by name in the open window matters here: Mystery must inherit the state that
    // Cesium-137 has just set, with VF closed and HalfLife open.
    e.cmbAnalyteName->SetText("Mystery");
    EXPECT_EQ(e.ContaminantSelected, "Mystery");
    EXPECT_FALSE(e.lineBoxes[kVF]->isEnabled()) << "as the radionuclide left it";
    EXPECT_TRUE(e.lineBoxes[kHalfLife]->isEnabled());
    for (int l = 0; l < Window::kLines; ++l)
      e.lineBoxes[l]->setText("0.9");
    e.cmdOK->click();
  });
  // Compares two truth values, so it fails both when a permanent line was not stored and when
  // another line was. No profile value is 0.9, so an untouched line can't match by chance.
  for (int l = 0; l < Window::kLines; ++l)
    EXPECT_EQ(Stored("Mystery", kFields[l]) == "0.9", l == kPEF || l > kIEF) << kFields[l];
}

// Typed numbers are stored in their canonical text and shown as stored.
TEST_F(PhysicalParametersEditorTest, NumbersAreStoredInTheirShortTextAndAnEmptyBoxAsTheEmptyText) {
  struct Case {
    const char *typed, *stored;
  } cases[] = {{"1.50", "1.5"}, {"0.00001", "1E-05"}, {"36.0", "36"}, {"", ""}, {"1e-3", "0.001"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    Edit("Benzene", [&](Window &e) {
      e.lineBoxes[kPEF]->setText(c.typed);
      e.cmdOK->click();
      // Still inside the open window: the update has replaced the typed text by the stored one, in
      // the box and in PEF's grid row.
      EXPECT_EQ(e.lineBoxes[kPEF]->text(), c.stored);
      EXPECT_EQ(e.MSFlexGrid1->TextMatrix(6, 1), QString(c.stored));
    });
    EXPECT_EQ(Stored("Benzene", "PEF"), std::string(c.stored) + "|" + c.stored) << "both rows of the name";
  }
}

// One bad entry does not cancel the update: each refused line gets its own message, the valid KP
// is stored, and the closing message still reports failure.
TEST_F(PhysicalParametersEditorTest, RefusedEntriesAreResetNamedAndNotStored) {
  Edit("Benzene", [](Window &e) {
    e.lineBoxes[kVF]->setText("-1");
    // 1.5 would pass as a non-negative number, but ABS also has an upper limit of one and a
    // message of its own. KP has no such limit, so its 2 is accepted.
    e.lineBoxes[kABS]->setText("1.5");
    e.lineBoxes[kKP]->setText("2");
    e.cmdOK->click();
    EXPECT_EQ(e.lineBoxes[kABS]->text(), "0.03") << "the stored value again";
  });
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{
                QString("VF") + kNonNegativeTail,
                "ABS value is non-numeric or outside the range of zero to one.  It has been reset to zero or "
                "the previous accepted value.  Enter a positive value within the range of zero to one.",
                "Contaminant parameters not updated successfully."}));
  EXPECT_EQ(Stored("Benzene", "VF"), "0.01|0.01");
  EXPECT_EQ(Stored("Benzene", "ABS"), "0.03|0.03");
  EXPECT_EQ(Stored("Benzene", "KP"), "2|2") << "the valid ones are stored";
  // Both ends of the ABS range are allowed. The prompts are cleared first because the whole list
  // is compared, and it still holds those of the refused update.
  for (const char *edge : {"0", "1"}) {
    responder.clear();
    Edit("Benzene", [&](Window &e) {
      e.lineBoxes[kABS]->setText(edge);
      e.cmdOK->click();
    });
    EXPECT_EQ(Stored("Benzene", "ABS"), std::string(edge) + "|" + edge);
    EXPECT_EQ(responder.promptTexts(), QStringList{"Contaminant parameters updated successfully."});
  }
}

// An apostrophe can end a quoted name early in a query or search text, so this name has to survive
// both the load and the save.
TEST_F(PhysicalParametersEditorTest, ANameWithAnApostropheLoadsAndSaves) {
  Edit("4,4'-DDT", [](Window &e) {
    EXPECT_EQ(e.lineBoxes[kCSAT]->text(), "0.05");
    e.lineBoxes[kCSAT]->setText("7");
    e.cmdOK->click();
  });
  EXPECT_EQ(Stored("4,4'-DDT", "CSAT"), "7");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Contaminant parameters updated successfully."});
}

TEST_F(PhysicalParametersEditorTest, EachFailedWriteOfAnUpdateLeavesTheTable) {
  Window window;
  window.setDatabase(*project);
  window.ContaminantChoices = {"Benzene"};
  window.ContaminantSelected = "Benzene";
  script.On("frmHHSetContaminantParameters", [](QWidget &w) { dynamic_cast<Window &>(w).cmdExit->click(); });
  window.ShowTheForm("", "");
  // The window has already been closed by Exit but the object is still alive, so its boxes can be
  // filled and SaveFormData called directly, as often as the probe needs. 0.25 differs from all
  // the profile's values.
  for (int l = 0; l < Window::kLines; ++l)
    window.lineBoxes[l]->setText("0.25");
  const long failures =
      hhedit::ProbeEachWriteOfSave(*project, responder, 100, [&](bool &ok) { window.SaveFormData(ok); });
  // Ten lines stored in both Benzene rows, and the lookup index made.
  EXPECT_GE(failures, 20);
  // After the failed attempts a save has gone through, in both rows of the name.
  EXPECT_EQ(Stored("Benzene", "VF"), "0.25|0.25");
}

} // namespace

namespace {

// Typed values that were not updated are dropped: by Exit, and by choosing another
// contaminant (choosing the one shown reloads nothing).
TEST_F(PhysicalParametersEditorTest, EntriesNotUpdatedAreDroppedByExitOrAnotherContaminant) {
  // Comparing the whole database also catches a write to a table or row that no single lookup
  // would ask for.
  const auto before = kova::test::DumpDatabase(*project);
  Edit("Lead", [](Window &e) {
    e.lineBoxes[kPEF]->setText("99");
    e.cmbAnalyteName->SetText("Lead");
    EXPECT_EQ(e.lineBoxes[kPEF]->text(), "99") << "the contaminant shown is not reloaded";
    // Leaving for Toluene and coming back forces a reload, which replaces the typed 99 by the
    // stored 0.02.
    e.cmbAnalyteName->SetText("Toluene");
    e.cmbAnalyteName->SetText("Lead");
    EXPECT_EQ(e.lineBoxes[kPEF]->text(), "0.02");
    // Left in the box when Edit exits, so the dump below also proves that Exit saves nothing.
    e.lineBoxes[kPEF]->setText("98");
  });
  EXPECT_EQ(kova::test::DumpDatabase(*project), before);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace
