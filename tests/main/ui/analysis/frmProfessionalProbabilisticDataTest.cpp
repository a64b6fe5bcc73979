// The name dialog of a new prior lays its grid over the site of the hard data chosen in it,
// not over a site worked out before the choice.
#include "main/ui/analysis/frmProfessionalProbabilisticData.h"

#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/ui/analysis/PriorSteps.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Used as an index into the lists kept per medium, so those need at least three entries.
constexpr long kSoil = 2;

// The order is west, east, south, north: both eastings come before the northings.
clsDataSpatialExtent Site(double e0, double e1, double n0, double n1) {
  clsDataSpatialExtent site;
  site.setEastingMinimum(e0);
  site.setEastingMaximum(e1);
  site.setNorthingMinimum(n0);
  site.setNorthingMaximum(n1);
  return site;
}

// Owns everything a PriorRequest points to. The request holds plain pointers to these members and
// siteOf captures this, so a NameDialog must live longer than the request it returns. The
// responder is declared before its scope and therefore outlives it.
struct NameDialog {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  colLayerDesigns designs;
  clsMediaData media;
  // Arsenic (1) and Lead (2) of soil, then the pooled entries.
  std::vector<std::string> names = std::vector<std::string>(14, "Pooled");
  std::vector<std::vector<long>> ofMedium = std::vector<std::vector<long>>(12);
  std::vector<long> perMedium = std::vector<long>(12, 0);
  std::vector<bool> included = std::vector<bool>(14, true);
  // Notes each hard data ID that siteOf is asked for, in the order of the calls.
  std::vector<long> asked;

  NameDialog() {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName("Surface Only");
    design->AddExistingCollectionOfLayers(std::make_shared<colLayer>());
    designs.Add(design);
    designs.setCurrentLayerDesignName("Surface Only");
    media.setMediaIsAvailable(kSoil, true);
    names[0] = "";
    names[1] = "Arsenic";
    names[2] = "Lead";
    // Position 0 is a filler, so the count beside it is 2 and not 3; list entry 0 of the dialog is
    // then Arsenic and entry 1 Lead.
    ofMedium[kSoil] = {0, 1, 2};
    perMedium[kSoil] = 2;
  }
  // The dialog answered with the hard data at `chemicalEntry` of soil (-1: none) and a grid of
  // 5 x 4 blocks; the request as it comes back.
  analysis::PriorRequest Answer(int chemicalEntry) {
    analysis::PriorRequest request;
    request.grid = std::make_shared<clsGridDefinition>();
    request.layerDesigns = &designs;
    request.media = &media;
    request.contaminantNames = &names;
    request.contaminantsOfMedium = &ofMedium;
    request.contaminantsPerMedium = &perMedium;
    request.included = &included;
    // Each ID gives a different site, so the finished grid shows which one was used. ID 0, for no
    // hard data, gives an extent that spans the other two.
    request.siteOf = [this](long hardData) {
      asked.push_back(hardData);
      return hardData == 1   ? Site(100, 300, 200, 320)
             : hardData == 2 ? Site(105, 305, 205, 325)
                             : Site(100, 305, 200, 325);
    };
    frmProfessionalProbabilisticData dialog;
    // Queued before the dialog is shown, since showing it blocks; Command1_Click then ends the
    // dialog from inside its event loop.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.txtName->setText("Judged");
      if (chemicalEntry >= 0) {
        dialog.cmbMediaType->SetListIndex(1);
        dialog.cmbMediaType_Click();
        dialog.cmbChemicalName->SetListIndex(chemicalEntry);
        dialog.cmbChemicalName_Click();
      }
      // This choice gives the grid by its number of blocks, so the block size has to be worked out
      // from the site.
      dialog.optGridSpec[1]->SetValue(true);
      dialog.txtNumberEasting->setText("5");
      dialog.txtNumberNorthing->setText("4");
      dialog.Command1_Click();
    });
    EXPECT_TRUE(dialog.ShowNewProbabilisticDataForm(request));
    return request;
  }
};

TEST(NewPriorDialog, LaysTheGridOverTheSiteOfTheHardDataChosen) {
  struct Case {
    int entry;
    long hardData;
    // Lead's site runs from 105 to 305 and 205 to 325: 200 / 5 = 40 and 120 / 4 = 30. Without hard
    // data it is 205 / 5 = 41 and 125 / 4 = 31.25.
    double x0, xSize, y0, ySize;
  } cases[] = {{1, 2, 105, 40, 205, 30}, {0, 1, 100, 40, 200, 30}, {-1, 0, 100, 41, 200, 31.25}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hardData);
    NameDialog d;
    const analysis::PriorRequest request = d.Answer(c.entry);
    EXPECT_EQ(request.hardDataChemicalId, c.hardData);
    // One entry exactly: the site is asked for once, with the final choice, and not for an earlier
    // one as well.
    EXPECT_EQ(d.asked, std::vector<long>{c.hardData});
    EXPECT_EQ(request.grid->Xbegin(), c.x0);
    EXPECT_EQ(request.grid->XSize(), c.xSize);
    EXPECT_EQ(request.grid->Ybegin(), c.y0);
    EXPECT_EQ(request.grid->YSize(), c.ySize);
    EXPECT_EQ(request.grid->NumberOfX(), 5);
    EXPECT_EQ(request.grid->NumberOfY(), 4);
  }
}

} // namespace
