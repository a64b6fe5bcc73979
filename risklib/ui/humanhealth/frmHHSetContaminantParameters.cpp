/*
 * Builds twelve lines of label, box and units from one table and uses the same line index for
 * layout, loading, enabling, saving and the hidden grid. Loading fills the general details, then
 * the boxes and last the grid, which copies what the widgets show. ControlInputBoxes decides which
 * lines can be typed into, while SaveFormData has its own test for which are stored, so a new line
 * or class has to be considered in both.
 */
#include "risklib/ui/humanhealth/frmHHSetContaminantParameters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsComboBox.h"

namespace {

using Window = frmHHSetContaminantParameters;

constexpr int kWidth = 8400, kHeight = 8340;
constexpr int kRowStep = 360, kBoxLeft = 4680, kUnitsLeft = 6000;

// The values index kLineTexts and the widget arrays, so the order here must match the table's. The
// first seven, kVF to kIEF, belong to the physical frame and the rest to the food-chain frame.
enum Line { kVF, kPEF, kABS, kKP, kCSAT, kHalfLife, kIEF, kWetBV, kDryBV, kMilkBTF, kBeefBTF, kFishBTF };

// The stem makes the object names, for example "txtVF", "lblVF" and "lblVFUnits". The field is the
// database field that is loaded and stored, and it may differ from the stem, as "Wet BV" does from
// "WetBV".
struct LineText {
  const char *stem, *caption, *field, *units;
};

const LineText kLineTexts[Window::kLines] = {
    {"VF", "Soil-to-air Volatilization Factor (VF)", "VF", "m^3/kg"},
    {"PEF", "Soil-to-air Particulate Emission Factor (PEF)", "PEF", "m^3/kg"},
    {"ABS", "Dermal Absorption Factor (ABS)", "ABS", "unitless"},
    {"KP", "Permeability Constant (KP)", "KP", "cm/hr"},
    {"CSAT", "Saturation Coefficient (CSAT)", "CSAT", "mg/kg"},
    {"HalfLife", "Half-life", "HalfLife", "days"},
    {"IEF", "Inhalation Exposure Factor (Rad)", "IEF", "(L-hr)/(m^3-day)"},
    {"WetBV", "Soil-to-plant wet uptake (BV Wet)", "Wet BV", "(mg/kg)/(mg/kg)"},
    {"DryBV", "Soil-to-plant dry uptake (BV Dry)", "Dry BV", "(mg/kg)/(mg/kg)"},
    {"MilkBTF", "Milk transfer coefficient (Milk BTF)", "Milk BTF", "day/kg"},
    {"BeefBTF", "Beef transfer coefficient (Beef BTF)", "Beef BTF", "day/kg"},
    {"FishBTF", "Fish bioaccumulation factor (Fish BTF)", "Fish BTF", "L/kg"},
};

const HHParameterEditorWindow::Kind kWindow{"frmHHSetContaminantParameters",
                                            "Set Human Health Contaminant Physical Parameters",
                                            kWidth,
                                            kHeight,
                                            4538,
                                            "Names",
                                            "contaminantparameters.csv",
                                            "Human Health Contaminant Parameters",
                                            "Contaminant parameters updated successfully.",
                                            "Contaminant parameters not updated successfully.",
                                            "the contaminant parameters"};

// The comparison is exact, including case and the plural ending.
bool Organic(const std::string &anatype) {
  return anatype == "Organics";
}
bool OrganicOrInorganic(const std::string &anatype) {
  return anatype == "Organics" || anatype == "Inorganics";
}

} // namespace

frmHHSetContaminantParameters::frmHHSetContaminantParameters(QWidget *parent)
    : HHContaminantEditorWindow(kWindow, parent) {
  BuildGeneral(kWidth - 240, 3);
  // The food-chain frame starts at 2160 + 240 + 7 * 360 + 240 = 5160. The physical frame is 2940
  // high and ends at 5100, which leaves a gap of 60.
  const int physicalTop = 2160, foodTop = physicalTop + 240 + kPhysicalLines * kRowStep + 240;
  fraPhysical = Frame(this, "fraPhysical", "Physical Contaminant Parameters", 120, physicalTop, kWidth - 240,
                      240 + kPhysicalLines * kRowStep + 180);
  fraFoodChain = Frame(this, "fraFoodChain", "Food Chain Contaminant Parameters", 120, foodTop, kWidth - 240,
                       240 + kFoodChainLines * kRowStep + 180);
  for (int l = 0; l < kLines; ++l) {
    QGroupBox *frame = l < kPhysicalLines ? fraPhysical : fraFoodChain;
    const int top = 300 + kRowStep * (l < kPhysicalLines ? l : l - kPhysicalLines);
    const LineText &t = kLineTexts[l];
    const QString stem = t.stem;
    lineLabels[l] = NamedLabel(frame, "", t.caption, 120, top + 15, kBoxLeft - 240);
    lineLabels[l]->setObjectName("lbl" + stem);
    lineBoxes[l] = NamedBox(frame, "txt" + stem, kBoxLeft, top);
    lineUnits[l] = NamedLabel(frame, "", t.units, kUnitsLeft, top + 15, kWidth - kUnitsLeft - 360);
    lineUnits[l]->setObjectName("lbl" + stem + "Units");
  }
  // This puts the buttons at 5160 + 240 + 5 * 360 + 360 = 7560, below the food-chain frame's end
  // at 7380.
  PlaceButtons(1440, foodTop + 240 + kFoodChainLines * kRowStep + 360);
}

