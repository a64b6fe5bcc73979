/*
 * Checks how title sets are stored in the Title Formats table and loaded again, including defaults
 * for a missing table, older number forms and damaged rows. A typical test builds the sets with
 * CreateTitleFormatSets from a collection of results, fills them with SetDefaultTitleFormats,
 * writes them with SaveTitleFormats and loads a new collection through the fixture's Read. The
 * fixture shares one database and one collection of results between these steps. The results
 * decide which sets exist beside the 60 fixed ones, so the collection given to the read matters as
 * much as the stored rows.
 */
#include "main/project/TitleFormatsTable.h"

#include <gtest/gtest.h>

#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/project/DefaultTitleSets.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modDatabaseOperations;
using namespace projecttest;

namespace {

class TitleFormatsTableTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // The new file has no Title Formats table until a test saves one, which the test of the
    // missing table relies on.
    db = NewDatabase("titles.kvd");
  }
  // Starts from a null pointer, so the read has to make the collection itself. An error passes
  // straight through to the test. customCount is the number of custom texts each title should have
  // after the read, whatever the table holds.
  std::shared_ptr<colTitles> Read(long customCount, bool directionFlag = true) {
    std::shared_ptr<colTitles> titles;
    ReadTitleFormats(*db, titles, customCount, directionFlag, results);
    return titles;
  }
  // Sorted by TableIndexer, so a position in the result is a position in the stored stream of
  // rows.
  std::vector<std::string> Descriptions() {
    std::vector<std::string> out;
    for (const auto &row : Rows(*db, "SELECT [Description] FROM [Title Formats] ORDER BY [TableIndexer]"))
      out.push_back(row[0]);
    return out;
  }
  std::shared_ptr<dao::Database> db;
  // Empty unless a test adds to it. With no results a collection has 60 sets, and each result adds
  // one under its own name.
  colResults results;
};

// Every stored member of a set given a value of its own.
void FillEveryStoredMember(clsTitles &set, long customCount) {
  int n = 0;
  // The counter runs on across the three titles, so no two texts are equal and a swapped pair of
  // rows is noticed. With two custom texts a title takes seven numbers: the main title 1 to 7, the
  // x title 8 to 14 and the y title 15 to 21.
  auto next = [&] { return "text " + std::to_string(++n); };
  for (clsPrimaryTitles *t : {&set.Maintitle(), &set.XTitle(), &set.YTitle()}) {
    t->setAnalysisDependent(true);
    t->setConcentrationBased(next());
    t->setHumanHealthBased(next());
    t->setEcologyBased(1, next());
    t->setEcologyBased(2, next());
    t->setMARSSIMBased(next());
    for (long i = 1; i <= customCount; ++i)
      t->setCustomBased(std::to_string(i), next());
  }
  set.MainTitleFontName = "Arial";
  // An empty name and one with double quotes check that the text cells are stored without trimming
  // or quoting.
  set.XTitleFontName = "";
  set.YTitleFontName = "Courier \"New\"";
  set.MainTitleFontSize = 11;
  set.XTitleFontSize = -3;
  // The largest value of a 32-bit signed integer.
  set.YTitleFontSize = 2147483647;
  set.MainTitleFontBold = true;
  set.XTitleFontItalic = true;
  set.YTitleFontBold = true;
  set.MainTitleXPosition = 1.0 / 3.0;
  set.MainTitleYPosition = -1e20;
  // 0.1 + 0.2 is 0.30000000000000004, which needs all 17 digits to come back unchanged.
  set.XTitleXPosition().setGeneralGraph(0.1 + 0.2);
  set.XTitleXPosition().setXYView(1e-5);
  set.XTitleYPosition().setGeneralGraph(6.02214076e23);
  set.XTitleYPosition().setXYView(-999);
  set.YTitleXPosition().setGeneralGraph(0.7);
  set.YTitleXPosition().setXYView(2.5e-300);
  set.YTitleYPosition().setGeneralGraph(123456789.125);
  set.YTitleYPosition().setXYView(0.5);
  // Has to follow the loop, which sets this flag to true for all three titles. One false among
  // them shows that the flag is really read.
  set.YTitle().setAnalysisDependent(false);
}

