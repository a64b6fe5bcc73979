// Reading a stored value into a Double or Boolean variable: an empty field is not a 0.
#include "platform/dao/NullAssignment.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

using namespace dao;
using dao::test::ErrorOf;

namespace {

std::shared_ptr<Database> TableWithAnEmptyRow() {
  auto db = test::NewDatabase("nulls");
  auto t = db->CreateTableDef("Values");
  t->Fields().Append(t->CreateField("Amount", dbDouble));
  t->Fields().Append(t->CreateField("Flag", dbBoolean));
  db->TableDefs().Append(t);
  auto rs = db->OpenRecordset("Values");
  rs->AddNew();
  rs->Set("Amount", 0.0);
  rs->Set("Flag", false);
  rs->Update();
  rs->AddNew();
  rs->Update(); // both fields left empty
  return db;
}

} // namespace

TEST(NullAssignmentTest, AnEmptyValueRaises94AndAStoredZeroReadsBack) {
  auto db = TableWithAnEmptyRow();
  auto rs = db->OpenRecordset("Values");
  rs->MoveFirst();
  EXPECT_EQ(AssignedDouble(rs->Fields("Amount").Value()), 0.0);
  EXPECT_FALSE(AssignedBool(rs->Fields("Flag").Value()));
  rs->MoveNext();
  EXPECT_EQ(ErrorOf([&] { (void)AssignedDouble(rs->Fields("Amount").Value()); }), 94);
  // A Yes/No field is never empty: left unset it holds False.
  EXPECT_FALSE(AssignedBool(rs->Fields("Flag").Value()));
  EXPECT_EQ(ErrorOf([&] { (void)AssignedBool(Value()); }), 94);
  // The lenient reads keep taking an empty field as 0 and False.
  EXPECT_EQ(rs->Fields("Amount").Value().AsDouble(), 0.0);
  EXPECT_FALSE(rs->Fields("Flag").Value().AsBool());
}

TEST(NullAssignmentTest, TheRaisedErrorCarriesTheStandardText) {
  try {
    (void)AssignedDouble(Value());
    FAIL() << "no error raised";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 94);
    EXPECT_EQ(e.Description(), "Invalid use of Null");
  }
}
