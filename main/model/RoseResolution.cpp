#include "main/model/RoseResolution.h"

namespace model {

namespace {

double StartingResolution(double initial, const modRoseDiagram::RoseInput &, clsVariographyDirection &) {
  return initial;
}

modRoseDiagram::ResolutionChooser &Installed() {
  static modRoseDiagram::ResolutionChooser chooser = StartingResolution;
  return chooser;
}

} // namespace

const modRoseDiagram::ResolutionChooser &CurrentRoseResolutionChooser() {
  return Installed();
}

void SetRoseResolutionChooser(modRoseDiagram::ResolutionChooser chooser) {
  Installed() = chooser ? std::move(chooser) : modRoseDiagram::ResolutionChooser(StartingResolution);
}

} // namespace model