// Takes the expected set first and the one read back second. The count of custom texts is checked
// on the second alone, because a read brings each title up to customCount even if fewer were
// stored.
void ExpectSameStoredMembers(const clsTitles &a, const clsTitles &b, long customCount) {
  for (auto [x, y] : {std::pair{&a.Maintitle(), &b.Maintitle()}, std::pair{&a.XTitle(), &b.XTitle()},
                      std::pair{&a.YTitle(), &b.YTitle()}}) {
    EXPECT_EQ(x->AnalysisDependent(), y->AnalysisDependent());
    EXPECT_EQ(x->ConcentrationBased(), y->ConcentrationBased());
    EXPECT_EQ(x->HumanHealthBased(), y->HumanHealthBased());
    EXPECT_EQ(x->EcologyBased(1), y->EcologyBased(1));
    EXPECT_EQ(x->EcologyBased(2), y->EcologyBased(2));
    EXPECT_EQ(x->MARSSIMBased(), y->MARSSIMBased());
    EXPECT_EQ(y->NumberOfCustomBasedValues(), customCount);
    for (long i = 1; i <= customCount; ++i)
      EXPECT_EQ(x->CustomBased(std::to_string(i)), y->CustomBased(std::to_string(i)));
  }
  EXPECT_EQ(a.MainTitleFontName, b.MainTitleFontName);
  EXPECT_EQ(a.XTitleFontName, b.XTitleFontName);
  EXPECT_EQ(a.YTitleFontName, b.YTitleFontName);
  EXPECT_EQ(a.MainTitleFontSize, b.MainTitleFontSize);
  EXPECT_EQ(a.XTitleFontSize, b.XTitleFontSize);
  EXPECT_EQ(a.YTitleFontSize, b.YTitleFontSize);
  EXPECT_EQ(a.MainTitleFontBold, b.MainTitleFontBold);
  EXPECT_EQ(a.XTitleFontBold, b.XTitleFontBold);
  EXPECT_EQ(a.YTitleFontBold, b.YTitleFontBold);
  EXPECT_EQ(a.MainTitleFontItalic, b.MainTitleFontItalic);
  EXPECT_EQ(a.XTitleFontItalic, b.XTitleFontItalic);
  EXPECT_EQ(a.YTitleFontItalic, b.YTitleFontItalic);
  // Positions come back bit for bit.
  EXPECT_EQ(a.MainTitleXPosition, b.MainTitleXPosition);
  EXPECT_EQ(a.MainTitleYPosition, b.MainTitleYPosition);
  for (auto [x, y] : {std::pair{&a.XTitleXPosition(), &b.XTitleXPosition()},
                      std::pair{&a.XTitleYPosition(), &b.XTitleYPosition()},
                      std::pair{&a.YTitleXPosition(), &b.YTitleXPosition()},
                      std::pair{&a.YTitleYPosition(), &b.YTitleYPosition()}}) {
    EXPECT_EQ(x->GeneralGraph(), y->GeneralGraph());
    EXPECT_EQ(x->XYView(), y->XYView());
  }
}

