#pragma once
// The analyst's human-health risk choice between commands: scenario, pathway and its
// component pathways, age, analyte-type and carcinogen choices, and the two targets.
#include <vector>

class clsRiskParameters {
public:
  // Indexes outside the list read 0 and writes to them do nothing.
  long ComponentPathways(long index) const;
  void setComponentPathways(long index, long value);
  long NumberOfComponentPathways() const { return mvarNumberOfComponentPathways; }
  // Stores the number and recreates the list 0..value with every entry 0; a negative
  // number is stored and then raises run-time error 9.
  void setNumberOfComponentPathways(long value);

  long AgeId() const { return mvarAgeId; }
  void setAgeId(long value) { mvarAgeId = value; }
  long RadId() const { return mvarRadId; }
  void setRadId(long value) { mvarRadId = value; }
  long CarcId() const { return mvarCarcId; }
  void setCarcId(long value) { mvarCarcId = value; }
  long PathwayId() const { return mvarPathwayId; }
  void setPathwayId(long value) { mvarPathwayId = value; }
  long ScenarioId() const { return mvarScenarioId; }
  void setScenarioId(long value) { mvarScenarioId = value; }
  double TargetRisk() const { return mvarTargetRisk; }
  void setTargetRisk(double value) { mvarTargetRisk = value; }
  double TargetIndex() const { return mvarTargetIndex; }
  void setTargetIndex(double value) { mvarTargetIndex = value; }

private:
  long mvarAgeId = 0;
  long mvarRadId = 0;
  long mvarCarcId = 0;
  long mvarPathwayId = 0;
  long mvarScenarioId = 0;
  std::vector<long> mvarComponentPathways;
  long mvarNumberOfComponentPathways = 0;
  double mvarTargetRisk = 0;
  double mvarTargetIndex = 0;
};
