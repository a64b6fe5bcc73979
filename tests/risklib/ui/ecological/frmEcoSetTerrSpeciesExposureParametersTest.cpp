// The species exposure parameter editor of the terrestrial dose model, opened as the menu
// opens it, on a project the ecological set-up made.
#include "risklib/ui/ecological/frmEcoSetTerrSpeciesExposureParameters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ModalScript.h"

namespace {

using Editor = frmEcoSetTerrSpeciesExposureParameters;
using Texts = std::vector<std::string>;

const QString kNoPicture = "Picture for species not found.";

class SpeciesEditor : public ::testing::Test {
protected:
  void SetUp() override {
    db = terrestrial::MakeSetUpProject("species-editor");
    ASSERT_TRUE(db);
    responder.clear();
  }
  // Opens the editor; the handler works in the window, then leaves it.
  void Edit(std::function<void(Editor &)> work) {
    script.On("frmEcoSetTerrSpeciesExposureParameters", [work](QWidget &w) {
      auto &editor = static_cast<Editor &>(w);
      work(editor);
      editor.cmdExit->click();
    });
    const auto opened = script.handled.size();
    risk.SetTerrestrialExposureParameters(*db, "", "");
    ASSERT_EQ(script.handled.size(), opened + 1);
  }
  static void Show(Editor &e, const char *species, const char *sexAge = "SSL") {
    e.cmbSexAge->SetText(sexAge);
    e.cmbCommonName->SetText(species);
  }
  std::string Stored(const std::string &species, const std::string &field,
                     const std::string &sexAge = "SSL") {
    const Texts rows =
        ecotest::Rows(*db, "SELECT [" + field + "] FROM [Ecological Terrestrial Exposure Parameters " +
                               sexAge + "] WHERE CommonName = '" + species + "'");
    return rows.empty() ? "<no row>" : rows[0];
  }
  QStringList Messages() const { return responder.promptTexts(); }
  std::shared_ptr<dao::Database> db;
  EcoRiskLibrary risk;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

TEST_F(SpeciesEditor, TheFirstSpeciesOfTheSortedListShowsItsValuesAndTable) {
  Edit([&](Editor &e) {
    EXPECT_EQ(e.cmbCommonName->List(0), "American kestrel");
    EXPECT_EQ(e.cmbCommonName->ListCount(), 4);
    EXPECT_EQ(e.SpeciesSelected, "American kestrel");
    EXPECT_EQ(e.SexAgeSelected, "SSL");
    EXPECT_EQ(e.lblScientificName->text(), "Falco sparverius");
    EXPECT_EQ(e.txtFoodIR->text(), "0.08");
    EXPECT_EQ(e.txtAdherenceFactor->text().toDouble(), 1e-6);
    EXPECT_EQ(e.txtFracMammal->text(), "0.9");
    EXPECT_TRUE(e.txtPreyFracSeed->isEnabled()) << "a species eating mammals has its prey's diet";
    const forms::FlexGrid &grid = *e.MSFlexGrid1;
    ASSERT_EQ(grid.Rows(), 16);
    ASSERT_EQ(grid.Cols(), 3);
    EXPECT_FALSE(grid.isVisible());
    EXPECT_EQ(grid.TextMatrix(0, 0), "American kestrel parameters for SSL");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Food Ingestion Rate");
    EXPECT_EQ(grid.TextMatrix(1, 2), "kg dw / kg bw day");
    EXPECT_EQ(grid.TextMatrix(2, 2), "Unitless");
    EXPECT_EQ(grid.TextMatrix(10, 0), "Body Weight");
    EXPECT_EQ(grid.TextMatrix(10, 1), "0.12");
    EXPECT_EQ(grid.TextMatrix(10, 2), "kg");
    EXPECT_EQ(grid.TextMatrix(15, 0), "Prey Fraction Soil");
    // The shrew eats no mammals: its prey boxes are off.
    Show(e, "Short-tailed shrew", "Female");
    EXPECT_EQ(e.SpeciesSelected, "Short-tailed shrew");
    EXPECT_EQ(e.SexAgeSelected, "Female");
    EXPECT_EQ(e.txtFracEarthworm->text(), "1");
    EXPECT_FALSE(e.txtPreyFracSeed->isEnabled());
    EXPECT_EQ(grid.TextMatrix(0, 0), "Short-tailed shrew parameters for Female");
  });
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

// A species outside the picture table is loaded all the same: its own values, never the
// values of the species shown before, so that "Update" stores them under the right name.
TEST_F(SpeciesEditor, ASpeciesWithoutAPictureIsLoadedAllTheSame) {
  Edit([&](Editor &e) {
    Show(e, "Fixture species");
    EXPECT_EQ(e.SpeciesSelected, "Fixture species");
    EXPECT_EQ(e.txtFoodIR->text(), "0.2");
    EXPECT_EQ(e.txtBodyWeight->text(), "0.015");
    EXPECT_TRUE(e.picSpeciesImage->pixmap().isNull());
    e.cmdSaveChanges->click();
  });
  EXPECT_EQ(Messages(), (QStringList{kNoPicture, "Species parameters updated successfully.", kNoPicture}));
  EXPECT_EQ(Stored("Fixture species", "Body Weight (kg)"), "0.015");
  EXPECT_EQ(Stored("American kestrel", "Body Weight (kg)"), "0.12");
}

// The picture of a species whose file is there is shown; a species whose picture file cannot
// be read shows no picture, never the one of the species before.
TEST_F(SpeciesEditor, ASpeciesWhosePictureFileIsMissingShowsNoneNotThePreviousOne) {
  const QString folder = forms::AppPaths::inProgramFolder("ecosupport");
  ASSERT_TRUE(QDir().mkpath(folder));
  QImage kestrel(40, 30, QImage::Format_RGB32);
  kestrel.fill(Qt::darkYellow);
  ASSERT_TRUE(kestrel.save(folder + "/american_kestrel3.jpg", "JPG"));
  QFile::remove(folder + "/shorttailed_shrew2.jpg");
  Edit([&](Editor &e) {
    Show(e, "American kestrel");
    EXPECT_FALSE(e.picSpeciesImage->pixmap().isNull());
    Show(e, "Short-tailed shrew", "Female");
    EXPECT_TRUE(e.picSpeciesImage->pixmap().isNull());
    EXPECT_EQ(e.picSpeciesImage->text(), "(no picture)");
  });
  QFile::remove(folder + "/american_kestrel3.jpg");
}

// Negative numbers, text in numbers, fractions above 1 and zero intakes and body weights
// are told by field and not stored: the row keeps its values, which the boxes show again,
// and the update counts as unsuccessful. The entries that pass are stored.
TEST_F(SpeciesEditor, RefusedEntriesAreToldAndTheStoredValuesKept) {
  Edit([&](Editor &e) {
    e.txtBodyWeight->setText("-0.12");
    e.txtFoodIR->setText("0");
    e.txtInhalationRate->setText("a lot");
    e.txtPreyFracSoil->setText("1.5");
    e.txtFracSoilIR->setText("2.5");
    e.txtSurfaceArea->setText("1e3");
    e.cmdSaveChanges->click();
    EXPECT_EQ(e.txtBodyWeight->text(), "0.12");
    EXPECT_EQ(e.txtFoodIR->text(), "0.08");
    EXPECT_EQ(e.txtPreyFracSoil->text(), "0.05");
    EXPECT_EQ(e.txtSurfaceArea->text(), "1000");
  });
  const QString kept = "  It was not stored: the value stored before is kept.";
  const QString blank = " value is non-numeric or less than zero." + kept +
                        "  Either enter a positive value or, if the value is unknown, leave it blank.";
  EXPECT_EQ(Messages(),
            (QStringList{
                "Food Ingestion Rate (kg dw/kg BW day) is 0.  The daily doses need a value greater than 0; "
                "leave the box empty if the value is unknown." +
                    kept,
                "Inhalation Rate (m3/d)" + blank, "Body Weight (kg)" + blank,
                "Prey Soil Fraction value is non-numeric or outside the range of zero to one.  It has been "
                "reset to zero or the previous accepted value.  Enter a positive value within the range of "
                "zero to one.",
                "Species parameters not updated successfully."}))
      << Messages().join("\n").toStdString();
  EXPECT_EQ(Stored("American kestrel", "Body Weight (kg)"), "0.12");
  EXPECT_EQ(Stored("American kestrel", "Inhalation Rate (m3/d)"), "0.08");
  EXPECT_EQ(Stored("American kestrel", "Food Ingestion Rate (kg dw/kg BW day)"), "0.08");
  EXPECT_EQ(Stored("American kestrel", "Prey Soil Fraction"), "0.05");
  EXPECT_EQ(Stored("American kestrel", "Soil Fraction"), "2.5") << "any number of 0 or more";
  EXPECT_EQ(Stored("American kestrel", "Surface Area (cm2)"), "1000");
}

// Every field of the editor: a refused entry leaves the value stored in the project file
// and shows it again in its box. The stored value is set apart from what a replacement
// would give ("0" for a fraction, "" for the others).
TEST_F(SpeciesEditor, EveryFieldKeepsItsStoredValueOnARefusedEntry) {
  const struct {
    const char *box, *field, *stored, *refused;
  } cases[] = {
      {"txtFoodIR", "Food Ingestion Rate (kg dw/kg BW day)", "0.07", "-1"},
      {"txtFoodIR", "Food Ingestion Rate (kg dw/kg BW day)", "0.07", "0"},
      {"txtFracFoliage", "Foliage Fraction", "0.2", "1.5"},
      {"txtFracSeed", "Seed Fraction", "0.2", "abc"},
      {"txtFracEarthworm", "Earthworm Fraction", "0.2", "-0.1"},
      {"txtFracMammal", "Mammal Fraction", "0.4", "2"},
      {"txtFracSoilIR", "Soil Fraction", "0.03", "-2.5"},
      {"txtAdherenceFactor", "Adherence Factor", "2E-06", "x"},
      {"txtSurfaceArea", "Surface Area (cm2)", "150", "-10"},
      {"txtInhalationRate", "Inhalation Rate (m3/d)", "0.08", "a lot"},
      {"txtInhalationRate", "Inhalation Rate (m3/d)", "0.08", "0"},
      {"txtBodyWeight", "Body Weight (kg)", "1.3", "-0.12"},
      {"txtBodyWeight", "Body Weight (kg)", "1.3", "0"},
      {"txtAreaUsageFactor", "Area Usage Factor", "0.5", "-1"},
      {"txtPreyFracFoliage", "Prey Foliage Fraction", "0.3", "1.01"},
      {"txtPreyFracSeed", "Prey Seed Fraction", "0.3", "seed"},
      {"txtPreyFracEarthworm", "Prey Earthworm Fraction", "0.3", "-1"},
      {"txtPreyFracSoil", "Prey Soil Fraction", "0.1", "1.5"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.refused);
    terrestrial::SetSpecies(*db, "American kestrel", c.field, c.stored);
    responder.clear();
    QString shown;
    Edit([&](Editor &e) {
      auto *box = e.findChild<QLineEdit *>(c.box);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), c.stored);
      box->setText(c.refused);
      e.cmdSaveChanges->click();
      shown = box->text();
    });
    EXPECT_EQ(Stored("American kestrel", c.field), c.stored);
    EXPECT_EQ(shown, c.stored);
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().last(), "Species parameters not updated successfully.");
  }
}

