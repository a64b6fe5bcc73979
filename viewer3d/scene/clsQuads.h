#pragma once
// A collection of quads (it offers no way to add one; the frustum picture keeps its own).
#include "viewer3d/scene/SceneCollection.h"
#include "viewer3d/scene/clsPolygon.h"

namespace oxel {

class clsQuads : public SceneCollection<clsQuad> {};

} // namespace oxel
