/*
 * Keeps the sample design settings in a table where the row number alone says which setting a
 * value belongs to. Creation fills the rows from the default list, writing flattens the settings
 * and parameter objects into one list of doubles, and reading hands each stored double to the
 * member its row stands for. The default list, RowValues and ApplyRow therefore have to keep the
 * same order. Creating and writing run in a transaction, and ok turns true only at the very end of
 * each operation.
 */
#include "main/project/SampleDesignsTable.h"

#include "main/core/clsSampleDesignParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

const char *const kTable = "Sample Designs";
// Bounds the write and read loops. RowValues has to return at least this many entries, because the
// write indexes its result by row - 1.
constexpr long kRows = 17;
// Kept for whoever looks into the file; the row's remedial confidence is no longer used.
constexpr long kUnusedRow = 5;

// The value of each row as it is stored (flags -1 / 0).
std::vector<double> RowValues(const SampleDesignSettings &s, const clsSampleDesignParameters &p,
                              const clsAOCSampleDesignParameters &aoc) {
  const clsRadialSampleDesign &radial = *p.RadialSampleDesign();
  auto flag = [](bool b) { return b ? -1.0 : 0.0; };
  // The entry at index k goes to row k + 1, so the separation distance at index 6 lands in row 7.
  // The constant 0.0 holds the place of row 5; without it the later values would move up one row.
  return {static_cast<double>(s.sampleDesignID),
          static_cast<double>(s.numberOfNewSamples),
          static_cast<double>(aoc.NumberOfSimulations()),
          flag(aoc.MinimizeAreaOfConcern()),
          0.0,
          flag(s.useSeparationDistance),
          s.separationDistance,
          static_cast<double>(radial.RadialType()),
          static_cast<double>(radial.UserType()),
          static_cast<double>(radial.NumberOfSamples()),
          radial.Distance(),
          radial.UserDefinedRadialAngle(),
          static_cast<double>(p.SimpleGridStyle()),
          flag(p.ShowSamplesOnOtherLayers()),
          static_cast<double>(p.TieBreaker()),
          static_cast<double>(p.TieBreakerSeed()),
          static_cast<double>(p.RandomSeed())};
}

// Reads the row the recordset stands on, so the caller must have found it first. Null is caught
// here, before the conversion to a double.
double StoredValue(dao::Recordset &rs) {
  const dao::Value v = rs.Fields("Value").Value();
  if (v.IsNull())
    vbrt::Raise(94, "Invalid use of Null");
  return v.AsDouble();
}

// Sets the member of one row from its stored value.
void ApplyRow(long row, double value, SampleDesignSettings &s, clsAOCSampleDesignParameters &aoc,
              clsSampleDesignParameters &p) {
  clsRadialSampleDesign &radial = *p.RadialSampleDesign();
  // Being a lambda, the conversion runs only in the cases that call it: a value too large for a
  // Long raises in row 3 but is taken as it is for the distance in row 7.
  auto whole = [&] { return static_cast<long>(vbrt::CLng(value)); };
  // Any nonzero value counts as set, so 1 reads the same as the -1 that is written.
  const bool flag = value != 0;
  switch (row) {
  case 1:
    s.sampleDesignID = whole();
    break;
  case 2:
    s.numberOfNewSamples = whole();
    break;
  case 3:
    aoc.setNumberOfSimulations(whole());
    break;
  case 4:
    aoc.setMinimizeAreaOfConcern(flag);
    break;
  case 6:
    s.useSeparationDistance = flag;
    break;
  case 7:
    s.separationDistance = value;
    break;
  case 8:
    radial.setRadialType(whole());
    break;
  case 9:
    radial.setUserType(whole());
    break;
  case 10:
    radial.setNumberOfSamples(whole());
    break;
  case 11:
    radial.setDistance(value);
    break;
  case 12:
    radial.setUserDefinedRadialAngle(value);
    break;
  case 13:
    p.setSimpleGridStyle(whole());
    break;
  case 14:
    p.setShowSamplesOnOtherLayers(flag);
    break;
  case 15:
    p.setTieBreaker(whole());
    break;
  case 16:
    p.setTieBreakerSeed(whole());
    break;
  case 17:
    p.setRandomSeed(whole());
    break;
  default:
    break;
  }
}

} // namespace

const std::vector<std::pair<std::string, double>> &SampleDesignsDefaultRows() {
  static const std::vector<std::pair<std::string, double>> rows = {
      {"Sample Design ID", 1},
      {"Number Of Samples", 0},
      {"Number of Simulations", 10},
      {"Minimize Area of Concern", -1},
      {"Min/Max Sample Design Remedial Confidence", 0.95},
      {"Use Separation Distance", 0},
      {"Separation Distance", -999},
      {"Radial Design Type", 1},
      {"Radial Design User Defined Type", 1},
      {"Radial Design Number Of Samples", -999},
      {"Radial Design Separation Distance", -999},
      {"Radial Design User Defined Angle", -999},
      {"Simple Grid Style", 1},
      {"Show Samples In Other Layers", -1},
      {"Tie breaker option", 1},
      {"Tie breaker seed", -999},
      {"Random Seed", -999}};
  return rows;
}

void CreateSampleDesignsTable(dao::Database &db, bool &ok) {
  ok = false;
  Transaction tx;
  CreateKeyedTable(
      db, kTable,
      {{"TableIndexer", dao::dbLong}, {"Description", dao::dbText, true}, {"Value", dao::dbDouble}});
  auto rs = OpenKeyed(db, kTable);
  long row = 0;
  for (const auto &[description, value] : SampleDesignsDefaultRows()) {
    rs->AddNew();
    rs->Set("TableIndexer", ++row);
    rs->Set("Description", description);
    rs->Set("Value", value);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  // Set after the commit, so that a raise at any earlier step leaves the caller's flag false.
  ok = true;
}

void WriteSampleDesigns(dao::Database &db, const SampleDesignSettings &settings,
                        const clsSampleDesignParameters &parameters, const clsAOCSampleDesignParameters &aoc,
                        bool &ok) {
  ok = false;
  const std::vector<double> values = RowValues(settings, parameters, aoc);
  Transaction tx;
  auto rs = OpenKeyed(db, kTable);
  for (long row = 1; row <= kRows; ++row) {
    // Seeks by row number and changes only "Value"; descriptions stay as they were created.
    SeekRowOrRaise(*rs, row);
    rs->Edit();
    rs->Set("Value", values[static_cast<size_t>(row - 1)]);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

void ReadSampleDesigns(dao::Database &db, SampleDesignSettings &settings, clsAOCSampleDesignParameters &aoc,
                       clsSampleDesignParameters &parameters, bool &ok) {
  ok = false;
  auto rs = OpenKeyed(db, kTable);
  for (long row = 1; row <= kRows; ++row) {
    const bool found = SeekRow(*rs, row);
    // Row 5 is passed over before the check for a missing row, so a table without it can still be
    // read, and a Null in it does no harm.
    if (row == kUnusedRow)
      continue;
    if (!found)
      vbrt::Raise(dao::errNoCurrentRecord, "No current record.");
    ApplyRow(row, StoredValue(*rs), settings, aoc, parameters);
  }
  rs->Close();
  ok = true;
}

} // namespace modDatabaseOperations
