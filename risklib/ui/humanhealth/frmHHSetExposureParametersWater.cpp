/*
 * Lays out the exposure window for surface water and groundwater and carries its values between
 * the boxes and seven project tables. Two static tables describe the parameters, and an entry's
 * position in them is also the row of its box, label and unit. The medium chooses the set of
 * tables, so it is set before the window is shown. Loading goes from tables to boxes to the hidden
 * grid; saving checks the boxes and writes them back as one unit.
 */
#include "risklib/ui/humanhealth/frmHHSetExposureParametersWater.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFormManipulation.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

// The labels' texts are wider in this font than the layout's twips allow: the boxes and
// the units stand this much further right, in a window this much wider.
constexpr int kShift = 600, kWidth = 11550 + kShift;
const std::string kKeyField = "Description", kValueField = "Value";

// The texts serve as frame captions, endings of object names, grid headers and beginnings of table
// names. Changing "Recreational" would therefore also change which table is opened.
const char *const kScenarioNames[frmHHSetExposureParametersWater::kScenarios] = {
    "Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
const char *const kFarmNames[frmHHSetExposureParametersWater::kFarms] = {"Residential", "Agricultural"};

// "key" is the description of the database row, used unchanged for loading and saving. "stem" plus
// a scenario or farm name makes the object name of the box. The widths are given per entry because
// captions and units differ in length.
struct Parameter {
  const char *label, *caption, *unitsLabel, *units, *key, *stem;
  int labelWidth, unitsWidth;
};

const Parameter kExposure[frmHHSetExposureParametersWater::kExposureRows] = {
    {"lblEF", "Exposure frequency", "lblEFUnits", "days/yr", "Exposure Frequency", "txtEF", 3015, 615},
    {"lblAdultED", "Exposure duration", "lblAdultEDUnits", "years", "Exposure Duration", "txtAdultED", 3135,
     615},
    {"lblAdultSA", "Adult surface area", "lblAdultSAUnits", "m^2/day", "Adult Total Body Surface Area",
     "txtSA", 3015, 735},
    {"lblIR", "Inhalation rate", "lblIRUnits", "mg/day", "Inhalation Rate", "txtIR", 3015, 615},
    {"lblWaterIR", "Water ingestion rate", "lblWaterIRUnits", "L/day", "Water Ingestion Rate", "txtWaterIR",
     3015, 615},
    {"lblFI", "Fraction ingested", "lblFIUnits", "unitless", "Fraction Ingested", "txtFI", 3015, 615},
    {"lblExposureTime", "Exposure time (showering)", "lblExposureTimeUnits", "hours/day", "Exposure Time",
     "txtET", 3015, 735},
    {"lblFishEF", "Fish exposure frequency", "lblFishEFUnits", "days/yr", "Exposure Frequency Fish",
     "txtFishEF", 3015, 615},
    {"lblFishIR", "Fish ingestion rate", "lblFishIRUnits", "kg/day", "Fish Ingestion Rate", "txtFishIR", 3015,
     615},
};

// Rows 8 and 9 are the water quantities of beef and dairy cattle. LoadFlexGrid and
// kFarmingSaveOrder refer to them by number, so moving them means changing both.
const Parameter kFarming[frmHHSetExposureParametersWater::kFarmingRows] = {
    {"lblAGET", "Above ground exposure time", "lblAGETUnits", "days", "Above Ground Exposure Time", "txtAGET",
     3015, 735},
    {"lblAreaDensity", "Area density for root zone", "lblAreaDensityUnits", "kg/m^2",
     "Area Density for Root Zone", "txtAreaDensity", 2415, 735},
    {"lblInterceptionFraction", "Interception fraction", "lblInterceptionFractionUnits", "unitless",
     "Interception Fraction", "txtInterceptionFraction", 2415, 735},
    {"lblIrrigationPeriod", "Irrigation period", "lblIrrigationPeriodUnits", "unitless", "Irrigation Period",
     "txtIrrigationPeriod", 2415, 735},
    {"lblIrrigationRate", "Irrigation rate", "lblIrrigationRateUnits", "L/m^2-day", "Irrigation Rate",
     "txtIrrigationRate", 2415, 855},
    {"lblLTDB", "Long-term deposition and buildup", "lblLTDBUnits", "day", "Long Term Deposition and Buildup",
     "txtLTDB", 2415, 735},
    {"lblMLF", "Vegetable Mass Loading Factor", "lblMLFUnits", "unitless",
     "Plant Mass Loading Factor - Vegetables", "txtMLF", 2415, 735},
    {"lblPlantYield", "Plant yield wet", "lblPlantYieldUnits", "kg/m^2", "Plant Yield Wet", "txtPlantYield",
     3015, 735},
    {"lblQWaterBeef", "Quantity water ingested- Beef cattle", "lblQWaterBeefUnits", "L/day",
     "Quantity of Water Ingested - Beef Cattle", "txtQWaterBeef", 3015, 735},
    {"lblQWaterMilk", "Quantity water ingested- Dairy cattle", "lblQWaterMilkUnits", "L/day",
     "Quantity of Water Ingested - Dairy Cattle", "txtQWaterDairy", 2655, 735},
    {"lblSoilLeachingRate", "Soil leaching rate", "lblSoilLeachingRateUnits", "1/day", "Soil Leaching Rate",
     "txtSoilLeachingRate", 2415, 735},
    {"lblTranslocationFactor", "Translocation factor", "lblTranslocationFactorUnits", "unitless",
     "Translocation Factor", "txtTranslocationFactor", 2415, 735},
    {"lblWHalfLife", "Weathering half-life", "lblWHalfLifeUnits", "days", "Weathering Half Life",
     "txtWHalfLife", 2415, 735},
};

// The farming rows in the order they are saved: the dairy cattle's water before the beef
// cattle's.
const int kFarmingSaveOrder[frmHHSetExposureParametersWater::kFarmingRows] = {0, 1, 2, 3,  4,  5, 6,
                                                                              7, 9, 8, 10, 11, 12};

// Each scenario table has its own row for these two, though the window shows a single box for
// each.
const std::string kBodyWeight = "Adult Body Weight", kLifetime = "Life Time";

} // namespace

