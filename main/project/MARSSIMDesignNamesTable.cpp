/*
 * Saves and reads the survey designs from one list of columns, each of which pairs a field with
 * the way to get its value from a design and to set it again. Saving makes the table from that
 * list and writes a row per design. Reading passes each row through the same columns, then links
 * the design by name to its polygon level and layer design, and last loads the samples of locked
 * designs. The polygon level name must be set before linking, since the link looks it up on the
 * design. The caller's collection is replaced only when all of this has succeeded.
 */
#include "main/project/MARSSIMDesignNamesTable.h"

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"

#include <functional>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

// The query in ReadMARSSIMDesigns spells this name out again, so the two must change together.
const char *const kTable = "MARSSIM Design Names";
using Design = clsMARSSIMSampleDesign;

// One stored member: its field, how the design gives it and how a read value sets it.
struct Column {
  const char *field;
  int type;
  std::function<dao::Value(const Design &)> get;
  std::function<void(Design &, const dao::Value &)> set;
};

// The member pointers are captured by value, so the returned column can outlive this call, as it
// does in the static list.
Column Number(const char *field, double (Design::*get)() const, void (Design::*set)(double)) {
  return {field, dao::dbDouble, [get](const Design &d) { return dao::Value((d.*get)()); },
          [set](Design &d, const dao::Value &v) { (d.*set)(v.AsDouble()); }};
}
// The value is read by way of Double and converted to a whole number by CLng, not by a plain cast.
Column Whole(const char *field, long (Design::*get)() const, void (Design::*set)(long)) {
  return {field, dao::dbLong, [get](const Design &d) { return dao::Value((d.*get)()); },
          [set](Design &d, const dao::Value &v) { (d.*set)(static_cast<long>(vbrt::CLng(v.AsDouble()))); }};
}
Column Flag(const char *field, bool (Design::*get)() const, void (Design::*set)(bool)) {
  // True is written as -1, but any value other than 0 reads as True, so a stored 1 counts as set
  // too.
  return {field, dao::dbLong, [get](const Design &d) { return dao::Value((d.*get)() ? -1L : 0L); },
          [set](Design &d, const dao::Value &v) { (d.*set)(v.AsDouble() != 0); }};
}
Column Text(const char *field, const std::string &(Design::*get)() const,
            void (Design::*set)(const std::string &)) {
  return {field, dao::dbText, [get](const Design &d) { return dao::Value((d.*get)()); },
          [set](Design &d, const dao::Value &v) { (d.*set)(v.AsString()); }};
}
// The six limits belong to the design's extent object and not to the design itself. Both
// directions dereference SiteBoundaries(), so even a newly made design must already have one.
Column Boundary(const char *field, double (clsDataSpatialExtent::*get)() const,
                void (clsDataSpatialExtent::*set)(double)) {
  return {field, dao::dbDouble, [get](const Design &d) { return dao::Value(((*d.SiteBoundaries()).*get)()); },
          [set](Design &d, const dao::Value &v) { ((*d.SiteBoundaries()).*set)(v.AsDouble()); }};
}

// The layer design is linked after the row is read, so its name is written but not set.
void KeepLayerDesignName(Design &, const dao::Value &) {}

