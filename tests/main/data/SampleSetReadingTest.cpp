#include "main/data/SampleSetReading.h"
#include "main/core/Feedback.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/DataTableSupport.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace modDatabaseOperations;

namespace {

// One pass over a contaminant's rows gives what the count, the duplicate groups and the
// singles give: only the rows under the query count, a group outside the box is no group,
// another contaminant's rows are left out, and the singles come in TableIndexer order with
// their non-detects halved.
TEST(ReadSampleSetOnce, CountsGroupsAndSinglesUnderTheQuery) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto p = datatest::BuildProject(datatest::WriteFile("once.csv", "Easting,Northing,Name,Value,Detect,Lab\n"
                                                                  "1,1,Lead,10,1,A\n"
                                                                  "5,5,Lead,20,0,B\n"
                                                                  "1,1,Lead,30,1,C\n"
                                                                  "9,9,Lead,40,1,D\n"
                                                                  "3,3,Lead,50,1,E\n"
                                                                  "7,7,Zinc,60,1,F\n"
                                                                  "8,8,Lead,70,1,G\n"
                                                                  "8,8,Lead,80,1,H\n"
                                                                  "10,10,Lead,90,1,I\n"
                                                                  "10,10,Lead,95,1,J\n"),
                                  "once");
  std::vector<bool> found;
  bool ok = false;
  modDuplicates::SearchForDuplicates(*p.db, p.mediaRecord, p.numberOfContaminants, p.roles, p.fieldNames,
                                     p.threeD, found, datatest::UnboundedQuery(), false, ok,
                                     kova::NoFeedback());
  // The second sample comes after the fifth in table order.
  p.db->Execute("UPDATE [Selected Data] SET TableIndexer = 100 WHERE TableIndexer = 2");
  const long first = datatest::DuplicateIdOf(*p.db, 1), second = datatest::DuplicateIdOf(*p.db, 7);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  ASSERT_NE(first, second);
  ASSERT_GT(datatest::DuplicateIdOf(*p.db, 9), 0);

  clsQueryParameters q = datatest::UnboundedQuery();
  q.setBeginningX(0.5);
  q.setEndingX(8.0);
  const std::string label = p.db->TableDefs("Selected Data").Fields("Lab").Name();
  const auto reading = ReadSampleSetOnce(
      *p.db, SampleSetClause(p.mediaRecord, p.numberOfContaminants, 1, p.roles, p.fieldNames), q, p.roles,
      p.fieldNames, label, 1);
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(reading->total, 6);
  EXPECT_EQ(reading->groups, (std::vector<long>{0, 0, std::min(first, second), std::max(first, second)}));
  EXPECT_EQ(reading->singles.RecordIds, (std::vector<long>{0, 5, 100}));
  EXPECT_EQ(reading->singles.Eastings, (std::vector<double>{0, 3, 5}));
  EXPECT_EQ(reading->singles.Northings, (std::vector<double>{0, 3, 5}));
  EXPECT_EQ(reading->singles.Values, (std::vector<double>{0, 50, 10}));
  EXPECT_EQ(reading->singles.Detects, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(reading->singles.Labels, (std::vector<std::string>{"", "E", "B"}));

  // A box that holds none of the contaminant's samples.
  q.setBeginningX(20.0);
  q.setEndingX(30.0);
  const auto none = ReadSampleSetOnce(
      *p.db, SampleSetClause(p.mediaRecord, p.numberOfContaminants, 1, p.roles, p.fieldNames), q, p.roles,
      p.fieldNames, label, 1);
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->total, 0);
  EXPECT_EQ(none->groups, (std::vector<long>{0}));
}

} // namespace

namespace {

// The number check of a sample's field hands on the number it read only where it is the number
// the field reads as (NumberOf): for whole, blank-padded, signed and exponent texts, and for
// numbers stored as numbers; a text that underflows passes the check but is handed on as
// nothing, and a text beyond a double or no number at all fails it.
TEST(CheckSampleNumber, TheNumberItHandsOnIsTheNumberTheFieldReadsAs) {
  const dao::Value key(7L);
  struct Case {
    dao::Value stored;
    std::optional<double> handedOn; // worked out from the text
    long raises;                    // 0: the check passes
  } cases[] = {
      {dao::Value("12.345678901234567"), 12.345678901234567, 0},
      {dao::Value(" 7.5\t"), 7.5, 0},
      {dao::Value("+3"), 3.0, 0},
      {dao::Value(".5"), 0.5, 0},
      {dao::Value("5."), 5.0, 0},
      {dao::Value("1E+2"), 100.0, 0},
      {dao::Value("-2.5e-3"), -0.0025, 0},
      {dao::Value("1e-400"), std::nullopt, 0},
      {dao::Value(2.5), 2.5, 0},
      {dao::Value(true), -1.0, 0},
      {dao::Value::Date(43845.25), 43845.25, 0},
      {dao::Value("1e400"), std::nullopt, 13},
      {dao::Value("n/a"), std::nullopt, 13},
      {dao::Value(), std::nullopt, 94},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stored.AsString());
    std::optional<double> handedOn;
    long raised = 0;
    try {
      handedOn = CheckSampleNumber(c.stored, key, "Value");
    } catch (const vbrt::RtError &error) {
      raised = error.Number();
    }
    EXPECT_EQ(raised, c.raises);
    EXPECT_EQ(handedOn, c.handedOn);
    if (handedOn) {
      EXPECT_EQ(*handedOn, NumberOf(c.stored));
    }
  }
  // Negative zero keeps its sign.
  const auto zero = CheckSampleNumber(dao::Value("-0"), key, "Value");
  ASSERT_TRUE(zero.has_value());
  EXPECT_TRUE(std::signbit(*zero));
  // A subnormal is no underflow: a double holds it, so it passes and is handed on as itself,
  // which is also what the field reads as.
  const auto tiny = CheckSampleNumber(dao::Value("1e-310"), key, "Value");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 1e-310);
  EXPECT_EQ(NumberOf(dao::Value("1e-310")), 1e-310);
}

} // namespace
