#pragma once
// How a host window gets its 3D view control: through this factory, so that the control
// the viewer builds takes the stand-in's place here and nowhere else. A host or a test may
// install another maker.
#include <functional>
#include <memory>

#include "viewer3d/control/Oxel3DControl.h"

class QWidget;

namespace oxel {

using Oxel3DMaker = std::function<std::unique_ptr<Oxel3DControl>(QWidget *parent)>;

// A new control whose widget is a child of `parent`: the installed maker's, or the viewer's
// own (the stand-in until the viewer is built).
std::unique_ptr<Oxel3DControl> CreateOxel3D(QWidget *parent);
// Installs a maker (an empty one restores the viewer's own) and gives the previous one.
Oxel3DMaker InstallOxel3DMaker(Oxel3DMaker maker);

} // namespace oxel
