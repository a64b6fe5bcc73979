#pragma once
// The block grid and the layer design of a Geobayesian prior, read back from its row of
// "Professional Judgment Manager" into the prior's estimation settings; the prior's own copy of a
// layer design, as its creation makes it and as an open makes it anew when the file lacks it.
#include <memory>
#include <string>

class clsDataSpatialExtent;
class clsGeospatialParameters;
class clsGridDefinition;
class clsLayerDesign;
class colLayerDesigns;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Sets the settings' grid to the prior's block grid and marks it static: a static grid (the
// prior's own) is changed in place, any other (the project's grid, shared) is left alone and
// the settings get a grid of their own. Raises,
// with the grid unchanged, when the prior has no row or the row cannot give a grid (a Null,
// or a resolution of 0).
void ReadPriorGridDefinition(dao::Database &db, const std::string &priorName,
                             clsGeospatialParameters &settings);
// Makes the layers of the prior's layer design (the design's own collection, not a copy)
// the settings' layers. Raises, with the layers unchanged, when the prior or its design is
// missing.
void ReadPriorLayerDesign(dao::Database &db, const std::string &priorName, clsGeospatialParameters &settings,
                          const colLayerDesigns &designs);

// The prior's own design made from `chosen`: a fixed design hidden from the lists, named
// `name`, with layers of its own (copies of the chosen design's), captioned with the chosen
// design's name (its caption when the chosen design is itself hidden).
std::shared_ptr<clsLayerDesign> HiddenPriorDesign(const clsLayerDesign &chosen, const std::string &name);

// A working copy left by an older program that ended before a save holds a prior added since
// the last save (its row, grid and blocks) without the design its row names. When `designs`
// lack that design, it is made anew under the row's name with as many layers as the prior's
// blocks (over `grid`) have: the layers of the stored design of that count (the one stored
// as current first, then the listed ones in their order, then the hidden ones), else that
// many layers spread evenly over the site's depths; they share `siteBoundary`. Gives what the
// analyst is told of it, empty when the design was there. Raises when the prior has no row,
// its row no usable design name, or its blocks do not fill whole layers of its grid.
std::string RemakeAMissingPriorLayerDesign(dao::Database &db, const std::string &priorName,
                                           const clsGridDefinition &grid, colLayerDesigns &designs,
                                           const std::shared_ptr<clsDataSpatialExtent> &siteBoundary);

} // namespace modDatabaseOperations
