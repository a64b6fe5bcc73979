#pragma once
// How a host window gets its 3D view control: through this factory, so that a host or a
// test may install another maker in the viewer's place.
#include <functional>
#include <memory>

#include "viewer3d/control/Oxel3DControl.h"

class QWidget;

namespace oxel {

using Oxel3DMaker = std::function<std::unique_ptr<Oxel3DControl>(QWidget *parent)>;

// A new control whose widget is a child of `parent`: the installed maker's, or the viewer's
// own.
std::unique_ptr<Oxel3DControl> CreateOxel3D(QWidget *parent);
// Installs a maker (an empty one restores the viewer's own) and gives the previous one.
Oxel3DMaker InstallOxel3DMaker(Oxel3DMaker maker);

} // namespace oxel
