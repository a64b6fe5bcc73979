/*
 * Lets the analyst view and edit the water exposure parameters and the farming parameters of one
 * medium, surface water or groundwater. ShowTheForm sets the medium, from which the table names
 * are built, then fills the boxes from the database and opens the window. Update validates and
 * stores the boxes inside one transaction and reads them back, so the window ends up showing what
 * the database holds. Two constant tables drive layout, loading, saving and the hidden grid, so a
 * row's position in them ties its label, box, database key and grid row together. The toolbar
 * works from that grid, a copy of the boxes renewed after each load and save.
 */
#include "risklib/humanhealth/frmHHSetExposureParametersWater.h"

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
#include "risklib/common/LibraryWindow.h"
#include "risklib/common/ResultOutputs.h"
#include "risklib/common/WindowPlacement.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFormManipulation.h"

using plova::PlaceInTwips;

namespace {

constexpr long kHelpContextId = 4516;
// The labels' texts are wider in this font than the layout's twips allow: the boxes and
// the units stand this much further right, in a window this much wider.
constexpr int kShift = 600, kWidth = 11550 + kShift;
// The column holding a parameter's name and the column holding its number, used alike for the
// scenario and the farming tables.
const std::string kKeyField = "Description", kValueField = "Value";

// These words are more than captions: they begin the table names, end the boxes' object names and
// head the grid columns. Changing one makes the form look for another table.
const char *const kScenarioNames[frmHHSetExposureParametersWater::kScenarios] = {
    "Residential", "Industrial", "Recreational", "Excavation", "Agricultural"};
const char *const kFarmNames[frmHHSetExposureParametersWater::kFarms] = {"Residential", "Agricultural"};

// One line of the form. The key is matched against "Description" in the database, so it must be
// spelled as the table has it, while the caption may differ; the stem plus a scenario name gives
// the box its object name, as in "txtEFResidential".
struct Parameter {
  const char *label, *caption, *unitsLabel, *units, *key, *stem;
  int labelWidth, unitsWidth;
};

// The index of a row here is also its index in exposureBoxes, exposureLabels and exposureUnits,
// and it lands in grid row 2 + index.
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

// Rows 8 and 9, the two cattle water quantities, are addressed by number in LoadFlexGrid and in
// kFarmingSaveOrder; a row inserted before them shifts both.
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

// These two have one box each instead of one per scenario, so they stand outside the kExposure
// table.
const std::string kBodyWeight = "Adult Body Weight", kLifetime = "Life Time";

QLabel *NamedLabel(QWidget *parent, const char *name, const char *caption, int left, int top, int width) {
  auto *label = PlaceInTwips(new QLabel(caption, parent), left, top, width, 255);
  label->setObjectName(name);
  // Never narrower than its text.
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  return label;
}

QLineEdit *NamedBox(QWidget *parent, const QString &name, int left, int top) {
  auto *box = PlaceInTwips(new QLineEdit(parent), left, top, 1215, 288);
  box->setObjectName(name);
  return box;
}

QGroupBox *Frame(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                 int height) {
  auto *frame = PlaceInTwips(new QGroupBox(caption, parent), left, top, width, height);
  frame->setObjectName(name);
  return frame;
}

// Whether the table has no row of the key (false when the table cannot be read: its
// lookup has already said so).
bool RowMissing(dao::Database &database, const std::string &table, const std::string &key) {
  try {
    // The brackets are needed because the table names contain spaces. COUNT(*) gives one row even
    // when nothing matches, so Fields(0) can be read without testing for an empty result.
    const auto rows = database.OpenRecordset(
        "SELECT COUNT(*) FROM [" + table + "] WHERE [" + kKeyField + "] = ?", {dao::Value(key)});
    return rows->Fields(0).Value().AsDouble() == 0;
  } catch (const vbrt::RtError &) {
    return false;
  }
}

} // namespace

