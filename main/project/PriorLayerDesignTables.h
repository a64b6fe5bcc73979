#pragma once
// The block grid and the layer design of a Geobayesian prior, read back from its row of
// "Professional Judgment Manager" into the prior's estimation settings.
#include <string>

class clsGeospatialParameters;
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

} // namespace modDatabaseOperations
