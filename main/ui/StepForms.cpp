/*
 * Builds the step forms' controls at fixed places in twips, connects their events, checks what was
 * typed and copies it into parameter records. The constructors add each control under a name, and
 * handlers, checks and stores find it again by that name and index, so renaming a control means
 * changing its lookups too. Checks answer through a bool reference and show a refusal at the box
 * concerned. Several stores convert text without testing it again, so the matching check has to
 * pass first. Requests that concern the whole step panel go through the current step panel host,
 * in some forms by way of a function member that can be replaced.
 */
#include "main/ui/StepForms.h"
#include "main/ui/MarssimStepContent.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/StoreFailureShown.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <map>

#include "main/core/Session.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/modGeneralModeling.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

using K = StepForm::Kind;

#include "main/ui/StepFormSupport.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/frmStepResultsGallery.h"

using namespace stepformsupport;

// Has neither caption nor controls. The registry makes one of these for each of six step ids, all
// with the same class name, so the class name alone does not tell which step such a form belongs
// to.
frmStepDummyForm::frmStepDummyForm() : StepForm("frmStepDummyForm", QString(), kStepFormWidthTw, 8295) {}

// Positions are relative to the container passed to add, so moving a frame carries its controls
// along. The help and handler wiring comes last because WireHelp looks its button up by name:
// wired earlier, it would find nothing and connect nothing.
frmStepDataEntry::frmStepDataEntry() : StepForm("frmStepDataEntry", "Data Query", kStepFormWidthTw, 8295) {
  // Each frame's controls start 300 twips down, below its caption and clear of its border.
  QWidget *date = add(K::Frame, "DateFrame", nullptr, {120, 120, 5235, 1215}, "Data Query");
  add(K::Option, "optAllDates", date, {120, 300, 735, 255}, "All");
  add(K::Option, "optDateRange", date, {120, 645, 975, 255}, "Interval");
  add(K::Combo, "cmbRecentDates", date, {1140, 600, 3975, 315});
  add(K::Button, "Command6", date, {1140, 300, 855, 285}, "Add");
  add(K::Button, "Command7", date, {2100, 300, 855, 285}, "Delete");
  QWidget *duplicates = add(K::Frame, "Frame3", nullptr, {120, 1455, 5235, 2175}, "Duplicate Data");
  const char *duplicateCaptions[] = {"Use all values.", "Use only detected values.",
                                     "Use most recent detected value.", "Use most recent value."};
  // Gives the row on screen for each option index, since the two differ. Option 2 goes to row 3,
  // at 300 + 300 * 3 = 1200 twips, and option 3 to row 2, at 900. Code that reads the choice has
  // to go by the index and not by the position from top to bottom.
  const int duplicateRow[] = {0, 1, 3, 2};
  QWidget *duplicateOptions[4];
  // Option 2 gets a width of 4995 for its longer caption, ending at 5115 inside the 5235 wide
  // frame. The others stop at 3120, left of the value choices that begin at 3240.
  for (int i = 0; i < 4; ++i)
    duplicateOptions[i] =
        add(K::Option, "optDuplicate", i, duplicates,
            {120, 300.0 + 300 * duplicateRow[i], i == 2 ? 4995.0 : 3000.0, 255}, duplicateCaptions[i]);
  // Created after the options, this frame would lie on top of them. It reaches from 300 down to
  // 1300 twips while option 2 begins at 1200, so the two overlap by 100 twips and the stacking
  // order decides which one is seen.
  QWidget *values = add(K::Frame, "Frame4", duplicates, {3240, 300, 1875, 1000});
  // The bottom caption lies below the value choices: it may run on under their empty frame,
  // so a wider font never cuts it.
  duplicateOptions[2]->raise();
  // The value choices' frame has no caption: its options stand 90 twips in from its border.
  const char *valueCaptions[] = {"Use maximum", "Use average", "Use minimum"};
  // The tops are 90, 390 and 690, so the last option ends at 945, inside the frame's height of
  // 1000. A fourth row would not fit without a taller frame.
  for (int i = 0; i < 3; ++i)
    add(K::Option, "optValue", i, values, {90, 90.0 + 300 * i, 1710, 255}, valueCaptions[i]);
  QWidget *nonDetects = add(K::Frame, "NonDetectFrame", nullptr, {120, 3750, 5235, 1155}, "Non Detects");
  const char *ndCaptions[] = {"Use zero", "Use half the detection limit.", "Use the full detection limit."};
  // Rows are 270 twips apart here instead of 300, which lets the third option end at 840 + 255 =
  // 1095 within the frame's 1155.
  for (int i = 0; i < 3; ++i)
    add(K::Option, "NonDetectOption", i, nonDetects, {120, 300.0 + 270 * i, 3500, 255}, ndCaptions[i]);
  add(K::Check, "chkAssumeLogNormal", nullptr, {120, 5000, 2500, 255}, "Assume lognormal");
  add(K::Check, "chkIncludeOnlyRegisteredContaminants", nullptr, {120, 5340, 3500, 255},
      "Show only registered contaminants.")
      ->setToolTip(
          "Will show only contaminants that are registered in the current analysis (HH, eco, custom).");
  addStepHelp(4425, 7725);
  WireHelp(*this, "cmdStepHelp", 1007);
  wireHandlers();
}

// Index 1 is the choice by number and stands above index 0, the choice by size; the sample design
// form relies on this when it takes index 0 as "by size". The names are fixed, so calling this
// twice on one form would give two controls for each name and index.
void StepForm::addGridBoxes(QWidget *frame) {
  add(K::Option, "optGridSpec", 1, frame, {120, 600, 900, 255}, "Number");
  add(K::Option, "optGridSpec", 0, frame, {120, 960, 900, 255}, "Size");
  add(K::Label, "lblEasting", frame, {1200, 300, 1000, 255}, "Easting");
  add(K::Label, "lblNorthing", frame, {2400, 300, 1000, 255}, "Northing");
  add(K::Text, "txtNumberEasting", frame, {1200, 570, 1100, 285});
  add(K::Text, "txtNumberNorthing", frame, {2400, 570, 1100, 285});
  add(K::Text, "txtSizeEasting", frame, {1200, 930, 1100, 285});
  add(K::Text, "txtSizeNorthing", frame, {2400, 930, 1100, 285});
}

frmStepInterpolationChoice::frmStepInterpolationChoice()
    : StepForm("frmStepInterpolationChoice", "Interpolators", kStepFormWidthTw, 8295) {
  add(K::Combo, "cmbInterpolationMethod", nullptr, {120, 120, 3000, 315});
  QWidget *frame = add(K::Frame, "frameIKParameters", nullptr, {120, 600, 5235, 3300}, "Modeling Options");
  // The label indexes run one ahead of the options they explain: label 2 describes option 1 (Mean)
  // and label 3 describes option 2 (Percentile). Label 0 is the introduction, and there is no
  // label 1.
  add(K::Label, "lblIKParameters", 0, frame, {120, 240, 4900, 450},
      "Geostatistics provides two options for estimating the value at any given point.");
  add(K::Option, "optIKParameter", 1, frame, {120, 780, 1200, 255}, "Mean");
  add(K::Label, "lblIKParameters", 2, frame, {1440, 740, 3700, 900},
      "The mean is the kriging estimate for ordinary kriging and the E-type estimate for indicator kriging. "
      "This is the most popular choice for interpolation.");
  add(K::Option, "optIKParameter", 2, frame, {120, 1740, 1200, 255}, "Percentile");
  add(K::Label, "lblIKParameters", 3, frame, {1440, 1700, 3700, 680},
      "Percentile returns the concentration values associated with the specified ccdf percentile.");
  add(K::Text, "txtPercentile", frame, {1440, 2420, 900, 285});
  add(K::Check, "chkUseForAllContaminants", frame, {120, 2860, 4500, 255},
      "Use this percentile for all contaminants");
  // The indexes are listed one by one because the array has a gap at 1. The lookup result is used
  // without a null test, so this list must name only labels added above.
  for (int i : {0, 2, 3})
    ctlAs<QLabel>("lblIKParameters", i)->setWordWrap(true);
  // One estimate option has to be on from the start, because HalfwayLoadInterpolationParameters
  // leaves the stored option as it was when neither is chosen.
  if (auto *mean = ctlAs<QAbstractButton>("optIKParameter", 1))
    mean->setChecked(true);
  // A new method lays out the steps again, which shows a step and stores the step settings.
  connect(ctlAs<forms::FormsComboBox>("cmbInterpolationMethod"), &forms::FormsComboBox::Click, this,
          [this] { ui::RunTellingAFailedStore([this] { cmbInterpolationMethod_Click(); }); });
  // Kriging brings its own steps (correlation modelling) that other methods lack.
  MethodChanged = [] {
    // The form can exist before the step panel is loaded; there are no steps to lay out again
    // then, so the call is left out.
    if (StepPanelHost &host = CurrentStepPanelHost(); host.StepPanelIsLoaded())
      host.RelayTheSteps();
  };
  addStepHelp(4425, 7725);
  WireHelp(*this, "cmdStepHelp", 3503);
}

