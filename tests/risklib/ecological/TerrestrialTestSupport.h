#pragma once
// A project with the ecological tables the terrestrial dose model reads, in the layout the
// set-up leaves: "Ecological SO Benchmarks" with its source types, the exposure tables,
// the physical parameters and the hierarchies all text.
//
// Species (SSL and Female): "Fixture species" (a worked example), "Short-tailed shrew"
// (earthworms only), "American kestrel" (mostly small mammals).
// Analytes: "X" (the worked example: custom foliage BAF, Kow seeds, earthworm regression,
// diet-to-mammal regression, volatile), "Cadmium" and "Lead" (regressions of soil-to-tissue
// uptake, non-volatile), "Pyrene" (Kow uptake, diet-to-mammal regression, volatile),
// "Linear" (custom BAFs only), "Cs-137" (radionuclide).
#include <map>
#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace terrestrial {

using Fields = std::map<std::string, std::string>; // field -> text ("" is Null)

std::shared_ptr<dao::Database> MakeProject(const std::string &hint);

// A project as the ecological set-up leaves it: the set-up copied, from an ecological
// parameters file holding the analytes and species above (typed fields, indexes
// "CommonName" on the exposure tables), the exposure tables of all four classes (text)
// and the soil benchmarks of the analytes (typed, primary index "Analyte"). The receptor
// list also names "Red fox", which no exposure table holds.
std::shared_ptr<dao::Database> MakeSetUpProject(const std::string &hint);

// Sets one field of the analyte's row of "Ecological SO Benchmarks" ("" makes it Null).
void SetAnalyte(dao::Database &db, const std::string &analyte, const std::string &field,
                const std::string &value);
// Sets one field of the species' row of the exposure table of the class.
void SetSpecies(dao::Database &db, const std::string &species, const std::string &field,
                const std::string &value, const std::string &sexAge = "SSL");

} // namespace terrestrial
