#pragma once
// The goal model: the current goal of the analyst, its ordered step ids and the numbered
// step captions that the step panel puts on its step labels.
#include <string>
#include <vector>

class colStepForms;
class clsLayerDesign;
class clsMARSSIMSampleDesign;

class clsInterview {
public:
  clsInterview();

  long MediaId() const { return mMediaId; }
  long InterviewType() const { return mInterviewType; }
  long AnalysisType() const { return mAnalysisType; }
  // Upper bound of the step captions (0 before the first goal with a list).
  long NumberOfSteps() const { return mNumberOfSteps; }
  // Whether the last goal put in place had a step list of its own under its conditions
  // (false when it kept the previous goal's list).
  bool LastGoalHadAList() const { return mLastGoalHadAList; }
  // Step id at a position 0..n; raises error 9 outside that range or before the first list.
  long Step(long position) const;
  // Re-dimensions `captions` to 0..n and copies the step captions into 1..n.
  void RetrieveStepStrings(std::vector<std::string> &captions) const;
  // Stores the goal and puts the goal's step list in place; a goal or condition without a
  // list keeps the previous list (error 9 when there never was one).
  void SetInterviewInformation(long goalId, std::vector<long> &stepIds, long projectKind, bool hasHardData,
                               long mediumId, bool pooledEntry, long analysisType, bool threeDData,
                               long interpolationMethod, long samplingChoice, bool showBackgroundStep);
  // Shows the step form of a step id beside the step panel with the controls that the
  // step's rules make visible; uses none of the goal model's own state.
  void SetVisiblePropertiesForStepID(long stepId, colStepForms &stepForms, bool pooledData,
                                     long interpolationScheme, long samplingChoice,
                                     long methodForChoosingNumberOfSamples, long analysisType, long goalId,
                                     long mediumId, const clsMARSSIMSampleDesign *marssimDesign,
                                     long projectKind, const clsLayerDesign *layerDesign) const;
  // Re-dimensions `texts` to 0..36 and fills in the step texts.
  static void SetupFullSetOfStepStrings(std::vector<std::string> &texts);

  // The step list of a goal under the given conditions; empty when there is none.
  struct Conditions {
    long projectKind = 1;
    bool hasHardData = true;
    long mediumId = 1;
    bool pooledEntry = false;
    long analysisType = 1;
    long interpolationMethod = 3;
    long samplingChoice = 0;
    bool showBackgroundStep = false;
  };
  static std::vector<long> StepListOfGoal(long goalId, const Conditions &conditions);

  // The caption of a goal in the goal combo; `analysisType` 4 gives the DCGL variants.
  static std::string GoalCaption(long goalId, long analysisType);
  static constexpr long kNumberOfGoals = 27;
  static constexpr long kNumberOfStepIds = 36;

private:
  long mMediaId = 0;
  long mInterviewType = 0;
  long mAnalysisType = 0;
  bool mThreeDData = false;
  bool mHasList = false;
  bool mLastGoalHadAList = false;
  std::vector<std::string> mStepTexts;
  std::vector<std::string> mCaptions;
  std::vector<long> mStepIds;
  long mNumberOfSteps = 0;
};
