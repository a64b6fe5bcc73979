// The analyte's data for an analysis, the extent of samples and of the whole data set,
// and the project's date range.
#include "main/core/Feedback.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/SampleText.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/PriorTables.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

namespace modDatabaseOperations {

namespace {
// RetrieveAnalyteData compares the media id with this value to choose its path: an id of 8 makes
// the entry a prior, read as settings and blocks, and any other id is read as samples.
constexpr long kGeobayesianMedium = 8;
} // namespace

// The settings are read into an extent of its own, so the caller's extent is not touched.
// Threshold and hasOnlyDefaultValues go straight to the settings call, while the two block sizes
// are set only after both resolutions proved to be nonzero; when the error is raised they keep
// their former values.
void RetrievePriorProbabilityData(dao::Database &db, const std::string &priorName, double &threshold,
                                  bool &hasOnlyDefaultValues, double &eastingBlockSize,
                                  double &northingBlockSize) {
  clsDataSpatialExtent extent;
  long eastingResolution = 0, northingResolution = 0;
  std::string layerDesign;
  modDataManagerFunctions::RetrieveProfessionalJudgmentSettings(db, priorName, extent, eastingResolution,
                                                                northingResolution, layerDesign, threshold,
                                                                hasOnlyDefaultValues);
  // A prior without blocks has no block size; report it rather than divide by zero.
  if (eastingResolution == 0 || northingResolution == 0)
    vbrt::Raise(11, "Division by zero");
  // The resolution is the number of blocks along the axis, so eastings from 100 to 500 with a
  // resolution of 20 give blocks of (500 - 100) / 20 = 20.
  eastingBlockSize =
      (extent.EastingMaximum() - extent.EastingMinimum()) / static_cast<double>(eastingResolution);
  northingBlockSize =
      (extent.NorthingMaximum() - extent.NorthingMinimum()) / static_cast<double>(northingResolution);
}

// Samples are numbered from 1 in each array and slot 0 is filler. The count is read as well as
// written: on entry it sizes the arrays, and after the samples are read it sizes the flags and
// decides how the extent is found. A prior ends with a count of 0 and its results in prior,
// alphaBeta and extent.
void RetrieveAnalyteData(dao::Database &db, const SampleSource &source, const AnalyteRequest &request,
                         bool &spreadIn3D, SampleArrays &samples, AnalyteFlags &flags, long &count,
                         long &nonDetectCount, clsDataSpatialExtent &extent, clsAlphaBetaData &alphaBeta,
                         PriorSettings &prior, kova::Feedback &feedback) {
  const clsMediaData &media = source.media;
  const long numberOfContaminants = source.numberOfContaminants;
  const std::vector<long> &primaryDataColumns = source.primaryDataColumns;
  const long contaminantNumber = request.contaminantNumber;
  const bool threeD = request.threeD;
  const bool ofAPrior = media.MediaId() == kGeobayesianMedium;
  feedback.SetText("Retrieving ...");
  spreadIn3D = threeD;
  // A prior holds blocks, no samples: the number of samples of the entry shown before it
  // would give it as many samples at the origin, with fewer depths than samples.
  if (ofAPrior)
    count = 0;
  // One slot more than the count, because of the filler in slot 0: a count of 5 gives 6 slots. A
  // negative count is taken as 0 and still gives one slot, so the cast to an unsigned size cannot
  // wrap.
  const std::size_t size = static_cast<std::size_t>(std::max(0L, count)) + 1;
  samples.Values.assign(size, 0.0);
  samples.Eastings.assign(size, 0.0);
  samples.Northings.assign(size, 0.0);
  // Without a third dimension the depths keep two zero slots however many samples there are, so
  // here their length must not be taken for the number of samples.
  samples.Depths.assign(threeD || ofAPrior ? size : 2, 0.0);
  samples.Detects.assign(size, false);
  flags.Include.assign(size, false);
  flags.SecondInclude.assign(size, false);
  flags.Third.assign(size, false);
  nonDetectCount = 0;
  if (ofAPrior) {
    // The checked access throws when the contaminant number lies outside the list of names, before
    // anything is read from the database.
    const std::string &priorName = request.contaminantNames.at(static_cast<std::size_t>(contaminantNumber));
    long eastingResolution = 0, northingResolution = 0;
    // This call fills the caller's extent and the layer design name. RetrievePriorProbabilityData
    // reads the same settings again below for the block sizes, but keeps its extent to itself, so
    // neither call replaces the other.
    modDataManagerFunctions::RetrieveProfessionalJudgmentSettings(
        db, priorName, extent, eastingResolution, northingResolution, prior.layerDesignName, prior.threshold,
        prior.hasOnlyDefaultValues);
    bool done = false;
    ReadAlphaBetaIndexValues(db, priorName, alphaBeta, done);
    RetrievePriorProbabilityData(db, priorName, prior.threshold, prior.hasOnlyDefaultValues,
                                 prior.eastingBlockSize, prior.northingBlockSize);
  } else {
    // Without feedback nobody can cancel, so the flag stays false.
    bool canceled = false;
    RetrieveContaminantData(db, media, source.duplicates, numberOfContaminants, contaminantNumber,
                            source.query, samples, count, primaryDataColumns, source.fieldNames,
                            kova::NoFeedback(), canceled);
    // A detect flag of false counts as one non-detect. Without a detection column, or for a
    // contaminant number above the number of contaminants, the count of non-detects stays 0.
    if (primaryDataColumns.at(kRoleDetect) != -1 && contaminantNumber <= numberOfContaminants)
      for (long i = 1; i <= count; ++i)
        nonDetectCount += !samples.Detects[static_cast<std::size_t>(i)];
    // The flags are sized anew from the count as it stands after the read, which need not be the
    // one that sized them above.
    const std::size_t n = static_cast<std::size_t>(std::max(0L, count)) + 1;
    flags.Include.assign(n, true);
    flags.SecondInclude.assign(n, true);
    flags.Third.assign(n, false);
    // Slot 0 is no sample, so it must not be included with the others.
    flags.Include[0] = flags.SecondInclude[0] = false;
    if (count > 0) {
      ComputeDataExtent(samples.Eastings, samples.Northings, samples.Depths, threeD, spreadIn3D, extent);
    } else {
      // Empty lists lead ComputeDataExtent into its branch for no samples, whatever length the
      // sample arrays have: all six bounds become 0 and spreadIn3D false.
      std::vector<double> none;
      ComputeDataExtent(none, none, none, threeD, spreadIn3D, extent);
      // With no samples the flags have no slots at all, not even the filler slot 0 that a prior
      // keeps, so a reader has to check their size before using an index.
      flags = AnalyteFlags{{}, {}, {}};
    }
  }
  feedback.SetText("Ready");
}

// Positions start at 1, and slot 0 never enters the extent. The method only ever lowers spreadIn3D
// to false, so the caller sets it to the wanted value first, as RetrieveAnalyteData does.
// Northings must be at least as long as eastings, or the checked access throws; depths are run
// through by their own length.
void ComputeDataExtent(const std::vector<double> &eastings, const std::vector<double> &northings,
                       const std::vector<double> &depths, bool threeD, bool &spreadIn3D,
                       clsDataSpatialExtent &extent) {
  double eMin = 0, eMax = 0, nMin = 0, nMax = 0, zMin = 0, zMax = 0;
  if (eastings.size() < 2) {
    spreadIn3D = false;
  } else {
    // Starting from the first sample instead of 0 keeps the origin out of the extent: eastings of
    // 0, 500, 300 give 300 to 500, the leading 0 being the filler slot.
    eMin = eMax = eastings[1];
    nMin = nMax = northings.at(1);
    for (std::size_t i = 1; i < eastings.size(); ++i) {
      eMin = std::min(eMin, eastings[i]);
      eMax = std::max(eMax, eastings[i]);
      nMin = std::min(nMin, northings.at(i));
      nMax = std::max(nMax, northings.at(i));
    }
    if (threeD && depths.size() >= 2) {
      zMin = zMax = depths[1];
      for (std::size_t i = 1; i < depths.size(); ++i) {
        zMin = std::min(zMin, depths[i]);
        zMax = std::max(zMax, depths[i]);
      }
    } else {
      // Flat data get a vertical extent from 0 to 0.1, so that its height is not zero.
      zMin = 0;
      zMax = 0.1;
    }
    // Samples all at one depth have no vertical spread: depths of 0, 3, 3 give a minimum and
    // maximum of 3, and the flag is lowered although threeD was asked for.
    if (!threeD || zMin == zMax)
      spreadIn3D = false;
  }
  extent.setEastingMinimum(eMin);
  extent.setEastingMaximum(eMax);
  extent.setNorthingMinimum(nMin);
  extent.setNorthingMaximum(nMax);
  extent.setVerticalMinimum(zMin);
  extent.setVerticalMaximum(zMax);
}

// The column number counts from 1 and the table's fields from 0, hence the subtraction. An empty
// table and a row without a date both raise an error, so a range is returned only when each row
// has a date.
void FindDateRange(dao::Database &db, long timeColumn, std::string &earliest, std::string &latest) {
  const std::string field = db.TableDefs("Selected Data").Fields(static_cast<int>(timeColumn) - 1).Name();
  auto rs = db.OpenRecordset("Select " + BracketName(field) + " from [Selected Data]", dao::dbOpenSnapshot);
  if (rs->Eof())
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  double first = 0, last = 0;
  bool any = false;
  while (!rs->Eof()) {
    dao::Value v = rs->Fields(0).Value();
    if (v.IsNull())
      vbrt::Raise(94, "Invalid use of Null");
    // The fraction of a date value is its time of day; rounding down leaves the day, so 45000.75
    // counts as 45000.
    double day = std::floor(v.AsDouble());
    // The first row sets both ends; comparing with the initial 0 would pull the range to day 0.
    first = any ? std::min(first, day) : day;
    last = any ? std::max(last, day) : day;
    any = true;
    rs->MoveNext();
  }
  rs->Close();
  earliest = DateTextOfDayNumber(first);
  latest = DateTextOfDayNumber(last);
}

// Reads the whole table, not one contaminant's samples. An empty table raises an error, but a
// missing coordinate is passed over, unlike a missing date in FindDateRange. An axis without any
// value keeps the bounds 0 and 0.
void ScanSelectedDataExtent(dao::Database &db, const std::vector<long> &primaryDataColumns,
                            clsDataSpatialExtent &extent) {
  auto rs = db.OpenRecordset("Selected Data", dao::dbOpenTable);
  if (rs->Eof())
    vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
  const int ordinals[3] = {static_cast<int>(primaryDataColumns.at(kRoleEasting)) - 1,
                           static_cast<int>(primaryDataColumns.at(kRoleNorthing)) - 1,
                           static_cast<int>(primaryDataColumns.at(kRoleDepth)) - 1};
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  bool seen[3] = {false, false, false};
  while (!rs->Eof()) {
    for (int k = 0; k < 3; ++k) {
      dao::Value v = rs->Fields(ordinals[k]).Value();
      // Only this coordinate is passed over, not the row: a sample without a depth still widens
      // the easting and northing bounds.
      if (v.IsNull())
        continue;
      double x = v.AsDouble();
      // Each axis has its own seen flag, because its first value may come from a later row than
      // those of the other axes.
      lo[k] = seen[k] ? std::min(lo[k], x) : x;
      hi[k] = seen[k] ? std::max(hi[k], x) : x;
      seen[k] = true;
    }
    rs->MoveNext();
  }
  rs->Close();
  extent.setEastingMinimum(lo[0]);
  extent.setEastingMaximum(hi[0]);
  extent.setNorthingMinimum(lo[1]);
  extent.setNorthingMaximum(hi[1]);
  extent.setVerticalMinimum(lo[2]);
  extent.setVerticalMaximum(hi[2]);
}

} // namespace modDatabaseOperations
