#pragma once
// The table of predefined surface materials the lighting offers, numbered 1 to 30.
#include <vector>

#include "viewer3d/scene/CLighting.h"

namespace oxel {

std::vector<PresetMaterial> PresetMaterials();

} // namespace oxel
