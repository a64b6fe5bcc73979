#include "main/project/LayerDesignTables.h"

#include "main/core/ProjectRecords.h"
#include "main/core/ProjectSiteBoundary.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"

#include <cmath>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

constexpr const char *kLayerNames = "Layer Names";
// Where in its layers the design places its estimates and new samples: 0 at the top, 1 in
// the middle. Files written before the field existed read as the middle.
constexpr const char *kInterpolationOption = "Vertical Interpolation Option";

// Runs one rewrite in its own transaction; a failure rolls it back and leaves `ok` False.
// The operation that saves (creation, import, project save) tells the analyst, once.
template <class Rewrite> void RewriteAll(bool &ok, Rewrite &&rewrite) {
  ok = false;
  try {
    Transaction transaction;
    rewrite();
    transaction.Commit();
    ok = true;
  } catch (const vbrt::RtError &error) {
    // Kept for the operation's message.
    vbrt::Err().Number = error.Number();
    vbrt::Err().Description = error.Description();
  }
}

// Row of the design stored as current: the one named by the current design name, else 1.
long CurrentRow(const colLayerDesigns &designs) {
  long row = 0;
  for (const auto &design : designs) {
    ++row;
    if (design->Name() == designs.CurrentLayerDesignName())
      return row;
  }
  return 1;
}

// Whether the layers' place of the designs is written: always once the file holds it, and into
// an older file only when a design is not in the middle (which a file without it means), so
// that a mere look at an older project leaves its file as it was.
bool WritesThePlaceInTheLayers(dao::Database &db, const colLayerDesigns &designs) {
  if (const dao::TableDef *held = db.TableDefs().Find(kLayerNames);
      held && held->Fields().Find(kInterpolationOption))
    return true;
  for (const auto &design : designs)
    if (design->VerticalInterpolationOptionForAllLayers() != 1)
      return true;
  return false;
}

void WriteLayerNames(dao::Database &db, const colLayerDesigns &designs) {
  const bool place = WritesThePlaceInTheLayers(db, designs);
  std::vector<FieldSpec> fields = {
      {"TableIndexer", dao::dbLong},       {"Name", dao::dbText},
      {"Current", dao::dbBoolean},         {"Fixed", dao::dbBoolean},
      {"NumberOfLocks", dao::dbLong},      {"Editable", dao::dbBoolean},
      {"Hide Layer Name", dao::dbBoolean}, {"CurrentNonPJLayerDesign", dao::dbBoolean},
      {"Caption", dao::dbText, true}};
  if (place)
    fields.push_back({kInterpolationOption, dao::dbLong});
  MakeKeyedTableAnew(db, kLayerNames, fields);
  auto rs = OpenKeyed(db, kLayerNames);
  const long current = CurrentRow(designs);
  long row = 0;
  for (const auto &design : designs) {
    ++row;
    rs->AddNew();
    rs->Set("Name", design->Name());
    rs->Set("TableIndexer", row);
    rs->Set("Current", row == current);
    // The open reads an empty caption as the name; the file holds what it reads back.
    rs->Set("Caption", design->Caption().empty() ? design->Name() : design->Caption());
    rs->Set("NumberOfLocks", design->NumberOfLocks());
    rs->Set("Fixed", design->Fixed());
    rs->Set("Hide Layer Name", design->HideFromList());
    rs->Set("CurrentNonPJLayerDesign", design->CurrentNonPJLayerDesign());
    rs->Set("Editable", design->Editable());
    if (place)
      rs->Set(kInterpolationOption, design->VerticalInterpolationOptionForAllLayers());
    rs->Update();
  }
  rs->Close();
}

void WriteLayerDesignTable(dao::Database &db, const std::string &table, const clsLayerDesign &design) {
  MakeKeyedTableAnew(db, table,
                     {{"TableIndexer", dao::dbLong},
                      {"ZMin", dao::dbDouble},
                      {"ZMax", dao::dbDouble},
                      {"Polygon Level", dao::dbText, true},
                      {"Interpolate", dao::dbLong},
                      {"ZOrder", dao::dbLong}});
  auto rs = OpenKeyed(db, table);
  const colLayer &layers = *design.Layers();
  for (long i = 1; i <= layers.Count(); ++i) {
    const clslayer &layer = *layers.Item(std::to_string(i));
    rs->AddNew();
    rs->Set("ZMin", layer.ZMinimum());
    rs->Set("ZMax", layer.ZMaximum());
    rs->Set("Polygon Level", layer.PolygonLevel() ? layer.PolygonLevel()->Name() : std::string());
    rs->Set("Interpolate", layer.Interpolate() ? -1L : 0L);
    rs->Set("ZOrder", layer.ZOrder());
    rs->Set("TableIndexer", i);
    rs->Update();
  }
  rs->Close();
}