// Refuses nothing and only empties a percentile that is not a number. After typing "abc" the box
// is empty, so a later store writes -999, and CheckInterpolationForm asks for a value if it is
// called while the percentile option is in use.
void frmStepInterpolationChoice::HalfwayCheck() {
  if (auto *box = ctlAs<QLineEdit>("txtPercentile"); box && !Numeric(box->text()))
    box->clear();
}

frmStepCost::frmStepCost() : StepForm("frmStepCost", "Cost Parameters", kStepFormWidthTw, 8295) {
  QWidget *frame = add(K::Frame, "CostInformationFrame", nullptr, {120, 120, 5235, 1720}, "Cost ");
  add(K::Label, "lblCostPerBlock", 0, frame, {120, 300, 2000, 255}, "Cost per unit volume");
  add(K::Text, "txtCostPerBlock", frame, {2200, 270, 1200, 285});
  add(K::Label, "lblCostPerBlock", 1, frame, {120, 700, 4900, 900},
      "Note that your cost is cost/unit volume. For example, if your coordinate system is in feet your cost "
      "should be entered as the cost per cubic foot (per square foot for 2d).");
  // Label 0 is the caption of the cost box and label 1 the longer note below it. Both get the same
  // tooltip, so pointing at either one explains the unit.
  for (int i = 0; i <= 1; ++i) {
    if (auto *label = ctlAs<QLabel>("lblCostPerBlock", i)) {
      label->setWordWrap(true);
      label->setToolTip(
          "The cost to remediate one unit volume: a block costs this times its volume (its area "
          "for two-dimensional layers), on the block scale and the Geobayesian curves alike.");
    }
  }
  addStepHelp(4425, 7725);
  WireHelp(*this, "cmdStepHelp", 2506);
}

// The frames are added before ConnectTheControls, which looks the controls up by name and passes
// them to connect without a null test. Several frames share a place on purpose of choice: at 2300
// twips stand the radial, custom, number and three-dimensional frames, and at 4600 the seed, grid
// style, area of concern and tie-break frames. Code that shows them has to pick those that belong
// together, or they cover each other.
frmStepSampleDesign::frmStepSampleDesign()
    : StepForm("frmStepSampleDesign", "Sample Design", kStepFormWidthTw, 8295) {
  AddDesignAndSamplingFrames();
  AddCountSeedAndGridFrames();
  AddThreeDimensionalAndAreaFrames();
  AddHotSpotFrames();
  AddTieBreakFrame();
  addStepHelp(50, 7725);
  ShowResults = [] { CurrentStepPanelHost().ShowResultsNow(); };
  ConnectTheControls();
  mclsElipGrid = std::make_shared<clsElipGrid>();
  WireThePanels();
  modDatabaseOperations::SetFormHelpContext(*this, 6501);
}

// The design list, core sampling, radial sampling and the custom designs.
void frmStepSampleDesign::AddDesignAndSamplingFrames() {
  QWidget *design = add(K::Frame, "SamplingDesignFrame", nullptr, {50, 0, 5235, 1110}, "Sample Design");
  add(K::Combo, "cmbSampleDesigns", design, {120, 240, 4900, 315});
  // add returns a plain QWidget, so the cast relies on Kind::Label making a QLabel. Changing the
  // kind here without the cast would be undefined behaviour.
  static_cast<QLabel *>(add(K::Label, "lblSampleDesignDescription", design, {120, 600, 4900, 450}))
      ->setWordWrap(true);

  QWidget *core =
      add(K::Frame, "frameCoreSampling", nullptr, {50, 1200, 5235, 960}, "Core vs Single Point Sampling");
  add(K::Check, "chkCoreSample", core, {120, 240, 3000, 255}, "Design core samples");
  add(K::Check, "chkShowSamplesOnOtherLayers", core, {120, 560, 4500, 255},
      "Show ghost image of new samples found on other layers");
  // Two white circles, the second inside the first, beside the ghost-image box.
  add(K::Shape, "Shape1", 0, core, {4700, 520, 300, 300});
  // Both circles have their centre at 4850, 670: 4700 + 150 and 4790 + 60 across, 520 + 150 and
  // 610 + 60 down. Resize or move one and the other has to follow to stay concentric.
  add(K::Shape, "Shape1", 1, core, {4790, 610, 120, 120});

  QWidget *radial = add(K::Frame, "frameRadial", nullptr, {50, 2300, 5235, 5370}, "Radial Sampling");
  // HalfwayLoadRadialNestedParameters stores these four options as 1 to 4 in the order they are
  // added here. The angle or count choice has a frame of its own and is read separately, as a
  // second setting beside the radial type.
  QWidget *type = add(K::Frame, "frameType", radial, {120, 240, 4900, 1400}, "Radial Type");
  add(K::Option, "rbtnCorners", type, {120, 240, 2000, 255}, "Corners");
  add(K::Option, "rbtnNeighbors", type, {120, 520, 4000, 255}, "Neighbors (Adaptive Cluster Sampling)");
  add(K::Option, "rbtnBoth", type, {120, 800, 3000, 255}, "Corners And Neighbors");
  add(K::Option, "rbtnUserDefined", type, {120, 1080, 2000, 255}, "User Defined");
  QWidget *user = add(K::Frame, "frameUserDefined", radial, {120, 1740, 4900, 1000}, "User Defined Type");
  add(K::Option, "rbtnAngle", user, {120, 240, 1500, 255}, "By Angle");
  add(K::Option, "rbtnSampleNum", user, {120, 600, 1500, 255}, "By Sample");
  add(K::Text, "txtbxUserAngle", user, {1800, 210, 1000, 285});
  add(K::Text, "txtbxUserNumber", user, {1800, 570, 1000, 285});
  add(K::Picture, "pbxNestingType", radial, {120, 2850, 2500, 1800});
  add(K::Button, "cmbPreview", radial, {2800, 2850, 1000, 315}, "Preview");
  // Here and in the hot spot frames a name that begins with "txt" alone can be a label, and the
  // box beside it begins with "txtbx". Asking for txtDistFixed as a QLineEdit gives null, which
  // the text helpers turn into an empty string without any error.
  add(K::Label, "txtDistFixed", radial, {120, 4750, 2800, 255}, "Radial distance from sample points");
  add(K::Text, "txtbxDistFixed", radial, {3000, 4720, 1000, 285});

  QWidget *custom =
      add(K::Frame, "frameCustomSampleDesigns", nullptr, {50, 2300, 5235, 1035}, "Custom Designs");
  add(K::Label, "lblJudgmentalDesignNames", custom, {120, 300, 700, 255}, "Names");
  add(K::Combo, "cmbJudgementalDesign", custom, {900, 270, 2200, 315});
  add(K::Button, "cmdEditJudgmentalDesign", custom, {3200, 270, 800, 315}, "Edit");
  add(K::Button, "cmdDeleteJudgmentalDesign", custom, {4100, 270, 800, 315}, "Delete");
}

