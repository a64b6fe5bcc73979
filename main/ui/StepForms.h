#pragma once
// The step forms, one class per form; each builds its controls with their names and
// design geometry in twips. Forms whose behaviour belongs to other parts of the program
// carry here only the controls and members that the step display, the checks, the
// filling and the storing reach.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"
#include "main/ui/frmStepEmptyFileExtents.h"
#include "main/ui/frmStepResultsGallery.h"

class clsDuplicatesData;
class clsLayerDesign;
class clsMARSSIMSampleDesign;

// Width of every step form, in twips.
inline constexpr double kStepFormWidthTw = 5500;

class frmStepDummyForm : public StepForm {
  Q_OBJECT
public:
  frmStepDummyForm();
};

class frmStepDataEntry : public StepForm {
  Q_OBJECT
public:
  frmStepDataEntry();
  // Reloads the current contaminant's data under the changed query; by default the
  // step panel's new data query.
  std::function<void()> NewDataQuery;
  // Opens the date range dialog; gives false when it was cancelled.
  std::function<bool(QString &start, QString &end)> AskForDateRange;

  void chkIncludeOnlyRegisteredContaminants_Click();
  void UpdateRecentDateComboBox(const QString &startingDate, const QString &endingDate);
  void FillRecentTimeIntervalComboBox(const std::vector<std::string> &recentQueries);
  void SetUpDuplicatesFrame(clsDuplicatesData &duplicates);
  void SetUpNonDetectsFrame(bool hasDetectColumn, long choice);
  void UpdateRecentQueryDateArray(std::vector<std::string> &recentQueries) const;

  void cmbRecentDates_Click();
  void Command6_Click();
  void Command7_Click();
  void optAllDates_Click();
  void optDateRange_Click();
  void optDuplicate_Click(int index);
  void optValue_Click(int index);
  void NonDetectOption_Click(int index);
  void chkAssumeLogNormal_Click();

private:
  void wireHandlers();
  void takeDates(const QString &start, const QString &end);
  bool mSettingUpDuplicates = false;
  bool mSettingUpNonDetects = false;
  bool mHasDetectColumn = true;
};

class frmStepFormat : public StepForm {
  Q_OBJECT
public:
  frmStepFormat();
};

class frmAutoDocumentation : public StepForm {
  Q_OBJECT
public:
  frmAutoDocumentation();
};

class frmStepCorrelationModeling : public StepForm {
  Q_OBJECT
public:
  frmStepCorrelationModeling();
};

class frmStepGridSpecs : public StepForm {
  Q_OBJECT
public:
  frmStepGridSpecs();
};

class frmStepSearchNeighborhood : public StepForm {
  Q_OBJECT
public:
  frmStepSearchNeighborhood();
};

class frmStepInterpolationChoice : public StepForm {
  Q_OBJECT
public:
  frmStepInterpolationChoice();
  // Empties a percentile box that holds no number; never refuses.
  void HalfwayCheck();
};

class frmStepCost : public StepForm {
  Q_OBJECT
public:
  frmStepCost();
};

class frmStepSampleDesign : public StepForm {
  Q_OBJECT
public:
  frmStepSampleDesign();
  long mlSamplingChoice = 0;
  long mlMethodForChoosingNumberOfSamples = 0;
  bool mbInitialSampleDesigns = false;
  bool mbSimulatedSampling = false;
  // The checks of the design parameters of this form; each clears `valid` on a refusal.
  void HalfwayCheckHotSpot(bool &valid);
  void HalfwayCheckRandomSeed(bool &valid);
  void HalfwayCheckMorvelEllipGridParameters(bool &valid);
  void HalfwayCheckTieBreakerOptions(bool &valid);
  void HalfwayCheckRadialNestedParameters(bool &valid);
};

class frmStepPriorProbabilityData : public StepForm {
  Q_OBJECT
public:
  frmStepPriorProbabilityData();
};

class frmStepSetGISLayers : public StepForm {
  Q_OBJECT
public:
  frmStepSetGISLayers();
};

class frmStepDecisionFramework : public StepForm {
  Q_OBJECT
public:
  frmStepDecisionFramework();
  // Applies the command state rules again; by default the main window's.
  std::function<void()> ApplyCommandState;
  // Some commands depend on the decision scale, so either choice re-applies the rules.
  void DecisionFrameworkOption_Click(int index);
};

class frmStepCrossValidation : public StepForm {
  Q_OBJECT
public:
  frmStepCrossValidation();
};

class frmStepLISAStepParameters : public StepForm {
  Q_OBJECT
public:
  frmStepLISAStepParameters();
};

class frmStepSetupMarssimSampling : public StepForm {
  Q_OBJECT
public:
  frmStepSetupMarssimSampling();
};

class frmStepEcologicalFramework : public StepForm {
  Q_OBJECT
public:
  frmStepEcologicalFramework();
};

// A new step form of the class name (nullptr for an unknown name).
std::unique_ptr<StepForm> NewStepForm(const QString &className);
