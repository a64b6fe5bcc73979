/*
 * Lays out the soil and sediment exposure window from static parameter tables and moves its values
 * between text boxes and seven project tables. One row index ties a parameter entry to its box,
 * label and unit, so the position of an entry matters everywhere. The medium has to be set before
 * loading or saving, because both build their table names from it. Loading fills the boxes first
 * and the hidden grid second, since the grid copies its text from the boxes. Saving reads the
 * boxes and also works out each scenario's total duration.
 */
#include "risklib/ui/humanhealth/frmHHSetExposureParametersSoil.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/vbrt/Format.h"

namespace {

using Window = frmHHSetExposureParametersSoil;

// The height covers the stacked parts: the scenario frame ends at 5340, the general frames at
// 6675, the food chain frames at 8940, and the buttons start at 9060.
constexpr int kWidth = 13500, kHeight = 9840;
const std::string kValueField = "Value";

// These names are more than captions: they also end the object names of the boxes, begin the table
// names and head the grid columns. "Residential" gives the box "txtEFResidential" and the table
// "Residential Soil", so rewording one points the window at another table.
const char *const kScenarioNames[Window::kScenarios] = {"Residential", "Industrial", "Recreational",
                                                        "Excavation", "Agricultural"};
// Farm 0 and farm 1 take the sixth and seventh place among the opened tables. As with the
// scenarios, the text is part of the table names.
const char *const kFarmNames[Window::kFarms] = {"Residential", "Agricultural"};

// "read" is the description looked up when loading. "written" replaces it when a farming row is
// saved and is null where both agree; the scenario rows are saved by "read" alone. "stem" is
// completed with a scenario or farm name to make the object name of a box.
struct Parameter {
  const char *label, *caption, *unitsLabel, *units, *read, *written, *stem;
};

// The order is fixed by code elsewhere: StoreTotal takes rows 1 and 2 as the durations, kTotalRow
// is row 3, and the two save lists name the rows by number. Inserting a row means adjusting all of
// them.
const Parameter kScenarioParameters[Window::kScenarioRows] = {
    {"lblEF", "Exposure frequency", "lblEFUnits", "days/yr", "Exposure Frequency", nullptr, "txtEF"},
    {"lblAdultED", "Adult exposure duration", "lblAdultEDUnits", "years", "Adult Exposure Duration", nullptr,
     "txtAdultED"},
    {"lblChildED", "Child exposure duration", "lblChildEDUnits", "years", "Child Exposure Duration", nullptr,
     "txtChildED"},
    {"lblTotalED", "Total exposure duration", "lblTotalEDUnits", "years", "Exposure Duration", nullptr,
     "lblTotalED"},
    {"lblAdultSIR", "Adult soil ingestion rate", "lblAdultSIRUnits", "mg/day", "Adult Soil Ingestion Rate",
     nullptr, "txtAdultSIR"},
    {"lblChildSIR", "Child soil ingestion rate", "lblChildSIRUnits", "mg/day", "Child Soil Ingestion Rate",
     nullptr, "txtChildSIR"},
    {"lblFI", "Fraction ingested", "lblFIUnits", "unitless", "Fraction Ingested", nullptr, "txtFI"},
    {"lblIR", "Inhalation rate", "lblIRUnits", "m^3/day", "Total Inhalation Rate", nullptr, "txtIR"},
    {"lblAdultSA", "Adult surface area", "lblAdultSAUnits", "m^2/day", "Adult Surface Area", nullptr,
     "txtSA"},
    {"lblAF", "Adherence factor", "lblAFUnits", "mg/cm^2", "Adherence factor", nullptr, "txtAF"},
    {"lblGammaEF", "Gamma exposure factor", "lblGammaEFUnits", "unitless", "Gamma exposure time factor",
     nullptr, "txtGammaEF"},
    {"lblGammaSF", "Gamma shielding factor", "lblGammaSFUnits", "unitless", "Gamma shielding factor", nullptr,
     "txtGammaSF"},
};

// Same order as the arrays of boxes in LoadFormData and SaveFormData: adult weight, child weight,
// lifetime. A change of order in one place alone would put a value under the wrong description.
const char *const kSharedDescriptions[Window::kSharedRows] = {"Adult Body Weight", "Child Body Weight",
                                                              "Life Time"};

// The beef cattle's quantities are read as "Beef" and written as "beef": the lookup and
// the seek ignore letter case, so both reach the same row.
const Parameter kFarmingParameters[Window::kFarmingRows] = {
    {"lblPlantMLF", "Plant MLF", "lblPlantMLFUnits", "unitless", "Plant mass loading factor for vegetables",
     nullptr, "txtPlantMLF"},
    {"lblPasture", "Pasture MLF", "lblPastureUnits", "unitless", "Plant mass loading factor for pasture",
     nullptr, "txtPastureMLF"},
    {"lblFOnsiteMilk", "Fraction on-site", "lblFOnsiteMilkUnits", "unitless",
     "Fraction of the year that dairy cattle are on site", nullptr, "txtFOnsiteMilk"},
    {"lblFFeedMilk", "Fraction feed from site", "lblFFeedMilkUnits", "unitless",
     "Fraction of dairy cattle food that comes from the site", nullptr, "txtFFeedMilk"},
    {"lblQPastureMilk", "Quantity pasture ingested", "lblQPastureMilkUnits", "kg/day",
     "Quantity of pasture ingested by dairy cattle", nullptr, "txtQPastureMilk"},
    {"lblQSoilMilk", "Quantity soil ingested", "lblQSoilMilkUnits", "kg/day",
     "Quantity of soil ingested by dairy cattle", nullptr, "txtQSoilMilk"},
    {"lblFOnsiteBeef", "Fraction on-site", "lblFOnsiteBeefUnits", "unitless",
     "Fraction of the year that beef cattle are on site", nullptr, "txtFOnsiteBeef"},
    {"lblFFeedBeef", "Fraction feed from site", "lblFFeedUnits", "unitless",
     "Fraction of beef cattle food that comes from the site", nullptr, "txtFFeedBeef"},
    {"lblQPastureBeef", "Quantity pasture ingested", "lblQPastureBeefUnits", "kg/day",
     "Quantity of pasture ingested by Beef cattle", "Quantity of pasture ingested by beef cattle",
     "txtQPastureBeef"},
    {"lblQSoilBeef", "Quantity soil ingested", "lblQSoilBeefUnits", "kg/day",
     "Quantity of soil ingested by Beef cattle", "Quantity of soil ingested by beef cattle", "txtQSoilBeef"},
};

// Falls back to the description used for reading when no separate one is given: farming row 7
// keeps its single text, while row 8 yields the one with the lower-case "beef".
std::string Written(const Parameter &p) {
  return p.written ? p.written : p.read;
}

// The scenario rows stored before the totals, and after them.
const int kRowsBeforeTotals[] = {0, 1, 2};
// Row 3 is in neither list because it has a label and no box; storing it like the others would
// dereference the null entry in scenarioBoxes.
const int kRowsAfterTotals[] = {4, 5, 6, 7, 8, 9, 10, 11};
// The totals in their order: Residential, Industrial, Recreational, Agricultural, Excavation.
const int kTotalsOrder[] = {0, 1, 2, 4, 3};
// The farming rows in the order they are stored: the dairy cattle's row before the beef
// cattle's of each kind.
const int kFarmingSaveOrder[] = {0, 1, 2, 6, 3, 7, 4, 8, 5, 9};

const HHParameterEditorWindow::Kind kWindow =
    HHParameterEditorWindow::ExposureKind("frmHHSetExposureParametersSoil", kWidth, kHeight);

// The layout in twips: row labels, five scenario frames of 1455, the units.
constexpr int kLabelWidth = 2640, kFirstScenario = 2880, kScenarioStep = 1560;
// 2880 + 5 * 1560 + 120 = 10800, to the right of the last scenario frame, which starts at 9120 and
// ends at 10575.
constexpr int kUnitsLeft = kFirstScenario + 5 * kScenarioStep + 120;
// Used for boxes, labels and frame heights alike, so that a label stays level with its box in each
// row.
constexpr int kRowStep = 360;

} // namespace

