/*
 * Wraps the grid's shell options so that the view can hold them through IShellOptions. Both sides
 * share one cShellOptions object, so a value changed through either is seen by the other. give
 * puts a new set into the view, and fill hands the held sets to the grid's state.
 */
#include "viewer3d/control/Oxel3DShellOptions.h"

#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

Oxel3DShellOptions::Oxel3DShellOptions(std::int32_t count, double minimum, double maximum)
    : mOptions(std::make_shared<cShellOptions>()) {
  mOptions->setNumberShells(count);
  mOptions->setMinValue(minimum);
  mOptions->setMaxValue(maximum);
}

bool Oxel3DShellOptions::equals(const IShellOptions &other) const {
  // The limits are compared exactly, without a tolerance.
  return other.numberShells() == numberShells() && other.minValue() == minValue() &&
         other.maxValue() == maxValue();
}

void Oxel3DShellOptions::give(CView3D &view, CView3D::ShellKind kind, std::int32_t count, double minimum,
                              double maximum) {
  view.setShellOptions(kind, std::make_shared<Oxel3DShellOptions>(count, minimum, maximum));
}

std::shared_ptr<cShellOptions> Oxel3DShellOptions::optionsOf(const IShellOptions *held) {
  // The cast gives null both for a null pointer and for another IShellOptions type. The fresh
  // object returned then is not attached to the view.
  if (const auto *ours = dynamic_cast<const Oxel3DShellOptions *>(held))
    return ours->options();
  return std::make_shared<cShellOptions>();
}

void Oxel3DShellOptions::fill(const CView3D &view, GridViewState &state) {
  using Kind = CView3D::ShellKind;
  const std::pair<Kind, std::shared_ptr<cShellOptions> *> sets[] = {
      {Kind::BorderShellLevels, &state.ShellOptions_BorderShellLevels},
      {Kind::MultipleShells, &state.ShellOptions_MultipleShells},
      {Kind::SingleIsosurfaceBoundary, &state.ShellOptions_SingleIsosurfaceBoundary}};
  // Each slot points into state, so the assignment replaces the shared pointer there and copies no
  // option values.
  for (const auto &[kind, slot] : sets)
    if (const auto *held = dynamic_cast<const Oxel3DShellOptions *>(view.ShellOptions(kind)))
      *slot = held->options();
}

} // namespace oxel
