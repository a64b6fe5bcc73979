// "Choose Your Two Data Sets" on a project with data: the lists of each frame, the included
// values or the colocated pairs that OK gives back with their message, and Cancel.
#include "main/ui/frmChooseTwoContaminants.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "main/core/clsMediaData.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

// Soil: Lead and Arsenic share (0, 0, 0); at (5, 5) they differ in depth. Ground water: Zinc
// shares no place with the soil data.
const char *kRows = "Lead,,0,0,0,5,1,SO,1/5/2020\n"
                    "Lead,,5,5,0,2,1,SO,1/5/2020\n"
                    "Arsenic,,0,0,0,1,1,SO,1/5/2020\n"
                    "Arsenic,,5,5,1,7,1,SO,1/5/2020\n"
                    "Arsenic,,8,8,0,3,1,SO,1/5/2020\n"
                    "Zinc,,3,3,0,9,1,GW,1/5/2020\n";

struct Outcome {
  bool ok = false, colocated = false;
  std::vector<double> first{-1}, second{-1};
  long firstId = -1, secondId = -1;
};

class ChooseTwoContaminants : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    CreateProjectWithData(dir + "/two.kvd", kRows);
  }
  // Shows the dialog, lets `choose` work on it once it is up, then presses OK or Cancel.
  Outcome Show(bool colocatedBefore, const std::function<void(frmChooseTwoContaminants &)> &choose,
               bool pressOK) {
    Outcome o;
    o.colocated = colocatedBefore;
    frmChooseTwoContaminants dialog;
    QTimer::singleShot(0, [&] {
      auto *shown = qobject_cast<frmChooseTwoContaminants *>(QApplication::activeModalWidget());
      ASSERT_EQ(shown, &dialog);
      EXPECT_EQ(dialog.chkChooseColocatedDataOnly->isChecked(), colocatedBefore);
      choose(dialog);
      (pressOK ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    o.ok = dialog.ShowTheForm(o.colocated, o.first, o.second, o.firstId, o.secondId);
    return o;
  }
  static void Pick(QComboBox &list, const QString &text) {
    const int at = list.findText(text);
    ASSERT_GE(at, 0) << text.toStdString();
    list.setCurrentIndex(at);
  }
  long Number(const std::string &name) const {
    const auto &names = modGlobalVariables::gasContaminantNames;
    for (std::size_t i = 1; i < names.size(); ++i)
      if (names[i] == name)
        return long(i);
    return 0;
  }
};

TEST_F(ChooseTwoContaminants, OpensOnTheFirstMediumAndContaminantOfTheCurrentLayering) {
  Show(
      false,
      [](frmChooseTwoContaminants &d) {
        EXPECT_EQ(d.windowTitle(), "Choose Your Two Data Sets");
        for (auto *frame : {&d.First, &d.Second}) {
          EXPECT_EQ(frame->media->currentIndex(), 0);
          EXPECT_EQ(frame->contaminants->currentText(), "Arsenic");
          EXPECT_GT(frame->layeringScheme->count(), 0);
          EXPECT_EQ(frame->layer->currentIndex(), 0);
          EXPECT_EQ(frame->samples.Count(), 3);
        }
      },
      false);
}

TEST_F(ChooseTwoContaminants, PlainDataSetsAreTheIncludedValuesOfEachFrame) {
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        Pick(*d.Second.contaminants, "Lead");
        EXPECT_EQ(d.Second.samples.Count(), 2);
      },
      true);
  ASSERT_TRUE(o.ok);
  EXPECT_FALSE(o.colocated);
  EXPECT_EQ(o.firstId, Number("Arsenic"));
  EXPECT_EQ(o.secondId, Number("Lead"));
  EXPECT_EQ(o.first, (std::vector<double>{0, 1, 7, 3}));
  EXPECT_EQ(o.second, (std::vector<double>{0, 5, 2}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

TEST_F(ChooseTwoContaminants, ColocatedDataAreThePairsAtOneExactPlace) {
  const Outcome o = Show(
      true, [](frmChooseTwoContaminants &d) { Pick(*d.Second.contaminants, "Lead"); }, true);
  ASSERT_TRUE(o.ok);
  EXPECT_TRUE(o.colocated);
  EXPECT_EQ(o.first, (std::vector<double>{0, 1}));
  EXPECT_EQ(o.second, (std::vector<double>{0, 5}));
  EXPECT_EQ(responder.promptTexts(), QStringList({"Of your included data points 1 are colocated."}));
}

TEST_F(ChooseTwoContaminants, NoPairIsSaidAndRunsNoTest) {
  const Outcome o = Show(
      false,
      [](frmChooseTwoContaminants &d) {
        d.chkChooseColocatedDataOnly->setChecked(true);
        Pick(*d.Second.media, "Groundwater");
        EXPECT_EQ(d.Second.contaminants->currentText(), "Zinc");
        EXPECT_EQ(d.Second.samples.Count(), 1);
      },
      true);
  EXPECT_FALSE(o.ok);
  EXPECT_TRUE(o.colocated) << "the check box is kept for the next time";
  EXPECT_EQ(responder.promptTexts(), QStringList({"Of your included data points 0 are colocated."}));
}

TEST_F(ChooseTwoContaminants, CancelGivesNothingBack) {
  const Outcome o = Show(
      true, [](frmChooseTwoContaminants &d) { d.chkChooseColocatedDataOnly->setChecked(false); }, false);
  EXPECT_FALSE(o.ok);
  EXPECT_TRUE(o.colocated);
  EXPECT_EQ(o.first, (std::vector<double>{-1}));
  EXPECT_EQ(o.firstId, -1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(ChooseTwoContaminantsMedia, GeobayesianDataAndTheResultsGalleryAreNeverListed) {
  clsMediaData media;
  for (long id = 1; id <= clsMediaData::kLastMedium; ++id) {
    media.setMediaIsAvailable(id, id != 4);
    media.setFullMediaName(id, "Medium " + std::to_string(id));
  }
  clsSelectionState selection;
  for (const long wanted : {0L, 5L, 8L}) {
    selection.setMediaType(wanted);
    QComboBox list;
    frmChooseTwoContaminants::RestrictedFillMediaComboBox(list, media, &selection);
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
      items << list.itemText(i);
    EXPECT_EQ(items, QStringList({"Medium 1", "Medium 2", "Medium 3", "Medium 5", "Medium 6", "Medium 7",
                                  "Medium 9", "Medium 11"}));
    EXPECT_EQ(list.currentText(), wanted == 5 ? "Medium 5" : "Medium 1") << wanted;
  }
}

} // namespace
