#pragma once
// The program-wide list of GIS overlay layers as the "GIS Overlays" step changes it: reading
// a chosen file into a new layer, removing a layer, whether any layer is shown, and the
// caption a layer's path gets in the step's rows.
#include <memory>
#include <string>
#include <vector>

class clsGISDraw;

namespace site {

// The 1-based list (element 0 unused) and its count, as the program holds them.
using GisLayerList = std::vector<std::shared_ptr<clsGISDraw>>;

// A path of at most 35 characters unchanged, a longer one as "..." and its last 35.
std::string LayerLabelCaption(const std::string &path);
// A path ending in ".shp" in any letter case names a shape file; anything else a DXF file.
bool IsShapeFilePath(const std::string &path);
// Tries to open the chosen file for reading; empty when it can be read, else the message
// for the analyst. Only a regular file is opened, so a device or pipe cannot block.
std::string OpenForReadingFailure(const std::string &path);
// Reads the file into a new layer of that colour and shown flag: a shape file through its
// record, any other file as a DXF drawing. Null when it cannot be interpreted, with
// `failure` set to "Error interpreting the shape file <path>." or "Error interpreting the DXF
// file <path>.", after the translator's or the drawing reader's reason and a line break when
// it gave one.
// A layer added from the step is shown and black; one of a project keeps its stored state.
std::shared_ptr<clsGISDraw> ReadOverlayFile(const std::string &path, long colour, bool shown,
                                            std::string &failure);
// The path a layer shows: its shape file, or its DXF file.
std::string LayerFileName(const clsGISDraw &layer);
// A layer's shown flag and colour as the rest of the program keeps them (the record's own
// for a shape file).
bool LayerIsShown(const clsGISDraw &layer);
long LayerColour(const clsGISDraw &layer);
void SetLayerShown(clsGISDraw &layer, bool shown);
void SetLayerColour(clsGISDraw &layer, long colour);
// Removes layer `position` (1..count); later layers move one place forward.
void RemoveLayer(GisLayerList &layers, long &count, long position);
// Recomputes the program-wide GIS extent over the whole list.
void RecomputeGisExtent();

} // namespace site