// A stored flag; Null and unreadable values leave `fallback`.
bool FlagOr(const dao::Recordset &rs, const char *field, bool fallback) {
  bool value = fallback;
  vbrt::IgnoreErrors([&] {
    const dao::Value v = rs(field);
    if (!v.IsNull())
      value = v.AsBool();
  });
  return value;
}

// The stored option when it is one the step offers (0 or 1); the middle (1) otherwise, and
// for a file written before the field existed.
long InterpolationOptionOf(const dao::Recordset &rs) {
  long option = 1;
  vbrt::IgnoreErrors([&] {
    const dao::Value v = rs(kInterpolationOption);
    if (!v.IsNull() && (v.AsDouble() == 0 || v.AsDouble() == 1))
      option = static_cast<long>(v.AsDouble());
  });
  return option;
}

// Editable as stored; derived from the design when the table predates the field.
void ReadEditable(const dao::Recordset &rs, clsLayerDesign &design) {
  try {
    const dao::Value v = rs("Editable");
    design.setEditable(!v.IsNull() && v.AsBool());
  } catch (const vbrt::RtError &error) {
    if (error.Number() != dao::errItemNotFound)
      return;
    if (design.Name() == "Surface Only") {
      design.setEditable(false);
    } else if (design.NumberOfLocks() > 0) {
      design.setEditable(false);
      design.setHideFromList(true);
    } else {
      design.setEditable(true);
      if (design.Fixed())
        design.setHideFromList(true);
    }
  }
}

// The design of the current row, or none when its name is missing or refused by the name
// rules (a name from the file names a table later, so it is checked again).
std::shared_ptr<clsLayerDesign> DesignOfRow(const dao::Recordset &rs, bool &current) {
  std::string name;
  if (const dao::Field *field = rs.Fields().Find("Name"))
    name = field->Value().AsString();
  if (name.empty() || !modMiscellaneousCode::NameIsAcceptable(name))
    return nullptr;
  current = FlagOr(rs, "Current", false);
  auto design = std::make_shared<clsLayerDesign>();
  design->setEditable(false);
  vbrt::IgnoreErrors([&] {
    const dao::Value v = rs("NumberOfLocks");
    if (!v.IsNull())
      design->setNumberOfLocks(vbrt::CLng(v.AsDouble()));
  });
  design->setFixed(FlagOr(rs, "Fixed", false));
  design->setHideFromList(FlagOr(rs, "Hide Layer Name", false));
  design->setName(name);
  std::string caption;
  if (const dao::Field *field = rs.Fields().Find("Caption"))
    caption = field->Value().AsString();
  design->setCaption(caption.empty() ? name : caption);
  ReadEditable(rs, *design);
  if (name == "Surface Only")
    design->setFixed(false);
  design->setCurrentNonPJLayerDesign(FlagOr(rs, "CurrentNonPJLayerDesign", false));
  design->setVerticalInterpolationOptionForAllLayers(InterpolationOptionOf(rs));
  return design;
}

std::shared_ptr<clsPolygonLevel> LevelNamed(const colPolygonLevels &levels, const std::string &name) {
  if (name.empty() || !levels.Contains(name))
    return nullptr;
  return levels.Item(name);
}

} // namespace

std::string LayerDesignTableName(const std::string &designName) {
  return designName + " Layer Design";
}

void SaveLayerNames(dao::Database &db, const colLayerDesigns &designs, bool &ok) {
  RewriteAll(ok, [&] { WriteLayerNames(db, designs); });
}

void SaveLayerDesignTables(dao::Database &db, const colLayerDesigns &designs, bool &ok) {
  RewriteAll(ok, [&] {
    for (const auto &design : designs)
      WriteLayerDesignTable(db, LayerDesignTableName(design->Name()), *design);
  });
}

void SaveLayerDesignTable(dao::Database &db, const std::string &table, const clsLayerDesign &design,
                          bool &ok) {
  RewriteAll(ok, [&] { WriteLayerDesignTable(db, table, design); });
}

void WriteLayerDesigns(dao::Database &db, const colLayerDesigns &designs) {
  vbrt::Err().Clear();
  bool ok = false;
  SaveLayerDesignTables(db, designs, ok);
  if (ok)
    SaveLayerNames(db, designs, ok);
  // The writers keep the error they met; the analyst is told that one (a full disk above all).
  if (!ok)
    vbrt::Raise(vbrt::Err().Number != 0 ? vbrt::Err().Number : dao::errDiskIO,
                vbrt::Err().Description.empty() ? "The layer designs could not be written"
                                                : vbrt::Err().Description);
}