TEST_F(TitleFormatsTableTest, EveryStoredMemberRoundTrips) {
  for (long customCount : {0L, 2L}) {
    SCOPED_TRACE(customCount);
    std::shared_ptr<colTitles> titles;
    CreateTitleFormatSets(titles, results);
    FillEveryStoredMember(*titles->Item("8"), customCount);
    // A second set far from the first, so a block read from the wrong place in the stream shows up
    // in at least one of them.
    FillEveryStoredMember(*titles->Item("34"), customCount);
    SaveTitleFormats(*db, *titles);
    auto back = Read(customCount);
    ExpectSameStoredMembers(*titles->Item("8"), *back->Item("8"), customCount);
    ExpectSameStoredMembers(*titles->Item("34"), *back->Item("34"), customCount);
    // The y title's texts start at 15 with the concentration title. Five fixed texts take 15 to
    // 19, so the first custom one is "text 20". With no custom texts, asking for one gives an
    // empty text.
    EXPECT_EQ(back->Item("8")->YTitle().CustomBased("1"), customCount ? "text 20" : "");
  }
}

TEST_F(TitleFormatsTableTest, BlockLayoutAndTextForms) {
  std::shared_ptr<colTitles> titles;
  CreateTitleFormatSets(titles, results);
  SetDefaultTitleFormats(*titles, 2, true);
  // A value without a short decimal form. Its text below has 16 digits, enough to give the same
  // double again.
  titles->Item("1")->MainTitleXPosition = 1.0 / 3.0;
  // Every title holds the two custom texts: 47 rows a block.
  for (const auto &set : *titles)
    for (clsPrimaryTitles *t : {&set->Maintitle(), &set->XTitle(), &set->YTitle()})
      for (const char *k : {"1", "2"})
        t->AddACustomBasedTitle("", k);
  SaveTitleFormats(*db, *titles);
  const auto d = Descriptions();
  // A block is one key row, 3 titles of 5 fixed and 2 custom texts (21), 12 font rows, 10
  // positions and 3 flags: 47 in all. The assertion is fatal because the indexes below would
  // otherwise run past the end.
  ASSERT_EQ(d.size(), 60u * 47u);
  EXPECT_EQ(d[0], "1Picture key");
  EXPECT_EQ(d[1], "1Main Title Concentration Based");
  EXPECT_EQ(d[3], "1Main Title Eco Benchmark Based");
  EXPECT_EQ(d[6], "1Main Title Custom Based (1)");
  EXPECT_EQ(d[7], "1Main Title Custom Based (2)");
  // The x title's label says "Ecological" where the main title's says "Eco". The labels are what a
  // read looks for, so this difference is part of the file format.
  EXPECT_EQ(d[10], "1X Title Ecological Benchmark Based");
  EXPECT_EQ(d[46], "1Y Title Analysis Dependent");
  // Seven blocks of 47 rows come before it, so the eighth block starts at index 329.
  EXPECT_EQ(d[47 * 7], "8Picture key");
  // Matches the whole description, so asking for a label of set 1 does not also find the same
  // label of set 11. The text is placed in the SQL as it is, so it must not contain a single
  // quote.
  auto value = [&](const std::string &description) {
    return Rows(*db, "SELECT [Formats] FROM [Title Formats] WHERE [Description] = '" + description + "'");
  };
  EXPECT_EQ(value("8Picture key"), (std::vector<std::vector<std::string>>{{"8"}}));
  EXPECT_EQ(value("1Main Title X Position"), (std::vector<std::vector<std::string>>{{"0.3333333333333333"}}));
  EXPECT_EQ(value("1Main Title Font Bold"), (std::vector<std::vector<std::string>>{{"True"}}));
  EXPECT_EQ(value("1Main Title Font Italic"), (std::vector<std::vector<std::string>>{{"False"}}));
  EXPECT_EQ(value("1X Title X Position"), (std::vector<std::vector<std::string>>{{"0.5"}}));
  // An empty text is a zero-length value, not Null.
  EXPECT_EQ(value("11Main Title MARSSIM Based"), (std::vector<std::vector<std::string>>{{""}}));
}

