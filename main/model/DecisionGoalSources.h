#pragma once
// Where the decision goal comes from, as the modelling core asks for it: the MARSSIM design
// limits of the risk library, the ecological value of the ecological set-up, the goal the
// analyst types, the human-health scenario and its risk-based concentration, and the column
// of a custom screening table. Start-up installs the windows' sources; the default
// (DecisionGoalSourcesStandIn) answers what needs no window and says the rest is not
// available.
#include <string>

class clsErrorReport;

namespace model {

class DecisionGoalSources {
public:
  virtual ~DecisionGoalSources() = default;
  // The design limits of the contaminant; proceed stays false when the library gives none.
  virtual void GetMARSSIMParameters(const std::string &contaminantName, double &dcglW, double &dcglEmc,
                                    bool &proceed) = 0;
  // The ecological benchmark or dose-based value of the contaminant in the medium.
  virtual void RetrieveEcologicalPRG(long medium, const std::string &contaminantName,
                                     std::string &description, double &value, bool &ok) = 0;
  // Asks the analyst for a number under the caption, saying in what unit it is meant,
  // starting from value; ok false on Cancel.
  virtual void AskUserDefinedDecisionGoal(const std::string &caption, const std::string &unit, double &value,
                                          bool &ok) = 0;
  // Lets the analyst choose the exposure scenario of the contaminant; a failure or a cancel
  // goes to the record.
  virtual void ChooseRiskScenario(long contaminant, clsErrorReport &errors) = 0;
  // The risk-based concentration of the contaminant under the chosen scenario.
  virtual double ProducePRGValue(long contaminant) = 0;
  // The criterion of the contaminant's row (matchIndex) in the selected custom table: the
  // chosen column's number, name and value (-1e20 when none).
  virtual void RetrieveCustomScreeningCriterion(long matchIndex, long &column, double &value,
                                                std::string &columnName, bool &ok) = 0;
};

// The sources in use; never null.
DecisionGoalSources &CurrentDecisionGoalSources();
// Installs sources (nullptr restores the default); gives the previous ones.
DecisionGoalSources *SetDecisionGoalSources(DecisionGoalSources *sources);

} // namespace model
