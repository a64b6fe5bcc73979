#pragma once
// STAND-IN for the site space's shared polygon routines until that subsystem is in the
// tree: the shape-name list of a level, the deletion of a level with its question, and
// the opening of the "Polygon Data" window (not built yet: a replaceable hook).
#include <functional>
#include <string>

class QListWidget;
class clsPolygonLevel;
class colPolygonLevels;
class colLayerDesigns;
class colLayer;

namespace modSharedPolygonFunctions {

// Clears the list and adds the names of the level's shapes in alphabetical order (letter
// case ignored, then byte order); with onlyIncluded only the shapes not excluded.
void FillPolygonListBox(const clsPolygonLevel *level, QListWidget &list, bool onlyIncluded);

// Asks whether to delete the level, naming the layer designs that use it on a layer other
// than the current layer of `layers`; on Yes removes it from those layers, from the current
// layer and from the collection. `declined` is true when the analyst answered No.
void DeletePolygonLevel(colPolygonLevels &levels, const std::string &name, colLayerDesigns &designs,
                        colLayer &layers, bool &declined);

// Opens the "Polygon Data" window for the named shape of the current layer's level.
void ShowPolygonStructureData(colLayer &layers, const std::string &shapeName);
// Replaces what ShowPolygonStructureData does (nullptr restores the default, which does
// nothing until the window exists); gives the previous hook.
using PolygonDataWindow = std::function<void(colLayer &, const std::string &)>;
PolygonDataWindow SetPolygonDataWindow(PolygonDataWindow window);

} // namespace modSharedPolygonFunctions
