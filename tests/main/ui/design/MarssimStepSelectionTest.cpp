// What a design picked on the MARSSIM step sets going on: the steps laid out again, the
// layer design and boundaries chosen, the command state. A part that cannot be done for the
// goal is passed over; a part that stores and fails ends the pick and is told once.
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace modGlobalVariables;

const std::shared_ptr<dao::Database> &Project() {
  return kova::CurrentSession().ProjectDatabase();
}

// A loaded step panel that notes the parts it is asked for; its relay of the steps does what
// the test gives it.
class NotingHost : public StepPanelHost {
public:
  explicit NotingHost(std::vector<std::string> &calls, std::function<void()> relay)
      : mCalls(calls), mRelay(std::move(relay)) {}
  bool StepPanelIsLoaded() const override { return true; }
  void RelayTheSteps() override {
    mCalls.push_back("relay");
    mRelay();
  }
  void DetermineCurrentSiteBoundaries() override { mCalls.push_back("boundaries"); }
  void ApplyCommandState() override { mCalls.push_back("command state"); }

private:
  std::vector<std::string> &mCalls;
  std::function<void()> mRelay;
};

class MarssimStepSelectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    CreateGlobalObjects();
    kova::CurrentSession().TakeProjectDatabase(dao::DBEngine().Workspaces(0).CreateDatabase(
        kova::test::MakeScratchFolder("marssimpick") + "/p.kvd"));
    Project()->Execute("CREATE TABLE [Relayed] (TableIndexer INTEGER PRIMARY KEY, [Value] INTEGER)");
    Project()->Execute("INSERT INTO [Relayed] VALUES (1, 1)");
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setName("North");
    design->setKOVAFile(Project());
    design->setLayerDesign(std::make_shared<clsLayerDesign>());
    design->SetSampleDesign(1, {0, 1}, {0, 2}, {0, 3});
    design->LockTheDesign();
    kova::CurrentSession().Records().marssimSampleDesigns->Add(design);
    gcolStepForms = std::make_shared<colStepForms>();
    step.FillInTheForm(Project().get(), kova::CurrentSession().Records().marssimSampleDesigns.get(), 1, 0,
                       kova::CurrentSession().Records().mediaData.get());
  }
  void TearDown() override {
    dao::testing::FailNthWrite(0);
    InstallStepPanelHost(std::make_unique<MainFormStepPanelHost>(frmTheMainForm::DefaultInstance()));
    gcolStepForms.reset();
    ReleaseGlobalObjects();
  }
  // Picks the design on the step's list, as the analyst does, under a host whose relay of
  // the steps does `relay`.
  void PickTheDesign(std::function<void()> relay) {
    InstallStepPanelHost(std::make_unique<NotingHost>(calls, std::move(relay)));
    step.ctlAs<forms::FormsComboBox>("cmbMARSSIMSampleDesignList")->SetListIndex(1);
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  frmStepSetupMarssimSampling step;
  std::vector<std::string> calls;
};

TEST_F(MarssimStepSelectionTest, APartThatCannotBeDoneForTheGoalIsPassedOver) {
  PickTheDesign([] { vbrt::Raise(9); }); // a goal without steps of its own
  EXPECT_EQ(calls, (std::vector<std::string>{"relay", "boundaries", "command state"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

TEST_F(MarssimStepSelectionTest, AFailedStoreOfARelayedStepEndsThePickAndIsToldOnce) {
  dao::testing::FailNthWrite(1);
  PickTheDesign([] { kova::Storing([] { Project()->Execute("UPDATE [Relayed] SET [Value] = 2"); }); });
  dao::testing::FailNthWrite(0);
  EXPECT_EQ(calls, std::vector<std::string>{"relay"});
  EXPECT_EQ(responder.promptTexts().join("|").toStdString(),
            "An error (Disk or network error.) occurred while updating the KOVA file.  Nothing was changed.");
  EXPECT_EQ(kova::test::QueryRows(*Project(), "SELECT [Value] FROM [Relayed]"),
            std::vector<std::string>{"1"});
}

} // namespace
