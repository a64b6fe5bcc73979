#include "risklib/ecological/TerrestrialGrids.h"

#include <algorithm>

#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/modEcoRiskRoutines.h"

namespace terrestrialgrids {

namespace {

std::string Rounded(double value) {
  return vbrt::CStr(modMain::RoundToSevenDecimals(value));
}

void Gather(std::vector<std::string> &notes, const std::vector<std::string> &more) {
  for (const std::string &note : more)
    if (std::find(notes.begin(), notes.end(), note) == notes.end())
      notes.push_back(note);
}

} // namespace

TextGrid DailyDoseGrid(dao::Database &db, const std::string &sexAge, const std::string &species,
                       const Boxes &boxes, const std::vector<std::string> &analytes,
                       const std::vector<double> &concentrations, std::vector<std::string> &notes) {
  TextGrid grid{{"Analyte", "Concentration"}};
  for (size_t b = 0; b < boxes.size(); ++b)
    if (boxes[b])
      grid[0].push_back(kDoseCaptions[b]);
  // Only the four classes name an exposure table: any other text gives no dose.
  const bool known = modEcoRiskRoutines::IsSexAgeClass(sexAge);
  for (size_t r = 1; r < concentrations.size(); ++r) {
    const std::string analyte = r < analytes.size() ? analytes[r] : std::string();
    std::vector<std::string> row{analyte, Rounded(concentrations[r])};
    modEcoRiskRoutines::Exposure exposure{
        db, species, modEcoRiskRoutines::kExposureTablePrefix + sexAge, analyte, ecotables::kSOBenchmarks,
        {}};
    double total = 0;
    for (int p = 1; p <= 4; ++p) {
      if (!boxes[size_t(p - 1)])
        continue;
      modEcoRiskRoutines::Values dose;
      if (known && modEcoRiskRoutines::PathwayDose(modEcoRiskRoutines::Pathway(p), exposure,
                                                   {concentrations[r]}, dose)) {
        row.push_back(Rounded(dose[0]));
        total += dose[0];
      } else {
        row.push_back("NA");
      }
    }
    if (boxes[4])
      row.push_back(Rounded(total));
    Gather(notes, exposure.notes);
    grid.push_back(row);
  }
  return grid;
}

} // namespace terrestrialgrids
