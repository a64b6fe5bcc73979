#pragma once
// The prior windows of the main window as the prior command tests answer them.
#include <functional>
#include <string>
#include <vector>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/ui/analysis/PriorSteps.h"

// One answer of the name dialog; `cancel` ends the creation.
struct NameAnswer {
  std::string name;
  long nx = 4, ny = 3;
  bool cancel = false;
};

// The prior windows answered by the test: the name dialog gives the queued answers in turn
// (none left: cancelled) and notes what it was shown.
class PriorWindowsFake : public analysis::PriorSteps {
public:
  // The set-up screen answers OK when `setupScreenOk` is set.
  void SetupGeoBayesianApproach(const std::function<void()> &createANewPrior) override {
    ++setupScreens;
    if (setupScreenOk)
      createANewPrior();
  }
  bool ShowNewProbabilisticDataForm(analysis::PriorRequest &request) override {
    shownNames.push_back(request.name);
    sitesGiven.push_back(request.siteOf ? request.siteOf(hardData) : clsDataSpatialExtent());
    if (answers.empty() || answers.front().cancel)
      return false;
    const NameAnswer answer = answers.front();
    answers.erase(answers.begin());
    request.name = answer.name;
    request.threshold = 0.25;
    request.layerDesignToBeUsed = "Surface Only";
    request.hardDataChemicalId = hardData;
    request.grid->setXbegin(0);
    request.grid->setYbegin(0);
    request.grid->setXSize(2.5);
    request.grid->setYSize(2);
    request.grid->setNumberOfX(answer.nx);
    request.grid->setNumberOfY(answer.ny);
    return true;
  }
  void ShowProfessionalJudgementForm(analysis::PriorView &view) override {
    shownBlocks = view.blockClasses.Blocks();
    ++paintings;
    if (paint)
      paint(view);
  }

  std::vector<NameAnswer> answers;
  // The supporting contaminant the dialog gives (0: "Not Used").
  long hardData = 1;
  std::vector<std::string> shownNames;
  // The site the dialog was given for the hard data, each time it was shown.
  std::vector<clsDataSpatialExtent> sitesGiven;
  std::vector<long> shownBlocks;
  int setupScreens = 0;
  bool setupScreenOk = false;
  int paintings = 0;
  // What the painting window does with the prior it is shown (nothing by default).
  std::function<void(analysis::PriorView &)> paint;
};
