// The picture and view commands, the Labels tab, mirrors, the texture plane and picture,
// and the captions the window writes.
#include <QImage>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "platform/forms/CommonDialog.h"
#include "tests/support/TestHome.h"
#include "tests/viewer3d/control/options/OptionsTestSupport.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"

using namespace oxel;
using namespace oxel::test;

// The font scale caption keeps two decimals of the mantissa, the Min and Max captions one, the
// mantissa being the value divided by its power of ten: 12.5 is 1.25 x 10, hence 1.25E+1. The
// range is set on the view quietly, so the window must be loaded again before its captions follow.
TEST_F(OptionsWindow, CaptionsShowDigitsScaleAndTheAllowedValueRange) {
  struct Case {
    double scale;
    const char *caption;
  };
  // Mantissas rounded half away from zero, as Python's Decimal(...).quantize(ROUND_HALF_UP) gives.
  for (const Case &c : {Case{12.5, "Axes Font Scale: 1.25E+1"}, Case{0.001, "Axes Font Scale: 1.00E-3"},
                        Case{1, "Axes Font Scale: 1.00E+0"}, Case{0.5, "Axes Font Scale: 5.00E-1"}}) {
    dialog->UpdateFontScaleButton(c.scale);
    EXPECT_EQ(dialog->commands().cmdFontScale->text(), c.caption);
  }
  dialog->UpdateNumberDigitsShownButton(3);
  EXPECT_EQ(dialog->commands().cmdNumberDigits->text(), "Di&gits: 3");
  control.view.SetMinandMaxValuetoViewQuietly(0.0123, 1500);
  dialog->LoadValuesIntoControls(&control.view);
  EXPECT_EQ(dialog->lblControl(32)->text(), "Min 1.2E-2");
  EXPECT_EQ(dialog->lblControl(33)->text(), "Max 1.5E+3");
  // The box shows the value in full while its caption rounds it: 0.0123 stays 0.0123 here and
  // reads 1.2E-2 above. Editing therefore starts from the exact number.
  EXPECT_EQ(dialog->txtControl(32)->text(), "0.0123");
  // 12.5 has the mantissa 1.25, a tie at one decimal. Half away from zero gives 1.3; rounding half
  // to even would give 1.2 and fail the last check.
  control.view.SetMinandMaxValuetoViewQuietly(0, 12.5);
  dialog->LoadValuesIntoControls(&control.view);
  EXPECT_EQ(dialog->lblControl(33)->text(), "Max 1.3E+1");
}

// The cases run in order on one stored factor. Zero, a negative number, an empty answer, nan and
// the factor already in force all leave 1 without an event; 2 is stored and raises one event.
TEST_F(OptionsWindow, TheFontScalePromptTakesOnlyANewPositiveFactor) {
  control.text->setdFontScaleFactor(1);
  struct Case {
    const char *answer;
    double stored;
    bool raised;
  };
  const Case cases[] = {{"0", 1, false},   {"-1", 1, false}, {"", 1, false},
                        {"nan", 1, false}, {"1", 1, false},  {"2", 2, true}};
  for (const Case &c : cases) {
    responder.clear();
    responder.queueInput(QString::fromLatin1(c.answer));
    control.events.clear();
    dialog->commands().cmdFontScale->click();
    EXPECT_EQ(control.text->dFontScaleFactor(), c.stored) << c.answer;
    EXPECT_EQ(control.events.size(), c.raised ? 1u : 0u) << c.answer;
  }
  EXPECT_EQ(control.events, std::vector<std::string>{"FontScaleChange 2.000000"});
  EXPECT_EQ(dialog->commands().cmdFontScale->text(), "Axes Font Scale: 2.00E+0");
  // The responder is cleared at the start of each case, so this is the prompt of the last one. It
  // still names 1 as the current value because the text is built before the answer 2 is stored.
  const forms::PromptRequest prompt = responder.prompts().front();
  EXPECT_EQ(prompt.title, "Get Font Scale Factor");
  EXPECT_TRUE(prompt.text.endsWith("will enlarge th esize.  The current value is 1."))
      << prompt.text.toStdString();
}

