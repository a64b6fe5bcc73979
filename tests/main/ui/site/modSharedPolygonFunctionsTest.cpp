/*
 * Checks where an ellipse outline lands and what deleting a polygon level does to the level list
 * and to the layers that use it. The delete tests build a Site, whose single level is shared by
 * the layers of its designs, and install a scripted responder before calling DeletePolygonLevel,
 * so that questions are answered from a queue and their texts can be read back. Results are read
 * from the output flag, the prompt texts, the level count and the layers' level pointers.
 */
#include "main/ui/modSharedPolygonFunctions.h"
#include "main/ui/plot/EllipseShapePlacement.h"

#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/ui/plot/PlotCanvasItem.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

TEST(modSharedPolygonFunctions, TheEllipseOutlineIsPlacedByItsCentre) {
  PlotCanvasItem shape(PlotOverlayItem::Oval, "shpCircle");
  modSharedPolygonFunctions::PositionEllipseShape(100, 200, 40, 20, shape);
  // Left is 100 - 40/2 = 80 and Top is 200 + 20/2 = 210: half the height is added, since the
  // vertical axis grows upwards.
  EXPECT_EQ(shape.Left(), 80);
  EXPECT_EQ(shape.Top(), 210);
  EXPECT_EQ(shape.Width(), 40);
  EXPECT_EQ(shape.Height(), 20);
  EXPECT_EQ(shape.BorderWidth(), 2);
  EXPECT_TRUE(shape.Visible());
}

struct Site {
  colPolygonLevels levels;
  colLayerDesigns designs;
  std::shared_ptr<clsPolygonLevel> ponds = std::make_shared<clsPolygonLevel>();
  std::shared_ptr<clsLayerDesign> current;

  Site() {
    ponds->setName("Ponds");
    levels.AddExistingPolygonLevel(ponds);
    current = Design("Current", 1);
  }
  std::shared_ptr<clsLayerDesign> Design(const std::string &name, long layersUsingPonds) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    for (long i = 1; i <= layersUsingPonds; ++i) {
      auto layer = std::make_shared<clslayer>();
      layer->setZOrder(i);
      // Each layer points to the same level object, so a test can compare pointers to see whether
      // a delete reached that layer.
      layer->setPolygonLevel(ponds);
      design->AddExistingLayer(layer);
    }
    return designs.Add(design);
  }
};

TEST(modSharedPolygonFunctions, ALevelUsedOnlyHereIsDeletedAfterTheShortQuestion) {
  Site site;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbYes);
  // Starts as true so that the check below proves the call cleared it.
  bool declined = true;
  modSharedPolygonFunctions::DeletePolygonLevel(site.levels, "Ponds", site.designs, *site.current->Layers(),
                                                declined);
  EXPECT_FALSE(declined);
  EXPECT_TRUE(responder.promptTexts().value(0).startsWith("If you only want to remove it"));
  EXPECT_EQ(site.levels.Count(), 0);
  EXPECT_EQ(site.current->Layers()->Item(1)->PolygonLevel(), nullptr);
}

TEST(modSharedPolygonFunctions, NoLeavesEverythingAndALockedDesignRefusesTheDelete) {
  Site site;
  auto deep = site.Design("Deep", 2);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbNo);
  bool declined = false;
  modSharedPolygonFunctions::DeletePolygonLevel(site.levels, "Ponds", site.designs, *site.current->Layers(),
                                                declined);
  EXPECT_TRUE(declined);
  // Only Current's layers were passed in, so the use by Deep is what brings up this longer
  // question.
  EXPECT_TRUE(responder.promptTexts().value(0).startsWith("This polygon level is used by the Deep layer designs."));
  EXPECT_EQ(site.levels.Count(), 1);
  EXPECT_EQ(deep->Layers()->Item(2)->PolygonLevel(), site.ponds);

  deep->setNumberOfLocks(1);
  modSharedPolygonFunctions::DeletePolygonLevel(site.levels, "Ponds", site.designs, *site.current->Layers(),
                                                declined);
  EXPECT_TRUE(declined);
  // One text comes from the first call and one from this call, for which no answer was queued.
  EXPECT_EQ(responder.promptTexts().size(), 2) << "refused without a question";
  EXPECT_EQ(site.levels.Count(), 1);
  EXPECT_EQ(site.current->Layers()->Item(1)->PolygonLevel(), site.ponds);
}

} // namespace
