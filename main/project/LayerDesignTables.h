#pragma once
// The stored layer designs of a project: "Layer Names" lists the designs with their flags, and
// each design keeps its layers in the table named after it ("<design> Layer Design"). Also
// the layer collections the program builds itself: evenly spaced layers over a depth range,
// the single surface layer, and the default design added for newly imported data.
//
// Each rewrite replaces its tables within one transaction: when a write fails, the previous
// tables stay and the flag is False; the operation that saves tells the analyst.
#include <memory>
#include <string>

class clsDataSpatialExtent;
class clsLayerDesign;
class colLayer;
class colLayerDesigns;
class colPolygonLevels;

namespace dao {
class Database;
}
namespace kova {
struct ProjectRecords;
}

namespace modDatabaseOperations {

// Table name of a design's layers.
std::string LayerDesignTableName(const std::string &designName);

// Rewrites "Layer Names" from the designs, in collection order. "Current" marks the design
// named by the collection's current design name (exact comparison), else the first row.
void SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok);
// Rewrites every design's layer table; all of them or none. True also with no design.
void SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok);
void SaveLayerDesignTable(dao::Database &db, const std::string &table, const clsLayerDesign &design,
                          bool &ok);
// Rewrites every design's layer table and then "Layer Names"; a failure raises the error the
// writers met (a disk error when they kept none).
void WriteLayerDesigns(dao::Database &db, const colLayerDesigns &designs);
// WriteLayerDesigns of the project's designs as it keeps them: a recalled result and a prior
// are drawn on a design of their own, but the design stored as current stays the one of the
// data.
void WriteTheProjectsLayerDesigns(dao::Database &db, const kova::ProjectRecords &records);

// Replaces `designs` by the designs stored in the project, each with its layers, which refer
// to `levels` by name and share `siteBoundary`. Names that the name rules refuse are left
// out. A design whose layer table is missing or has a gap raises, with `ok` False.
// `currentName` is set to the name stored as current, unchanged when none is.
void ReadLayerDesigns(dao::Database &db, std::shared_ptr<colLayerDesigns> &designs,
                      const std::shared_ptr<clsDataSpatialExtent> &siteBoundary,
                      const colPolygonLevels &levels, bool &ok, std::string &currentName);
// Appends one design (without layers) per row of "Layer Names"; no table gives no design.
// `ok` is False when the rows are not numbered 1..count.
void ReadLayerNames(dao::Database &db, colLayerDesigns &designs, bool &ok, std::string &currentName);
// Replaces the design's layers by those of `table`; raises when the table cannot be read.
void ReadLayerDesignTable(dao::Database &db, const std::string &table, clsLayerDesign &design,
                          const colPolygonLevels &levels, bool &ok);

// n layers upward from `minimum`, each 1.1 * |maximum - minimum| / (n - 1) thick (the whole
// 1.1 * |maximum - minimum| for n = 1); none for n <= 0.
std::shared_ptr<colLayer> CreateEvenlySpacedLayers(double minimum, double maximum, long n);
// One layer from 0 to 0.
std::shared_ptr<colLayer> CreateSingleSurfaceLayer();
// Appends a design of evenly spaced layers named "Default", or "Default " and the first free
// number (names compared without regard to case); one layer when minimum equals maximum.
void AddDefaultLayerDesign(colLayerDesigns &designs, double minimum, double maximum, long numberOfLayers,
                           std::string &name);

} // namespace modDatabaseOperations
