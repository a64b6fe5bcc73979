#pragma once
// The site space's shared polygon routines that the step forms use: the shape-name list of
// a level and the deletion of a level with its question.
#include <string>

class QListWidget;
class clsPolygonLevel;
class colPolygonLevels;
class colLayerDesigns;
class colLayer;
class clsErrorReport;

namespace modSharedPolygonFunctions {

// Recomputes which data points and grid blocks the current picture includes after the
// polygons changed: for a stored result shown from the results gallery the stored result's
// picture content counts, otherwise the current one. A failure is left in `errors`.
void ConfigureInclusionsForCurrentPicture(clsErrorReport &errors);

// Clears the list and adds the names of the level's shapes in alphabetical order (letter
// case ignored, then byte order); with onlyIncluded only the shapes not excluded.
void FillPolygonListBox(const clsPolygonLevel *level, QListWidget &list, bool onlyIncluded);

// Asks whether to delete the level, naming the layer designs that use it on a layer other
// than the current layer of `layers`; on Yes removes it from those layers, from the current
// layer and from the collection. `declined` is true when the analyst answered No.
void DeletePolygonLevel(colPolygonLevels &levels, const std::string &name, colLayerDesigns &designs,
                        colLayer &layers, bool &declined);

// Opens the "Polygon Data" window on the named shape of the current layer's level.
void ShowPolygonStructureData(colLayer &layers, const std::string &shapeName);

} // namespace modSharedPolygonFunctions
