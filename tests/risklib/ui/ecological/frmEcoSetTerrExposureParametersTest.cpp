// The read-only species viewer over the single species table.
#include "risklib/ui/ecological/frmEcoSetTerrExposureParameters.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/ecological/EcoTestSupport.h"
#include "tests/support/ModalScript.h"

namespace {

// Shows the species viewer over a scratch project and checks it from two sides. Each test hands
// the viewer its database and species list, then registers a handler that runs while the window is
// open. The handler works with the controls and clicks the exit button, which lets ShowTheForm
// return. The prompts are read afterwards from the responder, which has recorded them in order.
class SpeciesViewer : public ::testing::Test {
protected:
  forms::ScriptedResponder responder;
  // Takes the responder by reference, so it has to be declared after it: members are destroyed in
  // reverse order.
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
  std::shared_ptr<dao::Database> db = ecotest::ScratchProject("species-viewer");
  frmEcoSetTerrExposureParameters viewer;
};

TEST_F(SpeciesViewer, ASpeciesWithoutAPictureStillShowsItsOwnValues) {
  std::vector<ecotest::Column> columns{{"Common Name", dao::dbText},
                                       {"Scientific Name", dao::dbText},
                                       {"Range", dao::dbText},
                                       {"Body Weight (kg)", dao::dbDouble},
                                       {"Soil Percent", dao::dbDouble}};
  // The shrew comes first both here and in the choices, so seeing the deer mouse first shows that
  // the viewer sorts.
  ecotest::MakeTable(*db, "Ecological Terrestrial Exposure Parameters", columns,
                     {{"Short-tailed shrew", "Blarina brevicauda", "Eastern North America", 0.015, 13.0},
                      {"Deer mouse", "Peromyscus maniculatus", "North America", 0.02, 2.0}});
  viewer.setDatabase(*db);
  viewer.setSpeciesChoices({"", "Short-tailed shrew", "Deer mouse"});
  std::vector<QString> seen;
  script.On("frmEcoSetTerrExposureParameters", [&](QWidget &) {
    // Sorted: the deer mouse first; it has no picture.
    seen.push_back(viewer.lblScientificName->text() + "|" + viewer.txtBodyWeight->text() + "|" +
                   viewer.txtPerSoilIR->text());
    viewer.cmbCommonName->setCurrentIndex(1);
    // Qt does not emit activated() when the index is set from code, so the user's choice is
    // completed by hand.
    emit viewer.cmbCommonName->activated(1);
    seen.push_back(viewer.lblScientificName->text() + "|" + viewer.txtBodyWeight->text() + "|" +
                   viewer.txtPerSoilIR->text());
    EXPECT_FALSE(viewer.cmdSaveChanges->isVisible());
    viewer.cmdExit->click();
  });
  viewer.ShowTheForm();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "Peromyscus maniculatus|0.02|2");
  // The percentages are shown as stored, not as fractions.
  EXPECT_EQ(seen[1], "Blarina brevicauda|0.015|13");
  EXPECT_EQ(viewer.SpeciesSelected, "Short-tailed shrew");
  // Neither picture file is shipped: each species says so once and loads anyway; the
  // fields the table lacks are named once per species.
  const QStringList said = responder.promptTexts();
  // Two species with two prompts each: the picture prompt at 0 and 2, the missing fields at 1 and
  // 3.
  ASSERT_EQ(said.size(), 4);
  EXPECT_EQ(said[0], "Picture for species not found.");
  EXPECT_EQ(said[2], "Picture for species not found.");
  EXPECT_TRUE(said[1].startsWith("The table \"Ecological Terrestrial Exposure Parameters\" has no field of "
                                 "these values:\nFood Ingestion Rate (kg dw/kg BW day)\nFoliage Percent"));
}

TEST_F(SpeciesViewer, AMissingTableIsToldOnceNotOncePerValue) {
  viewer.setDatabase(*db);
  viewer.setSpeciesChoices({"", "Meadow vole"});
  script.On("frmEcoSetTerrExposureParameters", [&](QWidget &) { viewer.cmdExit->click(); });
  viewer.ShowTheForm();
  // The picture prompt comes first here too, which puts the table message at index 1.
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_EQ(responder.promptTexts()[1],
            "The table \"Ecological Terrestrial Exposure Parameters\" is not in the project.");
  EXPECT_TRUE(viewer.txtBodyWeight->text().isEmpty());
}

} // namespace
