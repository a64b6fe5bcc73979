#pragma once
// Naming and deleting MARSSIM survey designs: the changes that reach both the project
// database (a design's " Sample Results" table and "MARSSIM Design Names") and the
// program-wide collections, made so that a failed write leaves both as they were.
#include <memory>
#include <string>

#include "main/core/clsMARSSIMSampleDesign.h"

class colLayerDesigns;
class colPolygonLevels;

namespace marssimstore {

// Why a name cannot be given to a new design; empty when it can. The name must leave room
// for its samples table's name (at most 49 characters). `designs` is searched for a name
// equal but for letter case: it would share the other design's table names.
std::string NameRefusal(const std::string &name, const colMARSSIMSampleDesigns &designs);
// The held design whose name equals `name` exactly; none when there is none.
std::shared_ptr<clsMARSSIMSampleDesign> DesignNamed(const colMARSSIMSampleDesigns &designs,
                                                    const std::string &name);

// `base` followed by the first of "", " 2", " 3" ... that no item of `taken` holds: two
// designs named within one second get stamps of their own.
template <typename Collection> std::string UnusedName(const std::string &base, const Collection &taken) {
  std::string name = base;
  for (long n = 2; taken.Contains(name); ++n)
    name = base + " " + std::to_string(n);
  return name;
}

// Stores a locked copy of `current` under `name` with its own hidden copy of the current
// design's layer design ("MARSSIM Layer ID <stamp>") and of its polygon level ("MARSSIM
// Polygon ID <stamp>"). With `replace` the design of that exact name is unlocked and removed
// as part of the same step. The samples tables and "MARSSIM Design Names" are written in one
// transaction before any collection changes: a failure raises with the database and every
// collection as they were. Gives the stored design.
std::shared_ptr<clsMARSSIMSampleDesign>
StoreLockedCopy(const std::shared_ptr<dao::Database> &db, colMARSSIMSampleDesigns &designs,
                const clsMARSSIMSampleDesign &current, colLayerDesigns &layerDesigns,
                colPolygonLevels &polygonLevels, const std::string &name, const std::string &stamp);

// Unlocks the design of that name, drops its samples table, takes it out of the collection
// and rewrites "MARSSIM Design Names", all or nothing.
void DeleteDesign(dao::Database &db, colMARSSIMSampleDesigns &designs, const std::string &name);

} // namespace marssimstore
