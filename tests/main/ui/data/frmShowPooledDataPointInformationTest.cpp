// The pooled data point window: one row per included contaminant of the medium with a sample
// exactly at the point, in the medium's order.
#include "main/ui/data/frmShowPooledDataPointInformation.h"

#include "main/core/clsDuplicatesData.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/InformationGridModel.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "main/core/Session.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgressWindow.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Each test fills the window from a hand-built point instead of from a click on a map. Most of the
// point's fields are pointers into the current session's records or into members of this fixture,
// so the project has to be created before they are taken, and both must outlive the call to Fill.
class PooledPointTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // Soil: Lead (two samples at the point, not duplicates of each other here since their
    // depths differ in the file only by a note), Arsenic and Copper; Zinc in groundwater.
    CreateProjectWithData(dir + "/pooled.kvd", "Lead,,0,0,0,5,1,SO,1/5/2020\n"
                                               "Zinc,,0,0,0,3,0,GW,3/1/2020\n"
                                               "Arsenic,,0,0,0,1,1,SO,6/6/2020\n"
                                               "Copper,,0,0,0,2,1,SO,6/6/2020\n"
                                               "Arsenic,,4,4,0,9,1,SO,6/6/2020\n");
    // Medium 2 is the one the SO samples belong to. The same number picks countPerMedium and
    // ofMedium below, so the three have to agree.
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    point.db = kova::CurrentSession().ProjectDatabase().get();
    point.numberOfContaminants = kova::CurrentSession().Contaminants().count;
    point.importColumnNames = &kova::CurrentSession().DataColumns().names;
    point.numberOfMediaContaminants = kova::CurrentSession().Contaminants().countPerMedium.at(2);
    // This is a copy, so a test can switch a contaminant off without changing the session's own
    // flags.
    included = kova::CurrentSession().Contaminants().included;
    point.contaminantIsIncluded = &included;
    point.mediaTypeContaminants = &kova::CurrentSession().Contaminants().ofMedium;
    point.media = kova::CurrentSession().Records().mediaData.get();
    point.query = &query;
    point.primaryDataColumn = kova::CurrentSession().DataColumns().primary;
    point.contaminantNames = &kova::CurrentSession().Contaminants().names;
    point.duplicates = kova::CurrentSession().Records().duplicatesData.get();
  }
  // Contaminants are numbered from 1, so the search skips slot 0. An unknown name gives 0, which
  // is no contaminant's number.
  long NumberOf(const std::string &name) {
    for (std::size_t c = 1; c < kova::CurrentSession().Contaminants().names.size(); ++c)
      if (kova::CurrentSession().Contaminants().names[c] == name)
        return static_cast<long>(c);
    return 0;
  }
  frmShowPooledDataPointInformation::Point point;
  std::vector<bool> included;
  clsQueryParameters query = datatest::UnboundedQuery();
};

TEST_F(PooledPointTest, TheIncludedContaminantsOfTheMediumWithASampleAtThePoint) {
  // Copper has a soil sample at the same place as Lead and Arsenic, so only its cleared flag can
  // keep it out of the window.
  included[static_cast<std::size_t>(NumberOf("Copper"))] = false;
  frmShowPooledDataPointInformation window;
  bool ok = false;
  window.Fill(point, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(window.windowTitle(), "Pooled Data Point");
  InformationGridModel &model = window.Model();
  ASSERT_EQ(model.DataRowCount(), 2) << "Lead and Arsenic; Copper is excluded, Zinc is of another medium";
  std::vector<std::string> names;
  for (int r = 0; r < 2; ++r)
    names.push_back(model.data(model.index(r, 0), Qt::DisplayRole).toString().toStdString());
  // The expected order is taken from the medium's own list rather than from the order of the
  // import file, so the test does not depend on how the import numbers contaminants.
  std::vector<std::string> inMediumOrder;
  for (long k = 1; k <= point.numberOfMediaContaminants; ++k) {
    const std::string &name = kova::CurrentSession().Contaminants().names.at(
        static_cast<std::size_t>(kova::CurrentSession().Contaminants().ofMedium[2][k]));
    if (name == "Lead" || name == "Arsenic")
      inMediumOrder.push_back(name);
  }
  EXPECT_EQ(names, inMediumOrder);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
  EXPECT_EQ(model.DataColCount(), 9);

  // Only the last Arsenic line lies at 4, 4, and its value 9 is expected in column 5. The same
  // window is filled again, so the two earlier rows must be gone and not added to.
  point.x = 4;
  point.y = 4;
  window.Fill(point, ok);
  ASSERT_EQ(model.DataRowCount(), 1);
  EXPECT_EQ(model.data(model.index(0, 5), Qt::DisplayRole).toString(), "9");
  // At 3, 4 there is no sample, although the y value still matches one: both coordinates have to
  // agree.
  point.x = 3;
  window.Fill(point, ok);
  EXPECT_EQ(model.DataRowCount(), 0) << "no sample at the point: the header row alone";
}

// Presses Cancel on the loading window once it has moved on to the second contaminant of
// the medium; until then it looks again whenever events run.
void CancelFromTheSecondContaminantOn() {
  // The type and the object name together single out the loading window, since the window under
  // test can be a top-level widget too.
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (auto *loading = dynamic_cast<forms::ProgressWindow *>(widget);
        loading && loading->objectName() == "frmSingleProgress" && loading->bar(0)->value() >= 2) {
      loading->cancelButton()->click();
      return;
    }
  // A zero timer runs at the next event processing, so the loading can advance between two looks.
  // After the click the function returns without setting it again.
  QTimer::singleShot(0, CancelFromTheSecondContaminantOn);
}

TEST_F(PooledPointTest, ACancelledLoadingShowsNoneOfTheRowsItHadRead) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Both the answer and the first look are queued beforehand, because the prompt and the click
  // happen while Fill is still running.
  responder.queueMessage(forms::vbYes);
  QTimer::singleShot(0, CancelFromTheSecondContaminantOn);
  frmShowPooledDataPointInformation window;
  // Starting from true shows that the false below was written by Fill.
  bool ok = true;
  window.Fill(point, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.prompts().size(), 1u) << "the cancel was asked about once";
  EXPECT_EQ(window.Model().DataRowCount(), 0) << "the first contaminant's rows are not shown";
}

} // namespace