// The sums are told as the default number text gives them: 0.3 + 0.2 + 0.1 + 0.3 is
// 0.8999999999999999 in binary, "0.9" in 15 digits. The band includes both ends.
TEST_F(SpeciesEditor, DietFractionsOutsideTheBandAreToldTheEndsPass) {
  struct Case {
    const char *worm, *seed, *mammal, *foliage;
    QString told;
  };
  const Case cases[] = {
      {"0.3", "0.2", "0.1", "0.3",
       "Sum of Foliage, Seed, Invert, and Mammal fractions is 0.9.  These values should sum to 1."},
      {"0.25", "0.25", "0.25", "0.2", ""},
      {"0.3", "0.25", "0.25", "0.25", ""},
      {"0.3", "0.25", "0.25", "0.2501",
       "Sum of Foliage, Seed, Invert, and Mammal fractions is 1.0501.  These values should sum to 1."},
      {"0.2", "0.25", "0.25", "0.2499",
       "Sum of Foliage, Seed, Invert, and Mammal fractions is 0.9499.  These values should sum to 1."}};
  for (const Case &c : cases) {
    responder.clear();
    Edit([&](Editor &e) {
      Show(e, "Short-tailed shrew");
      e.txtFracEarthworm->setText(c.worm);
      e.txtFracSeed->setText(c.seed);
      e.txtFracMammal->setText(c.mammal);
      e.txtFracFoliage->setText(c.foliage);
      for (QLineEdit *prey :
           {e.txtPreyFracFoliage, e.txtPreyFracSeed, e.txtPreyFracEarthworm, e.txtPreyFracSoil})
        prey->setText("0.25");
      e.cmdSaveChanges->click();
    });
    const QStringList expected = c.told.isEmpty()
                                     ? QStringList{"Species parameters updated successfully."}
                                     : QStringList{c.told, "Species parameters not updated successfully."};
    EXPECT_EQ(Messages(), expected) << c.foliage;
    EXPECT_EQ(Stored("Short-tailed shrew", "Foliage Fraction"), c.foliage) << "stored in every case";
  }
}

