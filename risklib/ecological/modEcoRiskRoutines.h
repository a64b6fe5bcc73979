#pragma once
// The terrestrial food-web dose model: the daily dose (mg/kg body weight per day) that a
// receptor species takes up from soil concentrations (mg/kg) by food ingestion, incidental
// soil ingestion, dermal contact and inhalation, the risk ratios of those doses against a
// toxicity reference value, and the radiation doses of a terrestrial plant or animal.
//
// Every parameter is read afresh from the project's ecological tables at each call. The
// operations never raise: each gives a success flag, and a failed operation gives all
// zeros. A value that is present but cannot be used (a text in a number field, a body
// weight or an ingestion rate that is not above 0, a negative fraction, an unknown
// volatility code) fails the operation and leaves a note naming it; the caller shows the
// notes once with its own message. Concentration and result arrays hold one value per
// element (from index 0).
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modEcoRiskRoutines {

inline const std::string kExposureTablePrefix = "Ecological Terrestrial Exposure Parameters ";
inline const std::string kSpeciesKey = "CommonName";
inline const std::string kAnalyteKey = "Analyte";
inline const std::string kReceptorsField = "Terrestrial Receptors";
inline const std::string kTerrestrialPlant = "Terrestrial Plant";
inline const std::string kTerrestrialAnimal = "Terrestrial Animal";

// The sex and age classes in the order they are offered; each has its exposure table.
const std::vector<std::string> &SexAgeClasses();
bool IsSexAgeClass(const std::string &sexAge);

// 1 food ingestion, 2 soil ingestion, 3 dermal contact, 4 inhalation.
enum class Pathway { Food = 1, Soil = 2, Dermal = 3, Inhalation = 4 };

// One receptor species and one analyte in the project database.
struct Exposure {
  dao::Database &db;
  std::string species;      // key of "CommonName" in the species table
  std::string speciesTable; // "Ecological Terrestrial Exposure Parameters " + sex and age class
  std::string analyte;      // key of "Analyte" in the analyte table
  std::string analyteTable; // "Ecological SO Benchmarks"
  // Texts for the analyst, each once: refused values and the air concentration notice.
  std::vector<std::string> notes;
  void Note(const std::string &text);
  // Plant and earthworm tissues computed during one food dose (its own food types and the
  // prey diet of its mammals need the same ones).
  struct Tissue {
    bool ok = false;
    std::vector<double> values;
  };
  const std::vector<double> *tissuesOf = nullptr;
  std::vector<std::pair<std::string, Tissue>> tissues;
};

using Values = std::vector<double>;

bool FoodIngestionDose(Exposure &e, const Values &c, Values &dose);
bool SoilIngestionDose(Exposure &e, const Values &c, Values &dose);
bool DermalContactDose(Exposure &e, const Values &c, Values &dose);
bool InhalationDose(Exposure &e, const Values &c, Values &dose);
bool PathwayDose(Pathway pathway, Exposure &e, const Values &c, Values &dose);

// The pathway's dose over the TRV per element: dose / TRV for a positive dose, 0 for a
// zero one and 0 for a negative one (one notice for all of them). A failed dose or a TRV
// not above 0 fails, with the ratios left as they were.
bool PathwayRiskRatio(Pathway pathway, Exposure &e, const Values &c, double trv, Values &ratios);
// The ratios of doses to a TRV above 0 (the rule above); false for any other TRV.
bool RatiosToReference(double trv, const Values &doses, Values &ratios, std::vector<std::string> &notes);

// Food web parts.
bool FoliageConcentration(Exposure &e, const Values &c, Values &tissue);
bool SeedConcentration(Exposure &e, const Values &c, Values &tissue);
bool EarthwormConcentration(Exposure &e, const Values &c, Values &tissue);
bool MammalConcentration(Exposure &e, const Values &c, Values &tissue);
bool PreyDietConcentration(Exposure &e, const Values &c, Values &diet);
bool AirConcentration(Exposure &e, const Values &c, Values &air);
bool PlantKowBAF(Exposure &e, double &factor);
bool EarthwormKowBAF(Exposure &e, double &factor);
// foc of "Ecological Physical Parameters".
double SoilOrganicCarbonContent(dao::Database &db, bool &ok);

// Radiation doses of one concentration (pCi/g) for "Terrestrial Plant" or "Terrestrial
// Animal"; any other receptor leaves the dose as it was. The external dose needs the analyte's
// "External DCF"; the internal dose its "Progeny?" (1 or 2; one that is empty or another code
// leaves a note), the internal DCF that code names and its uptake factor ("BAF Terrestrial
// Plants" or "LP Terrestrial Animals"). Without one of these factors there is no dose, as
// there is no zero dose of an unknown factor, and `missingFactor` names the factor that is
// missing (a factor that is there but refused leaves its note instead).
bool ExternalRadiationDose(Exposure &e, const std::string &receptor, double c, double &dose,
                           std::string *missingFactor = nullptr);
bool InternalRadiationDose(Exposure &e, const std::string &receptor, double c, double &dose,
                           std::string *missingFactor = nullptr);

// Whether the species and analyte tables of the exposure are in the project; a missing one
// leaves a note that the ecological set-up is needed.
bool TablesPresent(Exposure &e);

// The non-empty entries of "Terrestrial Receptors"; ok only when there is one.
std::vector<std::string> TerrestrialReceptorList(dao::Database &db, bool &ok);

} // namespace modEcoRiskRoutines