// The number of samples, the random seed and the simple grid style.
void frmStepSampleDesign::AddCountSeedAndGridFrames() {
  QWidget *number =
      add(K::Frame, "frameNumberOfSamples", nullptr, {50, 2300, 5235, 2160}, "Number of Samples");
  const char *methodCaptions[] = {"You pick", "Based on Sign Test", "Based on Wilcoxon Rank Sum"};
  // The array index is what optNumberOfNewSamples_Click receives, so the order of the captions
  // above fixes the meaning of 0, 1 and 2.
  for (int i = 0; i < 3; ++i)
    add(K::Option, "optNumberOfNewSamples", i, number, {120, 240.0 + 300 * i, 3000, 255}, methodCaptions[i]);
  add(K::Text, "txtNumberOfNewSamples", number, {3300, 210, 1200, 285});
  add(K::Check, "chkSimulatedSampling", number, {120, 1200, 2500, 255}, "Simulated Sampling");
  add(K::Check, "chkNewSampleSeparation", number, {120, 1560, 2000, 255}, "Separate by at least");
  add(K::Text, "txtNewSampleSeparationDistance", number, {2200, 1530, 1200, 285});

  QWidget *seed = add(K::Frame, "frameRandomSeed", nullptr, {50, 4600, 5235, 1155}, "Random Seed");
  add(K::Label, "lblRandomSeedForAllRandomDesigns", seed, {120, 300, 1200, 255}, "Random Seed");
  add(K::Text, "txtRandomSeedForAllDesigns", seed, {1400, 270, 1200, 285});
  static_cast<QLabel *>(
      add(K::Label, "lblRandomSeedExplanation", seed, {120, 650, 4900, 450},
          "If you leave the random seed blank, KOVA will choose new random design each time."))
      ->setWordWrap(true);

  QWidget *grid = add(K::Frame, "frameSimpleGridStyle", nullptr, {50, 4600, 5235, 1095}, "Grid Style");
  add(K::Combo, "cmbSimpleGridStyle", grid, {120, 300, 3000, 315});
}

// The three-dimensional hot spot search, the sample grid and the area of concern design.
void frmStepSampleDesign::AddThreeDimensionalAndAreaFrames() {
  QWidget *morvel = add(K::Frame, "frameMorvelEllipgrid", nullptr, {50, 2300, 5235, 1695},
                        "Three dimensional Hotspot Search Parameters");
  QWidget *ellipse = add(K::Frame, "frameMorvelEllipgridEllipseSpecifications", morvel,
                         {120, 240, 4900, 1000}, "Ellipse Size");
  add(K::Label, "lblMorvelEllipgridEllipseX", ellipse, {120, 240, 900, 255}, "X Radius");
  add(K::Label, "lblMorvelEllipgridEllipseYLength", ellipse, {1700, 240, 900, 255}, "Y Radius");
  add(K::Label, "lblMorvelEllipgridEllipseZlength", ellipse, {3300, 240, 900, 255}, "Z Radius");
  add(K::Text, "txtMorvelEllipgridEllipseXLength", ellipse, {120, 560, 1200, 285});
  add(K::Text, "txtMorvelEllipgridEllipseYLength", ellipse, {1700, 560, 1200, 285});
  add(K::Text, "txtMorvelEllipgridEllipseZLength", ellipse, {3300, 560, 1200, 285});
  add(K::Label, "lblMorvelEllipGridNumberOfSimulations", morvel, {120, 1340, 2000, 255},
      "Number of Simulations");
  add(K::Text, "txtMorvelEllipgridNumberOfSimulations", morvel, {2200, 1310, 1200, 285});

  QWidget *sampleGrid = add(K::Frame, "frameGridSpec", nullptr, {75, 4100, 5235, 1380},
                            "Sample Grid (extends over entire site)");
  addGridBoxes(sampleGrid);

  QWidget *aoc =
      add(K::Frame, "frameAreaOfConcernDesign", nullptr, {50, 4600, 5235, 1440}, "Area of Concern Design");
  add(K::Option, "optAreaOfConcernSampleDesign", 0, aoc, {120, 240, 3500, 255}, "Minimize Area Of Concern");
  add(K::Option, "optAreaOfConcernSampleDesign", 1, aoc, {120, 540, 3500, 255}, "Maximize Area Of Concern");
  add(K::Label, "lblAreaOfConcernSimulations", aoc, {120, 900, 2500, 255}, "Min Number of Simulations");
  add(K::Text, "txtNumberOfAreaOfConcernSampleSimulations", aoc, {2700, 870, 1200, 285});
}

// The two-dimensional hot spot search: grid definition, costs, shape, hot spot and probability.
void frmStepSampleDesign::AddHotSpotFrames() {
  QWidget *elip = add(K::Frame, "frameElipgrid", nullptr, {50, 1200, 5235, 6315}, "Hot Spot Search (2d)");
  QWidget *gridDef = add(K::Frame, "frameGridDefinition", elip, {50, 0, 5100, 1950}, "Grid Definition");
  add(K::Combo, "cmbxGridType", gridDef, {120, 240, 1800, 315});
  add(K::Label, "txtGridType", gridDef, {2000, 270, 1000, 255}, "Grid Value");
  add(K::Picture, "iGridType", gridDef, {3800, 240, 1000, 1000});
  add(K::Label, "txtXLength", gridDef, {120, 700, 1500, 255}, "Length of X side");
  add(K::Text, "txtbxXlength", gridDef, {1700, 670, 1000, 285});
  add(K::Label, "txtYLength", gridDef, {120, 1060, 1500, 255}, "Length of Y side");
  add(K::Text, "txtbxYLength", gridDef, {1700, 1030, 1000, 285});
  add(K::Label, "txtRatio", gridDef, {120, 1420, 1500, 255}, "X/Y Ratio");
  add(K::Text, "txtbxRatio", gridDef, {1700, 1390, 1000, 285});
  // Control arrays may span frames: member 0 of cmbxUnits is here and member 1 stands in the hot
  // spot definition. A lookup goes by name and index, whichever frame holds the control.
  add(K::Combo, "cmbxUnits", 0, gridDef, {2800, 670, 900, 315});
  add(K::Label, "txtIn", gridDef, {2750, 700, 200, 255}, "In");
  QWidget *cost = add(K::Frame, "frameSampleCost", elip, {50, 1950, 5100, 1785}, "Costs to Sample:");
  add(K::Label, "txtValidationCost", cost, {120, 240, 3500, 255},
      "Planning and Validation One Time Cost:    $");
  add(K::Text, "txtbxValidationCost", cost, {3700, 210, 1200, 285});
  add(K::Label, "txtCollectionCost", cost, {120, 600, 3500, 255}, "Sample Collection Cost per Sample:     $");
  add(K::Text, "txtbxCollectionCost", cost, {3700, 570, 1200, 285});
  add(K::Label, "txtAnalysisCost", cost, {120, 960, 3500, 255}, "Analytical Cost per Analysis:    $");
  add(K::Text, "txtbxAnalysisCost", cost, {3700, 930, 1200, 285});
  // This label carries index 1 with no member 0, so it has to be looked up with that index; the
  // default index of -1 means a control outside any array.
  add(K::Label, "txtBudget", 1, cost, {120, 1320, 3500, 255}, "Budget:        $");
  add(K::Text, "txtbxBudget", cost, {3700, 1290, 1200, 285});
  QWidget *shape = add(K::Frame, "frameShape", elip, {50, 3735, 5100, 2025}, "Shape Definition");
  QWidget *hsShape = add(K::Frame, "frameHotSpotShape", shape, {120, 240, 2500, 800}, "Hot Spot Shape");
  add(K::Label, "txtShape", hsShape, {120, 240, 2300, 255}, "Eliptical Shape: 1.0 is a circle");
  add(K::Text, "txtbxHotSpotShape", hsShape, {120, 500, 1000, 285});
  QWidget *angle = add(K::Frame, "frameGridAngle", shape, {120, 1100, 2500, 850}, "Hot Spot Orientation ");
  add(K::Option, "rbtnRandom", angle, {120, 240, 1200, 255}, "Random");
  add(K::Option, "rbtnDegree", angle, {120, 520, 1200, 255}, "Degrees");
  add(K::Text, "txtbxDegrees", angle, {1400, 490, 900, 285});
  add(K::Picture, "pbxElipse", shape, {2800, 240, 2100, 1700});
  QWidget *hsDef =
      add(K::Frame, "frameHotSpotDefinition", elip, {50, 5760, 5100, 975}, "Hot Spot Definition");
  add(K::Label, "txtShapeArea", hsDef, {120, 240, 2000, 255}, "Area of the hot spot");
  add(K::Text, "txtbxHotSpotArea", hsDef, {2200, 210, 1200, 285});
  add(K::Label, "txtAxisLength", hsDef, {120, 600, 2000, 255}, "Radius of major axis");
  add(K::Text, "txtbxHotSpotAxisLength", hsDef, {2200, 570, 1200, 285});
  add(K::Combo, "cmbxUnits", 1, hsDef, {3500, 570, 900, 315});
  add(K::Combo, "cmbxUnitsSquared", 1, hsDef, {3500, 210, 900, 315});
  add(K::Label, "txtIn2", hsDef, {3420, 240, 80, 255}, "In");
  add(K::Label, "txtIn3", hsDef, {3420, 600, 80, 255}, "In");
  QWidget *prob = add(K::Frame, "frameProbability", elip, {50, 6735, 5100, 735}, "Probability");
  add(K::Label, "txtProbabilityGoal", prob, {120, 300, 3300, 255},
      "Probability Sampling will Find the Hot Spot:");
  add(K::Text, "txtbxProbabilityGoal", prob, {3500, 270, 800, 285});
  add(K::Label, "txtPercentage", prob, {4400, 300, 300, 255}, "%");
}

