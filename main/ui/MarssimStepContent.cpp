/*
 * Turns MARSSIM sample designs into what the design step shows, and a chosen list entry back into
 * a design. The list entries are plain names, so DesignOfEntry finds a design by the text that
 * MARSSIMDesignListEntries produced. SetupFormForDesign then takes one of three ways:
 * specification labels for a locked design, option buttons and grid style for a named unlocked
 * one, and a default grid style for an unnamed one. Controls are looked up by name and index on
 * each use, and one that the step lacks is skipped.
 */
#include "main/ui/MarssimStepContent.h"

#include <QLabel>
#include <algorithm>

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/ui/StepForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/vbrt/Collection.h"
#include "platform/vbrt/Format.h"

namespace design {

namespace {

using kova::analyses::kMARSSIMDataAnalysis;
constexpr long kResultsGallery = 10;
// Classes count from 0, so class III is 2; the specification rows add 1 for display.
constexpr long kClassIII = 2;

std::string Number(double value) {
  return vbrt::GeneralNumber(value);
}

std::string Range(double minimum, double maximum) {
  return "(" + Number(minimum) + "-" + Number(maximum) + ")";
}

// Position 0 is Square and 1 is Triangular. The list is emptied first so that repeated calls do
// not pile up entries, and the position is set last because it refers to the new ones.
void FillGridStyles(StepForm &step, long position) {
  auto *styles = step.ctlAs<forms::FormsComboBox>("cmbSimpleGridStyle");
  if (!styles)
    return;
  styles->Clear();
  styles->AddItem("Square");
  styles->AddItem("Triangular");
  styles->SetListIndex(static_cast<int>(position));
}

void Select(StepForm &step, const char *options, long index) {
  if (auto *option = step.ctlAs<forms::FormsOptionButton>(options, static_cast<int>(index)))
    option->SetValue(true);
}

bool AnySelected(const StepForm &step, const char *options, std::initializer_list<int> indexes) {
  for (int i : indexes)
    if (auto *option = step.ctlAs<forms::FormsOptionButton>(options, i); option && option->isChecked())
      return true;
  return false;
}

} // namespace

std::vector<std::string> MARSSIMDesignListEntries(const colMARSSIMSampleDesigns *designs, long analysisType,
                                                  long chemicalId, long medium) {
  std::vector<std::string> names;
  if (designs)
    for (const auto &d : *designs)
      if (analysisType != kMARSSIMDataAnalysis || d->ChemicalID() == chemicalId || medium == kResultsGallery)
        names.push_back(d->Name());
  // Names that differ only in letter case count as equal and keep the order of the collection.
  std::stable_sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
    return vbrt::FoldKey(a) < vbrt::FoldKey(b);
  });
  // Put in after sorting so that it stays first whatever the names are.
  if (analysisType != kMARSSIMDataAnalysis)
    names.insert(names.begin(), "(New)");
  return names;
}

std::vector<std::pair<std::string, std::string>> LockedDesignSpecRows(const clsMARSSIMSampleDesign &d) {
  const bool classIII = d.Class() == kClassIII;
  // Class III counts as passed without looking at the instrument result, so its adjusted rows read
  // "NA" along with its area factor, DCGLemc and MDC rows.
  const bool passed = classIII || d.InstrumentSensitivityPassed();
  auto unlessClassIII = [&](double value) { return classIII ? std::string("NA") : Number(value); };
  auto unlessPassed = [&](double value) { return passed ? std::string("NA") : Number(value); };
  const clsDataSpatialExtent &box = *d.SiteBoundaries();
  // A row's position is the index of the lblSpec and lblValue pair it is written to, so moving or
  // inserting a row shifts the ones after it to other labels.
  return {
      {"Class:", Number(d.Class() + 1)},
      {"Test:", d.StatisticalTestName()},
      {"Design:", classIII ? "NA" : d.GridTypeName()},
      {"DCGLw:", Number(d.DCGL())},
      {"LBGR:", Number(d.LBGR())},
      {"Alpha:", Number(d.alpha())},
      {"Beta:", Number(d.beta())},
      {"Sigma:", Number(d.Sigma())},
      {"Area Factor:", unlessClassIII(d.AreaFactor())},
      {"DCGLemc:", unlessClassIII(d.DCGLemc())},
      {"MDC", unlessClassIII(d.MDC())},
      {"Instrument Test", passed ? "Passed" : "Failed"},
      {"Adjusted DCGLemc", unlessPassed(d.RevisedDCGLemc())},
      {"Adjusted Grid Area", unlessPassed(d.DEDUVUGridArea())},
      {"Original Number of Samples:", Number(d.OriginalNumberOfSamples())},
      {"Alternate Number of Samples:", unlessPassed(d.AlternativeNumberOfSamples())},
      {"Selected Number Of Samples", Number(d.NumberOfSamples())},
      {"Polygon Layer", d.PolygonLevelName().empty() ? "None Used" : d.PolygonLevelName() + " (locked)"},
      {"Easting Boundary:", Range(box.EastingMinimum(), box.EastingMaximum())},
      {"Northing Boundary:", Range(box.NorthingMinimum(), box.NorthingMaximum())},
  };
}

void FillInLockedDesignSpecs(StepForm &step, const clsMARSSIMSampleDesign &design) {
  const auto rows = LockedDesignSpecRows(design);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (auto *spec = step.ctlAs<QLabel>("lblSpec", static_cast<int>(i)))
      spec->setText(QString::fromStdString(rows[i].first));
    if (auto *value = step.ctlAs<QLabel>("lblValue", static_cast<int>(i)))
      value->setText(QString::fromStdString(rows[i].second));
  }
}

std::shared_ptr<clsMARSSIMSampleDesign> DesignOfEntry(const colMARSSIMSampleDesigns *designs,
                                                      const std::string &entry) {
  // Tested before the collection, so a fresh design can be had even when there is no collection.
  // Each call makes a separate one.
  if (entry == "(New)")
    return std::make_shared<clsMARSSIMSampleDesign>();
  if (!designs || !designs->Contains(entry))
    return nullptr;
  return designs->Item(entry);
}

// A locked design is shown only through its labels; the option buttons and grid list are left
// untouched.
void SetupFormForDesign(StepForm &step, const clsMARSSIMSampleDesign &design) {
  if (design.MARSSIMDesignWasLocked()) {
    FillInLockedDesignSpecs(step, design);
    return;
  }
  if (!design.Name().empty()) {
    Select(step, "optMarssimClass", design.Class());
    Select(step, "optMARSSIMStatisticalTest", design.StatisticalTest());
    // Grid types count from 1 and list positions from 0: type 2 gives position 1, Triangular. Type
    // 0 would give -1 and is raised to 0, Square.
    FillGridStyles(step, std::max(0L, design.GridType() - 1));
    return;
  }
  auto *styles = step.ctlAs<forms::FormsComboBox>("cmbSimpleGridStyle");
  // A list index below 0 means nothing is chosen; a style already picked is kept.
  if (styles && styles->ListIndex() < 0)
    FillGridStyles(step, 1);
}

// Class options are numbered from 0 but test options from 1, so the defaults are class option 0
// and test option 2. A group with a choice already made is not touched.
void SelectDefaultChoicesWhereNoneIs(StepForm &step) {
  if (!AnySelected(step, "optMarssimClass", {0, 1, 2}))
    Select(step, "optMarssimClass", 0);
  if (!AnySelected(step, "optMARSSIMStatisticalTest", {1, 2}))
    Select(step, "optMARSSIMStatisticalTest", 2);
}

} // namespace design
