// Judgmental samples on the canvas, driven by mouse events: keys and core ids, placing,
// dragging and deleting single samples and whole cores, the markers of other layers, the
// conversion into the new-sample arrays, and the dialog that names a new design.
#include <QLineEdit>
#include <QTimer>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsUserSample.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/project/UserDefinedSampleDesignTables.h"
#include "main/ui/design/frmNewSampleDesignName.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "tests/main/ui/plot/PlotWindowFixture.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;

namespace {

// The refusal at a press shows exactly this text; the warning after a drop outside is the same
// sentence with "Warning: " in front, so the two prompts have to be told apart by their full text.
const QString kOutside = "Sample lies out of bounds and/or outside of any polygons.";

class JudgmentalTest : public PlotWindowFixture {
protected:
  void SetUp() override {
    PlotWindowFixture::SetUp();
    // Three interpolated layers 0-10, 10-20, 20-30 (interpolated at their middles) over a
    // site from 0 to 160 east and 0 to 100 north; the second layer is shown.
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    // Option 1 puts each layer's sample depth at its middle, so the layers give 5, 15 and 25, and
    // layer 2 gives (10 + 20) / 2 = 15.
    for (long i = 1; i <= 3; ++i) {
      auto layer = std::make_shared<clslayer>();
      layer->setZOrder(i);
      layer->setZMinimum(10.0 * (i - 1));
      layer->setZMaximum(10.0 * i);
      layer->setLayerInterpolationOption(1);
      layer->setInterpolate(true);
      kova::CurrentSession().Records().layers->AddExistingLayer(layer);
    }
    // The tests go out of bounds to the east only: 180 and 190 lie past the maximum of 160, while
    // their northing of 50 stays inside.
    auto site = std::make_shared<clsDataSpatialExtent>();
    site->setEastingMinimum(0);
    site->setEastingMaximum(160);
    site->setNorthingMinimum(0);
    site->setNorthingMaximum(100);
    kova::CurrentSession().Records().layers->setSiteBoundary(site);
    kova::CurrentSession().Records().layers->setCurrentLayerID(2);
    // The collection is a global, so each test gets a new one; the expected keys "1", "2" and "3"
    // rely on starting empty.
    gcolUserSamples = std::make_shared<colUserSamples>();
    gclsCanvasEvents->setAddingJudgmentalPoints(true);
  }
  colUserSamples &samples() { return *gcolUserSamples; }
  // The result is dereferenced unchecked and refers to the sample the collection holds, so ask
  // only for a key that is present and look it up again after a deletion.
  const clsUserSample &Sample(const std::string &key) { return *samples().Item(key); }
};

} // namespace

TEST(UserSamples, KeysAndCoreIdsFollowTheLargestHeld) {
  colUserSamples samples;
  EXPECT_EQ(samples.ReturnNewValidKey(), "1");
  EXPECT_EQ(samples.ReturnUniqueCoreID(), 1);
  for (const char *key : {"1", "2", "5"}) {
    auto s = std::make_shared<clsUserSample>();
    s->Key = key;
    // Only sample "2" belongs to a core, number 4; the 0 of the others marks single samples. The
    // next core id is therefore 4 + 1 = 5, whatever the keys are.
    s->CoreID = key[0] == '2' ? 4 : 0;
    samples.Add(s);
  }
  // The next key is the largest plus one, 5 + 1 = 6: the free keys 3 and 4 are not filled in. Once
  // "5" is removed, the largest is 2 and the next key is 3.
  EXPECT_EQ(samples.ReturnNewValidKey(), "6");
  EXPECT_EQ(samples.ReturnUniqueCoreID(), 5);
  samples.Remove("5");
  EXPECT_EQ(samples.ReturnNewValidKey(), "3") << "the largest key is handed out again";
}

