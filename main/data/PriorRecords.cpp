// The settings rows of the Geobayesian priors in "Professional Judgment Manager": adding a
// new prior's row, changing its threshold and its default-values flag, and reading its
// settings back. A row is the one whose name equals the prior's name character for
// character: the engine compares text without regard to case, so "Prior A" and "prior a"
// are told apart here. The name reaches the statement only as a bound value.
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/data/modDataManagerFunctions.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

namespace modDataManagerFunctions {

namespace {

constexpr const char *kTable = "Professional Judgment Manager";

// The rows that the engine takes for the name, positioned on the first that bears it
// exactly; raises "No current record." when none does.
std::shared_ptr<dao::Recordset> OpenPriorRow(dao::Database &db, const std::string &priorName, int type) {
  auto rs = db.OpenRecordset("Select * from [Professional Judgment Manager] where [Name] = ?",
                             {dao::Value(priorName)}, type);
  for (; !rs->Eof(); rs->MoveNext()) {
    const dao::Value name = rs->Fields("Name").Value();
    if (!name.IsNull() && name.AsString() == priorName)
      return rs;
  }
  rs->Close();
  vbrt::Raise(3021, "No current record.");
}

void StoreField(dao::Database &db, const std::string &priorName, const char *field, const dao::Value &value) {
  auto rs = OpenPriorRow(db, priorName, dao::dbOpenDynaset);
  rs->Edit();
  rs->Set(field, value);
  rs->Update();
  rs->Close();
}

} // namespace

void AddProfessionalJudgmentRecord(dao::Database &db, const std::string &priorName, double threshold,
                                   const clsGridDefinition &grid, const std::string &layerDesignName) {
  auto rs = db.OpenRecordset(kTable, dao::dbOpenTable);
  rs->AddNew();
  rs->Set("Name", priorName);
  rs->Set("Threshold", threshold);
  rs->Set("EastingMinimum", grid.Xbegin());
  rs->Set("EastingMaximum", grid.XEnd());
  rs->Set("NorthingMinimum", grid.Ybegin());
  rs->Set("NorthingMaximum", grid.YEnd());
  rs->Set("EastingBlockResolution", grid.NumberOfX());
  rs->Set("NorthingBlockResolution", grid.NumberOfY());
  rs->Set("Layer Design", layerDesignName);
  rs->Set("HasOnlyDefaultValues", true);
  rs->Update();
  rs->Close();
}

void StoreProfessionalJudgmentThreshold(dao::Database &db, const std::string &priorName, double threshold) {
  StoreField(db, priorName, "Threshold", dao::Value(threshold));
}

void StoreProfessionalJudgmentDefaultFlag(dao::Database &db, const std::string &priorName,
                                          bool hasOnlyDefaultValues) {
  StoreField(db, priorName, "HasOnlyDefaultValues", dao::Value(hasOnlyDefaultValues));
}

void RetrieveProfessionalJudgmentSettings(dao::Database &db, const std::string &priorName,
                                          clsDataSpatialExtent &extent, long &eastingBlockResolution,
                                          long &northingBlockResolution, std::string &layerDesignName,
                                          double &threshold, bool &hasOnlyDefaultValues) {
  auto rs = OpenPriorRow(db, priorName, dao::dbOpenSnapshot);
  // Everything is read before anything is handed out, so a value that cannot be read
  // leaves the outputs as they were.
  const double eastingMinimum = rs->Fields("EastingMinimum").Value().AsDouble();
  const double eastingMaximum = rs->Fields("EastingMaximum").Value().AsDouble();
  const double northingMinimum = rs->Fields("NorthingMinimum").Value().AsDouble();
  const double northingMaximum = rs->Fields("NorthingMaximum").Value().AsDouble();
  const long columns = static_cast<long>(rs->Fields("EastingBlockResolution").Value().AsLong());
  const long rows = static_cast<long>(rs->Fields("NorthingBlockResolution").Value().AsLong());
  const std::string layerDesign = rs->Fields("Layer Design").Value().AsString();
  const double storedThreshold = rs->Fields("Threshold").Value().AsDouble();
  const bool defaults = rs->Fields("HasOnlyDefaultValues").Value().AsBool();
  rs->Close();
  extent.setEastingMinimum(eastingMinimum);
  extent.setEastingMaximum(eastingMaximum);
  extent.setNorthingMinimum(northingMinimum);
  extent.setNorthingMaximum(northingMaximum);
  eastingBlockResolution = columns;
  northingBlockResolution = rows;
  layerDesignName = layerDesign;
  threshold = storedThreshold;
  hasOnlyDefaultValues = defaults;
}

void RetrieveProfessionalJudgmentLayerDesign(dao::Database &db, const std::string &priorName,
                                             std::string &layerDesignName) {
  auto rs = OpenPriorRow(db, priorName, dao::dbOpenSnapshot);
  const std::string layerDesign = rs->Fields("Layer Design").Value().AsString();
  rs->Close();
  layerDesignName = layerDesign;
}

} // namespace modDataManagerFunctions
