#include "main/project/GeospatialParametersTable.h"

#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/project/LayerDesignTables.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace projecttables;

namespace modDatabaseOperations {

const char *const kGeospatialParametersTable = "Geospatial Parameters";

namespace {

constexpr double kNotGiven = -999;
// Which search radii are the defaults over the site boundary and follow it: 2 all three, 1 the
// two horizontal ones (the vertical one is the analyst's; files written before the vertical
// default followed the site hold 1 where their horizontal radii are the defaults), 0 none; any
// other set of them is 8 plus 1 for the major radius, 2 for the minor one and 4 for the vertical
// one (a release that knows only the first three reads such a row as radii kept as stored).
// Appended after the fields of older files, which lack it: their radii, like those of rows
// holding anything else (the data manager's -999), are kept as stored.
const char *const kDefaultSearchRadiiField = "Default Search Radii";

using DefaultRadii = clsGeospatialParameters::DefaultRadii;
constexpr long kStoredNone = 0, kStoredHorizontal = 1, kStoredAll = 2, kStoredSetBase = 8;

DefaultRadii DefaultRadiiStoredAs(double value) {
  if (value == kStoredAll)
    return DefaultRadii::All;
  if (value == kStoredHorizontal)
    return DefaultRadii::Horizontal;
  const long set = static_cast<long>(DefaultRadii::All);
  if (value >= kStoredSetBase && value <= kStoredSetBase + set && std::floor(value) == value)
    return static_cast<DefaultRadii>(static_cast<long>(value) - kStoredSetBase);
  return DefaultRadii::None;
}

long StoredDefaultRadii(DefaultRadii radii) {
  switch (radii) {
  case DefaultRadii::None:
    return kStoredNone;
  case DefaultRadii::Horizontal:
    return kStoredHorizontal;
  case DefaultRadii::All:
    return kStoredAll;
  default:
    return kStoredSetBase + static_cast<long>(radii);
  }
}

// The fields in their stored order. "XBegin" to "YSize" are kept for the layout of older
// files only: nothing writes or reads them here.
const std::vector<FieldSpec> &GeospatialFields() {
  static const std::vector<FieldSpec> fields = {{"TableIndexer", dao::dbLong},
                                                {"XBegin", dao::dbDouble},
                                                {"YBegin", dao::dbDouble},
                                                {"NumX", dao::dbDouble},
                                                {"NumY", dao::dbDouble},
                                                {"XSize", dao::dbDouble},
                                                {"YSize", dao::dbDouble},
                                                {"Radius", dao::dbDouble},
                                                {"MinimumConditioningDataToUseInInterpolation", dao::dbLong},
                                                {"MaximumConditioningDataToUseInInterpolation", dao::dbLong},
                                                {"Octant", dao::dbLong},
                                                {"HorizontalNeighborhoodSearchAngle", dao::dbDouble},
                                                {"VerticalNeighborhoodSearchAngle", dao::dbDouble},
                                                {"NeighborhoodSearchRotationAngle", dao::dbDouble},
                                                {"NorthSouthSearchRadius", dao::dbDouble},
                                                {"VerticalSearchRadius", dao::dbDouble},
                                                {"InverseDistancePower", dao::dbDouble},
                                                {"Cutoff", dao::dbDouble},
                                                {"RemedialConfidenceLevel", dao::dbDouble},
                                                {"CostPerBlock", dao::dbDouble},
                                                {"PostRemediationConcentrations", dao::dbDouble},
                                                {"EcologicalDoseCriteria", dao::dbDouble},
                                                {"LISASearchRadius", dao::dbDouble},
                                                {"LISAModelChoice", dao::dbLong},
                                                {"Density", dao::dbDouble},
                                                {"Estimation Option", dao::dbLong},
                                                {"Estimation Percentile", dao::dbDouble},
                                                {kDefaultSearchRadiiField, dao::dbLong}};
  return fields;
}

// Row n of an open table-type recordset over the table, added when it is missing.
void WriteRow(dao::Recordset &rs, long n, double doseCriterion, const clsGeospatialParameters &s,
              const clsRemedialDesign &remedial, double costPerUnitVolume) {
  if (SeekRow(rs, n)) {
    rs.Edit();
  } else {
    rs.AddNew();
    rs.Set("TableIndexer", n);
  }
  rs.Set("Radius", s.SearchRadiusAlongMajorAxis());
  rs.Set("MinimumConditioningDataToUseInInterpolation", s.MinimumData());
  rs.Set("MaximumConditioningDataToUseInInterpolation", s.MaximumData());
  rs.Set("Octant", s.Octant());
  rs.Set("HorizontalNeighborhoodSearchAngle", s.MajorAxisHorizontalSearchAngle());
  rs.Set("VerticalNeighborhoodSearchAngle", s.MajorAxisVerticalSearchAngle());
  rs.Set("NeighborhoodSearchRotationAngle", s.RotationAngleAboutMajorAxis());
  rs.Set("NorthSouthSearchRadius", s.SearchRadiusAlongMinorAxis());
  rs.Set("VerticalSearchRadius", s.VerticalSearchRadius());
  rs.Set("InverseDistancePower", s.InverseDistancePower());
  rs.Set("Cutoff", remedial.ConcentrationBasedGoal(n));
  rs.Set("RemedialConfidenceLevel", 0.0);
  rs.Set("CostPerBlock", costPerUnitVolume);
  rs.Set("PostRemediationConcentrations", remedial.PostRemediationConcentration(n));
  rs.Set("EcologicalDoseCriteria", doseCriterion);
  rs.Set("LISASearchRadius", s.LISASearchRadius());
  rs.Set("LISAModelChoice", s.LISAModelChoice());
  rs.Set("Density", remedial.Density());
  rs.Set("Estimation Option", s.EstimationOption());
  rs.Set("Estimation Percentile", s.EstimationPercentile());
  rs.Set(kDefaultSearchRadiiField, StoredDefaultRadii(s.SearchRadiiDefaults()));
  rs.Update();
}

// A field named exactly `name`, letter case counted.
bool HasFieldNamedExactly(const dao::TableDef &def, const std::string &name) {
  for (const auto &field : def.Fields())
    if (field->Name() == name)
      return true;
  return false;
}

// The table of an older file gains the field that tells default radii from the analyst's
// before its rows are written (inside the writer's transaction).
void AddTheDefaultSearchRadiiFieldWhereMissing(dao::Database &db) {
  db.TableDefs().Refresh();
  dao::TableDef &def = db.TableDefs(kGeospatialParametersTable);
  if (!HasFieldNamedExactly(def, kDefaultSearchRadiiField))
    def.Fields().Append(def.CreateField(kDefaultSearchRadiiField, dao::dbLong));
}

// One field of the current row into its target; a Null, a missing field or a value that does
// not convert leaves the target as it was.
void TakeDouble(dao::Recordset &rs, const char *field, const std::function<void(double)> &set) {
  vbrt::IgnoreErrors([&] {
    const dao::Value v = rs.Fields(field).Value();
    if (!v.IsNull())
      set(v.AsDouble());
  });
}

void TakeLong(dao::Recordset &rs, const char *field, const std::function<void(long)> &set) {
  vbrt::IgnoreErrors([&] {
    const dao::Value v = rs.Fields(field).Value();
    if (!v.IsNull())
      set(vbrt::CLng(v.AsDouble()));
  });
}

double EntryOrNotGiven(const std::vector<double> &list, long n) {
  return n >= 0 && static_cast<size_t>(n) < list.size() ? list[static_cast<size_t>(n)] : kNotGiven;
}

void GrowToHold(std::vector<double> &list, long n) {
  if (static_cast<size_t>(n) >= list.size())
    list.resize(static_cast<size_t>(n) + 1, kNotGiven);
}

} // namespace

void CreateGeospatialParametersTable(dao::Database &db, bool &ok, kova::Feedback &feedback) {
  ok = false;
  feedback.SetMaximum(100);
  feedback.SetProgress(0);
  feedback.SetText("Constructing Analysis Table 0%");
  Transaction transaction;
  CreateKeyedTable(db, kGeospatialParametersTable, GeospatialFields());
  transaction.Commit();
  feedback.SetProgress(100);
  feedback.SetText("Constructing analysis tables  100%");
  ok = true;
}

void WriteGeospatialParametersRow(dao::Database &db, long n, double doseCriterion,
                                  const clsGeospatialParameters &settings, const clsRemedialDesign &remedial,
                                  double costPerUnitVolume, bool &ok) {
  ok = false;
  Transaction transaction;
  AddTheDefaultSearchRadiiFieldWhereMissing(db);
  auto rs = OpenKeyed(db, kGeospatialParametersTable);
  WriteRow(*rs, n, doseCriterion, settings, remedial, costPerUnitVolume);
  rs->Close();
  transaction.Commit();
  ok = true;
}

void ReadGeospatialParametersRow(dao::Database &db, long n, clsGeospatialParameters &s,
                                 clsRemedialDesign &remedial, double &doseCriterion,
                                 double &costPerUnitVolume, bool &ok) {
  ok = false;
  auto rs = db.OpenRecordset(
      "SELECT * FROM [Geospatial Parameters] WHERE [Geospatial Parameters].[TableIndexer] = ?",
      {dao::Value(n)}, dao::dbOpenSnapshot);
  if (rs->Eof())
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  TakeDouble(*rs, "Radius", [&](double v) { s.setSearchRadiusAlongMajorAxis(v); });
  TakeLong(*rs, "MinimumConditioningDataToUseInInterpolation", [&](long v) { s.setMinimumData(v); });
  TakeLong(*rs, "MaximumConditioningDataToUseInInterpolation", [&](long v) { s.setMaximumData(v); });
  TakeLong(*rs, "Octant", [&](long v) { s.setOctant(v); });
  TakeDouble(*rs, "HorizontalNeighborhoodSearchAngle",
             [&](double v) { s.setMajorAxisHorizontalSearchAngle(v); });
  TakeDouble(*rs, "VerticalNeighborhoodSearchAngle", [&](double v) { s.setMajorAxisVerticalSearchAngle(v); });
  TakeDouble(*rs, "NeighborhoodSearchRotationAngle", [&](double v) { s.setRotationAngleAboutMajorAxis(v); });
  TakeDouble(*rs, "NorthSouthSearchRadius", [&](double v) { s.setSearchRadiusAlongMinorAxis(v); });
  TakeDouble(*rs, "VerticalSearchRadius", [&](double v) { s.setVerticalSearchRadius(v); });
  TakeDouble(*rs, "InverseDistancePower", [&](double v) { s.setInverseDistancePower(v); });
  TakeDouble(*rs, "Cutoff", [&](double v) { remedial.setConcentrationBasedGoal(n, v); });
  TakeDouble(*rs, "CostPerBlock", [&](double v) { costPerUnitVolume = v; });
  TakeDouble(*rs, "PostRemediationConcentrations",
             [&](double v) { remedial.setPostRemediationConcentration(n, v); });
  TakeDouble(*rs, "Density", [&](double v) { remedial.setDensity(v); });
  TakeDouble(*rs, "EcologicalDoseCriteria", [&](double v) { doseCriterion = v; });
  TakeDouble(*rs, "LISASearchRadius", [&](double v) { s.setLISASearchRadius(v); });
  TakeLong(*rs, "LISAModelChoice", [&](long v) { s.setLISAModelChoice(v); });
  // Rows that the data manager adds for new contaminants hold -999 everywhere; these three
  // settings then take the values of a new record.
  if (s.LISAModelChoice() == kNotGiven)
    s.setLISAModelChoice(1);
  TakeLong(*rs, "Estimation Option", [&](long v) { s.setEstimationOption(v); });
  TakeDouble(*rs, "Estimation Percentile", [&](double v) { s.setEstimationPercentile(v); });
  if (s.EstimationOption() == kNotGiven)
    s.setEstimationOption(1);
  if (s.EstimationPercentile() == kNotGiven)
    s.setEstimationPercentile(0.5);
  TakeDouble(*rs, kDefaultSearchRadiiField,
             [&](double v) { s.setSearchRadiiDefaults(DefaultRadiiStoredAs(v)); });
  // A file of 1 held its vertical radius as the analyst's whatever it was: a flat site's 0 there was
  // the default shown, never a choice, and follows the boundary over samples at depth.
  if (s.SearchRadiiDefaults() == DefaultRadii::Horizontal)
    s.FollowAVerticalSearchRadiusThatIsNoDistance();
  rs->Close();
  ok = true;
}

void SaveAllGeospatialParameters(dao::Database &db, long count, const colGeospatialParameters &settings,
                                 const std::vector<double> &doseCriteria, const clsRemedialDesign &remedial,
                                 const std::vector<double> &costsPerUnitVolume, bool &ok) {
  if (count < 1)
    return;
  ok = false;
  // One recordset for every row, so all rows go through one prepared statement.
  Transaction transaction;
  AddTheDefaultSearchRadiiFieldWhereMissing(db);
  auto rs = OpenKeyed(db, kGeospatialParametersTable);
  for (long n = 1; n <= count; ++n)
    WriteRow(*rs, n, EntryOrNotGiven(doseCriteria, n), *settings.Item(std::to_string(n)), remedial,
             EntryOrNotGiven(costsPerUnitVolume, n));
  rs->Close();
  transaction.Commit();
  ok = true;
}

void ReadAllGeospatialParameters(dao::Database &db, long count, colGeospatialParameters &settings,
                                 clsRemedialDesign &remedial, std::vector<double> &doseCriteria,
                                 std::vector<double> &costsPerUnitVolume, bool &ok) {
  if (count < 1)
    return;
  GrowToHold(doseCriteria, count);
  GrowToHold(costsPerUnitVolume, count);
  for (long n = 1; n <= count; ++n)
    ReadGeospatialParametersRow(db, n, *settings.Item(std::to_string(n)), remedial,
                                doseCriteria[static_cast<size_t>(n)],
                                costsPerUnitVolume[static_cast<size_t>(n)], ok);
}

namespace {
// The vertical radius that reaches every sample of the one layer laid over the data's
// depths: half its thickness, plus the distance from the depth where its blocks are
// estimated to the farther of its top and bottom. The search is an ellipsoid, so a radius of
// only that distance would find a sample at the layer's top from the block straight below
// it alone; with half a thickness more, the blocks up to 0.87 of the horizontal radius away
// find it too. (Half the depth range, the earlier default, left the samples at the top of
// such a layer, which is thicker than the range, out of every block's search.)
double RadiusOverTheLayerOfTheData(double verticalMinimum, double verticalMaximum) {
  const auto layers = CreateEvenlySpacedLayers(std::min(verticalMinimum, verticalMaximum),
                                               std::max(verticalMinimum, verticalMaximum), 1);
  const clslayer &layer = *layers->Item("1");
  const double level = layer.VerticalInterpolationPoint();
  // Tidied, so that the search step's box shows the digits the radius holds and hands back the
  // same number.
  return vbrt::TidyNumber(layer.ZThickness() / 2 +
                          std::max(level - layer.ZMinimum(), layer.ZMaximum() - level));
}
} // namespace

SearchRadii DefaultSearchRadii(double eastingMinimum, double northingMinimum, double eastingMaximum,
                               double northingMaximum, double verticalMinimum, double verticalMaximum) {
  return {vbrt::TidyNumber(std::fabs(vbrt::TidyDifference(eastingMaximum, eastingMinimum)) / 2),
          vbrt::TidyNumber(std::fabs(vbrt::TidyDifference(northingMaximum, northingMinimum)) / 2),
          RadiusOverTheLayerOfTheData(verticalMinimum, verticalMaximum)};
}

SearchRadii DefaultSearchRadii(const clsDataSpatialExtent &site) {
  return DefaultSearchRadii(site.EastingMinimum(), site.NorthingMinimum(), site.EastingMaximum(),
                            site.NorthingMaximum(), site.VerticalMinimum(), site.VerticalMaximum());
}

namespace {
SearchRadii RadiiOf(const clsGeospatialParameters &s) {
  return {s.SearchRadiusAlongMajorAxis(), s.SearchRadiusAlongMinorAxis(), s.VerticalSearchRadius()};
}

void SetRadii(clsGeospatialParameters &s, const SearchRadii &radii) {
  s.setSearchRadiusAlongMajorAxis(radii.major);
  s.setSearchRadiusAlongMinorAxis(radii.minor);
  s.setVerticalSearchRadius(radii.vertical);
}

// The radii of the record with those it holds as defaults taken from `defaults`.
SearchRadii WithTheDefaultsItFollows(const clsGeospatialParameters &s, const SearchRadii &defaults) {
  SearchRadii radii = RadiiOf(s);
  if (s.SearchRadiusIsDefault(DefaultRadii::Major))
    radii.major = defaults.major;
  if (s.SearchRadiusIsDefault(DefaultRadii::Minor))
    radii.minor = defaults.minor;
  if (s.SearchRadiusIsDefault(DefaultRadii::Vertical))
    radii.vertical = defaults.vertical;
  return radii;
}
} // namespace

std::vector<MovedSearchRadii> SetDefaultSearchRadiiOver(colGeospatialParameters &settings,
                                                        const clsDataSpatialExtent &site) {
  const SearchRadii defaults = DefaultSearchRadii(site);
  std::vector<MovedSearchRadii> moved;
  for (const auto &entry : settings) {
    if (!entry)
      continue;
    const SearchRadii radii = WithTheDefaultsItFollows(*entry, defaults);
    if (RadiiOf(*entry) != radii) {
      moved.push_back({entry, RadiiOf(*entry)});
      SetRadii(*entry, radii);
    }
  }
  return moved;
}

void PutBackSearchRadii(const std::vector<MovedSearchRadii> &moved) {
  for (const MovedSearchRadii &entry : moved)
    SetRadii(*entry.settings, entry.before);
}

void SetDefaultGeospatialParameters(double eastingMinimum, double northingMinimum, double eastingMaximum,
                                    double northingMaximum, double verticalMinimum, double verticalMaximum,
                                    clsGeospatialParameters &s, clsRemedialDesign &remedial,
                                    double &doseCriterion, double &costPerUnitVolume, long n, bool &ok) {
  ok = false;
  SetRadii(s, DefaultSearchRadii(eastingMinimum, northingMinimum, eastingMaximum, northingMaximum,
                                 verticalMinimum, verticalMaximum));
  s.setSearchRadiiDefaults(DefaultRadii::All);
  s.setMinimumData(2);
  s.setMaximumData(20);
  s.setOctant(0);
  s.setMajorAxisHorizontalSearchAngle(0);
  s.setMajorAxisVerticalSearchAngle(0);
  s.setRotationAngleAboutMajorAxis(0);
  s.setInverseDistancePower(2);
  remedial.setConcentrationBasedGoal(n, 0);
  remedial.setPostRemediationConcentration(n, 0);
  doseCriterion = 0;
  costPerUnitVolume = 1;
  ok = true;
}

void BuildDefaultGeospatialParameters(long count, dao::Database &db, double eastingMinimum,
                                      double northingMinimum, double eastingMaximum, double northingMaximum,
                                      double verticalMinimum, double verticalMaximum) {
  // One settings record and one remedial design of its own, reused for every row.
  clsGeospatialParameters settings;
  clsRemedialDesign remedial;
  Transaction transaction;
  auto rs = OpenKeyed(db, kGeospatialParametersTable);
  for (long n = 1; n <= count; ++n) {
    double dose = 0, cost = 0;
    bool ok = false;
    SetDefaultGeospatialParameters(eastingMinimum, northingMinimum, eastingMaximum, northingMaximum,
                                   verticalMinimum, verticalMaximum, settings, remedial, dose, cost, n, ok);
    WriteRow(*rs, n, dose, settings, remedial, cost);
  }
  rs->Close();
  transaction.Commit();
}

void AddEstimationFieldsToGeospatialParameters(dao::Database &db) {
  Transaction transaction;
  db.TableDefs().Refresh();
  dao::TableDef &def = db.TableDefs(kGeospatialParametersTable);
  if (!HasFieldNamedExactly(def, "Estimation Option")) {
    def.Fields().Append(def.CreateField("Estimation Option", dao::dbLong));
    db.Execute("UPDATE [Geospatial Parameters] SET [Estimation Option] = 1");
  }
  if (!HasFieldNamedExactly(def, "Estimation Percentile")) {
    def.Fields().Append(def.CreateField("Estimation Percentile", dao::dbDouble));
    db.Execute("UPDATE [Geospatial Parameters] SET [Estimation Percentile] = 0.5");
  }
  transaction.Commit();
}

} // namespace modDatabaseOperations
