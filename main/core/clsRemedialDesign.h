#pragma once
// The decision settings and remediation quantities of the current analysis: decision
// scale (1 block, 2 site), goal and its description, probabilistic threshold, custom
// criterion, blocks, volume and mass to clean, density and overburden, and per-contaminant
// concentration goals and post-remediation concentrations. The three growable lists run
// 0..upper index (entry 0 unused); a missing entry reads -999 and none of their members fails.
#include <memory>
#include <string>
#include <vector>

class clsRemedialDesign {
public:
  static constexpr double kMissing = -999;
  static constexpr long kGeobayesianMedium = 8;

  std::shared_ptr<clsRemedialDesign> Clone() const;

  double Mass() const { return mvarVolumeToClean * mvarDensity; }

  double ConcentrationBasedGoal(long index) const;
  void setConcentrationBasedGoal(long index, double value);
  double PostRemediationConcentration(long index) const;
  void setPostRemediationConcentration(long index, double value);
  // Opens entry `index` of both per-contaminant lists for a contaminant numbered there: the
  // entries from `index` on move one index up with their values and the opened entry reads
  // as missing. A list that does not reach `index` is left as it is.
  void OpenContaminantEntry(long index);
  long SelectedCustomCriteria(long analysis) const;
  void setSelectedCustomCriteria(long analysis, long value);

  const std::string &BenchmarkChoice() const { return mvarBenchmarkChoice; }
  void setBenchmarkChoice(const std::string &value) { mvarBenchmarkChoice = value; }
  double BenchmarkValue() const { return mvarBenchmarkValue; }
  void setBenchmarkValue(double value) { mvarBenchmarkValue = value; }
  bool CalculateOverBurden() const { return mvarCalculateOverBurden; }
  void setCalculateOverBurden(bool value) { mvarCalculateOverBurden = value; }
  // The scale the analyst set for the measured data (stored with the project).
  long DecisionFrameworkScale() const { return mvarDecisionFrameworkScale; }
  void setDecisionFrameworkScale(long value) { mvarDecisionFrameworkScale = value; }
  // The scale the data of the medium are decided at: a Geobayesian prior's probabilities are
  // judged block by block, whatever the analyst set for the measured data, which a look at a
  // prior leaves as it is.
  long DecisionFrameworkScaleOf(long mediaId) const {
    return mediaId == kGeobayesianMedium ? 1 : mvarDecisionFrameworkScale;
  }
  const std::string &DecisionGoalDescription() const { return mvarDecisionGoalDescription; }
  void setDecisionGoalDescription(const std::string &value) { mvarDecisionGoalDescription = value; }
  double Density() const { return mvarDensity; }
  void setDensity(double value) { mvarDensity = value; }
  long NumberOfBlocksToClean() const { return mvarNumberOfBlocksToClean; }
  void setNumberOfBlocksToClean(long value) { mvarNumberOfBlocksToClean = value; }
  double ProbabilisticThreshold() const { return mvarProbabilisticThreshold; }
  void setProbabilisticThreshold(double value) { mvarProbabilisticThreshold = value; }
  const std::string &SelectedCriteriaFieldName() const { return mvarSelectedCriteriaFieldName; }
  void setSelectedCriteriaFieldName(const std::string &value) { mvarSelectedCriteriaFieldName = value; }
  double SelectedCriteriaValue() const { return mvarSelectedCriteriaValue; }
  void setSelectedCriteriaValue(double value) { mvarSelectedCriteriaValue = value; }
  double TheDecisionGoal() const { return mvarTheDecisionGoal; }
  void setTheDecisionGoal(double value) { mvarTheDecisionGoal = value; }
  double VolumeToClean() const { return mvarVolumeToClean; }
  void setVolumeToClean(double value) { mvarVolumeToClean = value; }
  // The last cleaning worked out could not meet the goal (site scale): the analyst was told
  // why, and the blocks counted are those that give the lowest site average, none when no
  // cleaning lowers it.
  bool GoalIsOutOfReach() const { return mvarGoalIsOutOfReach; }
  void setGoalIsOutOfReach(bool value) { mvarGoalIsOutOfReach = value; }

private:
  std::vector<long> mvarSelectedCustomCriteria;
  std::string mvarSelectedCriteriaFieldName;
  double mvarSelectedCriteriaValue = 0;
  std::vector<double> mvarConcentrationBasedGoal;
  double mvarProbabilisticThreshold = 0;
  long mvarDecisionFrameworkScale = 0;
  double mvarTheDecisionGoal = 0;
  std::vector<double> mvarPostRemediationConcentration;
  long mvarNumberOfBlocksToClean = 0;
  double mvarVolumeToClean = 0;
  std::string mvarBenchmarkChoice;
  double mvarBenchmarkValue = 0;
  std::string mvarDecisionGoalDescription;
  double mvarDensity = 1.0;
  bool mvarCalculateOverBurden = false;
  bool mvarGoalIsOutOfReach = false;
};
