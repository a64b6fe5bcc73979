/*
 * Keeps one host in a function-local static, created empty on first use, so callers of
 * CurrentPlotWindowHost get a reference and need no null check.
 */
#include "main/ui/plot/PlotWindowHost.h"

namespace {

std::unique_ptr<PlotWindowHost> &Installed() {
  static std::unique_ptr<PlotWindowHost> host = std::make_unique<PlotWindowHost>();
  return host;
}

} // namespace

PlotWindowHost &CurrentPlotWindowHost() {
  return *Installed();
}

void InstallPlotWindowHost(std::unique_ptr<PlotWindowHost> host) {
  Installed() = host ? std::move(host) : std::make_unique<PlotWindowHost>();
}