// The order here is the order of the fields in the table. An entry added to this list is created,
// written and read without further code, and a table stored without that field still reads, with
// the design's initial value kept. The list is built at the first call and shared afterwards.
const std::vector<Column> &Columns() {
  static const std::vector<Column> columns = {
      Text("Name", &Design::Name, &Design::setName),
      Number("Alpha", &Design::alpha, &Design::setAlpha),
      Number("Area Factor", &Design::AreaFactor, &Design::setAreaFactor),
      Number("Beta", &Design::beta, &Design::setBeta),
      Whole("ChemicalId", &Design::ChemicalID, &Design::setChemicalID),
      Whole("Class", &Design::Class, &Design::setClass),
      Number("DCGL", &Design::DCGL, &Design::setDCGL),
      Number("DCGLemc", &Design::DCGLemc, &Design::setDCGLemc),
      Whole("Grid Type", &Design::GridType, &Design::setGridType),
      Flag("Instrument Sensitivity Passed", &Design::InstrumentSensitivityPassed,
           &Design::setInstrumentSensitivityPassed),
      Number("LBGR", &Design::LBGR, &Design::setLBGR),
      Flag("Locked", &Design::MARSSIMDesignWasLocked, &Design::setMARSSIMDesignWasLocked),
      Number("MDC", &Design::MDC, &Design::setMDC),
      {"LayerDesignName", dao::dbText, [](const Design &d) { return dao::Value(d.LayerDesignName()); },
       KeepLayerDesignName},
      Text("Polygon Level Name", &Design::PolygonLevelName, &Design::setPolygonLevelName),
      Flag("Remind User Design Locked", &Design::RemindUserMARSSIMDesignWasLocked,
           &Design::setRemindUserMARSSIMDesignWasLocked),
      Number("DEDUVU Grid Area", &Design::DEDUVUGridArea, &Design::setDEDUVUGridArea),
      Number("Revised DCGLemc", &Design::RevisedDCGLemc, &Design::setRevisedDCGLemc),
      Number("Sigma", &Design::Sigma, &Design::setSigma),
      Whole("Stat Test", &Design::StatisticalTest, &Design::setStatisticalTest),
      Whole("Number Of Samples", &Design::NumberOfSamples, &Design::setNumberOfSamples),
      Boundary("Boundary Easting Minimum", &clsDataSpatialExtent::EastingMinimum,
               &clsDataSpatialExtent::setEastingMinimum),
      Boundary("Boundary Easting Maximum", &clsDataSpatialExtent::EastingMaximum,
               &clsDataSpatialExtent::setEastingMaximum),
      Boundary("Boundary Northing Minimum", &clsDataSpatialExtent::NorthingMinimum,
               &clsDataSpatialExtent::setNorthingMinimum),
      Boundary("Boundary Northing Maximum", &clsDataSpatialExtent::NorthingMaximum,
               &clsDataSpatialExtent::setNorthingMaximum),
      Boundary("Boundary Vertical Minimum", &clsDataSpatialExtent::VerticalMinimum,
               &clsDataSpatialExtent::setVerticalMinimum),
      Boundary("Boundary Vertical Maximum", &clsDataSpatialExtent::VerticalMaximum,
               &clsDataSpatialExtent::setVerticalMaximum),
      Text("Units", &Design::Units, &Design::setUnits),
      Text("Instrument Type", &Design::InstrumentType, &Design::setInstrumentType),
      Text("Instrument Rad", &Design::InstrumentRad, &Design::setInstrumentRad),
      Number("Grid Area", &Design::GridArea, &Design::setGridArea),
      Number("Grid Area Used", &Design::GridAreaUsed, &Design::setGridAreaUsed),
      Number("Survey Area", &Design::SurveyArea, &Design::setSurveyArea),
      Whole("Original Number Of Samples", &Design::OriginalNumberOfSamples,
            &Design::setOriginalNumberOfSamples),
      Whole("Alternative Number Of Samples", &Design::AlternativeNumberOfSamples,
            &Design::setAlternativeNumberOfSamples)};
  return columns;
}

// A missing field and a Null both give empty text. It serves the layer design name, which the
// column loop reads past without setting.
std::string FieldText(dao::Recordset &rs, const char *field) {
  const dao::Field *f = rs.Fields().Find(field);
  if (!f || f->Value().IsNull())
    return {};
  return f->Value().AsString();
}

// A design from the current row; a field the row lacks or holds Null keeps its default.
std::shared_ptr<Design> DesignOfRow(dao::Recordset &rs) {
  auto design = std::make_shared<Design>();
  for (const Column &column : Columns()) {
    // Find gives null for a field the table lacks, which lets tables with fewer fields be read.
    const dao::Field *f = rs.Fields().Find(column.field);
    if (f && !f->Value().IsNull())
      column.set(*design, f->Value());
  }
  return design;
}

