#pragma once
// STAND-IN for the risk library's five program-wide objects until the library offers
// them: the state creates one of each at every creation and drops them at every release.
class ScenarioParameterEditor {};
class HumanHealthTable {};
class HumanHealthScenarioChoices {};
class HumanHealthModel {};
class ToxicologicalEditor {};

class clsRiskParameters;

namespace modRiskFunctions {
// STAND-IN: the risk library's scenario choice dialog, which writes the chosen scenario
// into the risk choice record, is not on this platform yet; the record keeps its choices.
// Counts the requests.
inline long &ChooseRiskScenarioRequests() {
  static long requests = 0;
  return requests;
}
inline void ChooseRiskScenario(clsRiskParameters &) {
  ++ChooseRiskScenarioRequests();
}
} // namespace modRiskFunctions
