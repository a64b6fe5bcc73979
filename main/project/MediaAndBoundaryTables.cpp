// "Available Media", "NonDetect Option", "Global Boundaries", "Site Boundary" and
// "Contaminants Currently Included".
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsMediaData.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/Reader.h"

using namespace projecttables;

namespace modDatabaseOperations {

void WriteAvailableMedia(dao::Database &db, const clsMediaData &media) {
  Transaction tx;
  MakeKeyedTableAnew(db, "Available Media",
                     {{"TableIndexer", dao::dbLong},
                      {"Media Is Available", dao::dbBoolean},
                      {"Media Description", dao::dbText, true}});
  auto rs = OpenKeyed(db, "Available Media");
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id) {
    rs->AddNew();
    rs->Set("Media Is Available", media.MediaIsAvailable(id));
    rs->Set("Media Description", media.FullMediaName(id));
    rs->Set("TableIndexer", id);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

void ReadAvailableMedia(dao::Database &db, clsMediaData &media) {
  auto rs = OpenKeyed(db, "Available Media");
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id) {
    SeekRowOrRaise(*rs, id);
    media.setMediaIsAvailable(id, rs->Fields("Media Is Available").Value().AsBool());
  }
  rs->Close();
}

void CreateNonDetectOptionTable(dao::Database &db) {
  Transaction tx;
  MakeKeyedTableAnew(db, "Nondetect Option", {{"TableIndexer", dao::dbLong}, {"Value", dao::dbLong}});
  auto rs = OpenKeyed(db, "Nondetect Option");
  rs->AddNew();
  rs->Set("Value", 1L);
  rs->Set("TableIndexer", 1L);
  rs->Update();
  rs->Close();
  tx.Commit();
}

void WriteNonDetectOption(dao::Database &db, long option) {
  auto rs = OpenKeyed(db, "NonDetect Option");
  SeekRowOrRaise(*rs, 1L);
  rs->Edit();
  rs->Set("Value", option);
  rs->Update();
  rs->Close();
}

void CreateGlobalBoundariesTable(dao::Database &db) {
  static const char *const names[] = {"Easting Minimum",  "Easting Maximum",  "Northing Minimum",
                                      "Northing Maximum", "Vertical Minimum", "Vertical Maximum"};
  Transaction tx;
  MakeKeyedTableAnew(
      db, "Global Boundaries",
      {{"TableIndexer", dao::dbLong}, {"Value", dao::dbDouble}, {"Description", dao::dbText, true}});
  auto rs = OpenKeyed(db, "Global Boundaries");
  for (long i = 1; i <= 6; ++i) {
    rs->AddNew();
    rs->Set("Value", 0.0);
    rs->Set("Description", names[i - 1]);
    rs->Set("TableIndexer", i);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

namespace {
struct BoundaryRow {
  const char *description;
  double (clsDataSpatialExtent::*get)() const;
  void (clsDataSpatialExtent::*set)(double);
};
const BoundaryRow kBoundaryRows[] = {
    {"Easting Maximum", &clsDataSpatialExtent::EastingMaximum, &clsDataSpatialExtent::setEastingMaximum},
    {"Easting Minimum", &clsDataSpatialExtent::EastingMinimum, &clsDataSpatialExtent::setEastingMinimum},
    {"Northing Maximum", &clsDataSpatialExtent::NorthingMaximum, &clsDataSpatialExtent::setNorthingMaximum},
    {"Northing Minimum", &clsDataSpatialExtent::NorthingMinimum, &clsDataSpatialExtent::setNorthingMinimum},
    {"Vertical Maximum", &clsDataSpatialExtent::VerticalMaximum, &clsDataSpatialExtent::setVerticalMaximum},
    {"Vertical Minimum", &clsDataSpatialExtent::VerticalMinimum, &clsDataSpatialExtent::setVerticalMinimum},
};
// Written only for a boundary that follows the samples, after the six limits.
constexpr long kFollowsTheSamplesRow = 7;
const char *const kFollowsTheSamples = "Follows The Samples";
} // namespace

void WriteSiteBoundary(dao::Database &db, const clsDataSpatialExtent &extent, bool followsTheSamples) {
  // The rewrite is one step: a failure after the deletion leaves the previous boundary.
  Transaction tx;
  MakeKeyedTableAnew(db, "Site Boundary",
                     {{"TableIndexer", dao::dbLong}, {"Description", dao::dbText}, {"Value", dao::dbDouble}});
  auto rs = OpenKeyed(db, "Site Boundary");
  const auto addRow = [&rs](long row, const char *description, double value) {
    rs->AddNew();
    rs->Set("Description", description);
    rs->Set("Value", value);
    rs->Set("TableIndexer", row);
    rs->Update();
  };
  long row = 0;
  for (const BoundaryRow &r : kBoundaryRows)
    addRow(++row, r.description, (extent.*r.get)());
  if (followsTheSamples)
    addRow(kFollowsTheSamplesRow, kFollowsTheSamples, 1.0);
  rs->Close();
  tx.Commit();
}

bool SiteBoundaryFollowsTheSamples(dao::Database &db) {
  bool follows = false;
  vbrt::IgnoreErrors([&] {
    auto rs = OpenKeyed(db, "Site Boundary");
    if (SeekRow(*rs, kFollowsTheSamplesRow)) {
      const dao::Value value = rs->Fields("Value").Value();
      follows = !value.IsNull() && value.AsDouble() == 1.0;
    }
    rs->Close();
  });
  return follows;
}

void ReadSiteBoundary(dao::Database &db, clsDataSpatialExtent &extent) {
  std::shared_ptr<dao::Recordset> rs;
  if (!vbrt::IgnoreErrors([&] { rs = OpenKeyed(db, "Site Boundary"); })) {
    extent.setEastingMaximum(1);
    extent.setEastingMinimum(0);
    extent.setNorthingMaximum(1);
    extent.setNorthingMinimum(0);
    extent.setVerticalMaximum(0);
    extent.setVerticalMinimum(0);
    return;
  }
  long row = 0;
  for (const BoundaryRow &r : kBoundaryRows) {
    ++row;
    vbrt::IgnoreErrors([&] {
      if (SeekRow(*rs, row))
        (extent.*r.set)(rs->Fields("Value").Value().AsDouble());
    });
  }
  rs->Close();
}

namespace {

const std::vector<FieldSpec> kIncludedFields = {{"Included", dao::dbInteger}, {"ChemicalID", dao::dbLong}};

// Whether the table stands as made and holds the row of each contaminant (1 to the last of
// `includedFlags`) with its flag, and no other row. A flag or number is taken only as the whole
// number it is stored as: the sample queries compare it so, and a text or a fraction that reads
// as one is no flag they find.
bool HoldsTheseInclusions(dao::Database &db, const std::vector<bool> &includedFlags) {
  if (!TableStandsAsMade(db, "Contaminants Currently Included", kIncludedFields, "ChemicalID", "ChemicalID"))
    return false;
  dao::QueryReader rows(db, "SELECT [Included], [ChemicalID] FROM [Contaminants Currently Included] "
                            "ORDER BY [ChemicalID]");
  for (std::size_t i = 1; i < includedFlags.size(); ++i) {
    if (!rows.Next())
      return false;
    const dao::Value included = rows.Get(0), id = rows.Get(1);
    if (included.kind() != dao::Value::Kind::Long || id.kind() != dao::Value::Kind::Long ||
        id.AsLong() != static_cast<long>(i) || included.AsLong() != (includedFlags[i] ? -1L : 0L))
      return false;
  }
  return !rows.Next();
}

} // namespace

void CreateContaminantsCurrentlyIncludedTable(dao::Database &db, const std::vector<bool> &includedFlags) {
  if (includedFlags.empty())
    vbrt::Raise(9, "Subscript out of range");
  // Worked out anew at every open and save: a table that holds these rows already is left as it
  // is, so that the file or working copy is written only where it changes.
  if (HoldsTheseInclusions(db, includedFlags))
    return;
  const long upper = static_cast<long>(includedFlags.size()) - 1;
  Transaction tx;
  MakeKeyedTableAnew(db, "Contaminants Currently Included", kIncludedFields, "ChemicalID", "ChemicalID");
  auto rs = db.OpenRecordset("Contaminants Currently Included", dao::dbOpenTable);
  for (long i = 1; i <= upper; ++i) {
    rs->AddNew();
    rs->Set("Included", includedFlags[static_cast<size_t>(i)] ? -1L : 0L);
    rs->Set("ChemicalID", i);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
}

} // namespace modDatabaseOperations