// A species the receptor list names but the class's table lacks: nothing is stored, and
// the analyst is told why.
TEST_F(SpeciesEditor, ASpeciesWithoutARowIsToldAndNothingChanges) {
  const auto before = kova::test::DumpDatabase(*db);
  Edit([&](Editor &e) {
    Show(e, "Red fox");
    EXPECT_TRUE(e.txtFoodIR->text().isEmpty());
    e.txtFoodIR->setText("0.1");
    e.cmdSaveChanges->click();
    EXPECT_EQ(e.txtFoodIR->text(), "0.1") << "what was typed stays";
  });
  EXPECT_TRUE(kova::test::DumpDatabase(*db) == before);
  ASSERT_GE(Messages().size(), 2);
  EXPECT_TRUE(Messages().contains("The species parameters of Red fox for SSL could not be stored (Ecological "
                                  "Terrestrial Exposure Parameters SSL "
                                  "has no row for them).  The stored values were left as they were."))
      << Messages().join("\n").toStdString();
  EXPECT_EQ(Messages().last(), "Species parameters not updated successfully.");
}

// Each write that fails (the index the copy lacks included) leaves every table as it was,
// says so and keeps what was typed.
TEST_F(SpeciesEditor, EachFailedWriteLeavesTheStoredRowAndTheTypedValues) {
  db->TableDefs("Ecological Terrestrial Exposure Parameters Male").Indexes().Delete("CommonName");
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const auto before = kova::test::DumpDatabase(*db);
    const QString typed = mode == kova::test::FaultMode::OneShot ? "0.13" : "0.14";
    const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
      responder.clear();
      bool kept = false;
      Edit([&](Editor &e) {
        Show(e, "American kestrel", "Male");
        e.txtBodyWeight->setText(typed);
        const bool raised = kova::test::RaisesWhileProbed(probe, [&] { e.cmdSaveChanges->click(); });
        EXPECT_FALSE(raised) << probe.What();
        kept = e.txtBodyWeight->text() == typed;
      });
      if (probe.reached) {
        EXPECT_TRUE(kova::test::DumpDatabase(*db) == before) << probe.What();
        ASSERT_EQ(Messages().size(), 2) << probe.What();
        EXPECT_TRUE(
            Messages()[0].startsWith("The species parameters of American kestrel for Male could not be "
                                     "stored"))
            << Messages()[0].toStdString();
        EXPECT_EQ(Messages()[1], "Species parameters not updated successfully.");
        EXPECT_TRUE(kept) << probe.What();
      }
    });
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode) << ": the changed record is written";
    EXPECT_EQ(Stored("American kestrel", "Body Weight (kg)", "Male"), typed.toStdString());
  }
  EXPECT_EQ(Stored("American kestrel", "Body Weight (kg)", "SSL"), "0.12") << "another class's table";
}

