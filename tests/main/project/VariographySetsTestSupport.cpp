/*
 * Builds variography sets whose members are filled with numbers derived from contaminant, position
 * and member, and compares two sets member by member, so that a value kept in the wrong field or
 * position shows as a difference. FilledSet takes its numbers from Stored, and ExpectSameSet goes
 * through positions 0 to 10 with ExpectSamePosition. The expected field names are listed in the
 * tables' field order, because tests pair them with columns by index. The fixture methods make a
 * database with both tables and close it so that its file can be read directly.
 */
#include "tests/main/project/VariographySetsTestSupport.h"

#include "main/project/CorrelationModelingTable.h"
#include "main/project/VariographyTable.h"

#include <gtest/gtest.h>

namespace variographytest {

// Stored(1, 10, 3) is 11003.125. The values stay distinct while position and member are below 100,
// and .125 is exact in binary, so equality can be tested and a fraction dropped on the way is
// seen.
double Stored(long contaminant, long position, int member) {
  return contaminant * 10000.0 + position * 100.0 + member + 0.125;
}

clsVariographySet FilledSet(long contaminant, const std::vector<double> &cutoffs) {
  clsVariographySet set;
  auto fill = [&](clsVariographyCutoff &c, long p, bool inUse) {
    // Number 1 belongs to the nugget. At a position in use the structures take 2 to 15 and the
    // directions 16 to 33; at a free position the directions start at 2.
    int m = 2;
    if (inUse) {
      c.Nugget = Stored(contaminant, p, 1);
      for (clsCorrelationStructure *s : {&c.CorrelationFirst, &c.CorrelationSecond}) {
        for (double *v : {&s->MajorRange, &s->MinorRange, &s->HorizontalAngle, &s->VerticalAngle,
                          &s->RotationAboutMajorAxis, &s->Contribution, &s->ZRange})
          *v = Stored(contaminant, p, m++);
        // Gives 1, 2 or 3. m moves on by 7 between the two structures, so their IDs differ: at
        // position 1 they are 2 and 3.
        s->StructureID = 1 + (p + m) % 3;
      }
    }
    for (clsVariographyDirection *d : {&c.Major, &c.Minor}) {
      // Lag numbers are whole, so the cast drops the .125: 10116.125 becomes 10116.
      d->LagNumber = static_cast<long>(Stored(contaminant, p, m++));
      for (double *v : {&d->LagLength, &d->LagTolerance, &d->HorizontalAngle, &d->HorizontalAngleTolerance,
                        &d->HorizontalBandwidth, &d->ZAngle, &d->ZAngleTolerance, &d->ZBandwidth})
        *v = Stored(contaminant, p, m++);
      d->Caption = "direction " + std::to_string(m) + " of " + std::to_string(p);
    }
  };
  fill(set.Cutoff(0), 0, true);
  for (size_t k = 0; k < cutoffs.size(); ++k) {
    clsVariographyCutoff c;
    c.ReSetClass(-999, true);
    fill(c, static_cast<long>(k) + 1, true);
    // fill does not touch the cutoff value, so it is given here, before the cutoff is added to the
    // set.
    c.Cutoff = cutoffs[k];
    EXPECT_TRUE(set.AddCutoff(c));
  }
  for (long p = static_cast<long>(cutoffs.size()) + 1; p <= 10; ++p)
    fill(set.Cutoff(p), p, false);
  return set;
}

void ExpectSamePosition(const clsVariographyCutoff &a, const clsVariographyCutoff &b,
                        const std::string &where) {
  EXPECT_EQ(a.Cutoff, b.Cutoff) << where;
  EXPECT_EQ(a.DirectionIndex, b.DirectionIndex) << where;
  EXPECT_EQ(a.Nugget, b.Nugget) << where;
  const std::pair<const clsCorrelationStructure *, const clsCorrelationStructure *> structures[] = {
      {&a.CorrelationFirst, &b.CorrelationFirst}, {&a.CorrelationSecond, &b.CorrelationSecond}};
  for (const auto &[x, y] : structures) {
    EXPECT_EQ(x->StructureID, y->StructureID) << where;
    EXPECT_EQ(x->MajorRange, y->MajorRange) << where;
    EXPECT_EQ(x->MinorRange, y->MinorRange) << where;
    EXPECT_EQ(x->HorizontalAngle, y->HorizontalAngle) << where;
    EXPECT_EQ(x->VerticalAngle, y->VerticalAngle) << where;
    EXPECT_EQ(x->RotationAboutMajorAxis, y->RotationAboutMajorAxis) << where;
    EXPECT_EQ(x->Contribution, y->Contribution) << where;
    EXPECT_EQ(x->ZRange, y->ZRange) << where;
  }
  const std::pair<const clsVariographyDirection *, const clsVariographyDirection *> directions[] = {
      {&a.Major, &b.Major}, {&a.Minor, &b.Minor}};
  for (const auto &[x, y] : directions) {
    EXPECT_EQ(x->LagNumber, y->LagNumber) << where;
    EXPECT_EQ(x->LagLength, y->LagLength) << where;
    EXPECT_EQ(x->LagTolerance, y->LagTolerance) << where;
    EXPECT_EQ(x->HorizontalAngle, y->HorizontalAngle) << where;
    EXPECT_EQ(x->HorizontalAngleTolerance, y->HorizontalAngleTolerance) << where;
    EXPECT_EQ(x->HorizontalBandwidth, y->HorizontalBandwidth) << where;
    EXPECT_EQ(x->ZAngle, y->ZAngle) << where;
    EXPECT_EQ(x->ZAngleTolerance, y->ZAngleTolerance) << where;
    EXPECT_EQ(x->ZBandwidth, y->ZBandwidth) << where;
    EXPECT_EQ(x->Caption, y->Caption) << where;
  }
}

void ExpectSameSet(const clsVariographySet &a, const clsVariographySet &b, const std::string &what) {
  EXPECT_EQ(a.Count(), b.Count()) << what;
  // Runs to 10 whatever the count, as free positions hold directions that must come back too.
  for (long i = 0; i <= 10; ++i)
    ExpectSamePosition(a.Cutoff(i), b.Cutoff(i), what + ", position " + std::to_string(i));
}

std::vector<std::string> ExpectedModelFields() {
  std::vector<std::string> names{"TableIndexer"};
  const char *kinds[] = {"Major Range", "Minor Range", "Horizontal Angle", "Vertical Angle",
                         "Rotation",    "Structure",   "Contribution",     "Z Range"};
  // Eleven positions of 18 names each, after the indexer, make 199 fields.
  for (int i = 0; i <= 10; ++i) {
    names.push_back("Cutoff Key " + std::to_string(i));
    names.push_back("Nugget " + std::to_string(i));
    for (const char *kind : kinds)
      for (const char *which : {"First", "Second"})
        names.push_back(std::string(which) + " " + kind + " " + std::to_string(i));
  }
  return names;
}

std::vector<std::string> ExpectedDirectionFields() {
  std::vector<std::string> names{"TableIndexer"};
  for (int i = 0; i <= 10; ++i)
    names.push_back("CutoffKey " + std::to_string(i));
  // Position and direction are joined without a separator: "LagNumber_Cutoff_12" is position 1,
  // direction 2, and "LagNumber_Cutoff_102" is position 10, direction 2. All names together are 1
  // + 11 + 66 + 154 = 232.
  for (const char *joined : {"LagNumber_Cutoff_", "LagDistance_Cutoff_", "LagTol_Cutoff_"})
    for (int i = 0; i <= 10; ++i)
      for (int j = 1; j <= 2; ++j)
        names.push_back(joined + std::to_string(i) + std::to_string(j));
  for (const char *kind : {"Angle", "Tolerance", "Bandwidth", "ZAngle", "ZTolerance", "ZBandwidth", "Legend"})
    for (int i = 0; i <= 10; ++i)
      for (int j = 1; j <= 2; ++j)
        names.push_back(std::string(kind) + "_Cutoff" + std::to_string(i) + "_Direction_" +
                        std::to_string(j));
  return names;
}

std::shared_ptr<dao::Database> VariographySetTablesTest::Tables(const std::string &name) {
  auto database = NewDatabase(name);
  modDatabaseOperations::CreateCorrelationModelingTable(*database);
  modDatabaseOperations::CreateVariographyTable(*database);
  return database;
}

std::string VariographySetTablesTest::Closed(std::shared_ptr<dao::Database> database,
                                             const std::string &name) {
  // The caller's pointer shares this database, so it is closed there as well.
  database->Close();
  return dir + "/" + name;
}

} // namespace variographytest