// The tops handed over here are literals that follow from the frame heights. The scenario frame
// starts at 480 and is 240 + 12 * 360 + 300 = 4860 high, which gives 5340 for the next part.
// Another row count or row step needs new numbers here and in kHeight.
frmHHSetExposureParametersSoil::frmHHSetExposureParametersSoil(QWidget *parent)
    : HHParameterEditorWindow(kWindow, false, parent) {
  BuildScenarioFrame();
  BuildGeneralFrames(5340);
  BuildFoodChainFrames(6840);
  PlaceButtons(3960, 9060);
}

// Boxes are children of their scenario frame, while captions and units belong to the outer frame.
// A box at 240 inside a frame at 240 sits at 480 in the outer frame, and its caption at 510, 30
// twips lower to meet the text.
void frmHHSetExposureParametersSoil::BuildScenarioFrame() {
  fraExposureParameters = Frame(this, "fraExposureParameters", "Exposure Parameters - Soil/Sediment", 120,
                                480, kWidth - 240, 240 + kScenarioRows * kRowStep + 300);
  const char *scenarioFrames[kScenarios] = {"Frame3", "Frame1", "Frame2", "Frame4", "Frame5"};
  for (int s = 0; s < kScenarios; ++s) {
    QGroupBox *frame = Frame(fraExposureParameters, scenarioFrames[s], kScenarioNames[s],
                             kFirstScenario + kScenarioStep * s, 240, 1455, kScenarioRows * kRowStep + 300);
    for (int r = 0; r < kScenarioRows; ++r) {
      // Joins the stem and the scenario, for instance "txtEF" and "Industrial" to
      // "txtEFIndustrial". The total's stem starts with "lbl" because that row is a label.
      const QString name = QString(kScenarioParameters[r].stem) + kScenarioNames[s];
      if (r == kTotalRow) {
        // Placed at 270 where a box would be at 240, so the number lines up with the caption at
        // 510 in the outer frame.
        lblTotalED[s] = NamedLabel(frame, "", "", 180, 270 + kRowStep * r, 1095);
        lblTotalED[s]->setObjectName(name);
      } else {
        scenarioBoxes[r][s] = NamedBox(frame, name, 120, 240 + kRowStep * r);
      }
    }
  }
  for (int r = 0; r < kScenarioRows; ++r) {
    const Parameter &p = kScenarioParameters[r];
    scenarioLabels[r] =
        NamedLabel(fraExposureParameters, p.label, p.caption, 120, 510 + kRowStep * r, kLabelWidth);
    scenarioUnits[r] =
        NamedLabel(fraExposureParameters, p.unitsLabel, p.units, kUnitsLeft, 510 + kRowStep * r, 900);
  }
  // Labels reach under the scenario frames: the frames, and so their boxes, lie above them.
  for (QGroupBox *frame : fraExposureParameters->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
    frame->raise();
}

// Places body weights and lifetime on the left, and farming rows 0 and 1 on the right. The
// remaining farming rows are made by BuildFoodChainFrames, so both methods must run before
// farmingBoxes is complete.
void frmHHSetExposureParametersSoil::BuildGeneralFrames(int top) {
  QGroupBox *general = Frame(this, "fraGeneral", "General", 120, top, 5160, 1335);
  QGroupBox *adult = Frame(general, "Frame6", "Adult", 1560, 240, 1455, 975);
  txtAdultBW = NamedBox(adult, "txtAdultBW", 120, 240);
  txtAdultLifetime = NamedBox(adult, "txtAdultLifetime", 120, 600);
  QGroupBox *child = Frame(general, "Frame7", "Child", 3120, 240, 1455, 615);
  txtChildBW = NamedBox(child, "txtChildBW", 120, 240);
  lblBW = NamedLabel(general, "lblBW", "Body weight", 120, 510, 1320);
  lblLifetime = NamedLabel(general, "lblLifetime", "Lifetime", 120, 870, 1320);
  lblBWUnits = NamedLabel(general, "lblBWUnits", "kg", 4680, 510, 420);
  // The lifetime has no box for the child, so its unit stands at 3120, right after the adult
  // frame. The child frame above it ends at 240 + 615 = 855, just clear of the unit's top at 870.
  lblLifetimeUnits = NamedLabel(general, "lblLifetimeUnits", "years", 3120, 870, 600);
  adult->raise();
  child->raise();

  QGroupBox *loading = Frame(this, "Frame8", "Mass loading factors", 5400, top, kWidth - 5520, 1335);
  for (int f = 0; f < kFarms; ++f) {
    QGroupBox *frame =
        Frame(loading, f == 0 ? "Frame9" : "Frame10", kFarmNames[f], 2160 + 1560 * f, 240, 1455, 975);
    for (int r = 0; r < 2; ++r)
      farmingBoxes[r][f] =
          NamedBox(frame, QString(kFarmingParameters[r].stem) + kFarmNames[f], 120, 240 + kRowStep * r);
  }
  for (int r = 0; r < 2; ++r) {
    const Parameter &p = kFarmingParameters[r];
    farmingLabels[r] = NamedLabel(loading, p.label, p.caption, 120, 510 + kRowStep * r, 1920);
    farmingUnits[r] = NamedLabel(loading, p.unitsLabel, p.units, 5400, 510 + kRowStep * r, 900);
  }
  for (QGroupBox *frame : loading->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
    frame->raise();
}

// Fills farming rows 2 to 9, four for each kind of cattle, with two frames of the same build side
// by side.
void frmHHSetExposureParametersSoil::BuildFoodChainFrames(int top) {
  // Two outer margins and one gap of 120 each are taken off first: (13500 - 360) / 2 = 6570. The
  // second frame then starts at 6810 and ends at 13380, 120 short of the window's edge.
  const int half = (kWidth - 360) / 2;
  const char *captions[2] = {"Milk food chain pathway (Dairy cattle)",
                             "Beef food chain pathway (Beef cattle)"};
  for (int chain = 0; chain < 2; ++chain) {
    QGroupBox *outer = Frame(this, chain == 0 ? "fraMilk" : "fraBeef", captions[chain],
                             120 + (half + 120) * chain, top, half, 240 + 4 * kRowStep + 420);
    for (int f = 0; f < kFarms; ++f) {
      QGroupBox *frame = Frame(outer, "", kFarmNames[f], 2400 + 1560 * f, 240, 1455, 4 * kRowStep + 300);
      frame->setObjectName(QString(chain == 0 ? "fraMilk" : "fraBeef") + kFarmNames[f]);
      for (int k = 0; k < 4; ++k) {
        // Skips the two mass loading rows and then four rows per chain: the third line of the beef
        // frame (chain 1, k 2) is row 2 + 4 + 2 = 8, the pasture quantity.
        const int r = 2 + 4 * chain + k;
        farmingBoxes[r][f] =
            NamedBox(frame, QString(kFarmingParameters[r].stem) + kFarmNames[f], 120, 240 + kRowStep * k);
      }
    }
    for (int k = 0; k < 4; ++k) {
      const int r = 2 + 4 * chain + k;
      const Parameter &p = kFarmingParameters[r];
      farmingLabels[r] = NamedLabel(outer, p.label, p.caption, 120, 510 + kRowStep * k, 2280);
      farmingUnits[r] = NamedLabel(outer, p.unitsLabel, p.units, 5580, 510 + kRowStep * k, 600);
    }
    for (QGroupBox *frame : outer->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
      frame->raise();
  }
}

// Medium 4 selects the sediment tables and every other value the soil tables, so scenario 1 gives
// "Industrial Sediment" or "Industrial Soil". Loading and saving both come through here and
// therefore reach the same tables.
std::string frmHHSetExposureParametersSoil::TableOf(int scenario) const {
  return std::string(kScenarioNames[scenario]) + (MediaId == 4 ? " Sediment" : " Soil");
}

std::string frmHHSetExposureParametersSoil::FarmingTableOf(int farm) const {
  return std::string(kFarmNames[farm]) + (MediaId == 4 ? " Farming Sediment" : " Farming Soil");
}

// MediaId is set first because the table names depend on it. The title matters beyond the screen:
// LoadFlexGrid copies it into the first cell of the grid. A medium other than 2 or 4 leaves the
// title as it was.
void frmHHSetExposureParametersSoil::ShowTheForm(long mediaId, const std::string &reportDirectory,
                                                 const std::string &reportName) {
  MediaId = mediaId;
  if (MediaId == 4)
    fraExposureParameters->setTitle("Exposure Parameters - Sediment");
  else if (MediaId == 2)
    fraExposureParameters->setTitle("Exposure Parameters - Soil");
  ShowModally(reportDirectory, reportName);
}

void frmHHSetExposureParametersSoil::LoadFormData() {
  // A table that does not open says so once; its boxes stay empty.
  for (int s = 0; s < kScenarios; ++s) {
    // The table is tried once and the answer passed on to each of its rows, so one missing table
    // does not stop the loading of the others.
    const std::string table = TableOf(s);
    const bool opens = TableOpens(table);
    for (int r = 0; r < kScenarioRows; ++r) {
      // The total row has no box to load; its stored number goes into the label instead. The
      // success flag of that lookup is not examined, so the label takes whatever text comes back.
      if (r != kTotalRow) {
        LoadBox(opens, table, kScenarioParameters[r].read, kValueField, *scenarioBoxes[r][s]);
        continue;
      }
      bool ok = false;
      lblTotalED[s]->setText(
          opens ? QString::fromStdString(Lookup(table, kScenarioParameters[r].read, kValueField, ok))
                : QString());
    }
    // The shared values are read from the Residential table alone, though saving writes them to
    // all five. Where another scenario's table holds a different weight or lifetime, the next
    // successful save replaces it with the value shown here.
    if (s == 0) {
      QLineEdit *shared[kSharedRows] = {txtAdultBW, txtChildBW, txtAdultLifetime};
      for (int k = 0; k < kSharedRows; ++k)
        LoadBox(opens, table, kSharedDescriptions[k], kValueField, *shared[k]);
    }
  }
  for (int f = 0; f < kFarms; ++f) {
    const std::string table = FarmingTableOf(f);
    const bool opens = TableOpens(table);
    for (int r = 0; r < kFarmingRows; ++r)
      LoadBox(opens, table, kFarmingParameters[r].read, kValueField, *farmingBoxes[r][f]);
  }
  LoadFlexGrid();
}

// Takes its text from the boxes and labels, not from the tables, so the boxes have to be filled
// beforehand. The 7 columns are caption, five scenarios and unit; the 28 rows end with the last
// farming row, 18 + 9 = 27.
void frmHHSetExposureParametersSoil::LoadFlexGrid() {
  forms::FlexGrid &grid = ClearedGrid(7, 28);
  auto set = [&grid](int row, int col, const QString &text) { grid.SetTextMatrix(row, col, text); };
  set(0, 0, fraExposureParameters->title());
  SetHeaderRow(1, {std::begin(kScenarioNames), std::end(kScenarioNames)});
  // Counts grid rows apart from r because the total is left out: parameter row 2 lands in grid row
  // 4, and row 4 in grid row 5. The eleven parameters thus fill rows 2 to 12, which is what the
  // fixed start at 13 below relies on.
  int row = 2;
  for (int r = 0; r < kScenarioRows; ++r) {
    // The totals are shown, not put out.
    if (r == kTotalRow)
      continue;
    set(row, 0, scenarioLabels[r]->text());
    for (int s = 0; s < kScenarios; ++s)
      set(row, s + 1, scenarioBoxes[r][s]->text());
    set(row, 6, scenarioUnits[r]->text());
    ++row;
  }
  const std::pair<QString, QLineEdit *> shared[kSharedRows] = {{lblBW->text() + " (Adult)", txtAdultBW},
                                                               {lblBW->text() + " (Child)", txtChildBW},
                                                               {lblLifetime->text(), txtAdultLifetime}};
  const QString sharedUnits[kSharedRows] = {lblBWUnits->text(), lblBWUnits->text(), lblLifetimeUnits->text()};
  // Each shared value is repeated under all five scenarios, so a scenario's column can be read on
  // its own. Row 16 stays empty as a gap before the farms.
  for (int k = 0; k < kSharedRows; ++k) {
    set(13 + k, 0, shared[k].first);
    for (int s = 0; s < kScenarios; ++s)
      set(13 + k, s + 1, shared[k].second->text());
    set(13 + k, 6, sharedUnits[k]);
  }
  SetHeaderRow(17, {std::begin(kFarmNames), std::end(kFarmNames)});
  for (int r = 0; r < kFarmingRows; ++r) {
    // Dairy and beef rows carry identical captions, such as "Fraction on-site", and have no frame
    // title in the grid to tell them apart. Rows 2 to 5 are dairy, 6 to 9 beef.
    const QString suffix = r < 2 ? QString() : r < 6 ? QString(" (Dairy)") : QString(" (Beef)");
    SetGridRow(18 + r, {farmingLabels[r]->text() + suffix, farmingBoxes[r][0]->text(),
                        farmingBoxes[r][1]->text(), farmingUnits[r]->text()});
  }
}

bool frmHHSetExposureParametersSoil::SaveDoubleToDatabase(dao::Recordset &records, double value,
                                                          const std::string &description,
                                                          const std::string &field) {
  return SaveValueToDatabase(records, description, field, value);
}

// Works from the texts of the two duration boxes, not from the stored rows. When it cannot form a
// total it returns true without writing, so this step does not make the save fail; judging the
// durations themselves is left to the rows stored separately.
bool frmHHSetExposureParametersSoil::StoreTotal(dao::Recordset &records, int scenario) {
  QLineEdit &adult = *scenarioBoxes[1][scenario], &child = *scenarioBoxes[2][scenario];
  // The child's box is checked only after the adult's has passed.
  const bool checked = CheckNonNegative(adult, kScenarioParameters[1].read) &&
                       CheckNonNegative(child, kScenarioParameters[2].read);
  // A blank duration leaves the stored total: the sum of one duration alone is no total.
  if (!checked || adult.text().isEmpty() || child.text().isEmpty())
    return true;
  // Both texts are known to be filled here, so the conversion never meets an empty string.
  // Durations of 24 and 6 give 30, shown in the label and stored as "Exposure Duration".
  const double total = vbrt::CDbl(adult.text().toStdString()) + vbrt::CDbl(child.text().toStdString());
  lblTotalED[scenario]->setText(QString::fromStdString(vbrt::GeneralNumber(total)));
  return SaveDoubleToDatabase(records, total, kScenarioParameters[kTotalRow].read, kValueField);
}

void frmHHSetExposureParametersSoil::SaveFormData(bool &ok) {
  // The order of this list is the index used below: 0 to 4 are the scenarios, 5 and 6 the farms.
  const std::vector<std::string> tables = ExposureTables(
      kScenarios, [this](int s) { return TableOf(s); }, kFarms, [this](int f) { return FarmingTableOf(f); });
  // Nothing is written unless all seven tables opened.
  StoreInTablesAllOrNothing(ok, tables, [&](const Tables &records) {
    bool all = true;
    // The call stands to the left of "&& all" so that it still runs after an earlier failure.
    // Turned round, the first bad box would keep all later ones from being checked.
    auto storeRow = [&](int r) {
      const std::string description = kScenarioParameters[r].read;
      for (int s = 0; s < kScenarios; ++s)
        all = CheckAndStore(*records[static_cast<size_t>(s)], *scenarioBoxes[r][s], description, kValueField,
                            description) &&
              all;
    };
    for (const int r : kRowsBeforeTotals)
      storeRow(r);
    for (const int s : kTotalsOrder)
      all = StoreTotal(*records[static_cast<size_t>(s)], s) && all;
    for (const int r : kRowsAfterTotals)
      storeRow(r);
    // One box for the five scenarios: checked once, and stored in all five or in none.
    QLineEdit *shared[kSharedRows] = {txtAdultBW, txtChildBW, txtAdultLifetime};
    for (int k = 0; k < kSharedRows; ++k)
      all = StoreInEach(records, kScenarios, *shared[k], kSharedDescriptions[k], kValueField) && all;
    // Farm tables follow the five scenario tables, hence kScenarios + f: the Agricultural farm is
    // entry 6.
    for (const int r : kFarmingSaveOrder) {
      const std::string description = Written(kFarmingParameters[r]);
      for (int f = 0; f < kFarms; ++f)
        all = CheckAndStore(*records[static_cast<size_t>(kScenarios + f)], *farmingBoxes[r][f], description,
                            kValueField, description) &&
              all;
    }
    // One failed box, total or shared value is enough to make this false, and no later success can
    // turn it back.
    return all;
  });
}
