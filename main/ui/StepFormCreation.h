#pragma once
// Makes the step forms by their class names, and the registry of every step form. The step
// forms themselves know only the registry, so that they can reach each other without
// knowing who makes them.
#include <QString>
#include <functional>
#include <memory>

#include "main/ui/colStepForms.h"

// Step forms of the windows' subfolders are made by the factory their folder registers at
// start-up, so that the step panel's own folder does not reach up into theirs.
using StepFormFactory = std::function<std::unique_ptr<StepForm>()>;
void RegisterStepFormFactory(const QString &className, StepFormFactory factory);
// A new step form of the class name (nullptr for an unknown name).
std::unique_ptr<StepForm> NewStepForm(const QString &className);
// A new step form of the class name, ready to be added to the registry.
std::shared_ptr<QWidget> CreateStepForm(const QString &className);
// A new registry holding a new instance of every step form, in the order of registration.
std::shared_ptr<colStepForms> CreateRegisteredStepForms();
