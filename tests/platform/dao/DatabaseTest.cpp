#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>

using namespace dao;
using dao::test::ErrorOf;

TEST(DatabaseTest, SmokeAddSeekRead) {
  auto db = test::NewDatabase("smoke");
  test::MakeItemsTable(*db);
  auto rs = db->OpenRecordset("Items");
  for (int i = 0; i < 3; ++i) {
    rs->AddNew();
    rs->Set("Name", "n" + std::to_string(i));
    rs->Set("Amount", 1.5 * i);
    rs->Update();
  }
  EXPECT_EQ(rs->RecordCount(), 3);
  rs->SetIndex("Name");
  rs->Seek("=", "N1");
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Fields("amount").Value().AsDouble(), 1.5);
  EXPECT_EQ(rs->Fields("ID").Value().AsLong(), 2);
  rs->Seek("=", "zz");
  EXPECT_TRUE(rs->NoMatch());
  EXPECT_EQ(ErrorOf([&] { rs->Fields("Name").Value(); }), 3021);
}
