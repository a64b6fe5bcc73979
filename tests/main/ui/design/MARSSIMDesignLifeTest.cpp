// A MARSSIM survey design from first to last in a real project of a site without data:
// named (and so locked) through the naming dialog, saved, reopened with its samples and its
// layer design, deleted from the MARSSIM step, and gone after another save and reopen.
#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/design/frmNameYourMARSSIMDesign.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace modGlobalVariables;

// Follows one design through the session's shared records and the project file. The helper hands
// those records to the naming dialog, so a successful OK changes the open project itself, and each
// save and reopen makes the later checks read what the file holds. The order matters: the current
// design must have its layers and samples before it is named, and it must be saved before the
// reopened copy can be compared and deleted.
class MARSSIMDesignLife : public projecttest::ProjectTest {
protected:
  void NameTheCurrentDesign(const QString &name, bool &locked, std::string &lockedName) {
    frmNameYourMARSSIMDesign dialog;
    QTimer::singleShot(0, &dialog, [&] {
      dialog.txtNewName->setText(name);
      dialog.cmdOK->click();
      // Closes the dialog if the name was refused, so the test fails at its check of `locked` and
      // does not hang.
      if (dialog.isVisible())
        dialog.cmdCancel->click();
    });
    dialog.ShowTheForm(
        kova::CurrentSession().ProjectDatabase(), *kova::CurrentSession().Records().marssimSampleDesigns,
        *kova::CurrentSession().Records().marssimSampleDesign, *kova::CurrentSession().Records().layerDesigns,
        *kova::CurrentSession().Records().polygonLevels, locked, lockedName);
  }
};

TEST_F(MARSSIMDesignLife, ANamedDesignIsLockedSavedReopenedAndDeleted) {
  const std::string path = dir + "/survey.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  // Copied as text now, to be compared with the reopened design's layers further down.
  const std::string siteLayers = kova::CurrentSession().Records().layerDesigns->Item(1)->Name();
  // This reference points into the session's records, so it is used only before the project is
  // closed and reopened.
  clsMARSSIMSampleDesign &current = *kova::CurrentSession().Records().marssimSampleDesign;
  current.setLayerDesign(kova::CurrentSession().Records().layerDesigns->Item(1));
  current.setLayerDesignName(siteLayers);
  current.setClass(1);
  current.setStatisticalTest(1);
  current.setDCGL(5);
  current.setOriginalNumberOfSamples(3);
  // Slot 0 is a filler: three samples need four entries, and the first sample lies at 10, 15.
  current.SetSampleDesign(3, {0, 10, 20, 30}, {0, 15, 25, 35}, {0, 0, 0, 0});

  bool locked = false;
  std::string lockedName;
  NameTheCurrentDesign("Unit A", locked, lockedName);
  // On failure the prompts shown are printed, which tells why the dialog refused the name.
  ASSERT_TRUE(locked) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(lockedName, "Unit A");
  ASSERT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Count(), 1);

  SaveCloseAndReopen(path);
  ASSERT_TRUE(kova::CurrentSession().Records().marssimSampleDesigns->Contains("Unit A"));
  const auto reopened = kova::CurrentSession().Records().marssimSampleDesigns->Item("Unit A");
  EXPECT_TRUE(reopened->MARSSIMDesignWasLocked());
  EXPECT_EQ(reopened->DCGL(), 5);
  EXPECT_EQ(reopened->Class(), 1);
  EXPECT_EQ(reopened->StatisticalTest(), 1);
  EXPECT_EQ(reopened->NumberOfSamples(), 3);
  // The filler in slot 0 comes back too, so the reopened vectors have four entries for three
  // samples.
  EXPECT_EQ(reopened->Eastings, (std::vector<double>{0, 10, 20, 30}));
  EXPECT_EQ(reopened->Northings, (std::vector<double>{0, 15, 25, 35}));
  ASSERT_TRUE(reopened->LayerDesign());
  // Locking gives the design a layer design of its own, hidden from the lists, so it does not
  // share the site's.
  EXPECT_NE(reopened->LayerDesign()->Name(), siteLayers) << "the design keeps its own locked layers";
  EXPECT_TRUE(reopened->LayerDesign()->HideFromList());
  EXPECT_TRUE(projecttest::HasTable(*kova::CurrentSession().ProjectDatabase(), "Unit A Sample Results"));

  // The design is listed as the step lists it (picking it, which redraws the picture, is
  // the step's own test).
  frmStepSetupMarssimSampling step;
  step.FillInTheForm(kova::CurrentSession().ProjectDatabase().get(),
                     kova::CurrentSession().Records().marssimSampleDesigns.get(), 1, 0,
                     kova::CurrentSession().Records().mediaData.get());
  // The flag is up only while the index is set, so that moving the selection does not count as the
  // analyst picking a design. Entry 0 is "(New)", which puts "Unit A" at index 1.
  gbFillingDesignList = true;
  step.ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList")->SetListIndex(1);
  gbFillingDesignList = false;
  // Deleting asks first, so the Yes has to be queued before the click.
  responder.queueMessage(forms::vbYes);
  step.cmdDelete_Click();
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Count(), 0);

  // An empty collection only shows the deletion in memory; the second reopen shows that the
  // samples table and the name row have left the file as well.
  SaveCloseAndReopen(path);
  EXPECT_EQ(kova::CurrentSession().Records().marssimSampleDesigns->Count(), 0);
  EXPECT_FALSE(projecttest::HasTable(*kova::CurrentSession().ProjectDatabase(), "Unit A Sample Results"));
  EXPECT_TRUE(
      projecttest::Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT * FROM [MARSSIM Design Names]")
          .empty());
}

} // namespace
