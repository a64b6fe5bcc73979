/*
 * Drives the autofit dialog through its modal call and checks what it shows, what it refuses and
 * what reaches the session's settings. Each test writes a media id and settings into the session,
 * queues a zero-delay timer and calls ShowForm; the queued lambda runs in the dialog's event loop,
 * works the controls and ends the dialog. The checks after ShowForm therefore see the final
 * outcome. Because the session is global state, the fixture swaps in fresh media data and settings
 * and puts the earlier ones back.
 */
#include "main/ui/frmCorrelationAutofit.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "main/core/AutofitSettings.h"
#include "main/core/Session.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

class CorrelationAutofitTest : public ::testing::Test {
protected:
  // The media data is held by shared pointer, so setting an id on the fresh object leaves the
  // saved one untouched. The settings are saved as a full object for the same effect.
  void SetUp() override {
    mSavedMedia = kova::CurrentSession().Records().mediaData;
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    mSavedSettings = kova::CurrentSession().Autofit();
    kova::CurrentSession().Autofit() = kova::AutofitSettings{};
  }
  void TearDown() override {
    kova::CurrentSession().Records().mediaData = mSavedMedia;
    kova::CurrentSession().Autofit() = mSavedSettings;
  }
  std::shared_ptr<clsMediaData> mSavedMedia;
  kova::AutofitSettings mSavedSettings;
  // Must stay above the scope object, which is built from it: members are constructed in
  // declaration order and destroyed in reverse.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
};

TEST_F(CorrelationAutofitTest, GeobayesianDataOfferOnlyExponentialWithSingleStructure) {
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  kova::CurrentSession().Autofit().UseBothStructures = true;
  // Indexes 1, 2 and 3 go with Spherical, Exponential and Gaussian. The two stored models are the
  // ones hidden for media id 8, so the dialog opens with no visible model checked and the first OK
  // is refused.
  kova::CurrentSession().Autofit().ModelFlags = {false, true, false, true};
  frmCorrelationAutofit dialog;
  bool cancelled = false;
  // Queued before ShowForm because that call returns only once the dialog has ended. A lambda that
  // never ended the dialog would hang the test.
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_FALSE(dialog.chkbxSpherical->isVisible());
    EXPECT_FALSE(dialog.chkbxGaussian->isVisible());
    EXPECT_FALSE(dialog.rbtnBoth->isVisible());
    EXPECT_TRUE(dialog.chkbxExponential->isVisible());
    EXPECT_TRUE(dialog.rbtnSingle->isChecked());
    EXPECT_FALSE(dialog.chkbxExponential->isChecked());
    dialog.cmbOK_Click(); // no visible model checked: refused
    EXPECT_TRUE(dialog.isVisible());
    dialog.chkbxExponential->setChecked(true);
    dialog.cmbOK_Click();
  });
  dialog.ShowForm(cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(responder.promptTexts(), QStringList{"At least one of the models must be selected."});
  // Accepting replaces the hidden choices too: flags 1 to 3 go from true, false, true to false,
  // true, false, and the two-structure setting is dropped.
  EXPECT_FALSE(kova::CurrentSession().Autofit().UseBothStructures);
  EXPECT_FALSE(kova::CurrentSession().Autofit().ModelFlags[1]);
  EXPECT_TRUE(kova::CurrentSession().Autofit().ModelFlags[2]);
  EXPECT_FALSE(kova::CurrentSession().Autofit().ModelFlags[3]);
}

TEST_F(CorrelationAutofitTest, OtherMediaShowStoredSettingsAndStoreChoicesOnOk) {
  kova::CurrentSession().Records().mediaData->setMediaId(1);
  kova::CurrentSession().Autofit().UseBothStructures = true;
  kova::CurrentSession().Autofit().ModelFlags = {false, true, false, true};
  frmCorrelationAutofit dialog;
  bool cancelled = false;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(dialog.rbtnBoth->isChecked());
    EXPECT_FALSE(dialog.rbtnSingle->isChecked());
    EXPECT_TRUE(dialog.chkbxSpherical->isChecked());
    EXPECT_FALSE(dialog.chkbxExponential->isChecked());
    EXPECT_TRUE(dialog.chkbxGaussian->isChecked());
    dialog.rbtnSingle->click(); // clears "Both Structures"
    EXPECT_FALSE(dialog.rbtnBoth->isChecked());
    dialog.chkbxSpherical->setChecked(false);
    dialog.chkbxExponential->setChecked(true);
    dialog.cmbOK_Click();
  });
  dialog.ShowForm(cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_FALSE(kova::CurrentSession().Autofit().UseBothStructures);
  EXPECT_FALSE(kova::CurrentSession().Autofit().ModelFlags[1]);
  EXPECT_TRUE(kova::CurrentSession().Autofit().ModelFlags[2]);
  EXPECT_TRUE(kova::CurrentSession().Autofit().ModelFlags[3]);
}

TEST_F(CorrelationAutofitTest, CancelAndCloseBoxLeaveTheSettings) {
  kova::CurrentSession().Records().mediaData->setMediaId(1);
  kova::CurrentSession().Autofit().ModelFlags = {false, true, false, false};
  // The settings are stored once, before the loop, so the second pass starts from whatever the
  // first cancel left behind.
  for (bool useCloseBox : {false, true}) {
    SCOPED_TRACE(useCloseBox);
    frmCorrelationAutofit dialog;
    bool cancelled = false;
    QTimer::singleShot(0, &dialog, [&] {
      dialog.rbtnBoth->click();
      dialog.chkbxGaussian->setChecked(true);
      if (useCloseBox)
        dialog.close();
      else
        dialog.cmbCancel_Click();
    });
    dialog.ShowForm(cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(kova::CurrentSession().Autofit().UseBothStructures);
    EXPECT_TRUE(kova::CurrentSession().Autofit().ModelFlags[1]);
    EXPECT_FALSE(kova::CurrentSession().Autofit().ModelFlags[3]);
  }
}

} // namespace
