/*
 * Lays out ten toxicity parameters against three exposure groups and drives everything from
 * kParameterRows: a row and group index picks the box, its object name and its database field
 * alike. The rows split into a noncarcinogenic and a carcinogenic block, and the contaminant's
 * toxicity type decides which block can be edited and which is stored. Loading sets the type
 * before the grid is filled, because the grid copies the type label along with the boxes. Where a
 * parameter has no value for a group the table holds null, and the loops pass over that place.
 */
#include "risklib/ui/humanhealth/frmHHSetContaminantToxicity.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"

namespace {

using Window = frmHHSetContaminantToxicity;

constexpr int kWidth = 11700, kHeight = 8520;
// The groups start at 4320, 5880 and 7440, and the units follow at 4320 + 3 * 1560 + 120 = 9120.
constexpr int kRowStep = 360, kFirstGroup = 4320, kGroupStep = 1560,
              kUnitsLeft = kFirstGroup + 3 * kGroupStep + 120;

// boxes and fields run in parallel, indexed by group: water, soil, diet. Both must be null in the
// same places, because a box that exists has its field entry turned into a string without a
// further test.
struct ParameterRow {
  const char *label, *caption, *unitsLabel, *units;
  const char *boxes[Window::kGroups], *fields[Window::kGroups];
};

// The order carries meaning: the six noncarcinogenic rows come first, then the four carcinogenic
// ones, and FirstRow and EndRow cut the table there. The external slope factor must stay last,
// since LoadFlexGrid treats the last row differently. The table defines 14 noncarcinogenic boxes
// and 8 carcinogenic ones.
const ParameterRow kParameterRows[Window::kRows] = {
    {"lblOralRfD",
     "Oral Reference Dose",
     "lblOralRfDUnits",
     "(mg/kg-day)",
     {"txtOralRfDWater", "txtOralRfDSoil", "txtOralRfDDiet"},
     {"Oral RfD Water", "Oral RfD Soil", "Oral RfD Diet"}},
    {"lblSubOralRfD",
     "Subchronic Oral Reference Dose",
     "lblSubOralRfdUnits",
     "(mg/kg-day)",
     {"txtSubchronicOralRfDWater", "txtSubchronicOralRfDSoil", "txtSubchronicOralRfDDiet"},
     {"Oral Sub RfD Water", "Oral Sub RfD Soil", "Oral Sub RfD Diet"}},
    {"lblInhRfC",
     "Inhalation Reference Concentration",
     "lblInhRfCUnits",
     "mg/m^3",
     {"txtInhalationRfCWater", "txtInhalationRfCSoil", nullptr},
     {"Inhalation RfC Water", "Inhalation RfC Soil", nullptr}},
    {"lblSubInhRfC",
     "Subchronic Inhalation Reference Concentration",
     "lblSubInhRfCUnits",
     "mg/m^3",
     {"txtSubchronicInhalationRfCWater", "txtSubchronicInhalationRfCSoil", nullptr},
     {"Inhalation Sub RfC Water", "Inhalation Sub RfC Soil", nullptr}},
    {"lblDermalRfD",
     "Dermal Reference Dose",
     "lblDermalRfDUnits",
     "(mg/kg-day)",
     {"txtDermalRfDWater", "txtDermalRfDSoil", nullptr},
     {"Dermal RfD Water", "Dermal RfD Soil", nullptr}},
    {"lblSubDermalRfD",
     "Subchronic Dermal Reference Dose",
     "lblSubDermalRfDUnits",
     "(mg/kg-day)",
     {"txtSubchronicDermalRfDWater", "txtSubchronicDermalRfDSoil", nullptr},
     {"Dermal Sub RfD Water", "Dermal Sub RfD Soil", nullptr}},
    {"lblOralSF",
     "Oral Slope Factor",
     "lblOralSFUnits",
     "1/(mg/kg-day) or risk/pCi",
     {"txtOralSFWater", "txtOralSFSoil", "txtOralSFDiet"},
     {"Oral SF Water", "Oral SF Soil", "Oral SF Diet"}},
    {"lblInhURSF",
     "Inhalation Unit Zida/Slope Factor",
     "lblInhURSFUnits",
     "1/(mg/m^3) or risk/pCi",
     {"txtInhalationSFWater", "txtInhalationSFSoil", nullptr},
     {"Inhalation UR/SF Water", "Inhalation UR/SF Soil", nullptr}},
    {"lblDermalSF",
     "Dermal Slope Factor",
     "lblDermalSFUnits",
     "1/(mg/kg-day)",
     {"txtDermalSFWater", "txtDermalSFSoil", nullptr},
     {"Dermal SF Water", "Dermal SF Soil", nullptr}},
    {"lblExternalSF",
     "External Slope Factor",
     "lblExternalSFUnits",
     "risk/yr per pCi/g",
     {nullptr, "txtExternalSFSoil", nullptr},
     {nullptr, "External SF Soil", nullptr}},
};

const char *const kGroupCaptions[Window::kGroups] = {"GW/SW", "SO/SD", "Diet"};
// The first index is the kind, so the noncarcinogenic names must stay at 0 and the carcinogenic
// ones at 1.
const char *const kGroupFrameNames[2][Window::kGroups] = {
    {"fraNoncarcinogenicWater", "fraNoncarcinogenicSoil", "fraNoncarcinogenicDiet"},
    {"fraCarcinogenicWater", "fraCarcinogenicSoil", "fraCarcinogenicDiet"}};

const HHParameterEditorWindow::Kind kWindow{"frmHHSetContaminantToxicity",
                                            "Set Human Health Contaminant Toxicity",
                                            kWidth,
                                            kHeight,
                                            4515,
                                            "Names",
                                            "contaminanttoxicityparameters.csv",
                                            "Human Health Contaminant Toxicity",
                                            "Toxicity parameters updated successfully.",
                                            "Toxicity parameters not updated successfully.",
                                            "the toxicity parameters"};

// The two kinds of toxicity: noncarcinogenic (rows 0 to 5) and carcinogenic (6 to 9).
constexpr int kNoncarcinogenic = 0, kCarcinogenic = 1;
// FirstRow and EndRow give a half-open range: 0 up to but not including 6 for the noncarcinogenic
// kind, and 6 up to but not including 10 for the carcinogenic one.
int FirstRow(int kind) {
  return kind == kNoncarcinogenic ? 0 : Window::kNoncarcinogenicRows;
}
int EndRow(int kind) {
  return kind == kNoncarcinogenic ? Window::kNoncarcinogenicRows : Window::kRows;
}

} // namespace