// Each refused answer is checked against the count left by the case before it: 3.5 stores 4, and
// 0, 16, 1e12 and letters leave that 4. Since 16 is refused and 15 taken, 15 is the largest count
// allowed. A reordered table needs new expected values.
TEST_F(OptionsWindow, TheDigitsPromptRoundsHalfToEvenAndRefusesWhatIsNoCount) {
  struct Case {
    const char *answer;
    long stored;
  };
  // Python: round(2.5) == 2, round(3.5) == 4.
  const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"0", 4}, {"16", 4}, {"1e12", 4}, {"many", 4}, {"15", 15}};
  control.view.setNumberDigitsforLabels(3);
  for (const Case &c : cases) {
    responder.clear();
    responder.queueInput(QString::fromLatin1(c.answer));
    dialog->commands().cmdNumberDigits->click();
    EXPECT_EQ(control.view.NumberDigitsforLabels(), c.stored) << c.answer;
  }
  EXPECT_EQ(dialog->commands().cmdNumberDigits->text(), "Di&gits: 15");
  EXPECT_EQ(control.events.back(), "NewNumberDigits 15");
  responder.clear();
  // An empty answer is queued just to open the prompt once more and read its wording, which must
  // name the 15 stored by the last case.
  responder.queueInput(QString());
  dialog->commands().cmdNumberDigits->click();
  EXPECT_EQ(responder.prompts()[0].text, "Enter the number of digits to show (current value is 15) .");
  EXPECT_EQ(responder.prompts()[0].title, "Get Number of Digits for Labels");
}

// Each queued answer serves the next dialog that opens, so an answer must be queued before its
// click. Both dialogs are first cancelled, which must raise no event, and then accepted to prove
// that the same buttons do work.
TEST_F(OptionsWindow, CancelledColourAndFontDialogsChangeNothing) {
  control.events.clear();
  responder.queueDialogCancel();
  dialog->commands().cmdFontColor->click();
  responder.queueDialogCancel();
  dialog->commands().cmdTitleFont->click();
  EXPECT_TRUE(control.events.empty());
  forms::FileDialogAnswer green;
  green.accepted = true;
  green.color = QColor(0, 255, 0);
  responder.queueDialog(green);
  dialog->commands().cmdFontColor->click();
  forms::FileDialogAnswer font;
  font.accepted = true;
  font.font = QFont(QStringLiteral("Liberation Serif"), 12);
  responder.queueDialog(font);
  dialog->commands().cmdTitleFont->click();
  // The colour arrives as red + 256 green + 65536 blue, so pure green is 256 x 255 = 65280.
  // Comparing the whole list also proves that each accepted dialog raised one event.
  EXPECT_EQ(control.events,
            (std::vector<std::string>{"FontColorChange 65280", "TitleFontChange Liberation Serif"}));
  EXPECT_EQ(dialog->CommonDialog1().Flags, 0x68003);
}

// The title boxes commit on Enter and on leaving, and an empty title is a valid one. The scale in
// box 6 goes through the same checks as a number: it must be readable, positive and different from
// the stored factor.
TEST_F(OptionsWindow, LabelsCommitTheTitlesAsTypedAndTheScaleOnlyWhenNew) {
  show();
  dialog->selectTab(frmOptions::Tab::Labels);
  EXPECT_EQ(dialog->txtLabels(1)->text(), "Main");
  EXPECT_EQ(dialog->txtLabels(4)->text(), "North");
  typeAndEnter(dialog->txtLabels(1), "Lead in soil");
  EXPECT_EQ(control.titles[1], "Lead in soil");
  typeAndLeave(dialog->txtLabels(2), "", dialog->txtLabels(3));
  EXPECT_EQ(control.titles[2], "");
  control.text->setdFontScaleFactor(1);
  control.events.clear();
  // The second 2 equals the factor just stored, so the two entries together raise a single event.
  typeAndEnter(dialog->txtLabels(6), "2");
  typeAndEnter(dialog->txtLabels(6), "2");
  EXPECT_EQ(control.events, std::vector<std::string>{"FontScaleChange 2.000000"});
  // Letters refill every label box from the view.
  dialog->txtLabels(5)->setText("half typed");
  typeAndEnter(dialog->txtLabels(6), "big");
  EXPECT_EQ(dialog->txtLabels(6)->text(), "2");
  // The text put into box 5 was never committed, so the refill replaces it with the title the view
  // still holds.
  EXPECT_EQ(dialog->txtLabels(5)->text(), "Depth");
  // A scale must be positive here as on the Scaling tab.
  typeAndEnter(dialog->txtLabels(6), "0");
  EXPECT_EQ(control.text->dFontScaleFactor(), 2);
  // The list holds one message, so the letters typed before were put back without a prompt and
  // just the zero was told.
  EXPECT_EQ(responder.promptTexts(), QStringList{"Scaling value must be positive"});
}