// Being const at namespace scope, this name has internal linkage and cannot clash with a kWindow
// in another source.
const HHParameterEditorWindow::Kind kWindow =
    HHParameterEditorWindow::ExposureKind("frmHHSetExposureParametersWater", kWidth, 10500);

// Builds all widgets at once, and all positions are literals that depend on each other: the
// exposure frame ends at 480 + 3855 = 4335, the farming frame at 4440 + 5295 = 9735, and the
// buttons follow at 9960. Adding a row means moving everything beneath it.
frmHHSetExposureParametersWater::frmHHSetExposureParametersWater(QWidget *parent)
    : HHParameterEditorWindow(kWindow, false, parent) {

  fraExposureParameters =
      Frame(this, "fraExposureParameters", "Exposure Parameters - Surface Water/Groundwater", 120, 480,
            11295 + kShift, 3855);
  const char *scenarioFrames[kScenarios] = {"Frame3", "Frame1", "Frame2", "Frame4", "Frame5"};
  for (int s = 0; s < kScenarios; ++s) {
    // With the shift the first frame starts at 2280 + 600 = 2880 and the fifth at 9120, ending at
    // 10575. The units at 10800 are thus just clear of it.
    QGroupBox *frame = Frame(fraExposureParameters, scenarioFrames[s], kScenarioNames[s],
                             2280 + kShift + 1560 * s, 240, 1455, 3495);
    for (int r = 0; r < kExposureRows; ++r)
      exposureBoxes[r][s] =
          NamedBox(frame, QString(kExposure[r].stem) + kScenarioNames[s], 120, 240 + 360 * r);
  }
  for (int r = 0; r < kExposureRows; ++r) {
    const Parameter &p = kExposure[r];
    exposureLabels[r] =
        NamedLabel(fraExposureParameters, p.label, p.caption, 120, 480 + 360 * r, p.labelWidth);
    exposureUnits[r] =
        NamedLabel(fraExposureParameters, p.unitsLabel, p.units, 10200 + kShift, 480 + 360 * r, p.unitsWidth);
  }
  // Labels reach under the scenario frames: the frames, and so their boxes, lie above them.
  for (QGroupBox *frame : fraExposureParameters->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
    frame->raise();

  // The farm frames start at 3480 and 5040, and the second ends at 6495, before the units at 6600.
  // The thirteenth box is at 240 + 12 * 360 = 4560, inside the frame's height of 4935.
  QGroupBox *farming = Frame(this, "Frame14", "Farming Parameters", 120, 4440, 6975 + kShift, 5295);
  const char *farmFrames[kFarms] = {"Frame15", "Frame7"};
  for (int f = 0; f < kFarms; ++f) {
    QGroupBox *frame =
        Frame(farming, farmFrames[f], kFarmNames[f], 2880 + kShift + 1560 * f, 240, 1455, 4935);
    for (int r = 0; r < kFarmingRows; ++r)
      farmingBoxes[r][f] = NamedBox(frame, QString(kFarming[r].stem) + kFarmNames[f], 120, 240 + 360 * r);
  }
  for (int r = 0; r < kFarmingRows; ++r) {
    const Parameter &p = kFarming[r];
    farmingLabels[r] = NamedLabel(farming, p.label, p.caption, 120, 480 + 360 * r, p.labelWidth);
    farmingUnits[r] = NamedLabel(farming, p.unitsLabel, p.units, 6000 + kShift, 480 + 360 * r, p.unitsWidth);
  }
  for (QGroupBox *frame : farming->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
    frame->raise();

  // Stands right of the farming frame, which ends at 120 + 7575 = 7695. From 7800 it reaches to
  // 12015, the same right edge as the exposure frame above.
  QGroupBox *general = Frame(this, "fraGeneral", "General", 7200 + kShift, 4440, 4215, 1335);
  QGroupBox *adult = Frame(general, "Frame6", "Adult", 1440, 240, 1455, 975);
  txtAdultBW = NamedBox(adult, "txtAdultBW", 120, 240);
  txtAdultLifetime = NamedBox(adult, "txtAdultLifetime", 120, 600);
  lblBW = NamedLabel(general, "lblBW", "Body weight", 120, 480, 3015);
  lblLifetime = NamedLabel(general, "lblLifetime", "Lifetime", 120, 840, 3015);
  lblBWUnits = NamedLabel(general, "lblBWUnits", "kg", 3240, 480, 495);
  lblLifetimeUnits = NamedLabel(general, "lblLifetimeUnits", "years", 3240, 840, 495);
  // The captions are 3015 wide and so span 120 to 3135, across the adult frame at 1440 to 2895. As
  // they were created later they would lie on top of its boxes without this.
  adult->raise();

  // Half the shift keeps the buttons centred as before, since the window grew by the whole of it
  // on one side.
  PlaceButtons(3360 + kShift / 2, 9960);
}

// Medium 3 selects groundwater and every other value surface water, for example "Excavation
// Groundwater" or "Excavation Surfacewater". The second is one word here, unlike in the title.
std::string frmHHSetExposureParametersWater::TableOf(int scenario) const {
  return std::string(kScenarioNames[scenario]) + (MediaId == 3 ? " Groundwater" : " Surfacewater");
}

std::string frmHHSetExposureParametersWater::FarmingTableOf(int farm) const {
  return std::string(kFarmNames[farm]) + (MediaId == 3 ? " Farming Groundwater" : " Farming Surfacewater");
}

// The medium goes in first because the table names are derived from it. The title set here is also
// the heading LoadFlexGrid puts into the grid; for media other than 1 and 3 it stays unchanged.
void frmHHSetExposureParametersWater::ShowTheForm(long mediaId, const std::string &reportDirectory,
                                                  const std::string &reportName) {
  MediaId = mediaId;
  if (MediaId == 1)
    fraExposureParameters->setTitle("Exposure Parameters - Surface Water");
  else if (MediaId == 3)
    fraExposureParameters->setTitle("Exposure Parameters - Groundwater");
  ShowModally(reportDirectory, reportName);
}

void frmHHSetExposureParametersWater::LoadFormData() {
  // A table that does not open says so once; its boxes stay empty.
  for (int s = 0; s < kScenarios; ++s) {
    // Asked once per table and handed to every box of that table, so a failure affects these boxes
    // and the loop goes on to the next scenario.
    const bool opens = TableOpens(TableOf(s));
    for (int r = 0; r < kExposureRows; ++r)
      LoadBox(opens, TableOf(s), kExposure[r].key, kValueField, *exposureBoxes[r][s]);
    // Body weight and lifetime come from the Residential table only. Since saving writes them to
    // all five, a differing value in another scenario's table is not shown and is replaced by the
    // next successful save.
    if (s == 0) {
      LoadBox(opens, TableOf(0), kBodyWeight, kValueField, *txtAdultBW);
      LoadBox(opens, TableOf(0), kLifetime, kValueField, *txtAdultLifetime);
    }
  }
  for (int f = 0; f < kFarms; ++f) {
    const bool opens = TableOpens(FarmingTableOf(f));
    for (int r = 0; r < kFarmingRows; ++r)
      LoadBox(opens, FarmingTableOf(f), kFarming[r].key, kValueField, *farmingBoxes[r][f]);
  }
  // Has to come last: the grid is filled from the texts of the boxes, not from the tables.
  LoadFlexGrid();
}

void frmHHSetExposureParametersWater::LoadFlexGrid() {
  forms::FlexGrid &grid = ClearedGrid(7, 28);
  auto set = [&grid](int row, int col, const QString &text) { grid.SetTextMatrix(row, col, text); };
  set(0, 0, fraExposureParameters->title());
  SetHeaderRow(1, {std::begin(kScenarioNames), std::end(kScenarioNames)});
  for (int r = 0; r < kExposureRows; ++r) {
    set(2 + r, 0, exposureLabels[r]->text());
    for (int s = 0; s < kScenarios; ++s)
      set(2 + r, s + 1, exposureBoxes[r][s]->text());
    set(2 + r, 6, exposureUnits[r]->text());
  }
  // The single box is copied under each scenario, so that every column of the grid is complete by
  // itself.
  for (int s = 0; s < kScenarios; ++s) {
    set(11, s + 1, txtAdultBW->text());
    set(12, s + 1, txtAdultLifetime->text());
  }
  set(11, 0, lblBW->text());
  set(11, 6, lblBWUnits->text());
  set(12, 0, lblLifetime->text());
  set(12, 6, lblLifetimeUnits->text());
  SetHeaderRow(14, {std::begin(kFarmNames), std::end(kFarmNames)});
  for (int r = 0; r < kFarmingRows; ++r) {
    // Marks the two water quantities by kind of cattle, in addition to what their captions say.
    // The numbers are positions in kFarming, not in the save order.
    const char *suffix = r == 8 ? " (Beef)" : r == 9 ? " (Dairy)" : "";
    SetGridRow(15 + r, {farmingLabels[r]->text() + suffix, farmingBoxes[r][0]->text(),
                        farmingBoxes[r][1]->text(), farmingUnits[r]->text()});
  }
}

// All seven tables are handled together, so a value that fails in a farm table also counts against
// the scenario values. ok reports the outcome for the whole set.
void frmHHSetExposureParametersWater::SaveFormData(bool &ok) {
  // Gives the positions used below: scenarios at 0 to 4, farms at 5 and 6.
  const std::vector<std::string> tables = ExposureTables(
      kScenarios, [this](int s) { return TableOf(s); }, kFarms, [this](int f) { return FarmingTableOf(f); });
  StoreInTablesAllOrNothing(ok, tables, [&](const Tables &records) {
    // Every store call is written before "&& all", so it is carried out even when an earlier one
    // failed. The remaining boxes are still checked, while the result stays false.
    bool all = true;
    for (int r = 0; r < kExposureRows; ++r)
      for (int s = 0; s < kScenarios; ++s)
        all = CheckAndStore(*records[static_cast<size_t>(s)], *exposureBoxes[r][s], kExposure[r].key,
                            kValueField, kExposure[r].key) &&
              all;
    // One box for the five scenarios: checked once, and stored in all five or in none.
    for (const auto &[box, key] :
         {std::pair{txtAdultBW, kBodyWeight}, std::pair{txtAdultLifetime, kLifetime}})
      all = StoreInEach(records, kScenarios, *box, key, kValueField) && all;
    // Follows the save order for the rows, but box and key are both taken with the same r, so the
    // swap of 8 and 9 changes only the sequence and never which value goes where.
    for (const int r : kFarmingSaveOrder)
      for (int f = 0; f < kFarms; ++f)
        all = CheckAndStore(*records[static_cast<size_t>(kScenarios + f)], *farmingBoxes[r][f],
                            kFarming[r].key, kValueField, kFarming[r].key) &&
              all;
    return all;
  });
}
