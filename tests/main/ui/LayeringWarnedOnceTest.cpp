// Samples deeper than the layering are told once per change the analyst makes: one OK of the
// prior window, a look at the prior and the way back to the soil data each show the layering
// again in several steps, which used to warn two or three times for the one change.
#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/colLayerDesigns.h"
#include "main/model/modGeneralModeling.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"

using modGlobalVariables::gcolStepForms;

namespace {

// Arsenic in soil at the surface and 1.5 and 3 m deep, Lead at the surface only.
const char *const kLayeredSamples = "Arsenic,7440-38-2,100,200,0,14.3,1,SO,1/15/2023\n"
                                    "Arsenic,7440-38-2,300,200,1.5,26.7,1,SO,1/15/2023\n"
                                    "Arsenic,7440-38-2,100,320,3,8.1,1,SO,1/15/2023\n"
                                    "Arsenic,7440-38-2,300,320,0,19.0,1,SO,1/15/2023\n"
                                    "Lead,7439-92-1,105,205,0,77.3,1,SO,1/20/2023\n"
                                    "Lead,7439-92-1,405,265,0,47.5,1,SO,1/20/2023\n";

class LayeringWarnedOnceTest : public nothingtosave::MainWindowLookTest {
protected:
  void SetUp() override {
    MainWindowLookTest::SetUp();
    CreateProjectWithData(path, kLayeredSamples);
    ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
    // The surface-only layering, under which Arsenic's deeper samples lie below the layers.
    Frame().ControlPanel().lblStep_Click(2);
    auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
    ASSERT_TRUE(site);
    responder.clear();
    ASSERT_NO_FATAL_FAILURE(Choose(*site->ctlAs<forms::FormsComboBox>("cmbLayerDesigns"), "Surface Only"));
    ASSERT_EQ(LayeringWarnings(), 1) << "choosing the layering warns";
    responder.clear();
  }
  // How often the analyst was told of data below the layering since the last clear.
  int LayeringWarnings() const {
    int told = 0;
    for (const QString &text : responder.promptTexts())
      told +=
          text.startsWith("Some of your data in this file are below your current layering scheme at z = 3");
    return told;
  }
  std::string Told() const { return responder.promptTexts().join(" | ").toStdString(); }
};

TEST_F(LayeringWarnedOnceTest, EachChangeTellsTheSamplesBelowTheLayeringOnce) {
  // A prior supported by Arsenic's samples, made with one OK of the prior window.
  priorWindows.answers = {{"Expert Opinion", 4, 3}};
  priorWindows.hardData = 1;
  Frame().RunCommand("mnuCreateANewPrior");
  ASSERT_GE(Frame().cmbMedia->findText("Geobayesian Data"), 0) << Told();
  EXPECT_EQ(LayeringWarnings(), 1) << "the prior's OK: " << Told();
  responder.clear();
  ASSERT_NO_FATAL_FAILURE(Show("Geobayesian Data", "Expert Opinion"));
  EXPECT_EQ(LayeringWarnings(), 1) << "the prior shown with Arsenic's samples: " << Told();
  responder.clear();
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  EXPECT_EQ(LayeringWarnings(), 1) << "back to Arsenic: " << Told();
  // Lead's samples all lie on the surface: no warning applies.
  responder.clear();
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Lead"));
  EXPECT_EQ(LayeringWarnings(), 0) << Told();
  // Each change is told anew: the next look at Arsenic tells again.
  responder.clear();
  ASSERT_NO_FATAL_FAILURE(Show("Soil", "Arsenic"));
  EXPECT_EQ(LayeringWarnings(), 1) << Told();
}

// A layering added in the site step, 0-1.5 and 1.5-3, under which Arsenic's samples at 3 m lie
// at the bottom of the deepest layer, in no layer: the editor's OK tells it, and the list that
// then shows the new layering tells it no more.
TEST_F(LayeringWarnedOnceTest, ALayeringAddedInTheSiteStepTellsTheSamplesOutsideItOnce) {
  auto *site = gcolStepForms->Get<frmStepEmptyFileExtents>(23);
  ASSERT_TRUE(site);
  const auto dialog = site->services.ShowNewLayerDesignForm;
  site->services.ShowNewLayerDesignForm = [](colLayerDesigns &designs, colPolygonLevels &,
                                             std::shared_ptr<clsDataSpatialExtent>, long, bool &added,
                                             std::string &name) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Two");
    design->setEditable(true);
    long order = 0;
    for (auto [top, bottom] : {std::pair{0.0, 1.5}, std::pair{1.5, 3.0}}) {
      auto layer = std::make_shared<clslayer>();
      layer->setZOrder(++order);
      layer->setZMinimum(top);
      layer->setZMaximum(bottom);
      layer->setInterpolate(true);
      design->AddExistingLayer(layer);
    }
    designs.Add(design);
    // As the layer editor's OK does.
    modGeneralModeling::WarnAboutDataOutsideLayering(*kova::CurrentSession().Records().dataExtent,
                                                     *design->Layers());
    added = true;
    name = "Two";
  };
  site->cmdAddLayer_Click();
  site->services.ShowNewLayerDesignForm = dialog;
  EXPECT_EQ(site->ctlAs<forms::FormsComboBox>("cmbLayerDesigns")->Text(), "Two");
  EXPECT_EQ(LayeringWarnings(), 1) << Told();
}

} // namespace