TEST_F(SpeciesEditor, TheToolBarCopiesTheWholeTable) {
  Edit([&](Editor &e) {
    Show(e, "Short-tailed shrew");
    e.Toolbar1->Button("copy")->trigger();
    EXPECT_FALSE(e.Toolbar1->Button("AddToReport")->isEnabled());
    e.Toolbar1->Button("CopyToFloppyTool")->trigger();
  });
  ASSERT_EQ(responder.dialogs().size(), 1);
  EXPECT_EQ(responder.dialogs()[0].fileName, "speciesparameters.csv");
  // 16 rows, each ended by CR LF.
  const QStringList lines = QApplication::clipboard()->text().split("\r\n");
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[0], "Short-tailed shrew parameters for SSL\tValue\tUnits");
  EXPECT_EQ(lines[7], "Dermal Contact Adherence Factor\t" +
                          QString::fromStdString(Stored("Short-tailed shrew", "Adherence Factor")) +
                          "\tkg/ cm^2");
  EXPECT_EQ(lines[11], "Area Usage Factor\t1\tUnitless");
}

TEST_F(SpeciesEditor, WithoutTheSetUpNothingOpensAndTheAnalystIsTold) {
  db->TableDefs().Delete("Ecological Terrestrial Exposure Parameters SSL");
  risk.SetTerrestrialExposureParameters(*db, "", "");
  EXPECT_TRUE(script.handled.isEmpty());
  EXPECT_EQ(Messages().size(), 1);
}

