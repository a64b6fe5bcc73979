#pragma once
// STAND-IN for the translation of GIS overlay files and the GIS extent of the layers that
// are switched on, until the site-space subsystem brings its own overlay classes: a shape
// file is translated through the shape-file translator, a DXF drawing through the DXF
// reader, and the layer's extent is kept on the layer.
#include "main/project/modDatabaseOperations.h"

#include <vector>

namespace gisoverlay {

// Reads the layer's file again; true when it could be interpreted.
bool TranslateLayer(clsGISDraw &layer);

// Extent (minimum easting, maximum easting, minimum northing, maximum northing) of layers
// 1..count that are switched on; with none on, +-1e20 and `showingGIS` cleared.
void GISLayerExtents(const modDatabaseOperations::GISLayerList &layers, long count,
                     std::vector<double> &extent, bool &showingGIS);

} // namespace gisoverlay