TEST_F(JudgmentalTest, ASingleSampleIsPlacedDraggedAndDeletedInMapUnits) {
  Press(50, 40);
  Release(50, 40);
  ASSERT_EQ(samples().Count(), 1);
  EXPECT_EQ(Sample("1").Easting, 50);
  EXPECT_EQ(Sample("1").Northing, 40);
  EXPECT_EQ(Sample("1").Depth, 15) << "the shown layer's interpolation point";
  EXPECT_EQ(Sample("1").CoreID, 0);
  // Markers are indexed by the number in the sample's key, so sample "1" owns marker 1.
  EXPECT_TRUE(map.JudgementalSamplePoint.Item(1).visible);
  EXPECT_NEAR(map.JudgementalSamplePoint.CentreX(1), 50, 1e-9);
  EXPECT_NEAR(map.JudgementalSamplePoint.CentreY(1), 40, 1e-9);
  // A second sample elsewhere, then the first is dragged by its marker.
  Press(120, 80);
  Release(120, 80);
  // The grab is one unit off the marker's centre both ways, yet the sample lands on the drop point
  // (90, 20) and not on (89, 19): the offset of the grab is not kept.
  Drag(51, 41, 90, 20);
  EXPECT_EQ(Sample("1").Easting, 90);
  EXPECT_EQ(Sample("1").Northing, 20);
  EXPECT_EQ(Sample("2").Easting, 120) << "single samples move alone";
  EXPECT_NEAR(map.JudgementalSamplePoint.CentreX(1), 90, 1e-9);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // Delete acts on the sample dragged last, "1", although "2" was placed after it. The marker of
  // "2" keeps its index; nothing is renumbered.
  DeleteKey();
  EXPECT_EQ(samples().Count(), 1);
  EXPECT_FALSE(samples().Contains("1"));
  EXPECT_FALSE(map.JudgementalSamplePoint.Exists(1));
  EXPECT_TRUE(map.JudgementalSamplePoint.Exists(2));
}

TEST_F(JudgmentalTest, APointOutsideTheSiteIsRefusedAndADropOutsideOnlyWarned) {
  // The answer is queued before the press because the message comes up while the press is being
  // handled.
  responder.queueMessage(1);
  Press(180, 50);
  EXPECT_EQ(samples().Count(), 0);
  EXPECT_EQ(responder.promptTexts(), QStringList{kOutside});
  Press(100, 50);
  Release(100, 50);
  responder.queueMessage(1);
  Drag(100, 50, 190, 50);
  EXPECT_EQ(Sample("1").Easting, 190) << "the move stands";
  // The list still holds the refusal from the first press, so only its last entry belongs to the
  // drop.
  EXPECT_EQ(responder.promptTexts().last(),
            "Warning: Sample lies out of bounds and/or outside of any polygons.");
}

TEST_F(JudgmentalTest, ACoreGoesThroughEveryLayerAndMovesAndDeletesAsOne) {
  // The setting must be on before the press, which then adds one sample per layer in place of a
  // single one.
  kova::CurrentSession().Settings().coreSamples = true;
  Press(60, 60);
  Release(60, 60);
  ASSERT_EQ(samples().Count(), 3);
  const double depths[] = {5, 15, 25};
  // Keys follow the layer order, and all three samples share core id 1, the first id an empty
  // collection gives out.
  for (long i = 1; i <= 3; ++i) {
    const clsUserSample &s = Sample(std::to_string(i));
    EXPECT_EQ(s.CoreID, 1);
    EXPECT_EQ(s.Depth, depths[i - 1]);
    EXPECT_EQ(map.JudgementalSamplePoint.Item(i).visible, i == 2) << "only the shown layer's marker";
  }
  // The pointer can only grab the visible marker, that of layer 2; the samples of layers 1 and 3
  // follow through the shared core id.
  Drag(60, 60, 30, 70);
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(Sample(std::to_string(i)).Easting, 30);
    EXPECT_NEAR(map.JudgementalSamplePoint.CentreX(i), 30, 1e-9) << "hidden markers follow too";
  }
  DeleteKey();
  EXPECT_EQ(samples().Count(), 0);
  // With no samples left the marker array still counts 1, since one element besides the samples'
  // own markers stays.
  EXPECT_EQ(map.JudgementalSamplePoint.Count(), 1);
}

