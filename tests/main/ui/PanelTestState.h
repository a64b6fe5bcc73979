#pragma once
// The program-wide state the step panel's tests start from: fresh step forms, goal model
// and selection, analysis type 1 ("General") and medium 2.
#include <QLineEdit>
#include <memory>
#include <utility>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEventSuppression.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"

inline void CreatePanelTestState() {
  using namespace modGlobalVariables;
  gcolStepForms = CreateRegisteredStepForms();
  gclsInterview = std::make_shared<clsInterview>();
  kova::CurrentSession().NewSelection();
  kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  gclsEventSuppression = std::make_shared<clsEventSuppression>();
}

// Site boundary boxes of the site set-up step that pass every check: 0..100 both ways.
inline void FillValidSiteExtents() {
  StepForm *site = modGlobalVariables::gcolStepForms->Item(23);
  for (auto [name, value] : {std::pair{"txtMinEastingExtent", "0"},
                             {"txtMaxEastingExtent", "100"},
                             {"txtMinNorthingExtent", "0"},
                             {"txtMaxNorthingExtent", "100"}})
    site->ctlAs<QLineEdit>(name)->setText(value);
}