// Edits survive closing and opening the project, and the next daily dose uses them.
// Fixture species and "X" at 10 mg/kg: soil dose AUF C FIR Fsoil, dermal AUF C SA AF ABSF
// / BW, inhalation AUF IR (C/VF + C/PEF) / BW; the food dose (4.660867564, as published
// with the worked example) needs no body weight.
TEST_F(SpeciesEditor, StoredEditsSurviveReopeningAndChangeTheDailyDoses) {
  auto dose = [&](EcoRiskLibrary::Flags pathways) {
    std::string species = "Fixture species", sexAge = "SSL", names;
    std::vector<double> doses;
    bool cancelled = false;
    risk.KOVARetrieveDailyDose("X", {0.0, 10.0}, 2, *db, species, sexAge, names, pathways, doses, cancelled,
                               false);
    EXPECT_FALSE(cancelled);
    return doses.at(1);
  };
  const EcoRiskLibrary::Flags all{false, true, true, true, true};
  auto independent = [](double bw, double fSoil) {
    const double c = 10, food = 4.660867564437897;
    return food + c * 0.2 * fSoil + c * 100 * 1e-6 * 0.1 / bw + 0.03 * (c / 1e4 + c / 1.36e9) / bw;
  };
  // R: 4.660867564437897 + 10*0.2*0.05 + 10*100*1e-6*0.1/0.015 + 0.03*(10/1e4 + 10/1.36e9)/0.015
  //    = 4.76953424581045
  EXPECT_NEAR(dose(all), 4.76953424581045, 1e-12 * 4.77);
  EXPECT_NEAR(dose(all), independent(0.015, 0.05), 1e-12 * 4.77);
  Edit([](Editor &e) {
    Show(e, "Fixture species");
    e.txtBodyWeight->setText("0.02");
    e.txtFracSoilIR->setText("0.08");
    e.cmdSaveChanges->click();
  });
  EXPECT_TRUE(Messages().contains("Species parameters updated successfully."));
  const std::string path = db->Name();
  db->Close();
  db = dao::DBEngine().OpenDatabase(path);
  Edit([](Editor &e) {
    Show(e, "Fixture species");
    EXPECT_EQ(e.txtBodyWeight->text(), "0.02");
  });
  // R: 4.660867564437897 + 10*0.2*0.08 + 10*100*1e-6*0.1/0.02 + 0.03*(10/1e4 + 10/1.36e9)/0.02
  //    = 4.82736757546731
  EXPECT_NEAR(dose(all), independent(0.02, 0.08), 1e-12 * 4.83);
  EXPECT_NEAR(dose(all), 4.82736757546731, 1e-12 * 4.83);
}

// A body weight left empty in the editor (stored as unknown) gives doses that end with a
// message naming what is missing, never a dose of 0 taken for safe.
TEST_F(SpeciesEditor, AnUnknownBodyWeightEndsTheDosesWithAMessageNeverAZeroDose) {
  Edit([](Editor &e) {
    Show(e, "Fixture species");
    e.txtBodyWeight->setText("");
    e.cmdSaveChanges->click();
  });
  EXPECT_EQ(Stored("Fixture species", "Body Weight (kg)"), "");
  responder.clear();
  std::string species = "Fixture species", sexAge = "SSL", names;
  EcoRiskLibrary::Flags food{false, true, true, false, false};
  std::vector<double> doses;
  bool cancelled = false;
  risk.KOVARetrieveDailyDose("X", {0.0, 10.0}, 2, *db, species, sexAge, names, food, doses, cancelled, false);
  EXPECT_TRUE(cancelled) << "no pathway could be computed";
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("Food Ingestion Soil Ingestion")) << Messages()[0].toStdString();
}

} // namespace