TEST_F(TitleFormatsTableTest, MissingTableGivesTheDefaultsWithACustomTextInEveryTitle) {
  auto titles = Read(2, false);
  std::shared_ptr<colTitles> defaults;
  CreateTitleFormatSets(defaults, results);
  // The expected sets come from the same calls and arguments that the read should fall back on,
  // with the direction flag false as in the read above.
  SetDefaultTitleFormats(*defaults, 2, false);
  ASSERT_EQ(titles->Count(), 60);
  for (const auto &set : *defaults) {
    auto read = titles->Item(set->Key());
    // Fatal, because the lines below use the pointer.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Maintitle().ConcentrationBased(), set->Maintitle().ConcentrationBased()) << set->Key();
    EXPECT_EQ(read->XTitle().HumanHealthBased(), set->XTitle().HumanHealthBased()) << set->Key();
    EXPECT_EQ(read->Maintitle().NumberOfCustomBasedValues(), 2) << set->Key();
    EXPECT_EQ(read->Maintitle().CustomBased("2"), set->Maintitle().CustomBased("2")) << set->Key();
    EXPECT_EQ(read->XTitle().NumberOfCustomBasedValues(), 2) << set->Key();
  }
  // Written and read again, the defaults keep their places row for row.
  SaveTitleFormats(*db, *titles);
  // The table exists now, so this read takes its values from the stored rows and not from the
  // defaults.
  auto again = Read(2, false);
  for (const auto &set : *titles)
    ExpectSameStoredMembers(*set, *again->Item(set->Key()), 2);
}

// The table keeps no z titles; a set read back from it has the z title the project's sets
// were made with, the direction of the file's kind, and not an empty one: the depth axis of
// a reopened project's 3D picture keeps its title.
TEST_F(TitleFormatsTableTest, ZTitlesReadBackAsTheSetsWereMadeWithThem) {
  for (bool directionFlag : {true, false}) {
    SCOPED_TRACE(directionFlag);
    std::shared_ptr<colTitles> titles;
    CreateTitleFormatSets(titles, results);
    SetDefaultTitleFormats(*titles, 1, directionFlag);
    SaveTitleFormats(*db, *titles);
    auto back = Read(1, directionFlag);
    // Spelled out here, so the test does not merely compare two results of the same default
    // routine.
    const std::string direction = directionFlag ? "|Database Direction|" : "|KOVA Direction|";
    EXPECT_EQ(back->Item("8")->ZTitle().ConcentrationBased(), direction);
    EXPECT_EQ(back->Item("1")->ZTitle().ConcentrationBased(), direction);
    for (const auto &set : *titles)
      EXPECT_EQ(back->Item(set->Key())->ZTitle().ConcentrationBased(), set->ZTitle().ConcentrationBased())
          << set->Key();
  }
}

// Stored blocks that do not match the collection: a deleted result's block before a result
// that is still there, and a table written before a custom analysis was set up.
TEST_F(TitleFormatsTableTest, BlocksAreFoundByKeyAndRowsByLabel) {
  // Stands for the project at the time of saving, with two results. The fixture's own collection
  // later gets only "Kept", as if "Gone" had been deleted in between.
  colResults stored;
  for (const char *name : {"Gone", "Kept"}) {
    auto r = std::make_shared<clsResult>();
    r->setName(name);
    stored.AddExistingResult(r);
  }
  std::shared_ptr<colTitles> titles;
  CreateTitleFormatSets(titles, stored);
  // No custom texts are stored, so a block has 41 rows, while the read below asks for one per
  // title and would expect 44. A reader that stepped by a fixed block size would drift further off
  // with every set.
  SetDefaultTitleFormats(*titles, 0, true);
  titles->Item("Kept")->Maintitle().setConcentrationBased("Kept title");
  titles->Item("9")->XTitle().setConcentrationBased("x of nine");
  SaveTitleFormats(*db, *titles);

  auto kept = std::make_shared<clsResult>();
  kept->setName("Kept");
  results.AddExistingResult(kept);
  auto back = Read(1);
  // The file holds 62 blocks, 60 fixed and two for results. The block of "Gone" is passed over,
  // which leaves 61 sets.
  EXPECT_EQ(back->Count(), 61);
  EXPECT_EQ(back->Item("Kept")->Maintitle().ConcentrationBased(), "Kept title");
  EXPECT_EQ(back->Item("9")->XTitle().ConcentrationBased(), "x of nine");
  EXPECT_EQ(back->Item("9")->XTitle().CustomBased("1"), "");
  // The font rows come after the custom texts in a block, so the right name here shows that the
  // missing custom rows did not shift what follows.
  EXPECT_EQ(back->Item("9")->XTitleFontName, "Times New Roman");
}