void frmStepSampleDesign::AddTieBreakFrame() {
  QWidget *tie = add(K::Frame, "frameTieBreakOptions", nullptr, {50, 4600, 5235, 1275}, "Tie Break Options");
  // The empty first caption is never shown. It only lets the array be read with the option index,
  // which starts at 1.
  const char *tieCaptions[] = {"", "Random", "Closest to center of site", "Maximize spatial coverage"};
  // Subtracting 1 puts option 1 in the first row: the tops are 240, 540 and 840.
  // HalfwayLoadTieBreakerOptions and CheckTieBreakerOptions use the same indexes from 1 to 3.
  for (int i = 1; i <= 3; ++i)
    add(K::Option, "optTieBreak", i, tie, {120, 240.0 + 300 * (i - 1), 3000, 255}, tieCaptions[i]);
  add(K::Label, "lblRandomSeed", tie, {3300, 240, 1500, 255}, "Seed (optional)");
  add(K::Text, "txtRandomSeedForTieBreaker", tie, {3300, 540, 1200, 285});
}

// Needs every control it names to be on the form already. A null sender makes Qt print a warning
// and connect nothing, so a misspelt name shows up only as a control that does not react.
void frmStepSampleDesign::ConnectTheControls() {
  // The design lists and the judgmental editing lay out the steps again or draw the design,
  // which stores the step settings: a failed store is told. The number of samples choice
  // only shows its step's controls; the delete of a design tells its own failed writes.
  connect(ctlAs<forms::FormsComboBox>("cmbJudgementalDesign"), &forms::FormsComboBox::Click, this,
          [this] { ui::RunTellingAFailedStore([this] { cmbJudgementalDesign_Click(); }); });
  connect(ctlAs<forms::FormsComboBox>("cmbSampleDesigns"), &forms::FormsComboBox::Click, this,
          [this] { ui::RunTellingAFailedStore([this] { cmbSampleDesigns_Click(); }); });
  // A design the analyst chooses is the project's, also while a stored result is shown.
  connect(ctlAs<forms::FormsComboBox>("cmbSampleDesigns"), &QComboBox::activated, this, [this] {
    // Qt sends activated only when the user picks an entry, not when code sets the current index.
    // A design selected by the program therefore neither sets this flag nor drops the held design
    // id.
    mDesignChosenByTheAnalyst = true;
    kova::CurrentSession().Settings().heldSampleDesignID.reset();
  });
  // Each connection copies its own i, because the loop variable is gone by the time an option is
  // clicked.
  for (int i = 0; i < 3; ++i)
    connect(ctlAs<forms::FormsOptionButton>("optNumberOfNewSamples", i), &forms::FormsOptionButton::Click,
            this, [this, i] { vbrt::IgnoreErrors([this, i] { optNumberOfNewSamples_Click(i); }); });
  // The sample grid's choice of size or number, which a design choice selects again.
  for (int i = 0; i < 2; ++i)
    connect(ctlAs<forms::FormsOptionButton>("optGridSpec", i), &forms::FormsOptionButton::Click, this,
            [this, i] { mGridBySize = i == 0; });
  connect(ctlAs<QPushButton>("cmdEditJudgmentalDesign"), &QPushButton::clicked, this,
          [this] { ui::RunTellingAFailedStore([this] { cmdEditJudgmentalDesign_Click(); }); });
  connect(ctlAs<QPushButton>("cmdDeleteJudgmentalDesign"), &QPushButton::clicked, this,
          [this] { vbrt::IgnoreErrors([this] { cmdDeleteJudgmentalDesign_Click(); }); });
}

namespace {

// A box the lenient checks refuse: text that is there and is not a number.
bool TypedButNotNumeric(const StepForm &form, const char *box) {
  // An empty box passes, and so does a box that is not on the form, since Text gives an empty
  // string for it. What an empty box means is left to the store that reads it.
  const QString text = Text(form, box);
  return !text.isEmpty() && !Numeric(text);
}

// The first box of the list that is typed but not numeric says its message and refuses.
bool FirstNonNumericRefuses(const StepForm &form,
                            const std::vector<std::pair<const char *, const char *>> &boxes) {
  // Stops at the first refusal, so the order of the list decides which message is shown when
  // several boxes are wrong. A result of true means refused, the opposite sense of the bool that
  // the checks hand to their callers.
  for (const auto &[box, message] : boxes)
    if (TypedButNotNumeric(form, box)) {
      refusedstepbox::Refuse(form.ctlAs<QLineEdit>(box), message);
      return true;
    }
  return false;
}

} // namespace

// Only ever lowers the flag: with no refusal it returns without touching it, so the caller has to
// set it to true beforehand. Unlike the checks built on FirstNonNumericRefuses it goes through all
// twelve boxes and tells everything in one message.
void frmStepSampleDesign::HalfwayCheckHotSpot(bool &valid) {
  // The order of the rows sets both the order of the message lines and the box that the refusal is
  // shown at.
  static const std::pair<const char *, const char *> boxes[] = {
      {"txtbxXlength", "The X Length must be numeric."},
      {"txtbxYLength", "  Y Length must be numeric."},
      {"txtbxRatio", "Ratio value must be numeric."},
      {"txtbxHotSpotArea", "Hot Spot Area must be numeric"},
      {"txtbxHotSpotAxisLength", "Hot Spot Axis Length must be numeric."},
      {"txtbxDegrees", "Degrees Value must be numeric."},
      {"txtbxHotSpotShape", "Hot Spot Shape Vlaue must be numeric."},
      {"txtbxProbabilityGoal", "Probability Goal must be numeric."},
      {"txtbxAnalysisCost", "Analysis Cost must be numeric."},
      {"txtbxValidationCost", "Validation Cost must be numeric."},
      {"txtbxCollectionCost", "Collection Cost must be numeric."},
      {"txtbxBudget", "Budget value must be numeric."}};
  QStringList refusals;
  QLineEdit *firstRefused = nullptr;
  // With "abc" as X length and "x" as budget, two messages are collected, and the box kept is
  // txtbxXlength because it was met first.
  for (const auto &[box, message] : boxes)
    if (TypedButNotNumeric(*this, box)) {
      refusals << message;
      if (!firstRefused)
        firstRefused = ctlAs<QLineEdit>(box);
    }
  if (refusals.isEmpty())
    return;
  valid = false;
  refusedstepbox::Refuse(firstRefused, refusals.join('\r'));
}