frmHHSetContaminantToxicity::frmHHSetContaminantToxicity(QWidget *parent)
    : HHContaminantEditorWindow(kWindow, parent) {
  BuildGeneral(kWidth - 240, 4);
  lblToxicityType = NamedLabel(Frame1, "lblToxicityType", "", 240, 1080, kWidth - 720);
  // top carries the layout downwards. The noncarcinogenic frame is 240 + 6 * 360 + 420 = 2820 high
  // and the next one starts at 2340 + 2820 + 60 = 5220; that one is 2100 high, which leaves top at
  // 7380 and the buttons at 7500.
  int top = 2340;
  for (int kind : {kNoncarcinogenic, kCarcinogenic}) {
    const int rows = EndRow(kind) - FirstRow(kind);
    QGroupBox *outer =
        Frame(this, kind == kNoncarcinogenic ? "fraNoncarcinogenicToxicity" : "fraCarinogenicToxicity",
              kind == kNoncarcinogenic ? "Noncarcinogenic Toxicity" : "Carcinogenic Toxicity", 120, top,
              kWidth - 240, 240 + rows * kRowStep + 420);
    (kind == kNoncarcinogenic ? fraNoncarcinogenicToxicity : fraCarinogenicToxicity) = outer;
    for (int g = 0; g < kGroups; ++g) {
      QGroupBox *column = Frame(outer, kGroupFrameNames[kind][g], kGroupCaptions[g],
                                kFirstGroup + kGroupStep * g, 240, 1455, rows * kRowStep + 360);
      groupFrames[kind][g] = column;
      // Subtracting FirstRow makes each block start at the top of its own frame: row 6, the oral
      // slope factor, sits at 270 just as row 0 does.
      for (int r = FirstRow(kind); r < EndRow(kind); ++r)
        if (const char *box = kParameterRows[r].boxes[g])
          valueBoxes[r][g] = NamedBox(column, box, 120, 270 + kRowStep * (r - FirstRow(kind)));
    }
    for (int r = FirstRow(kind); r < EndRow(kind); ++r) {
      const ParameterRow &p = kParameterRows[r];
      // Labels are placed in the outer frame and boxes in a column frame that starts 240 down. A
      // box at 270 is therefore at 510 in the outer frame, and its label at 540 lies 30 lower,
      // beside the box's text.
      const int rowTop = 540 + kRowStep * (r - FirstRow(kind));
      rowLabels[r] = NamedLabel(outer, p.label, p.caption, 120, rowTop, kFirstGroup - 240);
      rowUnits[r] = NamedLabel(outer, p.unitsLabel, p.units, kUnitsLeft, rowTop, kWidth - kUnitsLeft - 360);
    }
    // Qt stacks later siblings on top, so the labels made just above would lie over the column
    // frames. Raising the frames puts them, and the boxes in them, in front again. Only direct
    // children are taken, which are this frame's own three columns.
    for (QGroupBox *frame : outer->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
      frame->raise();
    top += 240 + rows * kRowStep + 420 + 60;
  }
  PlaceButtons(3000, top + 120);
}

// The general details are loaded before the type is looked up. The type is kept twice:
// SaveFormData reads the ToxicityType string and ControlInputBoxes reads the label.
void frmHHSetContaminantToxicity::LoadFormData() {
  LoadGeneral();
  ToxicityType = LookupField("Type");
  lblToxicityType->setText(QString::fromStdString(ToxicityType));
  // Group by group: the water, soil and diet boxes of each kind, top row first.
  std::vector<BoundBox> boxes;
  for (int kind : {kNoncarcinogenic, kCarcinogenic})
    for (int g = 0; g < kGroups; ++g)
      for (int r = FirstRow(kind); r < EndRow(kind); ++r)
        if (valueBoxes[r][g])
          boxes.push_back({valueBoxes[r][g], kParameterRows[r].fields[g]});
  LoadBoxes(boxes);
  LoadFlexGrid();
}

// Every part is switched by its own call. Enabling a Qt parent does not enable a child that was
// disabled explicitly, so a box left out here could stay closed after its frame opens.
void frmHHSetContaminantToxicity::EnableGroup(int kind, bool enabled) {
  (kind == kNoncarcinogenic ? fraNoncarcinogenicToxicity : fraCarinogenicToxicity)->setEnabled(enabled);
  for (int g = 0; g < kGroups; ++g)
    groupFrames[kind][g]->setEnabled(enabled);
  for (int r = FirstRow(kind); r < EndRow(kind); ++r) {
    rowLabels[r]->setEnabled(enabled);
    rowUnits[r]->setEnabled(enabled);
    for (QLineEdit *box : valueBoxes[r])
      if (box)
        box->setEnabled(enabled);
  }
}

// Both blocks are set in each case, so nothing is left over from the previous contaminant:
// "Carcinogen" opens the 8 slope factor boxes and closes the 14 reference ones. With any other
// type text the blocks stay as they are.
void frmHHSetContaminantToxicity::ControlInputBoxes() {
  const QString type = lblToxicityType->text();
  if (type == "Carcinogen") {
    EnableGroup(kCarcinogenic, true);
    EnableGroup(kNoncarcinogenic, false);
  } else if (type == "Noncarcinogen") {
    EnableGroup(kCarcinogenic, false);
    EnableGroup(kNoncarcinogenic, true);
  } else if (type == "Both") {
    EnableGroup(kCarcinogenic, true);
    EnableGroup(kNoncarcinogenic, true);
  }
}

// Handles the rows from firstRow up to but not including endRow and returns true only if every
// existing box was checked and stored. An empty range gives true.
bool frmHHSetContaminantToxicity::StoreRows(dao::Recordset &records, int firstRow, int endRow) {
  bool all = true;
  // Row by row, water, soil and diet.
  for (int r = firstRow; r < endRow; ++r)
    for (int g = 0; g < kGroups; ++g)
      if (QLineEdit *box = valueBoxes[r][g]) {
        const std::string field = kParameterRows[r].fields[g];
        // The call stands before && all so that it runs even after an earlier failure; the other
        // way round, the first bad box would end the checking of the rest.
        all = CheckAndStore(records, *box, ContaminantSelected, field, field) && all;
      }
  return all;
}

void frmHHSetContaminantToxicity::SaveFormData(bool &ok) {
  // The type as loaded decides what is stored, not the enabled state of the boxes. "Both" sets
  // both flags and covers all 22 boxes; "Carcinogen" leaves the reference doses and concentrations
  // untouched.
  const bool noncarcinogenic = ToxicityType == "Noncarcinogen" || ToxicityType == "Both";
  const bool carcinogenic = ToxicityType == "Carcinogen" || ToxicityType == "Both";
  StoreAllOrNothing(ok, [&] {
    const auto records = OpenForSeeking({kTable});
    // Without an opened table the save fails before any box is checked.
    if (records.empty())
      return false;
    bool all = true;
    if (noncarcinogenic)
      all = StoreRows(*records[0], FirstRow(kNoncarcinogenic), EndRow(kNoncarcinogenic)) && all;
    // The second block is processed even if the first one failed, and all keeps that failure, so
    // the result is true only when each block that applies succeeded.
    if (carcinogenic)
      all = StoreRows(*records[0], FirstRow(kCarcinogenic), EndRow(kCarcinogenic)) && all;
    records[0]->Close();
    return all;
  });
}

// Rows 0 to 4 identify the contaminant, row 5 holds the column headers and rows 6 to 15 the ten
// parameters, which makes 16. Another parameter row needs a larger row count here.
void frmHHSetContaminantToxicity::LoadFlexGrid() {
  forms::FlexGrid &grid = *MSFlexGrid1;
  grid.setVisible(false);
  grid.Clear();
  grid.SetCols(5);
  grid.SetRows(16);
  grid.SetTextMatrix(0, 0, cmbAnalyteName->Text());
  grid.SetTextMatrix(1, 0, lblAnatype->text());
  grid.SetTextMatrix(2, 0, lblCasNumber->text());
  grid.SetTextMatrix(3, 0, lblVolatile->text());
  grid.SetTextMatrix(4, 0, lblToxicityType->text());
  const QString headers[5] = {"Parameter", "Water", "Soil", "Diet", "Units"};
  for (int c = 0; c < 5; ++c) {
    grid.SetTextMatrix(5, c, headers[c]);
    WidenColumn(c, headers[c]);
  }
  for (int r = 0; r < kRows; ++r) {
    // The external slope factor's row widens nothing.
    const bool widens = r < kRows - 1;
    // Writes one cell of the current parameter row, offset by the six rows above. Row 0 of the
    // table goes to grid row 6 and the external slope factor, row 9, to grid row 15.
    auto set = [&](int column, const QString &text) {
      grid.SetTextMatrix(6 + r, column, text);
      if (widens)
        WidenColumn(column, text);
    };
    set(0, rowLabels[r]->text());
    // Column 0 is the label, so group g goes to column 1 + g. A missing box writes nothing and its
    // cell stays as Clear left it; the external slope factor has a value in the Soil column alone.
    for (int g = 0; g < kGroups; ++g)
      if (valueBoxes[r][g])
        set(1 + g, valueBoxes[r][g]->text());
    set(4, rowUnits[r]->text());
  }
}
