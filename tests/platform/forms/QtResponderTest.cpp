#include <gtest/gtest.h>

#include "platform/forms/QtResponder.h"

using forms::QtResponder;

TEST(QtResponder, FilterStringBecomesQtNameFilters) {
  EXPECT_EQ(QtResponder::qtNameFilters("KOVA files (*.kvd)|*.kvd|All files|*.*"),
            QStringList({"KOVA files (*.kvd) (*.kvd)", "All files (*.*)"}));
  EXPECT_EQ(QtResponder::qtNameFilters("Text|*.txt;*.csv"), QStringList({"Text (*.txt *.csv)"}));
  // A dangling description without a pattern is dropped.
  EXPECT_EQ(QtResponder::qtNameFilters("Text|*.txt|Lonely"), QStringList({"Text (*.txt)"}));
  EXPECT_TRUE(QtResponder::qtNameFilters("").isEmpty());
}
