/*
 * Creates the global objects, then walks the step form collection from begin to end, so the order
 * of the keys is checked along with their names, and keys outside the list must find nothing.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "main/core/modGlobalVariables.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"

using namespace modGlobalVariables;

TEST(AppWindows, CreateTheStepFormsInTheirOrderAndWidth) {
  CreateGlobalObjects();
  const std::vector<std::string> expected = {"1",  "11", "21", "12", "14", "16", "13", "28",
                                             "5",  "26", "6",  "15", "27", "18", "23", "30",
                                             "22", "24", "25", "19", "4",  "31", "32", "35"};
  std::vector<std::string> keys;
  for (auto it = gcolStepForms->begin(); it != gcolStepForms->end(); ++it) {
    keys.push_back(it.Key());
    // 5500 / 15 = 366.67, so the width must be rounded, not cut to 366.
    EXPECT_EQ((*it)->width(), 367) << it.Key(); // 5500 twips at 15 twips a pixel
  }
  EXPECT_EQ(keys, expected);
  for (const char *none : {"2", "3", "7", "36"})
    EXPECT_EQ(gcolStepForms->Item(none), nullptr) << none;
  EXPECT_NE(gcolStepForms->Item("22"), gcolStepForms->Item("24")) << "separate blank step forms";
}
