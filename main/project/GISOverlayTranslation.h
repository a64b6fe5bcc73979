#pragma once
// Reads a GIS overlay layer's file again when a project is opened: a shape file through its
// shape-file record, a DXF drawing through the layer itself.
#include "main/project/modDatabaseOperations.h"

#include <vector>

namespace gisoverlay {

// Reads the layer's file again; true when it could be interpreted.
bool TranslateLayer(clsGISDraw &layer);

} // namespace gisoverlay
