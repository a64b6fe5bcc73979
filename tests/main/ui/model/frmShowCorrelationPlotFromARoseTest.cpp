// A click on the rose: the clicked azimuth becomes the angle of the cutoff's selected
// direction, the variogram is computed again, and the "Variography Plot" window opens
// captioned with the azimuth; after a failure of the variogram no window opens.
#include "main/ui/model/frmShowCorrelationPlotFromARose.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colLayer.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/PictureProducersStandIn.h"
#include "main/project/DefaultAxisFormatSets.h"
#include "main/project/DefaultTitleSets.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// Records the variogram requests and the angle of each direction at that moment.
class VariogramProducers : public model::PictureProducersStandIn {
public:
  // Draws nothing. The angles are copied at the moment of the call, so they show what the
  // variogram would have been computed with even if the cutoff is changed later. An error ID of 0
  // lets the click go on to open its window.
  void DevelopCorrelationPlot(long cutoffNumber, clsVariographyCutoff &cutoff, bool, bool,
                              clsErrorReport &errors) override {
    cutoffs.push_back(cutoffNumber);
    majorAngles.push_back(cutoff.Major.HorizontalAngle);
    minorAngles.push_back(cutoff.Minor.HorizontalAngle);
    errors.setErrorID(failWith);
  }
  long failWith = 0;
  std::vector<long> cutoffs;
  std::vector<double> majorAngles, minorAngles;
};

class RoseClick : public ::testing::Test {
protected:
  // Fills the session with the records a click works on. The title and axis format sets have to be
  // created before their defaults are set, because the second call of each pair dereferences what
  // the first one made.
  void SetUp() override {
    colResults none;
    modDatabaseOperations::CreateTitleFormatSets(kova::CurrentSession().Records().titles, none);
    modDatabaseOperations::SetDefaultTitleFormats(*kova::CurrentSession().Records().titles, 0, false);
    modDatabaseOperations::CreateAxisFormatSets(kova::CurrentSession().Records().axisFormats, none);
    modDatabaseOperations::SetDefaultAxisFormats(*kova::CurrentSession().Records().axisFormats, 0);
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    kova::CurrentSession().Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    kova::CurrentSession().SetCurrentContaminant(4);
    kova::CurrentSession().Settings().cutoffIndex = 0;
    // The key "4" matches the current contaminant and Cutoff(0) matches cutoffIndex, so this is
    // the cutoff that the click finds as the selected one.
    clsVariographyCutoff &cutoff = kova::CurrentSession().Records().variographySets->Add("4")->Cutoff(0);
    cutoff.Major.HorizontalAngle = 10;
    cutoff.Minor.HorizontalAngle = 100;
    cutoff.Nugget = 0.1;
    cutoff.CorrelationFirst.StructureID = 1;
    cutoff.CorrelationFirst.Contribution = 1;
    cutoff.CorrelationFirst.MajorRange = 10;
    cutoff.CorrelationFirst.MinorRange = 10;
    previous = model::SetPictureProducers(&producers);
  }
  // The producers are a member of the fixture, so they are taken out before the fixture is
  // destroyed.
  void TearDown() override { model::SetPictureProducers(nullptr); }
  // Returns a reference into the session's own set, so tests can prepare the cutoff and read back
  // what the click did to it.
  clsVariographyCutoff &Cutoff() {
    return kova::CurrentSession().Records().variographySets->Item("4")->Cutoff(0);
  }
  // Clicks at the azimuth and gives the caption of the window that opened ("" for none).
  QString Click(double azimuth) {
    QString caption;
    // The window is modal and blocks ShowVariographyAtAngle, so a repeating timer started
    // beforehand looks for it from inside the window's event loop. Ticks without a modal window do
    // nothing, and the timer ends with this function.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget *w = QApplication::activeModalWidget()) {
        caption = w->windowTitle();
        w->close();
      }
    });
    closer.start(10);
    frmShowCorrelationPlotFromARose::ShowVariographyAtAngle(azimuth);
    return caption;
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  VariogramProducers producers;
  model::PictureProducers *previous = nullptr;
};

TEST_F(RoseClick, TheAzimuthTurnsTheSelectedDirectionAndItsVariogramIsShown) {
  struct Case {
    long directionIndex;
    double azimuth, major, minor;
  } cases[] = {{0, 45, 45, 100}, {2, 30.5, 30.5, 100}, {1, 135, 10, 135}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.directionIndex);
    // A click leaves its angle on the cutoff, so both angles are put back; otherwise the 45 of the
    // first case would still be there in the third, where 10 is expected.
    Cutoff().Major.HorizontalAngle = 10;
    Cutoff().Minor.HorizontalAngle = 100;
    Cutoff().DirectionIndex = c.directionIndex;
    EXPECT_EQ(Click(c.azimuth), "Variography at angle = " + QString::number(c.azimuth));
    ASSERT_FALSE(producers.majorAngles.empty());
    EXPECT_EQ(producers.majorAngles.back(), c.major) << "the variogram is computed at the clicked angle";
    EXPECT_EQ(producers.minorAngles.back(), c.minor);
    EXPECT_EQ(Cutoff().Major.HorizontalAngle, c.major) << "the direction keeps the clicked angle";
    EXPECT_EQ(Cutoff().Minor.HorizontalAngle, c.minor);
  }
  // The record is not cleared between cases: three clicks give exactly three requests, each for
  // cutoff 0.
  EXPECT_EQ(producers.cutoffs, (std::vector<long>{0, 0, 0}));
}

TEST_F(RoseClick, AFailedVariogramOpensNoWindow) {
  producers.failWith = -1;
  EXPECT_EQ(Click(60), "");
  // The direction is turned before the variogram is requested, so the request shows 60 although it
  // fails.
  EXPECT_EQ(producers.majorAngles, std::vector<double>{60});
}

} // namespace
