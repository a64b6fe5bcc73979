// The new contaminant dialog: the media offered for typed-in samples, OK refused without a
// name, the answers read after it hides, and the close box and Escape as cancels.
#include "main/ui/data/frmAddANewContaminant.h"

#include "main/core/clsMediaData.h"
#include "main/ui/data/ProgramDataManagementWindows.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/data/ControlsStandApart.h"
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The dialog with the media codes of the program's media record.
void Offer(frmAddANewContaminant &dialog) {
  const clsMediaData media;
  for (long m = 1; m <= 11; ++m)
    dialog.setMediaChoices(m, media.MediaString(m));
}

TEST(frmAddANewContaminant, PriorsStoredResultsAndSoftDataAreNotOffered) {
  frmAddANewContaminant dialog;
  Offer(dialog);
  dialog.setMediaChoicesIndex(3);
  dialog.PrepareQuestions();
  QStringList offered;
  for (int i = 0; i < dialog.cmbMediaChoices->count(); ++i)
    offered << dialog.cmbMediaChoices->itemText(i);
  EXPECT_EQ(offered, (QStringList{"SW", "SO", "GW", "SD", "BIO", "AIR", "Basic", "Background"}));
  EXPECT_EQ(dialog.cmbMediaChoices->currentIndex(), 0) << "the first entry, whatever medium was preset";
  // The entries stand for media 1, 2, 3, 4, 5, 7, 9 and 11.
  const long ids[] = {1, 2, 3, 4, 5, 7, 9, 11};
  for (int entry = 0; entry < 8; ++entry) {
    frmAddANewContaminant one;
    Offer(one);
    one.PrepareQuestions();
    one.Text1->setText("Copper");
    one.cmbMediaChoices->setCurrentIndex(entry);
    one.Command1_Click();
    EXPECT_EQ(one.MediaChoicesIndex(), ids[entry]) << entry;
  }
}

TEST(frmAddANewContaminant, OKWithoutANameDoesNothingAndWithOneGivesTheAnswersAsTyped) {
  frmAddANewContaminant dialog;
  Offer(dialog);
  dialog.PrepareQuestions();
  dialog.show();
  dialog.Text2->setText("7440-50-8");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  dialog.Command1->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.ContaminantName(), "");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "an empty box waits for a name";
  // A name of blanks is none, as the import takes names without the blanks around them; the
  // analyst is told why the dialog stays.
  for (const char *blanks : {"  ", "\t "}) {
    responder.clear();
    dialog.Text1->setText(blanks);
    dialog.Command1->click();
    EXPECT_TRUE(dialog.isVisible()) << blanks;
    EXPECT_EQ(dialog.ContaminantName(), "") << blanks;
    EXPECT_EQ(responder.promptTexts(),
              QStringList{"The contaminant name holds nothing but blanks, which are cut from names. Type the "
                          "contaminant's name."})
        << blanks;
  }
  responder.clear();
  dialog.Text1->setText(" Copper ");
  dialog.cmbMediaChoices->setCurrentIndex(5); // AIR
  dialog.Command1->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Canceled());
  EXPECT_EQ(dialog.ContaminantName(), " Copper "); // the command cuts the blanks
  EXPECT_EQ(dialog.CASNumber(), "7440-50-8");
  EXPECT_EQ(dialog.MediaChoicesIndex(), 7);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(frmAddANewContaminant, TheCloseBoxEscapeAndCancelCancel) {
  for (int way = 0; way < 3; ++way) {
    frmAddANewContaminant dialog;
    Offer(dialog);
    dialog.PrepareQuestions();
    dialog.show();
    if (way == 0) {
      dialog.close();
    } else if (way == 1) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&dialog, &escape);
    } else {
      dialog.Command2->click();
    }
    EXPECT_FALSE(dialog.isVisible()) << way;
    EXPECT_TRUE(dialog.Canceled()) << way;
  }
}

TEST(AskForNewContaminant, TheAnswersReachTheCallerOnlyWhenNotCancelled) {
  clsMediaData media;
  media.setMediaId(2);
  long medium = 99;
  std::string name = "kept", cas = "kept";
  bool ok = true;
  kova::test::AnswerNextModal<frmAddANewContaminant>(
      [](frmAddANewContaminant &dialog) { dialog.Command2->click(); });
  modDataManagerFunctions::AskForNewContaminant(medium, name, cas, media, ok, nullptr);
  EXPECT_FALSE(ok);
  EXPECT_EQ(medium, 99);
  EXPECT_EQ(name, "kept");

  kova::test::AnswerNextModal<frmAddANewContaminant>([](frmAddANewContaminant &dialog) {
    dialog.Text1->setText("Copper");
    dialog.cmbMediaChoices->setCurrentIndex(2); // GW
    dialog.Command1->click();
  });
  modDataManagerFunctions::AskForNewContaminant(medium, name, cas, media, ok, nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(medium, 3);
  EXPECT_EQ(name, "Copper");
  EXPECT_EQ(cas, "");
}

} // namespace

// Each caption stands whole and clear of the box beside it, and the boxes stay inside the
// dialog, whatever width the font gives the captions.
TEST(frmAddANewContaminant, CaptionsStandWholeAndClearOfTheirBoxes) {
  frmAddANewContaminant dialog;
  dialog.show();
  controlsapart::ExpectStandApart(
      dialog,
      {dialog.Label1, dialog.Text1, dialog.Label2, dialog.Text2, dialog.Label3, dialog.cmbMediaChoices},
      {dialog.Label1, dialog.Label2, dialog.Label3});
}
