/*
 * Keeps the installed host in a static made on first use; a reference to it is valid only until
 * the next install.
 */
#include "main/ui/StepPanelHost.h"

namespace {

std::unique_ptr<StepPanelHost> &Installed() {
  static std::unique_ptr<StepPanelHost> host = std::make_unique<StepPanelHost>();
  return host;
}

} // namespace

StepPanelHost &CurrentStepPanelHost() {
  return *Installed();
}

void InstallStepPanelHost(std::unique_ptr<StepPanelHost> host) {
  Installed() = host ? std::move(host) : std::make_unique<StepPanelHost>();
}
