/*
 * Stores a locked copy of the current survey design under a name, replacing a design of the same
 * name, and deletes stored designs. Both operations first work out the collection as it will be,
 * then write the samples table and the list of designs in one transaction. The collections in
 * memory and the table locks change only after the commit, so an error raised by a write leaves
 * them as they were.
 */
#include "main/project/MARSSIMDesignStore.h"

#include "main/core/DatabaseTransaction.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/MARSSIMDesignNamesTable.h"
#include "platform/vbrt/RtError.h"

namespace marssimstore {

namespace {

constexpr int kObjectNotSet = 91;
// A table name has at most 64 characters, and the samples table adds " Sample Results".
constexpr size_t kLongestDesignName = 64 - 15;

// The collection as it will be: `designs` without `leaving`, then `arriving`.
colMARSSIMSampleDesigns Without(const colMARSSIMSampleDesigns &designs,
                                const clsMARSSIMSampleDesign *leaving) {
  // Designs are compared by identity and not by name, and the new collection shares them. With a
  // null `leaving` it simply holds all of them.
  colMARSSIMSampleDesigns next;
  for (const auto &design : designs)
    if (design.get() != leaving)
      next.Add(design);
  return next;
}

void RewriteDesignNames(dao::Database &db, const colMARSSIMSampleDesigns &designs) {
  // The flag is not looked at because SaveMARSSIMDesigns reports a failure by raising.
  bool ok = false;
  modDatabaseOperations::SaveMARSSIMDesigns(db, designs, ok);
}

// The design's own copy of the current design's layer design, hidden from the lists and with
// the polygon level copy on every layer.
std::shared_ptr<clsLayerDesign> LayerDesignCopy(const clsLayerDesign &source, const std::string &name,
                                                const std::shared_ptr<clsPolygonLevel> &level) {
  // Renaming, hiding and setting levels act on the clone, so the project's own layer design is not
  // altered.
  auto copy = source.Clone();
  copy->setName(name);
  copy->setHideFromList(true);
  // Layers are counted from 1. Without a level, they keep what the clone gave them.
  if (level && copy->Layers())
    for (long i = 1; i <= copy->Layers()->Count(); ++i)
      copy->Layers()->Item(i)->setPolygonLevel(level);
  return copy;
}

} // namespace

std::string NameRefusal(const std::string &name, const colMARSSIMSampleDesigns &designs) {
  if (name.empty())
    return "You must enter a valid name.";
  if (name == "(New)")
    return "(New) is not valid name.";
  if (!modMiscellaneousCode::NameIsAcceptable(name))
    return "Name contains illegal characters such a period, exclamation point, accent grave(`), brackets, "
           "quotation, or leading spaces.";
  // The limit is 49, as " Sample Results" takes 15 of the 64 characters. It is compared with the
  // length in bytes.
  if (name.size() > kLongestDesignName)
    return "The name is too long: a MARSSIM design name can have at most " +
           std::to_string(kLongestDesignName) + " characters.";
  // Contains ignores letter case, DesignNamed does not. With "Alpha" stored, "Alpha" passes and
  // means replacement, while "ALPHA" is refused.
  if (designs.Contains(name) && !DesignNamed(designs, name))
    return name + " differs from the MARSSIM Sample design " + designs.Item(name)->Name() +
           " only in letter case. Please choose another name.";
  return "";
}

std::shared_ptr<clsMARSSIMSampleDesign> DesignNamed(const colMARSSIMSampleDesigns &designs,
                                                    const std::string &name) {
  for (const auto &design : designs)
    if (design->Name() == name)
      return design;
  return nullptr;
}

std::shared_ptr<clsMARSSIMSampleDesign>
StoreLockedCopy(const std::shared_ptr<dao::Database> &db, colMARSSIMSampleDesigns &designs,
                const clsMARSSIMSampleDesign &current, colLayerDesigns &layerDesigns,
                colPolygonLevels &polygonLevels, const std::string &name, const std::string &stamp) {
  const std::string refusal = NameRefusal(name, designs);
  if (!refusal.empty())
    vbrt::Raise(5, refusal);
  if (!layerDesigns.Contains(current.LayerDesignName()))
    vbrt::Raise(kObjectNotSet, "The MARSSIM design has no layer design.");
  // Null when the name is new; nothing is then taken out below.
  const std::shared_ptr<clsMARSSIMSampleDesign> replaced = DesignNamed(designs, name);

  // Everything new is built aside first; the collections change only after the commit.
  auto design = std::make_shared<clsMARSSIMSampleDesign>();
  current.Clone(*design, name);
  // The samples table is written by a call that takes no database, so the design must have been
  // given it before.
  design->setKOVAFile(db);
  std::shared_ptr<clsPolygonLevel> level;
  if (current.PolygonLevel()) {
    level = current.PolygonLevel()->Clone();
    level->setName(UnusedName("MARSSIM Polygon ID " + stamp, polygonLevels));
  }
  auto layers = LayerDesignCopy(*layerDesigns.Item(current.LayerDesignName()),
                                UnusedName("MARSSIM Layer ID " + stamp, layerDesigns), level);
  design->setLayerDesign(layers);
  design->setPolygonLevel(level);
  design->setMARSSIMDesignWasLocked(true);
  design->setRemindUserMARSSIMDesignWasLocked(true);
  // `designs` still holds the replaced design at this point, so the table is written from this
  // separate collection.
  colMARSSIMSampleDesigns next = Without(designs, replaced.get());
  next.Add(design);

  {
    kova::DatabaseTransaction tx;
    bool ok = false;
    // The replaced design's samples table has the same name: this write replaces it.
    design->AddSamplesTableToDatabase(ok);
    RewriteDesignNames(*db, next);
    tx.Commit();
  }
  if (replaced) {
    // The old design lets go of its locks before the new one takes its own, since both use a
    // samples table of the same name.
    replaced->ReleaseTheLocks();
    designs.Remove(replaced->Name());
  }
  if (level)
    polygonLevels.AddExistingPolygonLevel(level);
  layerDesigns.Add(layers);
  design->TakeTheLocks();
  designs.Add(design);
  return design;
}

void DeleteDesign(dao::Database &db, colMARSSIMSampleDesigns &designs, const std::string &name) {
  // The pointer keeps the design alive after its removal from the collection. Its own name, not
  // the spelling passed in, selects the samples table.
  const std::shared_ptr<clsMARSSIMSampleDesign> design = designs.Item(name);
  {
    kova::DatabaseTransaction tx;
    clsMARSSIMSampleDesign::DeletePreviousMARSSIMDesignSampleTable(db, design->Name());
    // The design is still in `designs` here, so the list is written from a collection without it.
    // If this raises, the samples table deletion is not committed either.
    RewriteDesignNames(db, Without(designs, design.get()));
    tx.Commit();
  }
  design->ReleaseTheLocks();
  designs.Remove(name);
}

} // namespace marssimstore