// Sets the flag itself in every case, so its value on entry does not matter. An empty box is
// accepted, and HalfwayLoadRandomSeed stores -999 for it. Of typed text, "1" to "32767" pass;
// "40000" is told that the seed is too large; "0", "-3", "2.5" and "abc" are told that a positive
// integer is needed.
void frmStepSampleDesign::HalfwayCheckRandomSeed(bool &valid) {
  valid = true;
  const QString seed = Text(*this, "txtRandomSeedForAllDesigns");
  if (seed.isEmpty())
    return;
  // The text is converted only when it is numeric; the 0 used otherwise is never accepted, because
  // every later test asks Numeric again.
  const double value = Numeric(seed) ? vbrt::CDbl(seed.toStdString()) : 0;
  // The random designs restart the random sequence with a 16-bit seed.
  constexpr double kLargestSeed = 32767;
  if (Numeric(seed) && modGeneralModeling::ValueIsWholeNumber(value) && value > 0 && value <= kLargestSeed)
    return;
  valid = false;
  auto *box = ctlAs<QLineEdit>("txtRandomSeedForAllDesigns");
  // The message about the limit is kept for whole numbers that still fit a signed 32-bit integer.
  // Something like 3000000000 falls through to the general message instead.
  if (Numeric(seed) && modGeneralModeling::ValueIsWholeNumber(value) && value > kLargestSeed &&
      value <= 2147483647.0)
    refusedstepbox::Refuse(box,
                           "The random seed for random sample designs must not be greater than 32767.(Step: "
                           "Set sampling parameters).");
  else
    refusedstepbox::Refuse(box,
                           "The random seed for random sample designs must be a positive integer greater "
                           "than zero.(Step: Set sampling parameters).");
}

void frmStepSampleDesign::HalfwayCheckMorvelEllipGridParameters(bool &valid) {
  // Starts as refused, so that the early return after a message needs no further assignment; the
  // flag turns true only at the end. Empty boxes pass.
  valid = false;
  if (FirstNonNumericRefuses(
          *this,
          {{"txtMorvelEllipgridEllipseYLength", "You must enter a positive number for the ellipse Y length."},
           {"txtMorvelEllipgridEllipseXLength", "You must enter a positive number for the ellipse X length."},
           {"txtMorvelEllipgridEllipseZLength", "You must enter a positive number for the ellipse Z length."},
           {"txtMorvelEllipgridNumberOfSimulations",
            "You must enter a postive integer value for number of simulations."}}))
    return;
  valid = true;
}

namespace {
// A tie-break seed is stored as a whole number of the random sequence's range, so a number that
// is not whole, or beyond that range, would be stored as another number than the box shows.
bool TieBreakerSeedIsWhole(const QString &seed) {
  // The text must already be known to be numeric, because the conversion is made without a test.
  // "7" passes, while "7.5" is cut to 7, differs from the typed value and fails. The sign is not
  // looked at here.
  const double value = vbrt::CDbl(seed.toStdString());
  return std::trunc(value) == value && std::abs(value) <= 2147483647.0;
}
// Shared by the two tie-break checks, so that both word the refusal alike.
constexpr const char *kTieBreakerSeedRefusal = "Random seed for tie breaker must be an integer greater than zero.";
} // namespace

void frmStepSampleDesign::HalfwayCheckTieBreakerOptions(bool &valid) {
  valid = true;
  if (FirstNonNumericRefuses(
          *this, {{"txtRandomSeedForTieBreaker", "Random seed for tie breaker must be numeric."}})) {
    valid = false;
    return;
  }
  // Text that is not numeric has already returned above, so what arrives here is empty or can be
  // converted. That order has to stay, since TieBreakerSeedIsWhole converts at once.
  const QString seed = Text(*this, "txtRandomSeedForTieBreaker");
  if (!seed.isEmpty() && !TieBreakerSeedIsWhole(seed)) {
    refusedstepbox::Refuse(ctlAs<QLineEdit>("txtRandomSeedForTieBreaker"), kTieBreakerSeedRefusal);
    valid = false;
  }
}

// Leaves the flag alone when nothing is refused, so the caller has to pass it in as true. An empty
// box passes, and the matching store then keeps the value that the design already holds.
void frmStepSampleDesign::HalfwayCheckRadialNestedParameters(bool &proceed) {
  if (FirstNonNumericRefuses(
          *this, {{"txtbxUserAngle", "The angle for radial sample designs must be numeric."},
                  {"txtbxUserNumber", "The number of samples for radial sample design must be numeric."},
                  {"txtbxDistFixed", "The step distance for radial design must be numeric."}}))
    proceed = false;
}

frmStepPriorProbabilityData::frmStepPriorProbabilityData()
    : StepForm("frmStepPriorProbabilityData", "Prior Data", kStepFormWidthTw, 8295) {
  // The class name in front of the rule limits the white background to the form itself; a rule
  // without it would also reach the controls inside.
  setStyleSheet("frmStepPriorProbabilityData { background: white; }");
  // A subclass of QWidget does not paint a style sheet background by itself; without this
  // attribute the rule above would have no visible effect.
  setAttribute(Qt::WA_StyledBackground, true);
  QWidget *link = add(K::Label, "lblEditProfessionalJudgmentData", nullptr, {120, 120, 3000, 255},
                      "Click Here To Change Your Prior");
  link->setStyleSheet("color: rgb(0, 0, 255);");
  link->setCursor(Qt::PointingHandCursor);
  // A label has no click signal, so the form watches the label's events and treats a released
  // mouse button as a click in eventFilter.
  link->installEventFilter(this);
  addStepHelp(4425, 7725);
  modDatabaseOperations::SetFormHelpContext(*this, 1504);
}

bool frmStepPriorProbabilityData::eventFilter(QObject *watched, QEvent *event) {
  // The event type is tested first, so the lookup by name runs only for button releases and not
  // for every paint or move event.
  if (event->type() == QEvent::MouseButtonRelease && watched == ctl("lblEditProfessionalJudgmentData")) {
    // A disabled label does nothing, yet the release is still consumed by the return below and
    // never reaches the label's own handling.
    if (static_cast<QWidget *>(watched)->isEnabled())
      lblEditProfessionalJudgmentData_Click();
    return true;
  }
  return StepForm::eventFilter(watched, event);
}

void frmStepPriorProbabilityData::lblEditProfessionalJudgmentData_Click() {
  CurrentStepPanelHost().ChangeTheCurrentPrior();
}

frmStepDecisionFramework::frmStepDecisionFramework()
    : StepForm("frmStepDecisionFramework", "Decision Framework", kStepFormWidthTw, 8295) {
  QWidget *frame =
      add(K::Frame, "DecisionFrameworkFrame", nullptr, {120, 120, 5235, 3000}, "Decision Framework");
  // The two options stand below the frame's caption and border line.
  QWidget *scale = add(K::Frame, "frameDecisionScale", frame, {120, 240, 4900, 850}, "Decision Scale");
  // Index 1 (Site) is placed above index 0 (Block), so the order on screen is the reverse of the
  // index order.
  add(K::Option, "DecisionFrameworkOption", 1, scale, {120, 300, 1200, 255}, "Site")
      ->setToolTip(
          "Site Scale:  Clean enough blocks so that the decision criteria is met for the site as a whole.");
  add(K::Option, "DecisionFrameworkOption", 0, scale, {120, 555, 1200, 255}, "Block")
      ->setToolTip("Block Scale:  Clean every block that does not pass the decision criteria.");
  QWidget *eng = add(K::Frame, "frameEngineeringConsiderations", frame, {120, 1140, 4900, 1800},
                     "Engineering Considerations");
  add(K::Label, "Label8", eng, {120, 300, 2200, 255}, "Backfill Concentration");
  add(K::Text, "txtPostRemedial", eng, {2400, 270, 1200, 285});
  add(K::Label, "lblDensity", eng, {120, 700, 2200, 255}, "Density Parameter")
      ->setToolTip(
          "Confidence in block scale remediation (ordinary and indicator kriging only) Blocks exceeding "
          "(1 - Confidence are remediated).");
  add(K::Text, "txtDensity", eng, {2400, 670, 1200, 285});
  QWidget *overburden =
      add(K::Check, "chkCalculateOverburden", eng, {120, 1100, 3000, 255}, "Calculate overburden");
  overburden->setLayoutDirection(Qt::RightToLeft); // caption left of the box
  overburden->setToolTip(
      "After determining the area of concern, KOVA includes any blocks above a contaminated "
      "zone to present the total volume involved in vertically reaching and cleaning up a "
      "contaminated zone.");
  addStepHelp(4425, 7725);
  // The default is chosen before the Click connections below are made, so it cannot run
  // DecisionFrameworkOption_Click while the form is still being built.
  if (auto *block = ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 0))
    block->setChecked(true);
  // Kept as a member instead of being called directly, so it can be replaced or emptied; the click
  // handler tests it before the call.
  ApplyCommandState = [] { CurrentStepPanelHost().ApplyCommandState(); };
  for (int i = 0; i <= 1; ++i)
    if (auto *option = ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", i))
      connect(option, &forms::FormsOptionButton::Click, this,
              [this, i] { DecisionFrameworkOption_Click(i); });
  WireHelp(*this, "cmdStepHelp", 2501);
}