void Link(Design &design, const std::string &layerDesignName, const colPolygonLevels &levels,
          const colLayerDesigns &layerDesigns) {
  // An empty name leaves the polygon level as the new design has it, while a name that `levels`
  // does not hold sets it to none.
  if (!design.PolygonLevelName().empty())
    design.setPolygonLevel(levels.Contains(design.PolygonLevelName()) ? levels.Item(design.PolygonLevelName())
                                                                      : nullptr);
  std::shared_ptr<clsLayerDesign> layerDesign;
  // A lookup that raises, as for a layer design that is gone, leaves the design's own value in
  // place, so one lost link does not stop the reading of the others.
  if (vbrt::IgnoreErrors([&] { layerDesign = layerDesigns.Item(layerDesignName); }))
    design.setLayerDesign(layerDesign);
}

} // namespace

// Derived from Columns(), so the published list cannot drift from what is written.
const std::vector<std::pair<std::string, int>> &MARSSIMDesignNamesFields() {
  static const std::vector<std::pair<std::string, int>> fields = [] {
    std::vector<std::pair<std::string, int>> list;
    for (const Column &column : Columns())
      list.emplace_back(column.field, column.type);
    return list;
  }();
  return fields;
}

void SaveMARSSIMDesigns(dao::Database &db, const colMARSSIMSampleDesigns &designs, bool &ok) {
  // Set before anything can raise, because a failure leaves by the exception and passes by the
  // last line.
  ok = false;
  Transaction tx;
  std::vector<FieldSpec> fields;
  for (const Column &column : Columns())
    fields.push_back({column.field, column.type, column.type == dao::dbText});
  MakeTableAnew(db, kTable, fields);
  // The table has no index, so it is opened directly and not through OpenKeyed as the numbered
  // lists are.
  auto rs = db.OpenRecordset(kTable, dao::dbOpenTable);
  for (const auto &design : designs) {
    rs->AddNew();
    for (const Column &column : Columns())
      rs->Set(column.field, column.get(*design));
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

void ReadMARSSIMDesigns(dao::Database &db, const colPolygonLevels &polygonLevels,
                        const colLayerDesigns &layerDesigns, colMARSSIMSampleDesigns &designs, bool &ok) {
  ok = false;
  // Gathered aside, so that an error at any step below leaves `designs` untouched.
  colMARSSIMSampleDesigns read;
  // The list of tables is refreshed first, so that the test below sees a table created since it
  // was last loaded.
  db.TableDefs().Refresh();
  if (db.TableDefs().Find(kTable)) {
    // Rows carry no number to seek by, so the name supplies the order.
    auto rs = db.OpenRecordset("SELECT * FROM [MARSSIM Design Names] ORDER BY [Name]", dao::dbOpenSnapshot);
    while (!rs->Eof()) {
      auto design = DesignOfRow(*rs);
      // The layer design name comes from the row, since KeepLayerDesignName drops it. This must
      // happen before MoveNext, while the record is still the design's own.
      Link(*design, FieldText(*rs, "LayerDesignName"), polygonLevels, layerDesigns);
      // With two rows of the same name, the second design is dropped here, before its samples
      // would be loaded.
      if (!read.Contains(design->Name()))
        read.Add(design->Name(), design);
      rs->MoveNext();
    }
    rs->Close();
    // Sample tables are read after the recordset is closed, and for locked designs only; an
    // unlocked one keeps the sample lists it was created with.
    for (const auto &design : read)
      if (design->MARSSIMDesignWasLocked())
        ReadSampleDesign(db, *design);
  }
  // Reached only when every design and its samples were read.
  designs = std::move(read);
  ok = true;
}

void ReadSampleDesign(dao::Database &db, clsMARSSIMSampleDesign &design) {
  design.ReadSampleDesign(db);
}

} // namespace modDatabaseOperations