TEST_F(TitleFormatsTableTest, ADamagedTableFailsTheReadAndKeepsTheSets) {
  // The defaults are saved without custom texts, so a block has 41 rows. Deleting the rows above
  // MAX - 41 therefore removes exactly the last block, and deleting the MAX row alone cuts that
  // block short.
  struct Case {
    const char *what;
    std::string sql;
  } cases[] = {
      {"a row missing from the stream", "DELETE FROM [Title Formats] WHERE [TableIndexer] = 100"},
      {"a row of a picture content's block lost at the end",
       "DELETE FROM [Title Formats] WHERE [TableIndexer] = (SELECT MAX([TableIndexer]) FROM [Title "
       "Formats])"},
      {"a picture content without its block", "DELETE FROM [Title Formats] WHERE [TableIndexer] > (SELECT "
                                              "MAX([TableIndexer]) - 41 FROM [Title Formats])"},
  };
  for (const Case &c : cases) {
    std::shared_ptr<colTitles> titles;
    CreateTitleFormatSets(titles, results);
    SetDefaultTitleFormats(*titles, 0, true);
    // Rewrites the whole table, which repairs the damage done by the case before.
    SaveTitleFormats(*db, *titles);
    db->Execute(c.sql);
    auto before = std::make_shared<colTitles>();
    auto loaded = before;
    EXPECT_THROW(ReadTitleFormats(*db, loaded, 0, true, results), vbrt::RtError) << c.what;
    // Compares the pointers and not the contents: the read may hand over its new collection only
    // once it is complete, so after an error the caller still holds the old one.
    EXPECT_EQ(loaded, before) << c.what;
  }
}

TEST_F(TitleFormatsTableTest, NumbersOfCommaLocaleFilesAndWordFlagsReadBack) {
  std::shared_ptr<colTitles> titles;
  CreateTitleFormatSets(titles, results);
  SetDefaultTitleFormats(*titles, 0, true);
  SaveTitleFormats(*db, *titles);
  // Each case changes one row and checks both members, so the other one must keep its default, 0.5
  // for the position or true for the flag. A comma is read as the decimal sign, -1 counts as true,
  // and a text that is no flag gives false and not an error.
  struct Case {
    const char *label;
    const char *stored;
    double position;
    bool bold;
  } cases[] = {
      {"Main Title X Position", "0,25", 0.25, true}, {"Main Title X Position", "1E-05", 1e-5, true},
      {"Main Title Font Bold", "false", 0.5, false}, {"Main Title Font Bold", "0", 0.5, false},
      {"Main Title Font Bold", "-1", 0.5, true},     {"Main Title Font Bold", "not a flag", 0.5, false},
  };
  for (const Case &c : cases) {
    SaveTitleFormats(*db, *titles);
    // The description is the set's key followed by the label, such as "2Main Title Font Bold", so
    // only set 2 is changed.
    db->Execute("UPDATE [Title Formats] SET [Formats] = ? WHERE [Description] = ?",
                {dao::Value(c.stored), dao::Value(std::string("2") + c.label)});
    auto back = Read(0);
    EXPECT_EQ(back->Item("2")->MainTitleXPosition, c.position) << c.stored;
    EXPECT_EQ(back->Item("2")->MainTitleFontBold, c.bold) << c.stored;
  }
}

} // namespace
