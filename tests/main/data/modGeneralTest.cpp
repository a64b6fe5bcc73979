#include "main/data/modGeneral.h"

#include <gtest/gtest.h>

namespace {

TEST(SortInclusionListAlphabetically, NamesInOrderWithoutRegardToCaseKeepTheirNumbers) {
  std::vector<std::string> names;
  std::vector<long> numbers;
  modGeneral::SortInclusionListAlphabetically({"", "zinc", "Arsenic", "lead", "arsenic"}, {0, 4, 7, 2, 9},
                                              names, numbers);
  // Equal names (without regard to case) keep their order.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Arsenic", "arsenic", "lead", "zinc"}));
  EXPECT_EQ(numbers, (std::vector<long>{0, 7, 9, 2, 4}));
}

TEST(SortInclusionListAlphabetically, NoNameLeavesTheOutputsUntouched) {
  std::vector<std::string> names{"", "kept"};
  std::vector<long> numbers{0, 5};
  modGeneral::SortInclusionListAlphabetically({""}, {0}, names, numbers);
  EXPECT_EQ(names, (std::vector<std::string>{"", "kept"}));
  EXPECT_EQ(numbers, (std::vector<long>{0, 5}));
}

} // namespace
