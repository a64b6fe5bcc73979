// The contaminant a picture is named after.
#include "main/plot/PictureSetupsSupport.h"

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"

namespace {

// The session is shared by the whole test program, so the fixture fills in what the name lookup
// needs and clears it again after the test.
class CurrentAnalyteNameTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Two contaminants, then the eleven pooled entries named after their media.
    kova::CurrentSession().Contaminants().count = 2;
    // Contaminants are numbered from 1, so slot 0 stays blank. Slots 1 and 2 are the real ones and
    // the pooled entries start at 3; 1 + 2 + 11 gives the size of 14 set below.
    kova::CurrentSession().Contaminants().names = {"",        "Arsenic",    "Lead", "AllSurfacewater",
                                                   "AllSoil", "AllSediment"};
    kova::CurrentSession().Contaminants().names.resize(14, "AllOther");
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
  }
  void TearDown() override {
    kova::CurrentSession().Records().mediaData.reset();
    kova::CurrentSession().Contaminants().names.clear();
    kova::CurrentSession().SetCurrentContaminant(0);
    kova::CurrentSession().Contaminants().count = 0;
  }
};

TEST_F(CurrentAnalyteNameTest, APooledPictureIsNamedAfterThePooledDataOfItsOwnMedium) {
  struct Case {
    long chemical, medium;
    const char *name;
  };
  // Numbers up to the count of 2 ignore the medium. Above it the medium picks the name: 3 in
  // medium 2 gives slot 2 + 2, AllSoil. Medium 0 gives the same name as medium 1, and 20 lies past
  // the 14 names and gives an empty one.
  for (const Case &c :
       {Case{1, 2, "Arsenic"}, Case{2, 1, "Lead"}, Case{3, 1, "AllSurfacewater"}, Case{3, 2, "AllSoil"},
        Case{3, 3, "AllSediment"}, Case{3, 0, "AllSurfacewater"}, Case{4, 2, "AllSoil"}, Case{20, 2, ""}}) {
    SCOPED_TRACE(std::to_string(c.chemical) + " in medium " + std::to_string(c.medium));
    kova::CurrentSession().SetCurrentContaminant(c.chemical);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    EXPECT_EQ(plot::CurrentAnalyteName(), c.name);
  }
}

} // namespace
