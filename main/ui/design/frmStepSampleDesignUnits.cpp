// The hot-spot boxes of the sampling step in the units their lists show. The hot-spot record
// holds lengths and areas in the unit of the site coordinates; the boxes show and take them
// in the chosen unit, so that the number typed, the number checked and stored, and the
// number shown again all mean the same length.
#include <QLineEdit>
#include <string>

#include "main/core/ElipGridUnits.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepForms.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/vbrt/Format.h"

using elipgridunits::Dimension;

namespace {

// The unit list of a hot-spot box and how its number scales with the unit.
struct UnitOfBox {
  const char *list;
  int index;
  Dimension dimension;
  long clsElipGrid::*code;
};

UnitOfBox UnitOf(const std::string &box) {
  if (box == "txtbxXlength" || box == "txtbxYLength")
    return {"cmbxUnits", 0, Dimension::Length, &clsElipGrid::UnitsXY};
  if (box == "txtbxHotSpotAxisLength")
    return {"cmbxUnits", 1, Dimension::Length, &clsElipGrid::UnitsAxis};
  if (box == "txtbxHotSpotArea")
    return {"cmbxUnitsSquared", 1, Dimension::Area, &clsElipGrid::UnitsArea};
  return {nullptr, -1, Dimension::None, nullptr};
}

QString GeneralText(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(value));
}

// The number held for a box's text: the held number itself while the box still shows it
// (in full or to two decimals), so that it keeps all its digits; else the typed number.
double HeldOfText(const QString &text, double held, Dimension dimension, long unitCode) {
  const double shown = elipgridunits::Shown(held, dimension, unitCode);
  if (text == GeneralText(shown) || text == GeneralText(vbrt::Round(shown, 2)))
    return held;
  return elipgridunits::Held(vbrt::CDbl(text.toStdString()), dimension, unitCode);
}

} // namespace

void frmStepSampleDesign::FillTheUnitLists() {
  for (int index : {0, 1})
    if (auto *list = ctlAs<forms::FormsComboBox>("cmbxUnits", index)) {
      for (const char *unit : {"Meters", "Feet", "Inches"})
        list->AddItem(unit);
      connect(list, &forms::FormsComboBox::Click, this,
              [this, index] { UnitList_Click("cmbxUnits", index); });
    }
  if (auto *list = ctlAs<forms::FormsComboBox>("cmbxUnitsSquared", 1)) {
    for (const char *unit : {"Meters^2", "Feet^2", "Inches^2"})
      list->AddItem(unit);
    connect(list, &forms::FormsComboBox::Click, this, [this] { UnitList_Click("cmbxUnitsSquared", 1); });
  }
}

long frmStepSampleDesign::ChosenUnit(const char *list, int index, long fallback) const {
  auto *units = ctlAs<forms::FormsComboBox>(list, index);
  return units && units->ListIndex() >= 0 ? units->ListIndex() : fallback;
}

void frmStepSampleDesign::UnitList_Click(const char *list, int index) {
  if (mShowingTheUnits || !mclsElipGrid)
    return;
  for (const char *name : kTwoDHotSpotBoxes) {
    const UnitOfBox unit = UnitOf(name);
    if (!unit.list || QString(unit.list) != list || unit.index != index)
      continue;
    const long before = (*mclsElipGrid).*unit.code;
    const long after = ChosenUnit(list, index, before);
    auto *box = ctlAs<QLineEdit>(name);
    if (box && stepformsupport::Numeric(box->text())) {
      // The working record keeps the length in full, so that the rounded text shown in the
      // new unit still stands for it at the next change or check.
      const double held = HeldOfText(box->text(), mclsElipGrid->Entry(name), unit.dimension, before);
      mclsElipGrid->setEntry(name, held);
      box->setText(GeneralText(vbrt::Round(elipgridunits::Shown(held, unit.dimension, after), 2)));
    }
  }
  for (const char *name : kTwoDHotSpotBoxes)
    if (const UnitOfBox unit = UnitOf(name); unit.list && QString(unit.list) == list && unit.index == index)
      (*mclsElipGrid).*unit.code = ChosenUnit(list, index, (*mclsElipGrid).*unit.code);
}

void frmStepSampleDesign::LoadElipGrid(const clsElipGrid &grid, double missingValue) {
  for (const char *name : kTwoDHotSpotBoxes) {
    const UnitOfBox unit = UnitOf(name);
    const long code = unit.code ? grid.*unit.code : -999;
    if (const double value = grid.Entry(name); value != missingValue)
      if (auto *box = ctlAs<QLineEdit>(name))
        box->setText(GeneralText(elipgridunits::Shown(value, unit.dimension, code)));
  }
  stepformsupport::FlagOn showing(mShowingTheUnits);
  const std::pair<UnitOfBox, long> lists[] = {{UnitOf("txtbxXlength"), grid.UnitsXY},
                                              {UnitOf("txtbxHotSpotAxisLength"), grid.UnitsAxis},
                                              {UnitOf("txtbxHotSpotArea"), grid.UnitsArea}};
  for (const auto &[unit, code] : lists)
    if (auto *units = ctlAs<forms::FormsComboBox>(unit.list, unit.index))
      units->SetListIndex(code >= 0 && code <= 2 ? static_cast<int>(code) : -1);
}

void frmStepSampleDesign::CheckTwoDEllipGridParameters(clsElipGrid &grid, double missingValue) {
  const clsElipGrid before = grid;
  for (const char *name : kTwoDHotSpotBoxes) {
    const UnitOfBox unit = UnitOf(name);
    const long code = unit.code ? ChosenUnit(unit.list, unit.index, before.*unit.code) : -999;
    const QString text = stepformsupport::Text(*this, name);
    grid.setEntry(name, stepformsupport::Numeric(text)
                            ? HeldOfText(text, before.Entry(name), unit.dimension, code)
                            : missingValue);
    if (unit.code)
      grid.*unit.code = code;
  }
}