// The index is ignored because either choice needs the same refresh of the commands. The handler
// stores nothing; the choice itself stays in the option buttons.
void frmStepDecisionFramework::DecisionFrameworkOption_Click(int) {
  if (ApplyCommandState)
    ApplyCommandState();
}

frmStepCrossValidation::frmStepCrossValidation()
    : StepForm("frmStepCrossValidation", "Cross Validation", kStepFormWidthTw, 8295) {
  QWidget *frame = add(K::Frame, "frameCrossValidation", nullptr, {120, 120, 5235, 1800}, "Cross Validation");
  add(K::Button, "cmdCrossValidate", frame, {120, 300, 1500, 315}, "Cross Validate");
  const char *captions[] = {"Plot error", "Plot absolute error", "Plot percentage error"};
  for (int i = 0; i < 3; ++i)
    add(K::Option, "optCrossValidateOptions", i, frame, {120, 750.0 + 300 * i, 3000, 255}, captions[i]);
  addStepHelp(4425, 7725);
  WireHelp(*this, "cmdStepHelp", 3512);
  // Index 0 is the plain error plot. Choosing it here gives the form one selected plot before the
  // button can be pressed.
  if (auto *error = ctlAs<QAbstractButton>("optCrossValidateOptions", 0))
    error->setChecked(true);
  // The cross validation picture stores the step settings on its way.
  connect(ctlAs<QAbstractButton>("cmdCrossValidate"), &QAbstractButton::clicked, this,
          [this] { ui::RunTellingAFailedStore([this] { cmdCrossValidate_Click(); }); });
}

void frmStepCrossValidation::cmdCrossValidate_Click() {
  // While a project loads, the button does nothing at all: no picture is drawn and the current
  // picture content stays as it is.
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  // The same 36 goes to the dispatcher, into glPictureContent and to the host, so the three have
  // to change together. Should the drawing call throw, the two later steps are skipped and the
  // previous content number stays in force.
  plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(36);
  modGlobalVariables::glPictureContent = 36;
  // The null picture flag is read here, after the drawing call, so the host gets its value as it
  // stands then. Without a loaded step panel there are no properties to set.
  if (StepPanelHost &host = CurrentStepPanelHost(); host.StepPanelIsLoaded())
    host.SetDocumentFormatEnabledProperties(36, modGlobalVariables::gbNullPictureShown);
}

frmStepLISAStepParameters::frmStepLISAStepParameters()
    : StepForm("frmStepLISAStepParameters", "LISA", kStepFormWidthTw, 8295) {
  add(K::Label, "lblLISAMainCaption", nullptr, {50, 120, 4500, 285},
      "Local Index Of Spatial Association (LISA)");
  QWidget *frame = add(K::Frame, "frameLISAChoice", nullptr, {50, 600, 5235, 1335}, "Local Index Approach");
  // From top to bottom: Ripley's K (2), Moran's I (1), Geary's C (3).
  add(K::Option, "optLISAChoice", 2, frame, {120, 240, 2000, 255}, "Ripley's K");
  add(K::Option, "optLISAChoice", 1, frame, {120, 570, 2000, 255}, "Moran's I");
  add(K::Option, "optLISAChoice", 3, frame, {120, 900, 2000, 255}, "Geary's C");
  add(K::Label, "lblLISASearchRadius", nullptr, {50, 2100, 1830, 285}, "Search Radius");
  add(K::Text, "txtLISASearchRadius", nullptr, {2000, 2100, 1200, 285});
  addStepHelp(4425, 7725);
  // The default is index 2 because that is the option at the top, not because it is the lowest
  // index.
  if (auto *ripley = ctlAs<forms::FormsOptionButton>("optLISAChoice", 2))
    ripley->setChecked(true);
  WireHelp(*this, "cmdStepHelp", 3516);
}

frmStepSetupMarssimSampling::frmStepSetupMarssimSampling()
    : StepForm("frmStepSetupMarssimSampling", "MARSSIM Sample Design", kStepFormWidthTw, 8295) {
  // The design list and the name label below share the same place, and so do the class frame and
  // the locked description, both at 1000 twips. They are alternatives: whoever shows one has to
  // hide the other.
  add(K::Combo, "cmbMARSSIMSampleDesignList", nullptr, {120, 120, 3500, 315});
  add(K::Label, "lblMARSSIMDesignName", nullptr, {120, 150, 3500, 255});
  add(K::Button, "cmdShowMe", nullptr, {3700, 120, 800, 315}, "Show Me");
  add(K::Button, "cmdDelete", nullptr, {4550, 120, 800, 315}, "Delete");
  add(K::Label, "lblNewExplanation", nullptr, {120, 500, 5200, 450},
      "(New) will allow you to set up a new MARSSIM design and name it after it is complete. Press show the "
      "results to proceed.");
  QWidget *cls =
      add(K::Frame, "frmSetMarssimClass", nullptr, {120, 1000, 5235, 1200}, "Step 1: Choose the class");
  const char *classCaptions[] = {"Class I (Contamination is present)",
                                 "Class II (Contamination is suspected)",
                                 "Class III (Contamination is not expected)"};
  for (int i = 0; i < 3; ++i)
    add(K::Option, "optMarssimClass", i, cls, {120, 240.0 + 300 * i, 4500, 255}, classCaptions[i]);
  // Class III samples at random: it has no grid style to choose.
  for (int i = 0; i < 3; ++i)
    connect(ctlAs<forms::FormsOptionButton>("optMarssimClass", i), &forms::FormsOptionButton::Click, this,
            [this, i] {
              // The frame is looked up at the moment of the click because it is added only further
              // down in this constructor. Indexes 0 and 1 show it, and index 2 hides it.
              if (QWidget *grid = ctl("frameSimpleGridStyle"))
                grid->setVisible(i != 2);
            });
  QWidget *test = add(K::Frame, "frameSetMARSSIMStatisticalTest", nullptr, {120, 2300, 5235, 900},
                      "Step 2: Choose the statistical test");
  // The indexes 1 and 2 are the numbers that HalfwayLoad stores for the statistical test, so they
  // cannot be renumbered to start at 0 here alone.
  add(K::Option, "optMARSSIMStatisticalTest", 1, test, {120, 240, 4500, 255},
      "Sign Test (no reference area needed)");
  add(K::Option, "optMARSSIMStatisticalTest", 2, test, {120, 540, 4500, 255},
      "Wilcoxon Rank Sum (reference area required)");
  QWidget *grid = add(K::Frame, "frameSimpleGridStyle", nullptr, {120, 3300, 5235, 800},
                      "Step 3: Set the sampling grid style");
  add(K::Combo, "cmbSimpleGridStyle", grid, {120, 300, 3000, 315});
  QWidget *locked = add(K::Frame, "frameLockedMARSSIMDescription", nullptr, {120, 1000, 5235, 6000},
                        "Sample Design Specifications");
  // Makes twenty pairs of caption and value with the same index on the same row, 280 twips apart.
  // The last row starts at 240 + 280 * 19 = 5560 and ends at 5815, just inside the frame's 6000.
  for (int i = 0; i < 20; ++i) {
    add(K::Label, "lblSpec", i, locked, {120, 240.0 + 280 * i, 2800, 255});
    add(K::Label, "lblValue", i, locked, {3000, 240.0 + 280 * i, 2100, 255});
  }
  // A step of 840 is three rows of 280, so a line stands at the top of rows 1, 4, 7, 10, 13 and
  // 16, counted from 0. The last one is at 520 + 840 * 5 = 4720, which equals 240 + 280 * 16. If
  // the row distance changes, both numbers here have to change with it.
  for (int i = 0; i < 6; ++i)
    add(K::Line, "Line1", i, locked, {120, 520.0 + 840 * i, 5000, 15});
  // A design picked shows its picture again, which stores the step settings.
  connect(ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList"), &forms::FormsComboBox::Click, this,
          [this] { ui::RunTellingAFailedStore([this] { cmbMARSSIMSampleDesignList_Click(); }); });
  design::SelectDefaultChoicesWhereNoneIs(*this);
  // The handler asks for the current host at the time of the click and does not hold on to one
  // from the time of construction.
  if (auto *showMe = ctlAs<QAbstractButton>("cmdShowMe"))
    connect(showMe, &QAbstractButton::clicked, this, [] { CurrentStepPanelHost().ShowResultsNow(); });
  if (auto *remove = ctlAs<QAbstractButton>("cmdDelete")) {
    remove->setToolTip(
        "Deletes the current MARSSIM Analysis and unlocks polygons and site boundaries associated "
        "with it.");
    connect(remove, &QAbstractButton::clicked, this, [this] { cmdDelete_Click(); });
  }
  add(K::Button, "cmdHelp", nullptr, {4425, 7725, 780, 270}, "Help");
}