TEST_F(JudgmentalTest, RevealShowsTheLayersDepthsInclusivelyAndTheCollectionConvertsInOrder) {
  // The arrays count from 1, so slot 0 is a filler and five elements describe four samples. The
  // depths sit on and just beyond the limits: 10 and 20 are shown, 9.99 and 20.01 are not.
  const std::vector<double> x = {0, 10, 20, 30, 40}, y = {0, 1, 2, 3, 4}, z = {0, 9.99, 10, 20, 20.01};
  const std::vector<long> cores = {0, 0, 0, 2, 2};
  map.AddJudgementalVertices(4, x, y, z, cores, samples());
  map.RevealJudgementalVertices(samples(), 10, 20);
  const bool shown[] = {false, true, true, false};
  for (long i = 1; i <= 4; ++i)
    EXPECT_EQ(map.JudgementalSamplePoint.Item(i).visible, shown[i - 1]) << i;
  EXPECT_EQ(Sample("4").CoreID, 2);
  std::vector<double> nx, ny, nz;
  // Starting at -1 shows that the conversion itself writes the count, which is 4 here and 0 for an
  // empty collection.
  long n = -1;
  frmMap::ConvertJudementalSampleCollectionToStandardNewSampleArrays(samples(), nx, ny, nz, n);
  EXPECT_EQ(n, 4);
  // The whole vector is compared, so the filler in slot 0 must come back as well and the samples
  // must keep their order.
  EXPECT_EQ(nx, x);
  EXPECT_EQ(nz, z);
  map.RemoveAllJudgementalVertices();
  EXPECT_EQ(map.JudgementalSamplePoint.Count(), 1);
  frmMap::ConvertJudementalSampleCollectionToStandardNewSampleArrays(colUserSamples(), nx, ny, nz, n);
  EXPECT_EQ(n, 0);
}

TEST(NewSampleDesignName, NamesAreCheckedAgainstTheListIgnoringCaseAndTheNameRule) {
  auto db =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("designname") + "/p.kvd");
  modDatabaseOperations::SaveUserDefinedSampleNames(*db, {std::string(), "(New)", "Area1"});
  // "area1" and "(new)" differ from stored names only in case and still count as taken. A name may
  // have 49 characters at most; 50 are refused.
  struct Case {
    std::string name;
    bool ok;
  } cases[] = {{"Area2", true},
               {"Area1", false},
               {"area1", false},
               {"(new)", false},
               {"a.b", false},
               {"x] ; DROP TABLE y", false},
               {std::string(50, 'n'), false},
               {std::string(49, 'n'), true}};
  for (const Case &c : cases) {
    // The flag starts as the opposite of the expected answer, so a check that left it untouched
    // would fail for accepted and refused names alike.
    bool ok = !c.ok;
    frmNewSampleDesignName::CheckSampleDesignName(*db, c.name, ok);
    EXPECT_EQ(ok, c.ok) << c.name;
  }
}

TEST(NewSampleDesignName, OkTakesAnAcceptedNameAndCancelLeavesItEmpty) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  auto db =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("designok") + "/p.kvd");
  modDatabaseOperations::SaveUserDefinedSampleNames(*db, {std::string(), "(New)"});
  frmNewSampleDesignName dialog;
  // The dialog gets a raw pointer and the test keeps ownership; db is declared first, so it
  // outlives the dialog.
  dialog.setKOVAFile(db.get());
  EXPECT_EQ(dialog.windowTitle(), "New Sample Design Name");
  // ShowTheForm blocks until the dialog closes, so the clicks are scheduled beforehand and run
  // inside its event loop.
  QTimer::singleShot(0, &dialog, [&] {
    dialog.cmdOK_Click(); // empty
    dialog.Text1->setText("(New)");
    dialog.cmdOK_Click();
    dialog.Text1->setText("North field");
    dialog.cmdOK_Click();
  });
  // One answer for each of the two refused attempts. The accepted name raises no message and
  // closes the dialog.
  responder.queueMessage(1);
  responder.queueMessage(1);
  dialog.ShowTheForm();
  EXPECT_EQ(dialog.DesignName(), "North field");
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{
                "You must enter a valid name.",
                "A problem has occurred with your choice of design name. Either the name is already in use "
                "or the name is invalid."}));
  // The same dialog is shown again, so the "North field" of the first round must not survive a
  // cancel.
  QTimer::singleShot(0, &dialog, [&] { dialog.cmdCancel_Click(); });
  dialog.ShowTheForm();
  EXPECT_EQ(dialog.DesignName(), "");
}
