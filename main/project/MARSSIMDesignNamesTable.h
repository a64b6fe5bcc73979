#pragma once
// "MARSSIM Design Names": one row per named MARSSIM survey design (35 fields, no key and no
// index; flags as Long -1 / 0). The design's sample locations live in its own table, the
// design's name followed by " Sample Results"; its layer design and polygon level are
// stored with the project's others and referred to here by name.
#include <string>
#include <vector>

class clsMARSSIMSampleDesign;
class colLayerDesigns;
class colMARSSIMSampleDesigns;
class colPolygonLevels;

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The fields in their order with their types.
const std::vector<std::pair<std::string, int>> &MARSSIMDesignNamesFields();

// Replaces the table by one row per design in the collection's order, in one transaction;
// on a failure the previous table stays, ok stays False and the error is raised.
void SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs, bool &ok);
// A new collection in name order, each design linked to its polygon level and layer design
// by name (none when missing) and a locked design given its sample locations back. A
// missing table gives an empty collection; a table that cannot be read raises and leaves
// `designs` as it was. A name repeated (letter case ignored) keeps its first row; a missing
// field or a Null leaves the new design's value.
void ReadMARSSIMDesigns(dao::Database &db, const colPolygonLevels &polygonLevels,
                        const colLayerDesigns &layerDesigns, colMARSSIMSampleDesigns &designs, bool &ok);
// Reads the design's " Sample Results" table into its sample lists; the number of samples
// becomes the number of rows (0 when the table is missing).
void ReadSampleDesign(dao::Database &db, clsMARSSIMSampleDesign &design);

} // namespace modDatabaseOperations
