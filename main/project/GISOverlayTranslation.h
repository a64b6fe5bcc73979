#pragma once
// STAND-IN for the translation of GIS overlay files, until the site-space subsystem brings
// its own overlay classes: a shape file is translated through the shape-file translator, a
// DXF drawing through the DXF reader, and the extent is kept on the layer and its shape.
#include "main/project/modDatabaseOperations.h"

#include <vector>

namespace gisoverlay {

// Reads the layer's file again; true when it could be interpreted.
bool TranslateLayer(clsGISDraw &layer);

} // namespace gisoverlay
