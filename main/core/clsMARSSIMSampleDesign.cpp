/*
 * Moves a survey design's sample points between memory and a table in the project database, and
 * counts the locks the design holds on its layer design and polygon level. Locking writes the
 * table and then takes the locks; unlocking drops the table and then gives them back, so a
 * database error surfaces before flags or counts move. Samples travel as three parallel lists
 * whose position 0 is a placeholder, and TableIndexer stores the position so that reading restores
 * the order. The table is found through the design's current name.
 */
#include "main/core/clsMARSSIMSampleDesign.h"

#include "main/core/DatabaseTransaction.h"
#include "main/core/modMiscellaneousCode.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

namespace {

// Raised when a link that a step depends on is null: the project database or the layer design.
constexpr int kObjectNotSet = 91;

// Writing, dropping and reading all build the table name here, so a changed suffix would leave
// tables in existing projects unfound. A design "A1" gets "A1 Sample Results".
std::string SamplesTableName(const std::string &designName) {
  return designName + " Sample Results";
}

// A design name read from a project file is checked again before it names a table.
bool CanNameATable(const std::string &designName) {
  return !designName.empty() && modMiscellaneousCode::NameIsAcceptable(designName);
}

// The definition is filled completely before it is appended to the database, because DAO refuses a
// table without fields.
void CreateSamplesTable(dao::Database &db, const std::string &table) {
  auto def = db.CreateTableDef(table);
  for (const char *field : {"Easting", "Northing", "Depth"})
    def->Fields().Append(def->CreateField(field, dao::dbDouble));
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  // The index gets its own field object, which refers to the table column by name. Being primary
  // and unique, it rejects a second row with the same sample position.
  auto index = def->CreateIndex("TableIndexer");
  index->SetPrimary(true);
  index->SetUnique(true);
  index->Fields().Append(index->CreateField("TableIndexer"));
  def->Indexes().Append(index);
  db.TableDefs().Append(def);
}

// Runs before a transaction is opened, so a missing database or an unusable name raises with
// nothing touched.
void CheckDatabaseAndName(const clsMARSSIMSampleDesign &design) {
  if (!design.KOVAFile())
    vbrt::Raise(kObjectNotSet, "The MARSSIM design has no project database.");
  if (!CanNameATable(design.Name()))
    vbrt::Raise(3125, "'" + design.Name() + "' is not a valid name for a MARSSIM design.");
}

// The result has count + 1 entries with position 0 set to 0: count 2 from {0, 5, 7, 9} gives {0,
// 5, 7}. A source that is too short makes at() throw std::out_of_range. Callers pass a count of 0
// or more.
std::vector<double> Positions(const std::vector<double> &from, long count) {
  std::vector<double> to(static_cast<size_t>(count) + 1, 0.0);
  for (long i = 1; i <= count; ++i)
    to[static_cast<size_t>(i)] = from.at(static_cast<size_t>(i));
  return to;
}

// Takes +1 to lock and -1 to release. The two links are handled separately, so a design without a
// polygon level still counts on its layer design.
void AddLocks(clsMARSSIMSampleDesign &design, long change) {
  if (design.LayerDesign())
    design.LayerDesign()->setNumberOfLocks(design.LayerDesign()->NumberOfLocks() + change);
  if (design.PolygonLevel())
    design.PolygonLevel()->setNumberOfLocks(design.PolygonLevel()->NumberOfLocks() + change);
}

} // namespace

// The class decides before the grid type: class 2 with grid type 1 gives "Random", class 0 with
// grid type 2 gives "Triangular Grid". Other classes, and grid types other than 1 and 2 in classes
// 0 and 1, give an empty text.
std::string clsMARSSIMSampleDesign::GridTypeName() const {
  if (mvarClass == 2)
    return "Random";
  if (mvarClass != 0 && mvarClass != 1)
    return "";
  if (mvarGridType == 1)
    return "Square Grid";
  if (mvarGridType == 2)
    return "Triangular Grid";
  return "";
}

std::string clsMARSSIMSampleDesign::StatisticalTestName() const {
  if (mvarStatisticalTest == 1)
    return "Sign Test";
  if (mvarStatisticalTest == 2)
    return "Wilcoxon Rank Sum";
  return "";
}

