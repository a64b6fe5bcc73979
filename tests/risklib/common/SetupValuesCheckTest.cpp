// The check of a file of screening values once its names and CAS columns are chosen: every
// other column holds numbers or empty cells, and a file that breaks this (a text, an infinite
// number, a number written with separators, a name of a megabyte beside it) is refused naming
// the file, the line or row, the column and the cell, each file read in a child that is stopped
// when it runs on.
#include "risklib/common/SetupValuesCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/support/ChildWithTimeLimit.h"
#include "tests/support/ShippedDatabases.h"
#include "tests/support/TestHome.h"

namespace {

using SetupValuesImport::SetupSource;

const char *const kFix = "If the column holds the names or the CAS numbers, choose it as such on this page; "
                         "otherwise write a number there, or leave the cell empty (NULL).";

std::string WriteFile(const std::string &name, const std::string &text) {
  static const std::string folder = kova::test::MakeScratchFolder("valuecolumns");
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// What the check says of the source, in a child stopped after ten seconds: "taken", or the
// words after "... cannot be used: " without the closing sentence.
std::string Outcome(const SetupSource &source, const std::vector<std::string> &columns, long names,
                    long cas) {
  const kova::test::TimedChildRun run =
      kova::test::RunInChildWithTimeLimit(std::chrono::seconds(10), [&]() -> std::string {
        try {
          SetupValuesCheck::CheckValueColumns(source, outsidedb::Kind::Custom, columns, names, cas);
          return "taken";
        } catch (const outsidetables::Refused &refusal) {
          const std::string said = refusal.what();
          const std::string start = "The custom screening values file " + source.path + " cannot be used: ";
          const std::string end = " Nothing was copied into the project.";
          if (said.rfind(start, 0) != 0 || said.size() < start.size() + end.size() ||
              said.compare(said.size() - end.size(), end.size(), end) != 0)
            return "unexpected: " + said;
          return said.substr(start.size(), said.size() - start.size() - end.size());
        }
      });
  return run.ended ? run.text : "(still checking after ten seconds)";
}

const std::vector<std::string> kColumns{"Name", "CAS", "SoilRBC", "WaterRBC"};

TEST(SetupValueColumns, ACommaDelimitedFilesValueColumnsHoldNumbersOrNothing) {
  const std::string megabyte(1 << 20, 'N');
  const struct {
    const char *what;
    std::string rows; // below the line of column names
    long cas;         // 0-based; -1 none
    std::string outcome;
  } cases[] = {
      {"numbers and empty cells", "Lead,7439921,400,\nZinc,,1E-3, 0.5 \n", 1, "taken"},
      {"a text", "Lead,7439921,400,\nArsenic,7440382,abc,0.01\n", 1,
       "line 3 (\"Arsenic\"), the column \"SoilRBC\" holds \"abc\", which is not a number. " +
           std::string(kFix)},
      {"ND in the second column of values", "Lead,7439921,400,ND\n", 1,
       "line 2 (\"Lead\"), the column \"WaterRBC\" holds \"ND\", which is not a number. " +
           std::string(kFix)},
      {"CAS numbers with hyphens, the CAS column not chosen", "Arsenic,7440-38-2,0.39,\n", -1,
       "line 2 (\"Arsenic\"), the column \"CAS\" holds \"7440-38-2\", which is not a number. " +
           std::string(kFix)},
      {"the same with the CAS column chosen", "Arsenic,7440-38-2,0.39,\n", 1, "taken"},
      {"a number with a thousands separator", "Lead,7439921,\"1,000\",\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"1,000\", a number only with its separators. Write "
       "the "
       "number without separators (1000, 0.5, 1E-3), or leave the cell empty (NULL)."},
      // A value of blanks is an empty cell, quoted or not, as the screens take it.
      {"values of blanks", "Lead,7439921,\"   \",\" \t \"\nZinc,,   ,\t\n", 1, "taken"},
      // The language would read these as 16, 15 and 10; no laboratory file means that.
      {"a hexadecimal number", "Lead,7439921,&H10,\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"&H10\", which is not a number. " +
           std::string(kFix)},
      {"an octal number", "Lead,7439921,400,&O17\n", 1,
       "line 2 (\"Lead\"), the column \"WaterRBC\" holds \"&O17\", which is not a number. " +
           std::string(kFix)},
      {"an exponent written with D", "Lead,7439921,1d1,\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"1d1\", which is not a number. " +
           std::string(kFix)},
      {"a number beyond every double", "Lead,7439921,1e400,\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"1e400\", which is not a number. " +
           std::string(kFix)},
      // A risk or screen multiplies such numbers: a product of a dozen of them would overflow.
      {"a number too large to compute with", "Lead,7439921,1e308,\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"1e308\", a number too large for KOVA to compute "
       "with (the risk and dose models multiply a dozen or so such numbers, and the product would exceed the largest number a computer can hold). Write 0 or a number of magnitude from 1E-25 to 1E+25 "
       "there, or leave the cell empty (NULL)."},
      // A large negative number is large in its magnitude; products of numbers near 0 would underflow.
      {"a negative number too large in magnitude", "Lead,7439921,-1E+26,\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"-1E+26\", a number too large in magnitude for "
       "KOVA to compute with (the risk and dose models multiply a dozen or so such numbers, and the product would exceed the largest number a computer can hold). Write 0 or a number of magnitude "
       "from 1E-25 to 1E+25 there, or leave the cell empty (NULL)."},
      {"a negative number too close to 0", "Lead,7439921,-1e-26,\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"-1e-26\", a number too close to 0 for KOVA to "
       "compute with (the risk and dose models multiply a dozen or so such numbers, and the product would fall below the smallest number a computer can hold). Write 0 or a number of magnitude from "
       "1E-25 to 1E+25 there, or leave the cell empty (NULL)."},
      {"numbers at the magnitudes KOVA carries", "Lead,7439921,-1E+25,1e-25\nZinc,,0,1E25\n", 1, "taken"},
      {"a name of a megabyte and a text beside it", megabyte + ",1,x,\n", 1,
       "line 2 (\"" + std::string(60, 'N') +
           " ...\"), the column \"SoilRBC\" holds \"x\", which is not a "
           "number. " +
           kFix},
      {"a text of a megabyte", "Lead,1," + megabyte + ",\n", 1,
       "line 2 (\"Lead\"), the column \"SoilRBC\" holds \"" + std::string(60, 'N') +
           " ...\", which is not a "
           "number. " +
           kFix},
  };
  for (const auto &c : cases) {
    const std::string path = WriteFile("values.csv", "Name,CAS,SoilRBC,WaterRBC\n" + c.rows);
    EXPECT_EQ(Outcome({path, SetupValuesImport::kDelimitedFile, ""}, kColumns, 0, c.cas), c.outcome)
        << c.what;
  }
}

// A database table is read through its private copy: a text is refused as in a comma-delimited
// file, a Null, a text of blanks (an empty one too) and a number stored as a number are taken,
// and an infinite number is refused.
TEST(SetupValueColumns, ADatabaseTablesValueColumnsHoldNumbersOrNothing) {
  const std::vector<std::string> columns{"Contaminant", "CAS", "Residential Soil (mg/kg)",
                                         "Industrial Soil (mg/kg)"};
  const std::string table = "in its table \"Screening Values\", ";
  const struct {
    const char *what;
    std::string change;
    std::string outcome;
  } cases[] = {
      {"the worked example", "", "taken"},
      {"an empty cell", "UPDATE \"Screening Values\" SET \"Industrial Soil (mg/kg)\" = NULL", "taken"},
      {"abc for Arsenic",
       "UPDATE \"Screening Values\" SET \"Residential Soil (mg/kg)\" = 'abc' WHERE Contaminant = 'Arsenic'",
       table +
           "row 1 (\"Arsenic\"), the field \"Residential Soil (mg/kg)\" holds \"abc\", which is not a "
           "number. " +
           kFix},
      {"an empty text",
       "UPDATE \"Screening Values\" SET \"Industrial Soil (mg/kg)\" = '' WHERE Contaminant = 'Lead'",
       "taken"},
      {"a text of blanks",
       "UPDATE \"Screening Values\" SET \"Industrial Soil (mg/kg)\" = '  ' WHERE Contaminant = 'Lead'",
       "taken"},
      {"a hexadecimal number",
       "UPDATE \"Screening Values\" SET \"Residential Soil (mg/kg)\" = '&H10' WHERE Contaminant = 'Arsenic'",
       table +
           "row 1 (\"Arsenic\"), the field \"Residential Soil (mg/kg)\" holds \"&H10\", which is not a "
           "number. " +
           kFix},
      {"an exponent written with D",
       "UPDATE \"Screening Values\" SET \"Residential Soil (mg/kg)\" = '1d1' WHERE Contaminant = 'Arsenic'",
       table +
           "row 1 (\"Arsenic\"), the field \"Residential Soil (mg/kg)\" holds \"1d1\", which is not a "
           "number. " +
           kFix},
      {"an infinite number",
       "UPDATE \"Screening Values\" SET \"Industrial Soil (mg/kg)\" = 9e999 WHERE Contaminant = 'Lead'",
       table +
           "row 2 (\"Lead\"), the field \"Industrial Soil (mg/kg)\" holds an infinite number, which is no "
           "number KOVA can compute with. Write a number there, or leave the cell empty (NULL)."},
  };
  for (const auto &c : cases) {
    const std::string path = kova::test::BuildShippedFile("zarn_screeningvalues-Example.mdb", c.change);
    EXPECT_EQ(Outcome({path, SetupValuesImport::kDatabaseFile, "Screening Values"}, columns, 0, 1), c.outcome)
        << c.what;
  }
}

} // namespace
