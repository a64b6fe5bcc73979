#pragma once
// The library's human-health risk model as the main program uses it for its risk pictures,
// decision goals and screens: the risk-based concentrations (PRGs) of contaminants for a
// risk choice, and their risks or hazard quotients at concentrations, under the exposure
// scenario tables of the project database; and the documentation of a risk choice in an
// HTML report. An analyte id is the "TableIndexer" of the contaminant's row in the
// "Chemical Parameters" handed over as TableOfToxicologicalProfiles.
//
// The risk choice: media 1 Surfacewater, 2 Soil, 3 Groundwater, 4 Sediment; scenario 1 to 5;
// analyte kind 1 radionuclides, 2 chemicals, 3 both (not used by the Produce methods);
// carcinogenic choice 1 carcinogenic, 2 noncarcinogenic (SelfDocument also 3, both); age
// 1 child, 2 adult; pathway 1 to 8, or 9 the total over the component pathways.
//
// Lists are 1-based: element 0 is neither read nor meaningful in a result. The Produce
// methods raise nothing: a contaminant without a profile, or scenario tables that could not
// be read (which the library says once), give 0 results, one per analyte id or per
// concentration. The PRGs and the risks of many concentrations of soil or sediment
// inhalation say, in one message, which contaminants get no value for want of an emission
// factor, and which factor is missing.
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

class HumanHealthModel {
public:
  virtual ~HumanHealthModel() = default;

  // The project database holding the scenario tables; not owned, never closed.
  virtual dao::Database *ScenarioDatabase() const = 0;
  virtual void SetScenarioDatabase(dao::Database *database) = 0;

  // One PRG per analyte id; 0 where there is none.
  virtual void ProducePRGValues(long alMediaChoice, long alScenarioChoice, long alAnatypeChoice,
                                long alCarcinogenicChoice, long alAgeChoice, long alPathwayChoice,
                                const std::vector<long> &alComponentPathways, double adTargetRisk,
                                double adTargetIndex, const std::vector<long> &alAnalyteIds,
                                std::vector<double> &adPRGResults) = 0;
  // One risk (or hazard quotient) per analyte id, each at its own concentration.
  virtual void ProduceSingleRiskValueForOneOrMoreContaminants(
      long alMediaChoice, long alScenarioChoice, long alAnatypeChoice, long alCarcinogenicChoice,
      long alAgeChoice, long alPathwayChoice, const std::vector<long> &alComponentPathways,
      const std::vector<long> &alAnalyteIds, bool abCorrectedRisk,
      const std::vector<double> &adRepresentativeConcentrations, std::vector<double> &adRiskResults) = 0;
  // One risk (or hazard quotient) per concentration of one analyte, at the same index.
  virtual void ProduceMultipleRiskValuesForOneContaminants(
      long alMediaChoice, long alScenarioChoice, long alAnatypeChoice, long alCarcinogenicChoice,
      long alAgeChoice, long alPathwayChoice, const std::vector<long> &alComponentPathways, long alAnalyteId,
      bool abCorrectedRisk, const std::vector<double> &adRepresentativeConcentrations,
      std::vector<double> &adRiskResults) = 0;
  // Writes the equations (abDocumentModel), the scenario parameter table and the
  // toxicological parameter table of the chosen pathway (each component of a total) into
  // the report asFullHTMLPath, copying pictures into asHTMLDirectory. Failures reach the
  // caller.
  virtual void SelfDocument(bool abRisk, bool abDocumentModel, bool abDocumentScenarioParameters,
                            bool abDocumentToxicologicalParameters, const std::string &asHTMLDirectory,
                            const std::string &asFullHTMLPath, long alMediaChoice, long alScenarioChoice,
                            long alAnatypeChoice, long alCarcinogenicChoice, long alPathwayChoice,
                            const std::vector<long> &alComponentPathwayIDs,
                            const std::vector<long> &alToxicologicalIndexesToDocument,
                            const std::string &asHTMLSourceEquationDirectory) = 0;
  // Replaces the profiles by those of the records and closes the recordset; a failure to
  // read them reaches the caller (the recordset then stays open).
  virtual void SetTableOfToxicologicalProfiles(dao::Recordset &records) = 0;
  // Entry i of a list that nothing reads (it grows on demand; i below 1 does nothing).
  virtual void SetToxicologicalIndex(long alContaminantIndex, long value) = 0;
};

template <> std::unique_ptr<HumanHealthModel> plova::MakeDefault<HumanHealthModel>();
