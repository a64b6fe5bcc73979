#include <gtest/gtest.h>

#include <string>

#include "risklib/common/NotAvailable.h"

namespace {

struct RecordFake {
  long id = 0;
  std::string description;
  void setErrorID(long value) { id = value; }
  void setErrorDescription(const std::string &value) { description = value; }
};

TEST(NotAvailableHelper, OneTextAndOneErrorNumberThatIsNotTheCancel) {
  EXPECT_EQ(plova::NotAvailableText("Estimation"), "Estimation is not available yet.");
  EXPECT_EQ(plova::NotAvailableText("Creating a prior data set", "no prior was made"),
            "Creating a prior data set is not available yet; no prior was made.");
  RecordFake record;
  plova::RefuseNotAvailable(record, "The sign test");
  EXPECT_EQ(record.id, 1);
  EXPECT_NE(record.id, -1) << "-1 is the analyst's cancel";
  EXPECT_EQ(record.description, "The sign test is not available yet.");
}

} // namespace