// The link runs both ways: a click on the box changes the view, and a plane set on the view
// selects its button with no load called in between. Button 1 stands for xz and button 2 for yz.
TEST_F(OptionsWindow, MirrorsAndTheTexturePlaneFollowTheirControls) {
  show();
  dialog->selectTab(frmOptions::Tab::Mirrors);
  clickIndicator(dialog->commands().chkShowMirrors);
  EXPECT_TRUE(control.view.bShowMirrors());
  clickIndicator(dialog->commands().chkShowMirrors);
  EXPECT_FALSE(control.view.bShowMirrors());
  control.view.setWhichPlaneToPasteTextureOn(enmPlane::xz);
  EXPECT_TRUE(dialog->commands().optTexture[1]->Value());
  dialog->commands().optTexture[2]->SetValue(true);
  EXPECT_EQ(control.view.getWhichPlaneToPasteTextureOn(), enmPlane::yz);
}

// The view's reset is a callback that the test replaces. It sets 22.5 where 80 was in force, so
// box 27 can show 22.5 only if the window loads the view again after the callback has returned.
TEST_F(OptionsWindow, TheDefaultViewButtonAsksTheViewToResetAndReloads) {
  int resets = 0;
  control.view.SetViewtoDefault = [&](CView3D &view) {
    ++resets;
    view.Perspective().setFieldofView(22.5);
  };
  control.view.Perspective().setFieldofView(80);
  dialog->commands().cmdDefaultView->click();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(dialog->txtControl(27)->text(), "22.5");
}

// The texture starts with a valid 8 x 4 picture so that every later step has something to lose.
// Cancel and an unreadable file must keep both the file name and the loaded pixels; a readable
// file replaces both.
TEST_F(OptionsWindow, APictureThatCannotBeLoadedKeepsTheTexturesFile) {
  clsImageTextureOxel3D texture;
  texture.setObjContainer(std::make_shared<PictureContainer>());
  const std::string folder = kova::test::MakeScratchFolder("texture");
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/good.bmp")));
  texture.setsFilename(folder + "/good.bmp");
  texture.SetBitmapArrayFromCurrentContainer();
  dialog->setclsImageTexture(&texture);
  // Cancel: nothing changes.
  responder.queueDialogCancel();
  dialog->shells().cmdTexture->click();
  EXPECT_EQ(texture.sFilename(), folder + "/good.bmp");
  // A file that is no picture: told, and the old picture stays.
  { std::ofstream(folder + "/bad.bmp") << "not a picture"; }
  responder.queueOpenFile(QString::fromStdString(folder + "/bad.bmp"));
  dialog->shells().cmdTexture->click();
  EXPECT_EQ(texture.sFilename(), folder + "/good.bmp");
  EXPECT_TRUE(texture.ready());
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts().front().startsWith(
      QString::fromStdString("The picture '" + folder + "/bad.bmp' cannot be used as a texture")));
  // The first dialog recorded is the cancelled one. Its title already names good.bmp, as the
  // texture was handed to the window before the click.
  EXPECT_EQ(responder.dialogs().front().dialogTitle,
            QString::fromStdString("Open file with texture (current is " + folder + "/good.bmp)"));
  QImage other(2, 2, QImage::Format_RGB32);
  other.fill(Qt::red);
  ASSERT_TRUE(other.save(QString::fromStdString(folder + "/red.bmp")));
  responder.queueOpenFile(QString::fromStdString(folder + "/red.bmp"));
  dialog->shells().cmdTexture->click();
  EXPECT_EQ(texture.sFilename(), folder + "/red.bmp");
  // The first picture is 8 pixels wide and this one 2, so the width proves that the new pixels
  // were loaded and not just the name changed.
  EXPECT_EQ(texture.ActualBitmapWidth(), 2);
}