void clsMARSSIMSampleDesign::SetSampleDesign(long count, const std::vector<double> &eastings,
                                             const std::vector<double> &northings,
                                             const std::vector<double> &depths) {
  // A negative count is treated as 0, which leaves the lists holding just their placeholder.
  count = std::max(0L, count);
  // Copied before anything changes, so a short list raises with the design as it was.
  auto e = Positions(eastings, count);
  auto n = Positions(northings, count);
  auto d = Positions(depths, count);
  // The moves cannot fail, so lists and count change together. Since the copies are finished by
  // now, the design's own lists may also be passed in.
  Eastings = std::move(e);
  Northings = std::move(n);
  Depths = std::move(d);
  mvarNumberOfSamples = count;
}

void clsMARSSIMSampleDesign::RetrieveSampleDesign(long &count, std::vector<double> &eastings,
                                                  std::vector<double> &northings, std::vector<double> &depths,
                                                  bool &ok) const {
  // The count can also be set apart from the lists, so copying may throw; ok then stays false.
  ok = false;
  count = mvarNumberOfSamples;
  if (count > 0) {
    eastings = Positions(Eastings, count);
    northings = Positions(Northings, count);
    depths = Positions(Depths, count);
  }
  ok = true;
}

// A new value field must be added here by hand, or copies keep the target's old value for it.
// Cloning onto itself returns early and does not even apply the new name.
void clsMARSSIMSampleDesign::Clone(clsMARSSIMSampleDesign &target, const std::string &newName) const {
  if (&target == this)
    return;
  target.mvarAlpha = mvarAlpha;
  target.mvarAreaFactor = mvarAreaFactor;
  target.mvarBeta = mvarBeta;
  target.mvarChemicalID = mvarChemicalID;
  target.mvarClass = mvarClass;
  target.mvarDCGL = mvarDCGL;
  target.mvarDCGLemc = mvarDCGLemc;
  target.mvarGridType = mvarGridType;
  target.mvarInstrumentSensitivityPassed = mvarInstrumentSensitivityPassed;
  target.mvarLBGR = mvarLBGR;
  target.mvarLocked = mvarLocked;
  target.mvarMDC = mvarMDC;
  target.mvarName = newName;
  target.mvarPolygonLevelName = mvarPolygonLevelName;
  target.mvarRemind = mvarRemind;
  target.mvarDEDUVUGridArea = mvarDEDUVUGridArea;
  target.mvarRevisedDCGLemc = mvarRevisedDCGLemc;
  target.mvarSigma = mvarSigma;
  target.mvarStatisticalTest = mvarStatisticalTest;
  // Extents are copied value by value rather than by sharing the pointer; a target whose box was
  // set to null first gets a new one.
  if (!target.mvarSiteBoundaries)
    target.mvarSiteBoundaries = std::make_shared<clsDataSpatialExtent>();
  clsDataSpatialExtent &box = *target.mvarSiteBoundaries;
  box.setEastingMaximum(mvarSiteBoundaries->EastingMaximum());
  box.setEastingMinimum(mvarSiteBoundaries->EastingMinimum());
  box.setNorthingMaximum(mvarSiteBoundaries->NorthingMaximum());
  box.setNorthingMinimum(mvarSiteBoundaries->NorthingMinimum());
  box.setVerticalMaximum(mvarSiteBoundaries->VerticalMaximum());
  box.setVerticalMinimum(mvarSiteBoundaries->VerticalMinimum());
  target.mvarUnits = mvarUnits;
  target.mvarInstrumentRad = mvarInstrumentRad;
  target.mvarInstrumentType = mvarInstrumentType;
  target.mvarGridArea = mvarGridArea;
  target.mvarGridAreaUsed = mvarGridAreaUsed;
  target.mvarSurveyArea = mvarSurveyArea;
  target.mvarAlternativeNumberOfSamples = mvarAlternativeNumberOfSamples;
  target.mvarOriginalNumberOfSamples = mvarOriginalNumberOfSamples;
  target.mvarKOVAFile = mvarKOVAFile;
  target.setPolygonLevel(mvarPolygonLevel);
  target.mvarLayerDesign = mvarLayerDesign;
  target.mvarLayerDesignName = mvarLayerDesignName;
  target.SetSampleDesign(mvarNumberOfSamples, Eastings, Northings, Depths);
}

// The layer design is checked before the flags change, so a raise here leaves the design unlocked.
void clsMARSSIMSampleDesign::TakeTheLocks() {
  if (!mvarLayerDesign)
    vbrt::Raise(kObjectNotSet, "The MARSSIM design has no layer design.");
  mvarLocked = true;
  mvarRemind = true;
  AddLocks(*this, 1);
  // Records the level's name as it stands at locking, since the level may have been renamed after
  // it was linked.
  mvarPolygonLevelName = mvarPolygonLevel ? mvarPolygonLevel->Name() : std::string();
}