frmStepEcologicalFramework::frmStepEcologicalFramework()
    : StepForm("frmStepEcologicalFramework", "Ecological Framework", kStepFormWidthTw, 8295) {
  QWidget *frame = add(K::Frame, "fEcoDecisionFrame", nullptr, {120, 120, 5235, 1300}, "Eco Decisions");
  add(K::Option, "optEcoDecisionBenchmarkBased", frame, {120, 300, 2500, 255}, "Based on Benchmark");
  add(K::Option, "optEcoDecisionDoseBased", frame, {120, 700, 2000, 255}, "Based on Dose");
  add(K::Text, "txtDoseCriteria", frame, {2200, 670, 1200, 285});
  add(K::Button, "cmdHelp", nullptr, {4425, 7725, 780, 270}, "Help");
  // The form starts on the dose choice although the benchmark option stands above it.
  if (auto *dose = ctlAs<forms::FormsOptionButton>("optEcoDecisionDoseBased"))
    dose->setChecked(true);
  // This form adds its own button named cmdHelp instead of calling addStepHelp, so that name is
  // passed here and not cmdStepHelp. Under a wrong name the help context would still be set, but
  // the button would not be connected.
  WireHelp(*this, "cmdHelp", 2502);
}

// Asks for a percentile only when it will be used: the chosen method is 3 or 4 and the percentile
// option is on. In all other cases the form passes, whatever the box holds.
void frmStepInterpolationChoice::CheckInterpolationForm(bool &ok,
                                                        const std::vector<long> &methodOfComboIndex) {
  ok = false;
  auto *methods = ctlAs<QComboBox>("cmbInterpolationMethod");
  // The table is read by position counted from 1, with entry 0 for "nothing chosen", which
  // currentIndex reports as -1. With a table of {0, 3, 4}, list index 1 gives position 2 and
  // method 4. Adding 1 before the cast matters, because -1 cast to size_t would be a huge number.
  const size_t position = methods ? static_cast<size_t>(methods->currentIndex() + 1) : 0;
  // A position past the end of the table gives method 0, which needs no percentile. The store
  // handles the same case differently and keeps the scheme already held.
  const long method = position < methodOfComboIndex.size() ? methodOfComboIndex[position] : 0;
  auto *percentileChosen = ctlAs<QAbstractButton>("optIKParameter", 2);
  if ((method == 3 || method == 4) && percentileChosen && percentileChosen->isChecked()) {
    const QString text = Text(*this, "txtPercentile");
    const double value = Numeric(text) ? vbrt::CDbl(text.toStdString()) : 0;
    // Both ends are excluded: 0.5 passes, while 0, 1 and 50 are refused. The percentile is
    // therefore typed as a fraction and not as a percentage.
    if (text.isEmpty() || !Numeric(text) || !(value > 0) || !(value < 1)) {
      refusedstepbox::Refuse(ctlAs<QLineEdit>("txtPercentile"),
                             "You must enter a numerical percentile value between 0 and 1 for your "
                             "geostatistical modeling options.");
      return;
    }
  }
  ok = true;
}

// The seed matters only if the design can have ties, the random option is on and something was
// typed; otherwise the check passes without looking at the text. Beyond
// HalfwayCheckTieBreakerOptions it also asks for a value above zero.
void frmStepSampleDesign::CheckTieBreakerOptions(bool &ok, long samplingChoice) {
  ok = true;
  const long k = samplingChoice;
  // Lists the design numbers that break ties, with gaps between the ranges: 17 belongs to them,
  // while 18, 19 and 26 do not. A new design number counts as one without ties until it is added
  // here.
  const bool breaksTies =
      (k >= 1 && k <= 5) || (k >= 14 && k <= 17) || (k >= 20 && k <= 25) || k == 27 || k == 28;
  auto *random = ctlAs<QAbstractButton>("optTieBreak", 1);
  const QString seed = Text(*this, "txtRandomSeedForTieBreaker");
  if (!breaksTies || !random || !random->isChecked() || seed.isEmpty())
    return;
  // The order of the tests is needed: the second and third convert the text, which only the first
  // one makes possible. "12" passes; "2.5" fails the second test and "0" the third.
  if (!Numeric(seed) || !TieBreakerSeedIsWhole(seed) || !(vbrt::CDbl(seed.toStdString()) > 0)) {
    refusedstepbox::Refuse(ctlAs<QLineEdit>("txtRandomSeedForTieBreaker"), kTieBreakerSeedRefusal);
    ok = false;
  }
}

// ---------------------------------------------------------------------------------------
// Stores of the design, interpolation, MARSSIM and correlation parameters of the step forms
// into the records the step panel hands them.

#include <QComboBox>
#include <QTableWidget>

#include "main/core/clsGeospatialParameters.h"
#include "platform/vbrt/RtError.h"

namespace stepformstore {

// Gives an empty string both for an empty box and for one that is not on the form, so a caller
// cannot tell the two apart.
QString BoxText(const StepForm &form, const char *name, int index = -1) {
  auto *box = form.ctlAs<QLineEdit>(name, index);
  return box ? box->text() : QString();
}
using stepformsupport::ListIndex;
using stepformsupport::Selected;
// The conversion is not guarded, so text that is not a number raises an error in the caller. The
// checks above are there to keep such text from getting this far.
double Number(const QString &text) {
  return vbrt::CDbl(text.toStdString());
}
// A fraction would come out as a whole number other than the one typed, which is why the seed
// checks insist on whole numbers beforehand.
long Whole(const QString &text) {
  return vbrt::CLng(text.toStdString());
}
// The entry of a by-position table; `fallback` outside it.
long TableEntry(const std::vector<long> &table, long position, long fallback) {
  // The test for a negative position has to come before the cast, which would turn it into a very
  // large index.
  return position >= 0 && position < static_cast<long>(table.size()) ? table[static_cast<size_t>(position)]
                                                                     : fallback;
}

} // namespace stepformstore

