/*
 * Checks how single numbers are read from text columns of a project database, each test building
 * its own table in a scratch project. The first runs seven lookups keyed by radionuclide name
 * through one function pointer type; the second reads a field by row key and column position. Both
 * check the success flag together with the value, and the second also compares the field name and
 * the prompts caught by a scripted responder.
 */
#include "risklib/marssim/modMARSSIM.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"

namespace {

TEST(MARSSIMLookups, EachReadsItsFieldOfTheRadionuclidesRow) {
  auto db = kova::test::ScratchProject("lookups");
  db->Execute(
      "CREATE TABLE MARSSIM (Radionuclide TEXT, DCGLw TEXT, LBGR TEXT, Sigma TEXT, AF TEXT, Beta TEXT, "
      "Alpha TEXT, DCGLemc TEXT)");
  // The Cs-137 values all differ, so a lookup reading a neighbouring column fails. The doubled
  // quote is SQL escaping: the stored key is O'Neil-1, which the last loop passes with a single
  // quote.
  db->Execute("INSERT INTO MARSSIM VALUES ('Cs-137', '4.5', '2.5', '0.9', '3', '0.1', '0.025', '13.5'), "
              "('O''Neil-1', 'x', NULL, '', '1', '1', '1', '1'), "
              "('Zero-0', '0', '0', '0', '0', '0', '0', '0')");
  using Lookup = double (*)(dao::Database &, const std::string &, const std::string &, bool &);
  const struct {
    Lookup lookup;
    double cs137;
  } cases[] = {{modMARSSIM::ReadDCGLw, 4.5},    {modMARSSIM::ReadLBGR, 2.5}, {modMARSSIM::ReadSigma, 0.9},
               {modMARSSIM::ReadAreaFactor, 3}, {modMARSSIM::ReadBeta, 0.1}, {modMARSSIM::ReadAlpha, 0.025},
               {modMARSSIM::ReadDCGLemc, 13.5}};
  for (const auto &c : cases) {
    // Starts as the opposite of the expected result, so a lookup that never sets the flag is
    // caught.
    bool ok = false;
    EXPECT_DOUBLE_EQ(c.lookup(*db, "Cs-137", "MARSSIM", ok), c.cs137);
    EXPECT_TRUE(ok);
  }
  // A value of 0 is a value: found, not a missing one.
  for (const auto &c : cases) {
    bool ok = false;
    EXPECT_EQ(c.lookup(*db, "Zero-0", "MARSSIM", ok), 0);
    EXPECT_TRUE(ok);
  }
  // A text, a Null and an empty value are no numbers; a name with a quote is a plain key.
  for (Lookup lookup : {modMARSSIM::ReadDCGLw, modMARSSIM::ReadLBGR, modMARSSIM::ReadSigma}) {
    bool ok = true;
    EXPECT_DOUBLE_EQ(lookup(*db, "O'Neil-1", "MARSSIM", ok), 0);
    EXPECT_FALSE(ok);
  }
}

TEST(MARSSIMAnalysisValue, OneFieldOfTheRowOfTheKey) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = kova::test::ScratchProject("analysisvalue");
  db->Execute(
      "CREATE TABLE Screens (Radionuclide TEXT, CAS TEXT, DCGLw TEXT, Note TEXT, TableIndexer INTEGER)");
  db->Execute("CREATE UNIQUE INDEX TableIndexer ON Screens (TableIndexer)");
  db->Execute("INSERT INTO Screens VALUES ('Cs-137', '', '4.5', NULL, 1), ('Sr-90', '', 'high', 'x', 2), "
              "('Co-60', '', '&H10', '1d1', 3)");
  // Positions count columns from 0: Radionuclide is 0, CAS 1, DCGLw 2 and Note 3. Key 7 matches no
  // TableIndexer value, yet the field name is still expected back.
  const struct {
    long key, position;
    bool ok;
    double value;
    const char *field, *message;
  } cases[] = {{1, 2, true, 4.5, "DCGLw", nullptr},
               {1, 3, false, -1, "Note", "Value in Note doesn't have a value."},
               {2, 2, false, -1, "DCGLw", "Value in DCGLw doesn't have a numerical value."},
               // The language reads these as 16 and 10; a set-up file means no number by them.
               {3, 2, false, -1, "DCGLw", "Value in DCGLw doesn't have a numerical value."},
               {3, 3, false, -1, "Note", "Value in Note doesn't have a numerical value."},
               {7, 2, false, -1, "DCGLw", "The table Screens has no row 7."}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    // One responder serves all cases, so earlier prompts must go before the exact comparison
    // below.
    responder.clear();
    // On failure the caller's value must stay untouched; -1 occurs nowhere in the table, so any
    // write shows.
    double value = -1;
    std::string field;
    bool ok = !c.ok;
    modMARSSIM::RetrieveAnalysisValue(*db, "Screens", c.key, c.position, value, field, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_DOUBLE_EQ(value, c.value);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(responder.promptTexts(), c.message ? QStringList{c.message} : QStringList{});
  }
}

} // namespace
