#pragma once
// The library's own human-health risk model: the engine state of one object (its models,
// parameter sets and profiles) and the evaluation of a risk choice for the main program.
#include "risklib/humanhealth/HHEngineState.h"
#include "risklib/humanhealth/HumanHealthModel.h"

class clsHHToxicologicalProfile;

class HumanHealthModelLibrary : public HumanHealthModel {
public:
  dao::Database *ScenarioDatabase() const override { return mState.scenarioDatabase; }
  void SetScenarioDatabase(dao::Database *database) override { mState.scenarioDatabase = database; }

  void ProducePRGValues(long alMediaChoice, long alScenarioChoice, long alAnatypeChoice,
                        long alCarcinogenicChoice, long alAgeChoice, long alPathwayChoice,
                        const std::vector<long> &alComponentPathways, double adTargetRisk,
                        double adTargetIndex, const std::vector<long> &alAnalyteIds,
                        std::vector<double> &adPRGResults) override;
  void ProduceSingleRiskValueForOneOrMoreContaminants(
      long alMediaChoice, long alScenarioChoice, long alAnatypeChoice, long alCarcinogenicChoice,
      long alAgeChoice, long alPathwayChoice, const std::vector<long> &alComponentPathways,
      const std::vector<long> &alAnalyteIds, bool abCorrectedRisk,
      const std::vector<double> &adRepresentativeConcentrations, std::vector<double> &adRiskResults) override;
  void ProduceMultipleRiskValuesForOneContaminants(long alMediaChoice, long alScenarioChoice,
                                                   long alAnatypeChoice, long alCarcinogenicChoice,
                                                   long alAgeChoice, long alPathwayChoice,
                                                   const std::vector<long> &alComponentPathways,
                                                   long alAnalyteId, bool abCorrectedRisk,
                                                   const std::vector<double> &adRepresentativeConcentrations,
                                                   std::vector<double> &adRiskResults) override;
  void SelfDocument(bool abRisk, bool abDocumentModel, bool abDocumentScenarioParameters,
                    bool abDocumentToxicologicalParameters, const std::string &asHTMLDirectory,
                    const std::string &asFullHTMLPath, long alMediaChoice, long alScenarioChoice,
                    long alAnatypeChoice, long alCarcinogenicChoice, long alPathwayChoice,
                    const std::vector<long> &alComponentPathwayIDs,
                    const std::vector<long> &alToxicologicalIndexesToDocument,
                    const std::string &asHTMLSourceEquationDirectory) override;
  void SetTableOfToxicologicalProfiles(dao::Recordset &records) override;
  void SetToxicologicalIndex(long alContaminantIndex, long value) override;

  // The state the methods work on (read by tests).
  const hhengine::EngineState &State() const { return mState; }

private:
  // Loads the media's tables and clears the marks of the profiles; false when there are no
  // profiles, or the tables could not be read (the results then stay "no value").
  bool Prepare(long mediaId);
  // For the inhalation pathway (2) of a soil or sediment: the reason the contaminant, with
  // its profile bound to the models, gets no value for want of an emission factor, added
  // to `gaps`; nothing for any other choice.
  void NoteInhalationGap(long pathwayId, long scenarioId, const clsHHToxicologicalProfile &profile,
                         std::vector<std::string> &gaps) const;
  void MarkProfilesToDocument(const std::vector<long> &indexes, long carcinogenicChoice, long anatypeChoice);
  void DocumentScenarioTable(long scenarioId, long mediaId, long pathwayId, const std::string &reportFile);

  hhengine::EngineState mState;
  std::vector<long> mToxicologicalIndex;
};
