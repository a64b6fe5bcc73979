#include "main/ui/colStepForms.h"

#include "main/ui/StepForms.h"

QWidget *colStepForms::Add(std::shared_ptr<QWidget> form, const std::string &key) {
  QWidget *raw = form.get();
  mCol.Add(key, std::move(form));
  return raw;
}

StepForm *colStepForms::Item(const std::string &key) const {
  if (!mCol.Contains(key))
    return nullptr;
  return qobject_cast<StepForm *>(mCol.Item(key).get());
}

std::shared_ptr<QWidget> CreateStepForm(const QString &className) {
  return std::shared_ptr<QWidget>(NewStepForm(className).release());
}

namespace {
// Step id and class of every step form, in the order of creation.
const std::pair<const char *, const char *> kStepForms[] = {
    {"1", "frmStepDataEntry"},
    {"11", "frmStepCorrelationModeling"},
    {"21", "frmStepSetGISLayers"},
    {"12", "frmStepGridSpecs"},
    {"14", "frmStepInterpolationChoice"},
    {"16", "frmStepSampleDesign"},
    {"13", "frmStepSearchNeighborhood"},
    {"28", "frmStepCrossValidation"},
    {"5", "frmStepFormat"},
    {"26", "frmStepDecisionFramework"},
    {"6", "frmAutoDocumentation"},
    {"15", "frmStepCost"},
    {"27", "frmStepResultsGallery"},
    {"18", "frmStepPriorProbabilityData"},
    {"23", "frmStepEmptyFileExtents"},
    {"30", "frmStepLISAStepParameters"},
    {"22", "frmStepDummyForm"},
    {"24", "frmStepDummyForm"},
    {"25", "frmStepDummyForm"},
    {"19", "frmStepDummyForm"},
    {"4", "frmStepDummyForm"},
    {"31", "frmStepDummyForm"},
    {"32", "frmStepSetupMarssimSampling"},
    {"35", "frmStepEcologicalFramework"},
};
} // namespace

std::shared_ptr<colStepForms> CreateRegisteredStepForms() {
  auto registry = std::make_shared<colStepForms>();
  for (const auto &[key, className] : kStepForms)
    registry->Add(CreateStepForm(className), key);
  return registry;
}
