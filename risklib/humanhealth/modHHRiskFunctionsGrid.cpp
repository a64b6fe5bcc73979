// The results table of the results window: PRGs, risks and hazards with their totals, or
// the screen of the concentrations against the PRGs, for the listed contaminants and
// pathways of one media and scenario.
#include <algorithm>
#include <cmath>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"
#include "risklib/humanhealth/HHResultsGrid.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

namespace {

constexpr double kMissing = -1e20;
constexpr const char *kNoValue = "NA";

enum class ColumnKind { kCarcinogenic, kHazard, kAdultHazard, kChildHazard };

struct Column {
  long pathway;
  ColumnKind kind;
};

// The age a hazard column asks for: 0 none, 2 adult, 1 child.
long AgeOf(ColumnKind kind) {
  return kind == ColumnKind::kAdultHazard ? 2 : kind == ColumnKind::kChildHazard ? 1 : 0;
}

struct Shape {
  bool soilSplit = false, milkSplit = false;
  long fixedCols = 0, headerRows = 1;
  std::vector<Column> columns;
  // The first column of each listed pathway's group.
  std::vector<size_t> groupStarts;
};

bool Holds(const std::vector<long> &codes, long code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

Shape ShapeOf(long mediaId, long carcinogenicChoice, const std::vector<long> &pathways, long tableKind) {
  Shape shape;
  shape.soilSplit = IsSoilMedia(mediaId) && Holds(pathways, 1);
  shape.milkSplit = Holds(pathways, 7);
  shape.fixedCols = tableKind == kPRGTable ? 2 : 3;
  const bool anySplit = shape.soilSplit || shape.milkSplit;
  shape.headerRows = carcinogenicChoice == kCarcinogenic      ? 1
                     : carcinogenicChoice == kNoncarcinogenic ? (anySplit ? 2 : 1)
                                                              : 2;
  for (long p : pathways) {
    shape.groupStarts.push_back(shape.columns.size());
    const bool split = (p == 1 && shape.soilSplit) || p == 7;
    if (carcinogenicChoice != kCarcinogenic) {
      if (split) {
        shape.columns.push_back({p, ColumnKind::kAdultHazard});
        shape.columns.push_back({p, ColumnKind::kChildHazard});
      } else {
        shape.columns.push_back({p, ColumnKind::kHazard});
      }
    }
    if (carcinogenicChoice != kNoncarcinogenic)
      shape.columns.push_back({p, ColumnKind::kCarcinogenic});
  }
  return shape;
}

void WriteHeaders(HHResultsGrid &grid, const Shape &shape, long tableKind, const std::vector<long> &pathways,
                  const std::vector<std::string> &pathwayNames) {
  grid.SetTextMatrix(0, 0, "Name");
  grid.SetTextMatrix(0, 1, "CAS");
  if (tableKind != kPRGTable)
    grid.SetTextMatrix(0, 2, "Conc");
  const auto nameOf = [&](long code) {
    return code >= 0 && code < static_cast<long>(pathwayNames.size())
               ? pathwayNames[static_cast<size_t>(code)]
               : std::string();
  };
  for (size_t i = 0; i < pathways.size(); ++i)
    grid.SetTextMatrix(0, shape.fixedCols + static_cast<long>(shape.groupStarts[i]), nameOf(pathways[i]));
  if (shape.headerRows < 2)
    return;
  for (size_t c = 0; c < shape.columns.size(); ++c) {
    const ColumnKind kind = shape.columns[c].kind;
    grid.SetTextMatrix(1, shape.fixedCols + static_cast<long>(c),
                       kind == ColumnKind::kCarcinogenic  ? "Zida"
                       : kind == ColumnKind::kChildHazard ? "Hazard (Child)"
                                                          : "Hazard (Adult)");
  }
}

// What one cell asks of its model: whether the model has a value for that effect (its term
// is not 0; the external model has no hazard side), its PRG, and its risk at x.
struct CellModel {
  const HHRiskFunction *model = nullptr;
  const HHNoncarcinogenicRisk *hazard = nullptr;
  ColumnKind kind;

  bool Defined() const {
    if (!model)
      return false;
    if (kind == ColumnKind::kCarcinogenic)
      return model->CarcinogenicTermDefined();
    return hazard && (kind == ColumnKind::kHazard ? hazard->NoncarcinogenicTermDefined()
                                                  : hazard->NoncarcinogenicTermDefined(AgeOf(kind)));
  }
  double PRG(double targetRisk, double targetIndex) const {
    if (kind == ColumnKind::kCarcinogenic)
      return model->CarcinogenicPRG(targetRisk);
    long age = AgeOf(kind);
    return kind == ColumnKind::kHazard ? hazard->NoncarcinogenicPRG(targetIndex)
                                       : hazard->NoncarcinogenicPRG(targetIndex, age);
  }
  // The risk shown (corrected) and the one added to the total (uncorrected).
  double ShownRisk(double x) const {
    if (kind == ColumnKind::kCarcinogenic)
      return model->CorrectedCarcinogenicRisk(x);
    long age = AgeOf(kind);
    return kind == ColumnKind::kHazard ? hazard->NonCarcinogenicRisk(x) : hazard->NonCarcinogenicRisk(x, age);
  }
  double SummedRisk(double x) const {
    return kind == ColumnKind::kCarcinogenic ? model->UnCorrectedCarcinogenicRisk(x) : ShownRisk(x);
  }
};

CellModel ModelOf(const colHHRiskFunctions &models, long scenarioId, long mediaId, const Column &column) {
  CellModel cell{nullptr, nullptr, column.kind};
  const std::string key = PathwayModelKey(mediaId, scenarioId, column.pathway);
  if (models.Contains(key)) {
    cell.model = models.Item(key).get();
    cell.hazard = dynamic_cast<const HHNoncarcinogenicRisk *>(cell.model);
  }
  return cell;
}

constexpr long kInhalationPathway = 2;

void NoteOnce(std::vector<std::string> &notes, const std::string &note) {
  if (!note.empty() && std::find(notes.begin(), notes.end(), note) == notes.end())
    notes.push_back(note);
}

std::string Formatted(double value) {
  return FormatRiskValue(value);
}

// The standard screen: "Yes" when the concentration reaches the PRG, "No" below it, and
// nothing without a PRG.
std::string Screened(double prg, double x) {
  if (!(prg > 0))
    return {};
  return prg <= x ? "Yes" : "No";
}

// The concentration as column 2 holds it: rounded to seven decimals (eight digits outside
// 0.0001 to 1000), in the shortest text that reads back as that number.
std::string ConcentrationText(double x) {
  return x == kMissing ? kNoValue : vbrt::GeneralNumber(modMain::RoundToSevenDecimals(x));
}

// Whether a pathway's column counts toward a total's column: the carcinogenic total combines
// the carcinogenic terms, the hazard total the adult (or only) hazard terms.
bool CountsToward(ColumnKind component, ColumnKind total) {
  return total == ColumnKind::kCarcinogenic
             ? component == ColumnKind::kCarcinogenic
             : component == ColumnKind::kHazard || component == ColumnKind::kAdultHazard;
}

// "The Total of Arsenic leaves out Inhalation, which shows NA." for each total of the row that
// is a value although a listed pathway it combines shows NA (a total combines only the
// pathways that give a value).
void NoteWhatTotalsLeaveOut(const Shape &shape, const std::vector<bool> &notAvailable,
                            const std::vector<std::string> &pathwayNames, const std::string &name,
                            std::vector<std::string> &notes) {
  const bool bothKinds = std::count_if(shape.columns.begin(), shape.columns.end(), [](const Column &column) {
                           return column.pathway == kTotalPathway;
                         }) > 1;
  for (size_t t = 0; t < shape.columns.size(); ++t) {
    const Column &total = shape.columns[t];
    if (total.pathway != kTotalPathway || notAvailable[t])
      continue;
    std::vector<std::string> leftOut;
    for (size_t c = 0; c < shape.columns.size(); ++c) {
      const Column &component = shape.columns[c];
      const std::string &pathway = pathwayNames.at(static_cast<size_t>(component.pathway));
      if (component.pathway != kTotalPathway && notAvailable[c] && CountsToward(component.kind, total.kind) &&
          std::find(leftOut.begin(), leftOut.end(), pathway) == leftOut.end())
        leftOut.push_back(pathway);
    }
    if (leftOut.empty())
      continue;
    const std::string which = !bothKinds                                ? "Total"
                              : total.kind == ColumnKind::kCarcinogenic ? "Total (Zida)"
                                                                        : "Total (Hazard)";
    notes.push_back(plova::TotalLeavesOut(which, name, leftOut));
  }
}

} // namespace

void FillRiskResultsGrid(long scenarioId, long mediaId, long carcinogenicChoice,
                         const std::vector<long> &pathways, const std::vector<std::string> &pathwayNames,
                         double targetRisk, double targetIndex, colHHToxicologicalProfiles &profiles,
                         const HHScenarioParameterSets &sets,
                         const std::shared_ptr<colHHRiskFunctions> &models,
                         const std::vector<long> &contaminants, long tableKind,
                         const std::vector<double> &concentrations, HHResultsGrid &grid,
                         std::vector<std::string> *gaps, std::vector<std::string> *totalsLeaveOut) {
  grid.Clear();
  SetAllProfilesIncluded(profiles, false);
  const long n = static_cast<long>(contaminants.size());
  if (n < 1)
    return;
  const Shape shape = ShapeOf(mediaId, carcinogenicChoice, pathways, tableKind);
  const long bodyStart = shape.headerRows;
  const bool riskTable = tableKind == kRiskTable;
  grid.SetRows(n + shape.headerRows + (riskTable ? 1 : 0));
  grid.SetFixedRows(shape.headerRows);
  grid.SetCols(shape.fixedCols + static_cast<long>(shape.columns.size()));
  grid.SetFixedCols(shape.fixedCols);
  grid.Clear();
  WriteHeaders(grid, shape, tableKind, pathways, pathwayNames);
  MarkIncludedPathways(*models, pathways, scenarioId, mediaId, 0);

  std::vector<double> sums(shape.columns.size(), 0.0);
  std::vector<bool> summed(shape.columns.size(), false);
  long row = bodyStart;
  for (long i = 0; i < n; ++i) {
    clsHHToxicologicalProfile &profile = *profiles.Item(std::to_string(contaminants[static_cast<size_t>(i)]));
    BindScenarioParametersToModels(models, sets, profile);
    const bool listed = carcinogenicChoice == kBothEffects ||
                        (carcinogenicChoice == kCarcinogenic && profile.Carcinogen()) ||
                        (carcinogenicChoice == kNoncarcinogenic && profile.Noncarcinogen());
    if (!listed)
      continue;
    profile.Included = true;
    grid.SetTextMatrix(row, 0, profile.Name());
    grid.SetTextMatrix(row, 1, profile.CAS());
    const double x = tableKind == kPRGTable ? 0 : concentrations.at(static_cast<size_t>(i));
    if (tableKind != kPRGTable)
      grid.SetTextMatrix(row, 2, ConcentrationText(x));
    std::vector<bool> notAvailable(shape.columns.size(), false);
    for (size_t c = 0; c < shape.columns.size(); ++c) {
      const CellModel cell = ModelOf(*models, scenarioId, mediaId, shape.columns[c]);
      const long col = shape.fixedCols + static_cast<long>(c);
      if (!cell.Defined() || (tableKind != kPRGTable && x == kMissing)) {
        notAvailable[c] = true;
        grid.SetTextMatrix(row, col, kNoValue);
        if (gaps && shape.columns[c].pathway == kInhalationPathway && !cell.Defined())
          NoteOnce(*gaps, SoilInhalationGap(*models, scenarioId, mediaId, profile));
        continue;
      }
      if (tableKind == kPRGTable) {
        grid.SetTextMatrix(row, col, Formatted(cell.PRG(targetRisk, targetIndex)));
      } else if (riskTable) {
        grid.SetTextMatrix(row, col, Formatted(cell.ShownRisk(x)));
        sums[c] += cell.SummedRisk(x);
        summed[c] = true;
      } else {
        grid.SetTextMatrix(row, col, Screened(cell.PRG(targetRisk, targetIndex), x));
      }
    }
    if (totalsLeaveOut)
      NoteWhatTotalsLeaveOut(shape, notAvailable, pathwayNames, profile.Name(), *totalsLeaveOut);
    ++row;
  }
  if (!riskTable)
    return;
  const long total = grid.Rows() - 1;
  grid.SetTextMatrix(total, 0, "Total");
  for (size_t c = 0; c < shape.columns.size(); ++c) {
    double sum = shape.columns[c].kind == ColumnKind::kCarcinogenic ? CorrectHighRisk(sums[c]) : sums[c];
    grid.SetTextMatrix(total, shape.fixedCols + static_cast<long>(c), summed[c] ? Formatted(sum) : kNoValue);
  }
}

} // namespace modHHRiskFunctions
