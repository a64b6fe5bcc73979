#pragma once
// The analyst's ecological risk choice: decision basis (1 benchmark, 2 dose model),
// benchmark, receptor species, sex and age, pathways, dose criterion and its risk-based value.
#include <array>
#include <string>

class clsEcologicalRiskParameters {
public:
  const std::string &BenchmarkChoice() const { return mvarBenchmarkChoice; }
  void setBenchmarkChoice(const std::string &value) { mvarBenchmarkChoice = value; }
  double BenchmarkValue() const { return mvarBenchmarkValue; }
  void setBenchmarkValue(double value) { mvarBenchmarkValue = value; }
  long DecisionBasis() const { return mvarDecisionBasis; }
  void setDecisionBasis(long value) { mvarDecisionBasis = value; }
  double DoseCriteria() const { return mvarDoseCriteria; }
  void setDoseCriteria(double value) { mvarDoseCriteria = value; }
  double PRGValue() const { return mvarPRGValue; }
  void setPRGValue(double value) { mvarPRGValue = value; }
  const std::string &CommonSpeciesName() const { return mvarCommonSpeciesName; }
  void setCommonSpeciesName(const std::string &value) { mvarCommonSpeciesName = value; }
  const std::string &SexAge() const { return mvarSexAge; }
  void setSexAge(const std::string &value) { mvarSexAge = value; }
  const std::string &PathwayNamesSelected() const { return mvarPathwayNamesSelected; }
  void setPathwayNamesSelected(const std::string &value) { mvarPathwayNamesSelected = value; }
  // Indexes 0 to 4; any other raises run-time error 9.
  bool PathwaysSelected(long index) const;
  void setPathwaysSelected(long index, bool value);

private:
  std::string mvarBenchmarkChoice;
  double mvarBenchmarkValue = 0;
  long mvarDecisionBasis = 0;
  double mvarDoseCriteria = 0;
  double mvarPRGValue = 0;
  std::string mvarCommonSpeciesName;
  std::string mvarSexAge;
  std::string mvarPathwayNamesSelected;
  std::array<bool, 5> mvarPathwaysSelected{};
};