void clsMARSSIMSampleDesign::ReleaseTheLocks() {
  mvarLocked = false;
  mvarRemind = false;
  AddLocks(*this, -1);
}

// The layer design is checked here as well as in TakeTheLocks, because otherwise the table would
// already be written when the check failed.
void clsMARSSIMSampleDesign::LockTheDesign() {
  if (!mvarLayerDesign)
    vbrt::Raise(kObjectNotSet, "The MARSSIM design has no layer design.");
  bool ok = false;
  AddSamplesTableToDatabase(ok);
  TakeTheLocks();
}

void clsMARSSIMSampleDesign::UnlockTheDesign() {
  if (!mvarLayerDesign)
    vbrt::Raise(kObjectNotSet, "The MARSSIM design has no layer design.");
  // Without a database there is no table to drop, but the locks are still released.
  if (mvarKOVAFile)
    DeletePreviousMARSSIMDesignSampleTable(*mvarKOVAFile, mvarName);
  ReleaseTheLocks();
}

// An unusable name returns quietly, whereas writing a table under such a name raises 3125.
// Refreshing first lets the search see tables made since the collection was last read.
void clsMARSSIMSampleDesign::DeletePreviousMARSSIMDesignSampleTable(dao::Database &db,
                                                                    const std::string &designName) {
  if (!CanNameATable(designName))
    return;
  db.TableDefs().Refresh();
  if (db.TableDefs().Find(SamplesTableName(designName)))
    db.TableDefs().Delete(SamplesTableName(designName));
}

void clsMARSSIMSampleDesign::AddSamplesTableToDatabase(bool &ok) const {
  ok = false;
  CheckDatabaseAndName(*this);
  dao::Database &db = *mvarKOVAFile;
  const std::string table = SamplesTableName(mvarName);
  // Opened before the old table is dropped, so that the drop, the new table and its rows stand or
  // fall together; an exception on the way skips Commit.
  kova::DatabaseTransaction tx;
  DeletePreviousMARSSIMDesignSampleTable(db, mvarName);
  CreateSamplesTable(db, table);
  auto rs = db.OpenRecordset(table, dao::dbOpenTable);
  // Rows are numbered from 1 like the list positions. A design with no samples still gets an empty
  // table.
  for (long i = 1; i <= mvarNumberOfSamples; ++i) {
    rs->AddNew();
    rs->Set("Easting", Eastings.at(static_cast<size_t>(i)));
    rs->Set("Northing", Northings.at(static_cast<size_t>(i)));
    rs->Set("Depth", Depths.at(static_cast<size_t>(i)));
    rs->Set("TableIndexer", static_cast<int32_t>(i));
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

// Without a database the samples in memory are cleared, not kept.
void clsMARSSIMSampleDesign::ReadSampleDesign() {
  if (mvarKOVAFile)
    ReadSampleDesign(*mvarKOVAFile);
  else
    SetSampleDesign(0, {}, {}, {});
}

void clsMARSSIMSampleDesign::ReadSampleDesign(dao::Database &db) {
  // The placeholder at position 0 makes the count size - 1: three rows give size 4 and count 3,
  // and a missing table gives size 1 and count 0.
  std::vector<double> e{0}, n{0}, d{0};
  // A design that was never locked, or was unlocked, has no sample table.
  db.TableDefs().Refresh();
  if (CanNameATable(mvarName) && db.TableDefs().Find(SamplesTableName(mvarName))) {
    // The name passed the table-name check, so it holds no bracket to leave the brackets.
    auto rs = db.OpenRecordset("SELECT [Easting], [Northing], [Depth] FROM [" + SamplesTableName(mvarName) +
                                   "] ORDER BY [TableIndexer]",
                               dao::dbOpenSnapshot);
    while (!rs->Eof()) {
      e.push_back(rs->Fields("Easting").Value().AsDouble());
      n.push_back(rs->Fields("Northing").Value().AsDouble());
      d.push_back(rs->Fields("Depth").Value().AsDouble());
      rs->MoveNext();
    }
    rs->Close();
  }
  SetSampleDesign(static_cast<long>(e.size()) - 1, e, n, d);
}

// Copies are filed under their current names, which may differ from the keys the originals were
// added with. Two designs that now share a name make Add raise.
std::shared_ptr<colMARSSIMSampleDesigns> colMARSSIMSampleDesigns::Clone() const {
  auto copy = std::make_shared<colMARSSIMSampleDesigns>();
  for (const auto &design : mCol) {
    auto twin = std::make_shared<clsMARSSIMSampleDesign>();
    design->Clone(*twin, design->Name());
    copy->Add(twin);
  }
  return copy;
}
