#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"

#include "main/core/clsMediaData.h"

#include <gtest/gtest.h>

using namespace modDatabaseOperations;

namespace {

TEST(SmartMatchContaminantNames, ClassesByNameAndCAS) {
  // Existing: 1 Lead/SO (7439), 2 Lead/SO (other CAS), 3 Zinc/SO (""), 4 Lead/GW, 5 Tin/SO (7440),
  // 6 "Arsenic "/SO ("7440-38-2 ", as a project made before its import cut blanks holds it) and
  // 7 its namesake without blanks, 8 "Nickel " only with blanks, 9 Mercury/SO (""), 10 Chromium/SO.
  const std::vector<std::string> names{"",         "Lead",    "Lead",    "Zinc",    "Lead",    "Tin",
                                       "Arsenic ", "Arsenic", "Nickel ", "Mercury", "Chromium"};
  const std::vector<std::string> cas{"",           "7439",      "9999",       "", "7439",     "7440",
                                     "7440-38-2 ", "7440-38-2", "7440-02-0 ", "", "7440-47-3"};
  const std::vector<long> media{0, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2};
  struct Case {
    const char *name, *cas;
    long medium, index, klass;
  } cases[] = {
      {"Lead", "7439", 2, 1, 2},
      {"Lead", "", 2, 1, 2},
      {"Lead", "1234", 2, 1, 1}, // the first Lead decides
      {"Lead", "9999", 2, 2, 2}, // unless another agrees exactly, name and CAS number
      {"Zinc", "123", 2, 3, 2},
      {"Tin", "7441", 2, 5, 1},
      {"Lead", "7439", 3, 4, 2},
      {"Copper", "7440", 2, 0, 0}, // same CAS, other name
      {"Zinc", "", 3, 0, 0},       // another medium only
      // The blanks around a name or a CAS number do not count; a CAS number of blanks is none.
      {"Lead ", "7439", 2, 1, 2},
      {"\tLead", " 7439", 2, 1, 2},
      {"Lead", "  ", 2, 1, 2},
      {"Nickel", "7440-02-0", 2, 8, 2},
      {"Nickel", "7440-02-1", 2, 8, 1},
      // The name as stored comes before the name without blanks, CAS numbers as stored first.
      {"Arsenic", "7440-38-2", 2, 7, 2},
      {"Arsenic", "", 2, 7, 2},
      {"Arsenic", "7440-38-3", 2, 7, 1},
      {"Arsenic ", "7440-38-2 ", 2, 6, 2},
      // Letter case does not count when the CAS numbers agree, both without one included.
      {"lead", "7439", 2, 1, 2},
      {"LEAD", "9999", 2, 2, 2},
      {"lead", "", 2, 0, 0},
      {"lead", "1234", 2, 0, 0},
      {"zinc", "", 2, 3, 2},
      {"zinc", "123", 2, 0, 0},
      {"MERCURY", " ", 2, 9, 2},
      {"chromium", " 7440-47-3 ", 2, 10, 2},
      {"nickel", "7440-02-0", 2, 8, 2},
      {"lead", "7439", 3, 4, 2},
  };
  std::vector<std::string> newNames{""}, newCas{""};
  std::vector<long> newMedia{0};
  for (const Case &c : cases) {
    newNames.push_back(c.name);
    newCas.push_back(c.cas);
    newMedia.push_back(c.medium);
  }
  std::vector<long> indexes, classes;
  SmartMatchContaminantNames(names, cas, media, newNames, newCas, newMedia, indexes, classes);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(indexes[i + 1], cases[i].index) << i;
    EXPECT_EQ(classes[i + 1], cases[i].klass) << i;
  }
}

TEST(MatchNewContaminantsToExisting, OneWindowPerCommonMediumInMediumOrder) {
  const std::vector<std::string> names{"", "Lead", "Zinc", "Lead"};
  const std::vector<std::string> cas{"", "", "", ""};
  const std::vector<long> media{0, 3, 2, 2};
  clsMediaData project, incoming;
  project.setMediaIsAvailable(2, true);
  project.setMediaIsAvailable(3, true);
  incoming.setMediaIsAvailable(2, true);
  incoming.setMediaIsAvailable(3, true);
  incoming.setMediaIsAvailable(7, true);
  std::vector<std::string> captions;
  std::vector<std::vector<long>> recommendations;
  CurrentImportWindows().ContaminantMatchWindow =
      [&](const std::vector<std::string> &newNames, const std::vector<std::string> &,
          const std::vector<std::string> &, const std::vector<std::string> &, const std::vector<long> &,
          const std::vector<long> &recommended, std::vector<bool> &registered, long &count,
          std::vector<long> &choices, const std::string &caption, bool &ok) {
        captions.push_back(caption);
        recommendations.push_back(recommended);
        registered.assign(newNames.size(), true);
        choices = recommended;
        count = static_cast<long>(newNames.size()) - 1;
        ok = true;
      };
  std::vector<long> result;
  bool goOn = true;
  // New: 1 Lead/SO, 2 Benzene/SO, 3 Lead/GW, 4 Ozone/AIR.
  MatchNewContaminantsToExisting(names, cas, media, project, {"", "Lead", "Benzene", "Lead", "Ozone"},
                                 {"", "", "", "", ""}, {0, 2, 2, 3, 7}, incoming, result, goOn);
  RestoreImportWindows();
  EXPECT_TRUE(goOn);
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Match New Soil Contaminants", "Match New Groundwater Contaminants"}));
  // Soil choices are Zinc (1) and Lead (2): Lead/SO is recommended choice 2.
  EXPECT_EQ(recommendations[0], (std::vector<long>{0, 2, 0}));
  EXPECT_EQ(result, (std::vector<long>{0, 3, 0, 1, 0}));
}

TEST(MatchNewContaminantsToExisting, CancelStopsBeforeLaterMedia) {
  clsMediaData project, incoming;
  for (long m : {1, 2}) {
    project.setMediaIsAvailable(m, true);
    incoming.setMediaIsAvailable(m, true);
  }
  int windows = 0;
  CurrentImportWindows().ContaminantMatchWindow = [&](auto &...args) {
    ++windows;
    std::get<10>(std::forward_as_tuple(args...)) = false;
  };
  std::vector<long> result;
  bool goOn = true;
  MatchNewContaminantsToExisting({"", "A", "B"}, {"", "", ""}, {0, 1, 2}, project, {"", "A", "B"},
                                 {"", "", ""}, {0, 1, 2}, incoming, result, goOn);
  RestoreImportWindows();
  EXPECT_FALSE(goOn);
  EXPECT_EQ(windows, 1);
}

} // namespace
