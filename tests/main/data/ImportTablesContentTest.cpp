// The tables the first import writes, cell by cell with stored types, for a file with
// blanks, unconvertible cells, duplicate locations, several date forms, non-detects, a
// quoted field and an apostrophe in a name. The expected rows were worked out by hand
// from the conversion rules (numbers and dates that do not convert become Null, text
// stays text, contaminants are grouped in the order they first appear).
#include "main/data/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

#include "tests/support/NumberText.h"
#include <cstdio>

using namespace modDatabaseOperations;

namespace {

std::string Cell(const dao::Value &v) {
  switch (v.kind()) {
  case dao::Value::Kind::Null:
    return "Null";
  case dao::Value::Kind::Double:
    return "D:" + kova::test::GeneralDigits(v.AsDouble());
  case dao::Value::Kind::Date:
    return "T:" + kova::test::GeneralDigits(v.AsDouble(), 10);
  case dao::Value::Kind::Long:
    return "L:" + v.AsString();
  case dao::Value::Kind::Boolean:
    return "B:" + v.AsString();
  case dao::Value::Kind::Text:
    return "'" + v.AsString() + "'";
  }
  return "?";
}

// Every row of a table in TableIndexer order, cells joined with '|'; the first line
// lists the fields with their types.
std::vector<std::string> TypedDump(dao::Database &db, const std::string &table) {
  std::vector<std::string> lines;
  std::string header;
  for (const auto &field : db.TableDefs(table).Fields())
    header += field->Name() + ":" + std::to_string(field->Type()) + "|";
  lines.push_back(header);
  auto rs = db.OpenRecordset("SELECT * FROM [" + table + "] ORDER BY TableIndexer", dao::dbOpenSnapshot);
  while (!rs->Eof()) {
    std::string row;
    for (int i = 0; i < rs->Fields().Count(); ++i)
      row += Cell(rs->Fields(i).Value()) + "|";
    lines.push_back(row);
    rs->MoveNext();
  }
  return lines;
}

TEST(FirstImportTables, OriginalAndSelectedDataHoldEveryCellWithItsType) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  datatest::Project p = datatest::BuildProject(datatest::FixturePath("data/mixed-samples.csv"), "mixed");
  // Original Data: every cell as the text read (blanks around unquoted cells dropped, the
  // quoted comma kept), the apostrophe taken out of the name, rows numbered in file order.
  const std::vector<std::string> original{
      "Easting:10|Northing:10|Depth:10|Name:10|CAS:10|Value:10|Detect:10|Media:10|Time:10|Lab:10|"
      "TableIndexer:4|",
      "'100.5'|'200'|'0'|'Lead'|'7439-92-1'|'12.5'|'1'|'SO'|'2020-01-15'|'A'|L:1|",
      "'101'|'201'|'1.5'|'Benzene'|'71-43-2'|'0.3'|'0'|'GW'|'3/4/2021 10:30 AM'|'B'|L:2|",
      "'100.5'|'200'|'0'|'Lead'|''|'15'|'1.0'|'SO'|'2020-01-16'|''|L:3|",
      "'1e2'|'2E2'|'0'|'ONeil Acid'|'99-9'|'<0.5'|'0'|'SO'|'not a date'|'C, north'|L:4|",
      "'102'|''|'2'|'Benzene'|'71-43-2'|''|'1'|'GW'|''|'D'|L:5|",
      "'abc'|'203'|'3'|'Lead'|'7439-92-1'|'7'|'1'|'GW'|'12/31/2019'|'E'|L:6|",
      "'100.5'|'200'|'0'|'Lead'|'7439-92-1'|'9'|'0'|'SO'|'2020-01-15 08:00:00'|'F'|L:7|",
      "'0.1234567890123456'|'-0'|'0'|'Benzene'|'71-43-2'|'2.25'|'1'|'GW'|'2021-03-04'|'G'|L:8|",
  };
  EXPECT_EQ(TypedDump(*p.db, "Original Data"), original);
  // Selected Data: coordinates as numbers and Time as a date (Null where the text does not
  // convert), the rest text as it came; grouped Lead/SO, Benzene/GW, ONeil Acid/SO,
  // Lead/GW in order of first appearance and numbered again.
  const std::vector<std::string> selected{
      "Easting:7|Northing:7|Depth:7|Name:10|CAS:10|Value:10|Detect:10|Media:10|Time:8|Lab:10|DuplicateID:4|"
      "ChemicalId:4|ContaminantIsIncluded:4|TableIndexer:4|",
      "D:100.5|D:200|D:0|'Lead'|'7439-92-1'|'12.5'|'1'|'SO'|T:43845|'A'|L:0|L:1|L:-1|L:1|",
      "D:100.5|D:200|D:0|'Lead'|''|'15'|'1.0'|'SO'|T:43846|''|L:0|L:1|L:-1|L:2|",
      "D:100.5|D:200|D:0|'Lead'|'7439-92-1'|'9'|'0'|'SO'|T:43845.33333|'F'|L:0|L:1|L:-1|L:3|",
      "D:101|D:201|D:1.5|'Benzene'|'71-43-2'|'0.3'|'0'|'GW'|T:44259.4375|'B'|L:0|L:2|L:-1|L:4|",
      "D:102|Null|D:2|'Benzene'|'71-43-2'|''|'1'|'GW'|Null|'D'|L:0|L:2|L:-1|L:5|",
      "D:0.12345678901234559|D:0|D:0|'Benzene'|'71-43-2'|'2.25'|'1'|'GW'|T:44259|'G'|L:0|L:2|L:-1|L:6|",
      "D:100|D:200|D:0|'ONeil Acid'|'99-9'|'<0.5'|'0'|'SO'|Null|'C, north'|L:0|L:3|L:-1|L:7|",
      "Null|D:203|D:3|'Lead'|'7439-92-1'|'7'|'1'|'GW'|T:43830|'E'|L:0|L:4|L:-1|L:8|",
  };
  EXPECT_EQ(TypedDump(*p.db, "Selected Data"), selected);
  EXPECT_EQ(p.numberOfContaminants, 4);
  EXPECT_TRUE(p.threeD);
  EXPECT_EQ(p.extent[0], 0.1234567890123456);
  EXPECT_EQ(p.extent[1], 102.0);
  EXPECT_EQ(p.extent[2], 0.0);
  EXPECT_EQ(p.extent[3], 203.0);
  EXPECT_EQ(p.extent[4], 0.0);
  EXPECT_EQ(p.extent[5], 3.0);
}

} // namespace