// The grid comes last because LoadFlexGrid copies the texts of the labels and boxes filled before
// it.
void frmHHSetContaminantParameters::LoadFormData() {
  LoadGeneral();
  std::vector<BoundBox> boxes;
  for (int l = 0; l < kLines; ++l)
    boxes.push_back({lineBoxes[l], kLineTexts[l].field});
  LoadBoxes(boxes);
  LoadFlexGrid();
}

void frmHHSetContaminantParameters::EnableLine(int line, bool enabled) {
  lineLabels[line]->setEnabled(enabled);
  lineBoxes[line]->setEnabled(enabled);
  lineUnits[line]->setEnabled(enabled);
}

// Everything starts closed and each class opens its own lines. Inorganics whose volatility is not
// "Yes" get ABS, KP and CSAT, while VF, half-life and IEF are closed. An unknown class returns
// before any line is touched, so the state left by the previous contaminant remains.
void frmHHSetContaminantParameters::ControlInputBoxes() {
  const std::string anatype = lblAnatype->text().toStdString();
  const bool volatileYes = Volatile == "Yes";
  bool vf = false, absKpCsat = false, halfLife = false, ief = false;
  if (anatype == "Organics")
    vf = absKpCsat = true;
  else if (anatype == "Inorganics")
    vf = volatileYes, absKpCsat = true;
  else if (anatype == "Radionuclides")
    halfLife = true, ief = volatileYes;
  else
    return;
  EnableLine(kVF, vf);
  for (const int l : {kABS, kKP, kCSAT})
    EnableLine(l, absKpCsat);
  EnableLine(kHalfLife, halfLife);
  EnableLine(kIEF, ief);
}

void frmHHSetContaminantParameters::SaveFormData(bool &ok) {
  // Which lines are stored, by the class and volatility as loaded.
  auto stored = [this](int line) {
    switch (line) {
    case kVF:
      return Volatile == "YES" && Organic(Anatype);
    case kABS:
    case kKP:
    case kCSAT:
      return OrganicOrInorganic(Anatype);
    case kHalfLife:
    case kIEF:
      return Anatype == "Radionuclides";
    // PEF and the five food-chain lines are stored for any class. An inorganic contaminant thus
    // has nine lines stored: these six and ABS, KP and CSAT.
    default:
      return true;
    }
  };
  // The lambda's result stands for the whole save: one line that fails its check or its store
  // makes it false.
  StoreAllOrNothing(ok, [&] {
    const auto records = OpenForSeeking({kTable});
    if (records.empty())
      return false;
    bool all = true;
    for (int l = 0; l < kLines; ++l) {
      if (!stored(l))
        continue;
      const std::string field = kLineTexts[l].field;
      QLineEdit &box = *lineBoxes[l];
      // ABS is checked as a fraction, the other lines only as values not below zero.
      const bool valid = l == kABS ? CheckFraction(box, field) : CheckNonNegative(box, field);
      // The order of the operands matters. An invalid box is not written, because valid comes
      // first; and because all comes last, a failure in one line does not keep the later lines
      // from being checked and stored.
      all = valid && SaveTextBoxStringToDatabase(*records[0], box, ContaminantSelected, field) && all;
    }
    records[0]->Close();
    return all;
  });
}

void frmHHSetContaminantParameters::LoadFlexGrid() {
  forms::FlexGrid &grid = *MSFlexGrid1;
  grid.setVisible(false);
  grid.Clear();
  grid.SetCols(3);
  grid.SetRows(18);
  grid.SetTextMatrix(0, 0, "General");
  grid.SetTextMatrix(1, 0, lblAnatype->text());
  grid.SetTextMatrix(2, 0, lblCasNumber->text());
  grid.SetTextMatrix(3, 0, lblVolatile->text());
  grid.SetTextMatrix(4, 0, "Physical Contaminant Parameters");
  grid.SetTextMatrix(12, 0, "Food chain contaminant parameters");
  for (int l = 0; l < kLines; ++l) {
    const int row = l < kPhysicalLines ? 5 + l : 13 + (l - kPhysicalLines);
    const QString cells[3] = {lineLabels[l]->text(), lineBoxes[l]->text(), lineUnits[l]->text()};
    for (int c = 0; c < 3; ++c) {
      grid.SetTextMatrix(row, c, cells[c]);
      // Only the parameter cells are passed to WidenColumn; the general details and headings above
      // are not.
      WidenColumn(c, cells[c]);
    }
  }
}
