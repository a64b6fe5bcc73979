#pragma once
// The tables of the terrestrial result windows: one header row, then one row per analyte
// with its name, its soil concentration and the daily dose (or the risk ratio, dose over
// the analyte's TRV) of each ticked pathway (the total of the ticked pathways last when it
// is ticked), each cell computed by the dose model for that analyte's concentration alone.
// A value the model cannot compute shows "NA". A total is the sum of the pathways that gave
// a value, the others counting 0; it is "NA" when none gave one (no checked pathway among
// them), so that a total of nothing never reads as no exposure. The note under the table names
// the pathways showing NA that a total leaves out, or that made it NA. Doses and
// concentrations are rounded to seven decimals; ratios are shown unrounded.
#include <array>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace terrestrialgrids {

using TextGrid = std::vector<std::vector<std::string>>;

// Boxes 0 food, 1 soil, 2 dermal, 3 inhalation, 4 the total.
using Boxes = std::array<bool, 5>;
inline const std::array<const char *, 5> kDoseCaptions{"Food Ingestion", "Soil Ingestion", "Dermal Contact",
                                                       "Inhalation", "Total Dose"};

// Analyte names and concentrations from index 1 (entry 0 unused). `notes` gathers what the
// model refused, each once, for one message after the table is built. `totalsLeaveOut`,
// when given, receives for each row whose total is a value although a pathway it combines
// shows "NA" the sentence that names those pathways ("The Total Dose of Arsenic leaves out
// Food Ingestion, which shows NA."), and for each row whose total is "NA" because every
// pathway it combines shows "NA" the sentence that names them ("The Total Dose of Arsenic is
// NA: Food Ingestion and Soil Ingestion show NA."), for the note under the table.
TextGrid DailyDoseGrid(dao::Database &db, const std::string &sexAge, const std::string &species,
                       const Boxes &boxes, const std::vector<std::string> &analytes,
                       const std::vector<double> &concentrations, std::vector<std::string> &notes,
                       std::vector<std::string> *totalsLeaveOut = nullptr);

inline const std::array<const char *, 5> kRatioCaptions{"Food Ingestion", "Soil Ingestion", "Dermal Contact",
                                                        "Inhalation", "Total"};

// What a ratio without a TRV shows: "NA", as every value of the grids that cannot be
// computed (the window names the analytes without a TRV).
inline const std::string kNoTRV = "NA";

// The same table of risk ratios against `trvs` (from index 1, one per analyte); an analyte
// whose TRV is not above 0 has no TRV and shows "NA" in every result column, the total
// included, with a note naming it.
TextGrid RiskRatioGrid(dao::Database &db, const std::string &sexAge, const std::string &species,
                       const Boxes &boxes, const std::vector<std::string> &analytes,
                       const std::vector<double> &concentrations, const std::vector<double> &trvs,
                       std::vector<std::string> &notes, std::vector<std::string> *totalsLeaveOut = nullptr);

// The internal, external and total radiation dose of "Terrestrial Plant" or "Terrestrial
// Animal"; a dose that cannot be computed shows "NA" and counts 0 in the total, which is "NA"
// when neither dose can be computed. A dose that is NA for want of a factor of the analyte (an
// internal or external DCF, the receptor's uptake factor) has a line in `totalsLeaveOut` that
// names the factor ("Cs-137 has no \"LP Terrestrial Animals\" in Ecological SO Benchmarks:
// its Internal Dose is NA."), before what the total leaves out.
TextGrid RadiationDoseGrid(dao::Database &db, const std::string &receptor,
                           const std::vector<std::string> &analytes,
                           const std::vector<double> &concentrations, std::vector<std::string> &notes,
                           std::vector<std::string> *totalsLeaveOut = nullptr);

} // namespace terrestrialgrids
