/*
 * Turns step form class names into form objects and fills the registry that holds one form per
 * step id. NewStepForm first asks the factories that other folders registered and then its own
 * fixed table; CreateStepForm wraps the result for the registry, and CreateRegisteredStepForms
 * walks the list of step ids. Registration therefore has to be finished before the registry is
 * built. This matters for frmAutoDocumentation, which stands in the list of steps but not in the
 * fixed table.
 */
#include "main/ui/StepFormCreation.h"

#include <functional>
#include <map>

#include "main/ui/StepForms.h"
#include "main/ui/frmStepSetGISLayers.h"

namespace {

std::map<QString, StepFormFactory> &RegisteredFactories() {
  // A static inside the function is built on first use, so a folder may register its factory from
  // a start-up initialiser, whatever order the source files are initialised in.
  static std::map<QString, StepFormFactory> factories;
  return factories;
}

} // namespace

// A second registration under the same class name replaces the first one.
void RegisterStepFormFactory(const QString &className, StepFormFactory factory) {
  RegisteredFactories()[className] = std::move(factory);
}

std::unique_ptr<StepForm> NewStepForm(const QString &className) {
  // Registered factories win over the fixed table below. Names are compared with regard to case,
  // unlike the control names inside a form.
  if (auto registered = RegisteredFactories().find(className); registered != RegisteredFactories().end())
    return registered->second();
  static const std::map<QString, StepFormFactory> factories = {
      {"frmStepDataEntry", [] { return std::make_unique<frmStepDataEntry>(); }},
      {"frmStepDummyForm", [] { return std::make_unique<frmStepDummyForm>(); }},
      {"frmStepFormat", [] { return std::make_unique<frmStepFormat>(); }},
      {"frmStepCorrelationModeling", [] { return std::make_unique<frmStepCorrelationModeling>(); }},
      {"frmStepGridSpecs", [] { return std::make_unique<frmStepGridSpecs>(); }},
      {"frmStepSearchNeighborhood", [] { return std::make_unique<frmStepSearchNeighborhood>(); }},
      {"frmStepInterpolationChoice", [] { return std::make_unique<frmStepInterpolationChoice>(); }},
      {"frmStepCost", [] { return std::make_unique<frmStepCost>(); }},
      {"frmStepSampleDesign", [] { return std::make_unique<frmStepSampleDesign>(); }},
      {"frmStepPriorProbabilityData", [] { return std::make_unique<frmStepPriorProbabilityData>(); }},
      {"frmStepSetGISLayers", [] { return std::make_unique<frmStepSetGISLayers>(); }},
      {"frmStepEmptyFileExtents", [] { return std::make_unique<frmStepEmptyFileExtents>(); }},
      {"frmStepDecisionFramework", [] { return std::make_unique<frmStepDecisionFramework>(); }},
      {"frmStepResultsGallery", [] { return std::make_unique<frmStepResultsGallery>(); }},
      {"frmStepCrossValidation", [] { return std::make_unique<frmStepCrossValidation>(); }},
      {"frmStepLISAStepParameters", [] { return std::make_unique<frmStepLISAStepParameters>(); }},
      {"frmStepSetupMarssimSampling", [] { return std::make_unique<frmStepSetupMarssimSampling>(); }},
      {"frmStepEcologicalFramework", [] { return std::make_unique<frmStepEcologicalFramework>(); }},
  };
  auto it = factories.find(className);
  return it == factories.end() ? nullptr : it->second();
}

std::shared_ptr<QWidget> CreateStepForm(const QString &className) {
  // The unique pointer gives up the form before the shared pointer takes it, so there is one owner
  // at a time. For an unknown name the result is an empty pointer.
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
  // Each row makes its own instance, so the six ids that name frmStepDummyForm get six separate
  // forms.
  for (const auto &[key, className] : kStepForms)
    registry->Add(CreateStepForm(className), key);
  return registry;
}