void WriteTheProjectsLayerDesigns(dao::Database &db, const kova::ProjectRecords &records) {
  colLayerDesigns stored = *records.layerDesigns;
  if (kova::AStoredResultIsShown(records) || kova::APriorIsShown(records))
    stored.setCurrentLayerDesignName(stored.LastNonFixedLayerDesign());
  WriteLayerDesigns(db, stored);
}

void ReadLayerDesigns(dao::Database &db, std::shared_ptr<colLayerDesigns> &designs,
                      const std::shared_ptr<clsDataSpatialExtent> &siteBoundary,
                      const colPolygonLevels &levels, bool &ok, std::string &currentName) {
  designs = std::make_shared<colLayerDesigns>();
  ReadLayerNames(db, *designs, ok, currentName);
  if (!ok)
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  for (const auto &design : *designs) {
    ReadLayerDesignTable(db, LayerDesignTableName(design->Name()), *design, levels, ok);
    design->Layers()->setSiteBoundary(siteBoundary);
  }
}

void ReadLayerNames(dao::Database &db, colLayerDesigns &designs, bool &ok, std::string &currentName) {
  ok = false;
  db.TableDefs().Refresh();
  if (!db.TableDefs().Find(kLayerNames)) {
    ok = true;
    return;
  }
  auto rs = OpenKeyed(db, kLayerNames);
  const long count = CountRecords(rs.get());
  if (count < 0)
    return;
  for (long i = 1; i <= count; ++i) {
    if (!SeekRow(*rs, dao::Value(i)))
      return; // a missing row: the list is incomplete, and says so
    bool current = false;
    auto design = DesignOfRow(*rs, current);
    if (!design || designs.Contains(design->Name()))
      continue;
    if (current)
      currentName = design->Name();
    designs.Add(design);
  }
  rs->Close();
  ok = true;
}

void ReadLayerDesignTable(dao::Database &db, const std::string &table, clsLayerDesign &design,
                          const colPolygonLevels &levels, bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, table);
  const long count = CountRecords(rs.get());
  if (count < 0)
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  auto layers = std::make_shared<colLayer>();
  for (long i = 1; i <= count; ++i) {
    SeekRowOrRaise(*rs, dao::Value(i));
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(rs->Fields("ZMin").Value().AsDouble());
    layer->setZMaximum(rs->Fields("ZMax").Value().AsDouble());
    layer->setPolygonLevel(LevelNamed(levels, rs->Fields("Polygon Level").Value().AsString()));
    layer->setInterpolate(rs->Fields("Interpolate").Value().AsDouble() != 0);
    layer->setZOrder(vbrt::CLng(rs->Fields("ZOrder").Value().AsDouble()));
    layers->AddExistingLayer(layer);
  }
  design.AddExistingCollectionOfLayers(layers);
  // The layers read take the design's own option.
  design.setVerticalInterpolationOptionForAllLayers(design.VerticalInterpolationOptionForAllLayers());
  rs->Close();
  ok = true;
}

std::shared_ptr<colLayer> CreateEvenlySpacedLayers(double minimum, double maximum, long n) {
  auto layers = std::make_shared<colLayer>();
  double thickness = 1.1 * std::fabs(maximum - minimum);
  if (n > 1)
    thickness /= static_cast<double>(n - 1);
  for (long i = 1; i <= n; ++i) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(minimum + static_cast<double>(i - 1) * thickness);
    layer->setZMaximum(minimum + static_cast<double>(i) * thickness);
    layer->setZOrder(i);
    layer->setInterpolate(true);
    layers->AddExistingLayer(layer);
  }
  return layers;
}

std::shared_ptr<colLayer> CreateSingleSurfaceLayer() {
  return CreateEvenlySpacedLayers(0, 0, 1);
}

void AddDefaultLayerDesign(colLayerDesigns &designs, double minimum, double maximum, long numberOfLayers,
                           std::string &name) {
  name = "Default";
  for (long k = 1; designs.Contains(name); ++k)
    name = "Default " + std::to_string(k);
  auto design = std::make_shared<clsLayerDesign>();
  design->setEditable(false);
  design->AddExistingCollectionOfLayers(
      CreateEvenlySpacedLayers(minimum, maximum, minimum == maximum ? 1 : numberOfLayers));
  design->setName(name);
  designs.Add(design);
}

} // namespace modDatabaseOperations
