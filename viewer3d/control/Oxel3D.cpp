#include "viewer3d/control/Oxel3D.h"

namespace oxel {
const char *ProgramIdentifier() { return "Morvel.Oxel3D"; }
}
