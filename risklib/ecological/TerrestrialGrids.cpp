/*
 * Builds the text tables of dose, risk ratio and radiation dose, one row per soil analyte under a
 * header row. The dose and ratio tables run through one template, which walks the ticked pathways
 * and calls back for each value and its text; the radiation table has its own loop over two fixed
 * doses. All three feed a row's unrounded values to the same total, which also words the sentence
 * on pathways showing NA. What the model refuses collects in the row's exposure and is merged into
 * the caller's notes after the row is computed.
 */
#include "risklib/ecological/TerrestrialGrids.h"

#include <algorithm>
#include <cmath>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modMain.h"
#include "risklib/ecological/EcologicalTables.h"
#include "risklib/ecological/modEcoRiskRoutines.h"

namespace terrestrialgrids {

namespace {

std::string Rounded(double value) {
  return vbrt::CStr(modMain::RoundToSevenDecimals(value));
}

// Keeps the order of first appearance and skips texts already there, so a refusal repeated for
// several analytes is told once.
void Gather(std::vector<std::string> &notes, const std::vector<std::string> &more) {
  for (const std::string &note : more)
    if (std::find(notes.begin(), notes.end(), note) == notes.end())
      notes.push_back(note);
}

// The total of a row's checked pathways: their sum when at least one gave a value (the
// others counting 0, and named in `totalsLeaveOut`), "NA" when none did (the pathways that
// showed NA named there too, so that the reader sees why).
class RowTotal {
public:
  // A null value means the pathway showed NA: it adds nothing to the sum, but its caption is kept
  // for the sentence under the table.
  void Add(const std::string &pathway, const double *value) {
    if (value) {
      mSum += *value;
      mAny = true;
    } else {
      mLeftOut.push_back(pathway);
    }
  }
  template <class Text>
  std::string Cell(const Text &text, const std::string &total, const std::string &analyte,
                   std::vector<std::string> *totalsLeaveOut) const {
    // The flag decides, not the sum: computed doses of 0 and 0 total 0, while two NA pathways
    // total "NA". With food 0.2, soil NA and dermal 0.3 the total is 0.5 and the sentence names
    // Soil Ingestion.
    if (!mAny) {
      if (totalsLeaveOut && !mLeftOut.empty())
        totalsLeaveOut->push_back(plova::TotalIsNA(total, analyte, mLeftOut));
      return "NA";
    }
    if (totalsLeaveOut && !mLeftOut.empty())
      totalsLeaveOut->push_back(plova::TotalLeavesOut(total, analyte, mLeftOut));
    return text(mSum);
  }

private:
  double mSum = 0;
  bool mAny = false;
  std::vector<std::string> mLeftOut;
};

// The pathway table of either kind: `cell` gives the value of one pathway for one analyte
// (false when it cannot be computed), `text` writes a value.
template <class Cell, class Text>
TextGrid PathwayGrid(dao::Database &db, const std::string &sexAge, const std::string &species,
                     const Boxes &boxes, const std::array<const char *, 5> &captions,
                     const std::vector<std::string> &analytes, const std::vector<double> &concentrations,
                     std::vector<std::string> &notes, std::vector<std::string> *totalsLeaveOut, Cell cell,
                     Text text) {
  TextGrid grid{{"Analyte", "Concentration"}};
  // Boxes and captions share their index, and the total is the last box, so its heading lands
  // after the pathways just as its cell does in each row.
  for (size_t b = 0; b < boxes.size(); ++b)
    if (boxes[b])
      grid[0].push_back(captions[b]);
  // Only the four classes name an exposure table: any other text gives no value.
  const bool known = modEcoRiskRoutines::IsSexAgeClass(sexAge);
  // The concentrations set the number of rows, from index 1; an empty list or one holding just
  // entry 0 gives the header alone. An analyte without a name gets an empty one.
  for (size_t r = 1; r < concentrations.size(); ++r) {
    const std::string analyte = r < analytes.size() ? analytes[r] : std::string();
    std::vector<std::string> row{analyte, text(concentrations[r])};
    // One exposure serves all pathways of the row, so its notes are complete once the last pathway
    // has been computed.
    modEcoRiskRoutines::Exposure exposure{
        db, species, modEcoRiskRoutines::kExposureTablePrefix + sexAge, analyte, ecotables::kSOBenchmarks,
        {}};
    RowTotal total;
    for (int p = 1; p <= 4; ++p) {
      // Pathways count from 1 and boxes from 0: pathway 3, dermal contact, is ticked by box 2 and
      // captioned by entry 2.
      if (!boxes[size_t(p - 1)])
        continue;
      double value = 0;
      // An unknown class stops here before the model is called, so no table name made from it is
      // looked up and the ticked pathways show "NA".
      const bool computed = known && cell(modEcoRiskRoutines::Pathway(p), exposure, r, value);
      row.push_back(computed ? text(value) : "NA");
      total.Add(captions[size_t(p - 1)], computed ? &value : nullptr);
    }
    if (boxes[4])
      row.push_back(total.Cell(text, captions[4], analyte, totalsLeaveOut));
    Gather(notes, exposure.notes);
    grid.push_back(row);
  }
  return grid;
}

// "Cs-137 has no "External DCF" in Ecological SO Benchmarks: its External Dose is NA." for a
// dose that is NA for want of a factor of the analyte.
void TellMissingFactor(const std::string &analyte, const std::string &factor, const std::string &dose,
                       std::vector<std::string> *lines) {
  // An empty factor means no factor was reported missing, so a dose that is NA for another reason
  // gets no line here.
  if (!factor.empty() && lines)
    lines->push_back(analyte + " has no \"" + factor + "\" in " + ecotables::kSOBenchmarks + ": its " + dose +
                     " is NA.");
}

} // namespace

TextGrid DailyDoseGrid(dao::Database &db, const std::string &sexAge, const std::string &species,
                       const Boxes &boxes, const std::vector<std::string> &analytes,
                       const std::vector<double> &concentrations, std::vector<std::string> &notes,
                       std::vector<std::string> *totalsLeaveOut) {
  return PathwayGrid(
      db, sexAge, species, boxes, kDoseCaptions, analytes, concentrations, notes, totalsLeaveOut,
      [&](modEcoRiskRoutines::Pathway p, modEcoRiskRoutines::Exposure &e, size_t r, double &value) {
        modEcoRiskRoutines::Values dose;
        // The model takes a list of concentrations; it gets this row's alone, so the single result
        // is entry 0.
        if (!modEcoRiskRoutines::PathwayDose(p, e, {concentrations[r]}, dose))
          return false;
        value = dose[0];
        return true;
      },
      Rounded);
}

TextGrid RiskRatioGrid(dao::Database &db, const std::string &sexAge, const std::string &species,
                       const Boxes &boxes, const std::vector<std::string> &analytes,
                       const std::vector<double> &concentrations, const std::vector<double> &trvs,
                       std::vector<std::string> &notes, std::vector<std::string> *totalsLeaveOut) {
  // A missing, infinite or NaN TRV becomes 0, so the one test "above 0" covers each way of having
  // none.
  auto trvOf = [&](size_t r) { return r < trvs.size() && std::isfinite(trvs[r]) ? trvs[r] : 0.0; };
  TextGrid grid = PathwayGrid(
      db, sexAge, species, boxes, kRatioCaptions, analytes, concentrations, notes, totalsLeaveOut,
      [&](modEcoRiskRoutines::Pathway p, modEcoRiskRoutines::Exposure &e, size_t r, double &value) {
        modEcoRiskRoutines::Values ratio;
        // The TRV is tested first, so the model is never asked to divide by zero or by a negative
        // value.
        if (!(trvOf(r) > 0) ||
            !modEcoRiskRoutines::PathwayRiskRatio(p, e, {concentrations[r]}, trvOf(r), ratio))
          return false;
        value = ratio[0];
        return true;
      },
      [](double value) { return vbrt::CStr(value); });
  // Without a TRV there is no ratio: neither a pathway nor the total may read as safe.
  for (size_t r = 1; r < grid.size(); ++r)
    if (!(trvOf(r) > 0) && grid[r].size() > 2) {
      // Columns 0 and 1 hold the name and the concentration and stay as they are. With no box
      // ticked a row has just these two, and the size test above then skips the note as well.
      for (size_t c = 2; c < grid[r].size(); ++c)
        grid[r][c] = kNoTRV;
      Gather(notes, {grid[r][0] + " has no TRV from the TRV source chosen: its risk ratios are NA."});
    }
  return grid;
}

TextGrid RadiationDoseGrid(dao::Database &db, const std::string &receptor,
                           const std::vector<std::string> &analytes,
                           const std::vector<double> &concentrations, std::vector<std::string> &notes,
                           std::vector<std::string> *totalsLeaveOut) {
  TextGrid grid{{"Analyte", "Concentration", "Internal Dose", "External Dose", "Total Dose"}};
  for (size_t r = 1; r < concentrations.size(); ++r) {
    const std::string analyte = r < analytes.size() ? analytes[r] : std::string();
    // The receptor stands in the species' place and the exposure table stays empty, as no sex and
    // age class applies here.
    modEcoRiskRoutines::Exposure exposure{db, receptor, std::string(), analyte, ecotables::kSOBenchmarks, {}};
    std::vector<std::string> row{analyte, Rounded(concentrations[r])};
    double internal = 0, external = 0;
    std::string missingInternal, missingExternal;
    const bool in = modEcoRiskRoutines::InternalRadiationDose(exposure, receptor, concentrations[r], internal,
                                                              &missingInternal);
    const bool ex = modEcoRiskRoutines::ExternalRadiationDose(exposure, receptor, concentrations[r], external,
                                                              &missingExternal);
    row.push_back(in ? Rounded(internal) : "NA");
    row.push_back(ex ? Rounded(external) : "NA");
    // The missing factors are told before the total is made, so the reader meets the cause ahead
    // of the sentence on what the total leaves out.
    TellMissingFactor(analyte, missingInternal, grid[0][2], totalsLeaveOut);
    TellMissingFactor(analyte, missingExternal, grid[0][3], totalsLeaveOut);
    RowTotal total;
    // The total adds the unrounded doses and is rounded once: 0.00000004 and 0.00000004 each show
    // as 0, yet their total shows as 0.0000001. It can therefore differ in the last decimal from
    // the sum of the cells shown.
    total.Add(grid[0][2], in ? &internal : nullptr);
    total.Add(grid[0][3], ex ? &external : nullptr);
    row.push_back(total.Cell(Rounded, grid[0][4], analyte, totalsLeaveOut));
    Gather(notes, exposure.notes);
    grid.push_back(row);
  }
  return grid;
}

} // namespace terrestrialgrids
