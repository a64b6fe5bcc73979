// A result stored in the results gallery is data at once, as the QuickStart analyst uses it:
// the results gallery is offered in the data category list right after the store, choosing it
// reads the result back before its picture is drawn, and "Pooled Data" of the soil afterwards
// is the soil's, with every sample and nothing of the stored picture; the same after a save
// and a reopen.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmStepResultsGallery.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace modGlobalVariables;

namespace {

constexpr long kSoil = 2, kResultsGallery = 10;

// A picture asked for, with what the program held for it at that moment.
struct Draw {
  long content, medium;
  std::string dataName, resultRead;
};

class RecordingDispatcher : public PictureDispatcherFake {
public:
  void InitiateMajorMappingFunctions(long content) override {
    PictureDispatcherFake::InitiateMajorMappingFunctions(content);
    const kova::Session &session = kova::CurrentSession();
    const auto current = static_cast<size_t>(session.CurrentContaminant());
    draws.push_back(
        {content, session.Records().mediaData->MediaId(),
         current < session.Contaminants().names.size() ? session.Contaminants().names[current] : "",
         session.Records().result ? session.Records().result->Name() : ""});
  }
  std::vector<Draw> draws;
};

class GalleryResultAsDataTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previous = plot::SetPictureDispatcher(&dispatcher);
    path = dir + "/gallery.kvd";
    CreateProjectWithData(path, QuickStartRows(leadRows));
    ASSERT_EQ(kova::CurrentSession().Contaminants().count, 2);
  }
  void TearDown() override {
    plot::SetPictureDispatcher(previous);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static std::string CurrentName() {
    return kova::CurrentSession()
        .Contaminants()
        .names[static_cast<size_t>(kova::CurrentSession().CurrentContaminant())];
  }
  void Choose(forms::FormsComboBox &list, const QString &entry) {
    const int position = list.findText(entry);
    ASSERT_GE(position, 0) << entry.toStdString() << " is not offered";
    list.SetListIndex(position);
  }
  // The current picture as a kriged map of the current contaminant: block values and the
  // values at the samples.
  void ShowAnEstimate() {
    CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
    analyte.blockIncluded.assign(13, true);
    analyte.blockValues.assign(13, 7.5);
    analyte.plottedValues = analyte.sampleValues;
    glPictureContent = 8;
  }
  // The results gallery chosen: the stored result is read back before any picture of it is
  // drawn, and no message box comes up.
  void ExpectTheResultRecalledWithoutAnError() {
    dispatcher.draws.clear();
    responder.clear();
    Choose(*Frame().cmbMedia, "Results Gallery");
    EXPECT_EQ(kova::CurrentSession().Records().mediaData->MediaId(), kResultsGallery);
    EXPECT_EQ(Frame().AnalyteComboBox->currentText(), "Krig1");
    EXPECT_EQ(CurrentName(), "Krig1");
    EXPECT_TRUE(kova::CurrentSession().Records().result->ContainsEstimatedValues);
    EXPECT_FALSE(dispatcher.draws.empty()) << "the stored picture is drawn";
    for (const Draw &draw : dispatcher.draws)
      if (draw.medium == kResultsGallery)
        EXPECT_EQ(draw.resultRead, draw.dataName) << "a stored picture drawn before it was read back";
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }
  // "Pooled Data" of the soil: its own name and every soil sample, and no flag of the stored
  // picture's samples left for its map.
  void ExpectThePooledSoil() {
    responder.clear();
    Choose(*Frame().cmbMedia, "Soil");
    Choose(*Frame().AnalyteComboBox, "Pooled Data");
    // The pooled entry of the medium shown: its name (the picture's title) stands at the
    // number of contaminants + the medium.
    const long count = kova::CurrentSession().Contaminants().count;
    EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), count + 1);
    EXPECT_EQ(kova::CurrentSession().Contaminants().names[static_cast<size_t>(count + kSoil)], "AllSoil");
    EXPECT_EQ(kova::CurrentSession().NumberOfData(), 40);
    EXPECT_TRUE(kova::CurrentSession().Analyte().pointScreenedOut.empty());
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  }

  long leadRows = 0;
  std::string path;
  RecordingDispatcher dispatcher;
  plot::PictureDispatcher *previous = nullptr;
};

TEST_F(GalleryResultAsDataTest, AStoredResultIsDataAtOnceAndAfterAReopen) {
  ShowAnEstimate();
  auto *gallery = gcolStepForms->Get<frmStepResultsGallery>(27);
  ASSERT_NE(gallery, nullptr);
  gallery->txtNewResultName->setText("Krig1");
  gallery->cmdAddToResultGallery_Click();
  ASSERT_EQ(responder.promptTexts(), QStringList{"Your result was added successfully."});
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);

  // Offered at once, and every pooled entry keeps its medium's name.
  EXPECT_GE(Frame().cmbMedia->findText("Results Gallery"), 0);
  for (long m = 1; m <= 11; ++m)
    EXPECT_EQ(kova::CurrentSession().Contaminants().names[static_cast<size_t>(3 + m)],
              "All" + kova::CurrentSession().Records().mediaData->FullMediaName(m));

  ExpectTheResultRecalledWithoutAnError();
  ExpectThePooledSoil();
  SaveCloseAndReopen(path);
  ExpectTheResultRecalledWithoutAnError();
  ExpectThePooledSoil();
}

} // namespace