frmHHSetExposureParametersWater::frmHHSetExposureParametersWater(QWidget *parent)
    : forms::DialogBase(parent) {
  setObjectName("frmHHSetExposureParametersWater");
  setWindowTitle("Set Human Health Exposure Parameters");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(kWidth), forms::Twips::ToPixels(10500));
  setClosePolicy(ClosePolicy::Hide);
  Toolbar1 = plova::AddResultToolBar(*this);
  PlaceInTwips(Toolbar1, 0, 0, kWidth, 420);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolBarClicked(key); });

  fraExposureParameters =
      Frame(this, "fraExposureParameters", "Exposure Parameters - Surface Water/Groundwater", 120, 480,
            11295 + kShift, 3855);
  const char *scenarioFrames[kScenarios] = {"Frame3", "Frame1", "Frame2", "Frame4", "Frame5"};
  // Scenario s takes the column that starts 1560 twips to the right of the one before, with a
  // frame 1455 wide, which leaves a gap of 105.
  for (int s = 0; s < kScenarios; ++s) {
    QGroupBox *frame = Frame(fraExposureParameters, scenarioFrames[s], kScenarioNames[s],
                             2280 + kShift + 1560 * s, 240, 1455, 3495);
    for (int r = 0; r < kExposureRows; ++r)
      exposureBoxes[r][s] =
          NamedBox(frame, QString(kExposure[r].stem) + kScenarioNames[s], 120, 240 + 360 * r);
  }
  // The labels belong to the outer frame and the boxes to a scenario frame that starts 240 lower,
  // so the two formulas meet: for row 2 the label is at 480 + 720 = 1200, and the box at 240 + 240
  // + 720 = 1200.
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

  QGroupBox *farming = Frame(this, "Frame14", "Farming Parameters", 120, 4440, 6975 + kShift, 5295);
  const char *farmFrames[kFarms] = {"Frame15", "Frame7"};
  // The same scheme as above with two columns; farm 0 is residential and farm 1 agricultural, the
  // order that LoadFlexGrid relies on for its columns 1 and 2.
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

  QGroupBox *general = Frame(this, "fraGeneral", "General", 7200 + kShift, 4440, 4215, 1335);
  QGroupBox *adult = Frame(general, "Frame6", "Adult", 1440, 240, 1455, 975);
  txtAdultBW = NamedBox(adult, "txtAdultBW", 120, 240);
  txtAdultLifetime = NamedBox(adult, "txtAdultLifetime", 120, 600);
  lblBW = NamedLabel(general, "lblBW", "Body weight", 120, 480, 3015);
  lblLifetime = NamedLabel(general, "lblLifetime", "Lifetime", 120, 840, 3015);
  lblBWUnits = NamedLabel(general, "lblBWUnits", "kg", 3240, 480, 495);
  lblLifetimeUnits = NamedLabel(general, "lblLifetimeUnits", "years", 3240, 840, 495);
  // Raised for the same reason as the scenario frames: the labels made after it would otherwise
  // cover its boxes.
  adult->raise();

  // The grid stays hidden and serves as the data behind the toolbar's actions.
  MSFlexGrid1 = PlaceInTwips(new forms::FlexGrid(this), 6120, 840, 1815, 855);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setVisible(false);
  cmdOK = PlaceInTwips(new QPushButton("Update", this), 3360 + kShift / 2, 9960, 1335, 375);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 5400 + kShift / 2, 9960, 1455, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdExit = PlaceInTwips(new QPushButton("Exit", this), 7560 + kShift / 2, 9960, 1335, 375);
  cmdExit->setObjectName("cmdExit");
  connect(cmdOK, &QPushButton::clicked, this, [this] { UpdateParameters(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::NoDefaultButtons(*this);
}

// Media id 3 selects groundwater and any other value surface water, so TableOf(0) is "Residential
// Groundwater" for 3 and "Residential Surfacewater" for 1. This is not the water kind of
// clsHHWaterScenarioParameters, where groundwater is 2.
std::string frmHHSetExposureParametersWater::TableOf(int scenario) const {
  return std::string(kScenarioNames[scenario]) + (MediaId == 3 ? " Groundwater" : " Surfacewater");
}

std::string frmHHSetExposureParametersWater::FarmingTableOf(int farm) const {
  return std::string(kFarmNames[farm]) + (MediaId == 3 ? " Farming Groundwater" : " Farming Surfacewater");
}

// The order matters: MediaId has to be set before LoadFormData, which builds the table names from
// it, and the frame's title before the grid is filled, as its first cell copies that title.
// ShowModal comes last, when the boxes are ready. mDatabase must have been set beforehand, or the
// boxes come up empty.
void frmHHSetExposureParametersWater::ShowTheForm(long mediaId, const std::string &reportDirectory,
                                                  const std::string &reportName) {
  HTMLReportDirectory = reportDirectory;
  HTMLReportName = reportName;
  MediaId = mediaId;
  if (MediaId == 1)
    fraExposureParameters->setTitle("Exposure Parameters - Surface Water");
  else if (MediaId == 3)
    fraExposureParameters->setTitle("Exposure Parameters - Groundwater");
  // Without a report name there is no report to add to, so the button is disabled.
  Toolbar1->Button("AddToReport")->setEnabled(!HTMLReportName.empty());
  RiskHelpContextID = kHelpContextId;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID);
  LoadFormData();
  ShowModal();
}

// Shows the value as text, so a missing one is an empty box and not a zero.
void frmHHSetExposureParametersWater::LoadBox(const std::string &table, const std::string &key,
                                              QLineEdit &box) {
  bool ok = false;
  const std::string text = mDatabase ? modDatabaseRoutines::LookupEcoStringValue(*mDatabase, table, kKeyField,
                                                                                 key, kValueField, ok)
                                     : std::string();
  box.setText(QString::fromStdString(text));
  // A failed lookup alone does not tell why it failed; the count limits this message to a row that
  // is really absent.
  if (!ok && mDatabase && RowMissing(*mDatabase, table, key))
    plova::Inform("The scenario table " + table + " has no row for " + key + ".  Its value is shown empty.");
}

// A trial opening that is closed at once. Without a database nothing is tried and the answer is
// false.
bool frmHHSetExposureParametersWater::TableOpens(const std::string &table) {
  bool opened = false;
  if (mDatabase)
    if (const auto records = modDatabaseRoutines::OpenRecordsetWithMessage(table, *mDatabase, opened))
      records->Close();
  return opened;
}

void frmHHSetExposureParametersWater::LoadFormData() {
  // A table that does not open says so once; its boxes stay empty.
  for (int s = 0; s < kScenarios; ++s) {
    // Tested once per table, before the rows: otherwise an unreadable residential table would be
    // reported for each of its eleven boxes.
    const bool opens = TableOpens(TableOf(s));
    for (int r = 0; r < kExposureRows; ++r)
      opens ? LoadBox(TableOf(s), kExposure[r].key, *exposureBoxes[r][s]) : exposureBoxes[r][s]->clear();
    // Body weight and lifetime are read from the residential table alone, although SaveFormData
    // writes them to the tables of all five scenarios.
    if (s == 0) {
      opens ? LoadBox(TableOf(0), kBodyWeight, *txtAdultBW) : txtAdultBW->clear();
      opens ? LoadBox(TableOf(0), kLifetime, *txtAdultLifetime) : txtAdultLifetime->clear();
    }
  }
  for (int f = 0; f < kFarms; ++f) {
    const bool opens = TableOpens(FarmingTableOf(f));
    for (int r = 0; r < kFarmingRows; ++r)
      opens ? LoadBox(FarmingTableOf(f), kFarming[r].key, *farmingBoxes[r][f]) : farmingBoxes[r][f]->clear();
  }
  // The grid copies the boxes, so it is filled after them.
  LoadFlexGrid();
}

// Rebuilds the grid from the texts now in the boxes, not from the database. Row 0 is the title, 1
// the heading, 2 to 10 the exposure rows, 11 and 12 body weight and lifetime, 13 blank, 14 the
// farming heading and 15 to 27 the farming rows, which makes the 28 rows. Another parameter in
// either table means moving the fixed row numbers too.
void frmHHSetExposureParametersWater::LoadFlexGrid() {
  forms::FlexGrid &grid = *MSFlexGrid1;
  grid.setVisible(false);
  grid.Clear();
  grid.SetCols(7);
  grid.SetRows(28);
  auto set = [&grid](int row, int col, const QString &text) { grid.SetTextMatrix(row, col, text); };
  set(0, 0, fraExposureParameters->title());
  set(1, 0, "Parameter");
  for (int s = 0; s < kScenarios; ++s)
    set(1, s + 1, kScenarioNames[s]);
  set(1, 6, "Units");
  for (int r = 0; r < kExposureRows; ++r) {
    set(2 + r, 0, exposureLabels[r]->text());
    for (int s = 0; s < kScenarios; ++s)
      set(2 + r, s + 1, exposureBoxes[r][s]->text());
    set(2 + r, 6, exposureUnits[r]->text());
  }
  // The single adult values are repeated under each scenario, as they are stored.
  for (int s = 0; s < kScenarios; ++s) {
    set(11, s + 1, txtAdultBW->text());
    set(12, s + 1, txtAdultLifetime->text());
  }
  set(11, 0, lblBW->text());
  set(11, 6, lblBWUnits->text());
  set(12, 0, lblLifetime->text());
  set(12, 6, lblLifetimeUnits->text());
  set(14, 0, "Parameter");
  set(14, 1, "Residential");
  set(14, 2, "Agricultural");
  set(14, 3, "Units");
  for (int r = 0; r < kFarmingRows; ++r) {
    // Tells the two cattle rows apart by their index in kFarming.
    const char *suffix = r == 8 ? " (Beef)" : r == 9 ? " (Dairy)" : "";
    set(15 + r, 0, farmingLabels[r]->text() + suffix);
    set(15 + r, 1, farmingBoxes[r][0]->text());
    set(15 + r, 2, farmingBoxes[r][1]->text());
    set(15 + r, 3, farmingUnits[r]->text());
  }
}

// Stores one box in the row of the key, and gives true only when the field exists and the row was
// found. The recordset must be of table type and have an index named "Description", since SetIndex
// and Seek depend on both.
bool frmHHSetExposureParametersWater::SaveTextBoxStringToDatabase(dao::Recordset &records, QLineEdit &box,
                                                                  const std::string &key,
                                                                  const std::string &field) {
  const std::string text = box.text().toStdString();
  const bool hasField = modDatabaseRoutines::FieldIndexInRecordset(records, field) >= 0;
  if (hasField) {
    records.SetIndex(kKeyField);
    records.Seek("=", dao::Value(key));
    // A row the set-up did not copy is not written; the save reports it did not succeed.
    if (records.NoMatch())
      return false;
  }
  // An empty box is stored through the string routine, because CDbl cannot make a number of an
  // empty text.
  if (text.empty())
    modDatabaseRoutines::StoreStringValue("", records, kKeyField, key, field);
  else
    modDatabaseRoutines::StoreDoubleValue(vbrt::CDbl(text), records, kKeyField, key, field);
  return hasField;
}

// The text goes back into the box as the validation left it, so the box shows what is about to be
// stored. A refused entry is not written and gives false.
bool frmHHSetExposureParametersWater::SaveBox(dao::Recordset &records, QLineEdit &box,
                                              const std::string &key) {
  std::string text = box.text().toStdString();
  bool valid = false;
  modFormManipulation::ValidateNonNegativeEntry(text, key, valid, 2);
  box.setText(QString::fromStdString(text));
  return valid && SaveTextBoxStringToDatabase(records, box, key, kValueField);
}

// Stores the form and reports through ok, which becomes true only if the work reaches its end with
// no box refused and no row missing. A refused box does not stop the others: the loops go on and
// only the result changes.
void frmHHSetExposureParametersWater::SaveFormData(bool &ok) {
  ok = false;
  if (!mDatabase) {
    LoadFlexGrid();
    return;
  }
  try {
    plova::InOneTransaction([&] {
      // The five scenario tables come first and the two farming tables after them, so farm f is
      // found at kScenarios + f in the records below, for example the agricultural farm at 5 + 1 =
      // 6.
      std::vector<std::string> tables;
      for (int s = 0; s < kScenarios; ++s)
        tables.push_back(TableOf(s));
      for (int f = 0; f < kFarms; ++f)
        tables.push_back(FarmingTableOf(f));
      std::vector<std::shared_ptr<dao::Recordset>> records;
      for (const std::string &table : tables) {
        bool opened = false;
        auto opening = modDatabaseRoutines::OpenRecordsetWithMessage(table, *mDatabase, opened);
        // Leaves only the lambda, with ok still false; the grid is refreshed afterwards all the
        // same.
        if (!opened)
          return;
        const bool keyed = modDatabaseRoutines::FieldIndexInRecordset(*opening, kKeyField) >= 0;
        // Closed before the index is made, so that this recordset does not hold the table
        // meanwhile.
        opening->Close();
        // The writes seek on "Description": a table copied without that index gets it.
        if (keyed)
          modDatabaseRoutines::CreateFieldIndex(*mDatabase, table, kKeyField);
        // Opened again as a table-type recordset, the kind on which Seek works, and after the
        // index exists.
        records.push_back(mDatabase->OpenRecordset(table, dao::dbOpenTable));
      }
      bool all = true;
      // The call stands to the left of && on purpose: with all on the left, the first failure
      // would skip the saving of the remaining boxes.
      for (int r = 0; r < kExposureRows; ++r)
        for (int s = 0; s < kScenarios; ++s)
          all = SaveBox(*records[static_cast<size_t>(s)], *exposureBoxes[r][s], kExposure[r].key) && all;
      // Each value is validated once and then written five times, so a wrong entry brings one
      // message instead of five; when it is refused, the inner loop does not start.
      for (const auto &[box, key] :
           {std::pair{txtAdultBW, kBodyWeight}, std::pair{txtAdultLifetime, kLifetime}}) {
        std::string text = box->text().toStdString();
        bool valid = false;
        modFormManipulation::ValidateNonNegativeEntry(text, key, valid, 2);
        box->setText(QString::fromStdString(text));
        all = valid && all;
        for (int s = 0; valid && s < kScenarios; ++s)
          all = SaveTextBoxStringToDatabase(*records[static_cast<size_t>(s)], *box, key, kValueField) && all;
      }
      for (const int r : kFarmingSaveOrder)
        for (int f = 0; f < kFarms; ++f)
          all =
              SaveBox(*records[static_cast<size_t>(kScenarios + f)], *farmingBoxes[r][f], kFarming[r].key) &&
              all;
      for (const auto &table : records)
        table->Close();
      // Set as the last step, so an exception before it cannot leave a success behind.
      ok = all;
    });
  } catch (const vbrt::RtError &error) {
    ok = false;
    plova::Inform("An error (" + error.Description() +
                  ") occured while storing the scenario parameters.  No value was stored.");
  }
  // Runs after success and failure alike, because validation may have changed the boxes' texts.
  LoadFlexGrid();
}

// The message comes before the reload, so the analyst sees the entries while reading it.
// LoadFormData then replaces them with the stored values: a refused entry gives way to the one the
// table still holds.
void frmHHSetExposureParametersWater::UpdateParameters() {
  bool ok = false;
  SaveFormData(ok);
  plova::Inform(ok ? "Scenario parameters updated successfully."
                   : "Scenario parameters not updated successfully.");
  LoadFormData();
}

// The toolbar works on the grid as last filled, so a box edited since then does not count until
// Update has run.
void frmHHSetExposureParametersWater::ToolBarClicked(const QString &key) {
  plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, "contaminantexposureparameters.csv",
                           HTMLReportName, "Human Health Exposure Parameters");
}
