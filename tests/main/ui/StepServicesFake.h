#pragma once
// The step forms of other subsystems that the step panel drives (results and report steps,
// sample design steps, geostatistics steps, prior windows), for tests: records each call,
// Install makes it the one in use. The soft-data threshold and the prior name dialog count
// as cancelled.
#include <vector>

#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/design/DesignSteps.h"
#include "main/ui/model/GeostatisticsSteps.h"
#include "main/ui/results/ResultsSteps.h"

class StepServicesFake : public results::ResultsSteps,
                         public design::DesignSteps,
                         public model::GeostatisticsSteps,
                         public analysis::PriorSteps {
public:
  // Makes these services the ones in use (nullptr: the defaults).
  static void Install(StepServicesFake *services) {
    results::SetResultsSteps(services);
    design::SetDesignSteps(services);
    model::SetGeostatisticsSteps(services);
    analysis::SetPriorSteps(services);
  }

  void UpdateAutoDocumentation(long pictureContent, bool noCanvasEvent) override {
    autoDocumentationContents.push_back(pictureContent);
    lastNoCanvasEvent = noCanvasEvent;
  }
  void ChangeSoftModelThreshold(bool &cancelled) override {
    ++softDataSetups;
    cancelled = true;
  }
  void SetupGeoBayesianApproach(const std::function<void()> &) override { ++geobayesianSetups; }
  bool ShowNewProbabilisticDataForm(analysis::PriorRequest &) override {
    ++priorNameDialogs;
    return false;
  }
  void ShowProfessionalJudgementForm(analysis::PriorView &) override { ++priorPaintings; }
  void MakeSureFormIsUptoDateWhenUserClicksOnStep() override { ++marssimStepRefreshes; }
  void SetUpSampleDesignForm() override { ++sampleDesignSetups; }
  void PopulateSampleDesignComboBox() override { ++designListFills; }
  void HandleNewAndExistingJudgmentalEditing() override { ++judgmentalEditings; }
  void PopulateReportCombo() override { ++reportListFills; }
  void SetupConeForm() override { ++coneSetups; }

  std::vector<long> autoDocumentationContents;
  bool lastNoCanvasEvent = false;
  int softDataSetups = 0;
  int geobayesianSetups = 0;
  int priorNameDialogs = 0;
  int priorPaintings = 0;
  int marssimStepRefreshes = 0;
  int sampleDesignSetups = 0;
  int designListFills = 0;
  int judgmentalEditings = 0;
  int reportListFills = 0;
  int coneSetups = 0;
};