void frmStepSampleDesign::HalfwayLoadRandomSeed(clsSampleDesignParameters &parameters) {
  const QString seed = stepformstore::BoxText(*this, "txtRandomSeedForAllDesigns");
  // An empty box is stored as -999, a value that HalfwayCheckRandomSeed would never let through as
  // typed text, so it cannot be mistaken for a seed.
  parameters.setRandomSeed(seed.isEmpty() ? -999 : stepformstore::Whole(seed));
}

void frmStepSampleDesign::HalfwayLoadTieBreakerOptions(clsSampleDesignParameters &parameters) {
  const QString seed = stepformstore::BoxText(*this, "txtRandomSeedForTieBreaker");
  // Converted before anything is stored, so text that fails to convert raises its error while the
  // record is still unchanged.
  const long seedValue = seed.isEmpty() ? -999 : stepformstore::Whole(seed);
  // The random option is split by its seed: 1 without a seed and 2 with one. That shifts the other
  // two, so option 2 is stored as 3 and option 3 as 4. With no option chosen the record keeps its
  // tie breaker.
  if (stepformstore::Selected(*this, "optTieBreak", 1))
    parameters.setTieBreaker(seed.isEmpty() ? 1 : 2);
  else if (stepformstore::Selected(*this, "optTieBreak", 2))
    parameters.setTieBreaker(3);
  else if (stepformstore::Selected(*this, "optTieBreak", 3))
    parameters.setTieBreaker(4);
  // The seed is stored whichever option is chosen, also when the tie breaker does not use it.
  parameters.setTieBreakerSeed(seedValue);
}

// Each setting is written as soon as it is read, so a box that fails to convert leaves the earlier
// ones already stored. HalfwayCheckRadialNestedParameters is meant to run first for that reason.
void frmStepSampleDesign::HalfwayLoadRadialNestedParameters(clsRadialSampleDesign &radial) {
  const char *types[] = {"rbtnCorners", "rbtnNeighbors", "rbtnBoth", "rbtnUserDefined"};
  // The position in the list plus 1 is the stored type: corners 1, neighbors 2, both 3 and user
  // defined 4. With none selected the type stays as it was.
  for (long i = 0; i < 4; ++i)
    if (stepformstore::Selected(*this, types[i]))
      radial.setRadialType(i + 1);
  if (stepformstore::Selected(*this, "rbtnAngle"))
    radial.setUserType(1);
  else if (stepformstore::Selected(*this, "rbtnSampleNum"))
    radial.setUserType(2);
  // An empty box keeps what the design holds.
  if (const QString angle = stepformstore::BoxText(*this, "txtbxUserAngle"); !angle.isEmpty())
    radial.setUserDefinedRadialAngle(stepformstore::Number(angle));
  if (const QString number = stepformstore::BoxText(*this, "txtbxUserNumber"); !number.isEmpty())
    radial.setNumberOfSamples(stepformstore::Whole(number));
  if (const QString distance = stepformstore::BoxText(*this, "txtbxDistFixed"); !distance.isEmpty())
    radial.setDistance(stepformstore::Number(distance));
}

void frmStepSampleDesign::HalfwayLoadSimpleGridStyle(clsSampleDesignParameters &parameters) {
  // The stored style counts from 1: the first entry is stored as 1, and a list with nothing chosen
  // gives -1 + 1 = 0.
  parameters.setSimpleGridStyle(stepformstore::ListIndex(*this, "cmbSimpleGridStyle") + 1);
}

void frmStepSampleDesign::LoadMorvelEllipGridParameters(clsMorvelEllipGridParameters &design) {
  // A box that does not convert leaves its member as it was.
  auto take = [this](const char *box, auto &&store) {
    // Each box has its own guard, so one that fails does not keep the following ones from being
    // stored. The conversion happens before the setter is called, which is what leaves the member
    // untouched.
    vbrt::IgnoreErrors([&] { store(stepformstore::BoxText(*this, box)); });
  };
  take("txtMorvelEllipgridEllipseXLength",
       [&](const QString &t) { design.setEllipseXSize(stepformstore::Number(t)); });
  take("txtMorvelEllipgridEllipseYLength",
       [&](const QString &t) { design.setEllipseYSize(stepformstore::Number(t)); });
  take("txtMorvelEllipgridEllipseZLength",
       [&](const QString &t) { design.setEllipseZSize(stepformstore::Number(t)); });
  take("txtMorvelEllipgridNumberOfSimulations",
       [&](const QString &t) { design.setNumberOfSimulations(stepformstore::Whole(t)); });
}

void frmStepSampleDesign::HalfwayLoadStandardSampleGridParameters(clsStandardSampleDesignParameters &standard,
                                                                  long samplingChoice) {
  // Only choices 29 and 30 have this setting; any other choice leaves the flag as the record holds
  // it.
  if (samplingChoice == 29)
    standard.setUnaligned(false);
  else if (samplingChoice == 30)
    standard.setUnaligned(true);
}

void frmStepInterpolationChoice::ReadInTheInterpolationMethodFromTheComboBox(
    long contaminant, long numberOfContaminants, clsGeospatialParameters &parameters,
    const std::vector<long> &methodOfComboIndex) {
  // A contaminant number above the count does not follow the list at all: it gets scheme 1,
  // whatever method is selected on the form.
  if (contaminant > numberOfContaminants) {
    parameters.setChosenInterpolationScheme(1);
    return;
  }
  // Turns the list index into the table's position from 1, the same way as CheckInterpolationForm.
  // With nothing chosen the position is 0, so entry 0 of the table is stored if the table has one.
  const long position = stepformstore::ListIndex(*this, "cmbInterpolationMethod") + 1;
  parameters.setChosenInterpolationScheme(
      stepformstore::TableEntry(methodOfComboIndex, position, parameters.ChosenInterpolationScheme()));
}

void frmStepInterpolationChoice::HalfwayLoadInterpolationParameters(
    long contaminant, long numberOfContaminants, clsGeospatialParameters &parameters,
    const std::vector<long> &methodOfComboIndex, bool &useForAll) {
  // Comes first and decides the scheme alone; the estimate option and percentile below are stored
  // also for a contaminant number above the count.
  ReadInTheInterpolationMethodFromTheComboBox(contaminant, numberOfContaminants, parameters,
                                              methodOfComboIndex);
  // "Mean" and "Percentile" are the two estimate options of the frame.
  if (stepformstore::Selected(*this, "optIKParameter", 1))
    parameters.setEstimationOption(1);
  else if (stepformstore::Selected(*this, "optIKParameter", 2))
    parameters.setEstimationOption(2);
  const QString percentile = stepformstore::BoxText(*this, "txtPercentile");
  // The percentile is stored even when the mean is chosen, so the typed value is kept for a later
  // change of option. An empty box gives -999, and "0.9" gives 0.9.
  parameters.setEstimationPercentile(percentile.isEmpty() ? -999 : stepformstore::Number(percentile));
  auto *all = ctlAs<forms::FormsCheckBox>("chkUseForAllContaminants");
  // Assigned in every case, so the caller's earlier value does not matter. A missing box, or any
  // state other than vbChecked, gives false.
  useForAll = all && all->Value() == forms::vbChecked;
}

void frmStepSetupMarssimSampling::HalfwayLoad(clsMARSSIMSampleDesign &design) {
  // A locked design keeps its test, class and grid type; nothing on the form can change them
  // through this store.
  if (design.MARSSIMDesignWasLocked())
    return;
  if (stepformstore::Selected(*this, "optMARSSIMStatisticalTest", 2))
    design.setStatisticalTest(2);
  else if (stepformstore::Selected(*this, "optMARSSIMStatisticalTest", 1))
    design.setStatisticalTest(1);
  for (long i = 0; i <= 2; ++i)
    if (stepformstore::Selected(*this, "optMarssimClass", static_cast<int>(i)))
      design.setClass(i);
  // Stored for Class III too, although the grid frame is hidden after that choice: the list is
  // read whether it can be seen or not. The first entry gives 1, and no choice gives 0.
  design.setGridType(stepformstore::ListIndex(*this, "cmbSimpleGridStyle") + 1);
}
