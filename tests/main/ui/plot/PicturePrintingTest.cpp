// Printing the picture: without a printer the analyst names the PDF and is told where it went;
// a PDF already there is replaced only after asking and only by a complete printout; with a
// printer the print dialog is asked.
#include "main/ui/plot/PicturePrinting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modGlobalVariables;

// Member order matters here: pdf is built from folder, and scope takes hold of responder, so each
// must be declared after what it uses. Several tests compare the folder's whole listing, so the
// folder has to be empty when a test begins.
class PicturePrintingTest : public ::testing::Test {
protected:
  // The fake takes the place of real printing, so the tests can count prints and make one fail. A
  // picture content of 1 counts as a picture to print, while 0 makes the call return false. The
  // project's path decides the file name the save dialog proposes.
  void SetUp() override {
    plot::SetPictureDispatcher(&dispatcher);
    glPictureContent = 1;
    kova::CurrentSession().SetProjectFileName((folder + "/site.kvd").toStdString());
  }
  // The dispatcher pointer leads into this fixture, so it has to be cleared before the fixture is
  // destroyed. The project name belongs to the session and would otherwise carry over into the
  // next test.
  void TearDown() override {
    plot::SetPictureDispatcher(nullptr);
    kova::CurrentSession().SetProjectFileName("");
  }
  // A missing or unreadable file reads as empty bytes, so a comparison fails with a plain message.
  static QByteArray Contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // WriteOnly truncates what was there. The file closes when the helper returns, so the bytes are
  // on disk before printing looks at them. A failed assertion leaves this helper but not the test
  // that called it.
  static void Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Files of the folder besides the ones named.
  QStringList Files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
  // Has to be called before the print, because the dialog takes its answer while the print call is
  // running.
  void AnswerTheFile(const QString &path) {
    forms::FileDialogAnswer answer;
    answer.accepted = true;
    answer.fileName = path;
    responder.queueDialog(answer);
  }

  QString folder = QString::fromStdString(kova::test::MakeScratchFolder("printing"));
  QString pdf = folder + "/Lead map.pdf";
  PictureDispatcherFake dispatcher;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(PicturePrintingTest, WithoutAPrinterTheAnalystNamesThePdfAndIsToldWhereItWent) {
  AnswerTheFile(pdf);
  EXPECT_TRUE(plotprinting::PrintTheCurrentPicture(true, {}));
  ASSERT_EQ(responder.dialogs().size(), 1u);
  const forms::FileDialogRequest asked = responder.dialogs()[0];
  EXPECT_EQ(asked.kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(asked.fileName, folder + "/site.pdf") << "named after the project, beside it";
  // One entry in the vector means one print ran, in 2D as the first argument asked.
  EXPECT_EQ(dispatcher.printsIn2D, std::vector<bool>{true});
  EXPECT_TRUE(Contents(pdf).startsWith("%PDF"));
  // Qt's temporary files are readable by their owner alone, so a printout built in one needs its
  // permissions widened.
  EXPECT_TRUE(QFileInfo(pdf).permissions() & QFileDevice::ReadOther) << "an ordinary file, not a private one";
  EXPECT_EQ(responder.promptTexts(), QStringList{"The picture was printed to " + pdf + "."});
  EXPECT_EQ(Files(), QStringList{"Lead map.pdf"}) << "nothing else is left beside it";
  EXPECT_FALSE(QFile::exists(forms::AppPaths::inProgramFolder("Printout.pdf")));
}

TEST_F(PicturePrintingTest, AnExistingPdfIsReplacedOnlyWhenTheAnalystSaysSo) {
  struct Case {
    int answer;
    bool printed;
  } cases[] = {{forms::vbNo, false}, {forms::vbYes, true}};
  // Both passes share one fixture, so the file, the responder and the print counter are set back
  // each time. With No the result is false, 0 prints and "earlier work" kept; with Yes it is true,
  // 1 print and a PDF.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer);
    Write(pdf, "earlier work");
    responder.clear();
    dispatcher.prints = 0;
    AnswerTheFile(pdf);
    responder.queueMessage(c.answer);
    EXPECT_EQ(plotprinting::PrintTheCurrentPicture(true, {}), c.printed);
    ASSERT_FALSE(responder.promptTexts().isEmpty());
    EXPECT_EQ(responder.promptTexts()[0], pdf + " already exists.\nDo you want to replace it?");
    // Return keeps the earlier printout.
    EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
    EXPECT_EQ(dispatcher.prints, c.printed ? 1 : 0);
    EXPECT_EQ(Contents(pdf).startsWith("%PDF"), c.printed);
    EXPECT_EQ(Contents(pdf) == "earlier work", !c.printed);
  }
}

TEST_F(PicturePrintingTest, AFailedPrintKeepsTheEarlierPdfAndLeavesNothingBeside) {
  Write(pdf, "earlier work");
  AnswerTheFile(pdf);
  responder.queueMessage(forms::vbYes);
  // The analyst has already agreed to the replacement, so only the order of work protects the old
  // file: it may give way only once the new printout is complete. The listing includes hidden
  // files and would show a partial one left behind.
  dispatcher.printError = "Printer error";
  EXPECT_THROW(plotprinting::PrintTheCurrentPicture(true, {}), vbrt::RtError);
  EXPECT_EQ(Contents(pdf), "earlier work");
  EXPECT_EQ(Files(), QStringList{"Lead map.pdf"});
}

TEST_F(PicturePrintingTest, CancelOrNoPicturePrintsNothing) {
  responder.queueDialogCancel();
  EXPECT_FALSE(plotprinting::PrintTheCurrentPicture(true, {}));
  // No answer is queued for this second call. It must return before opening a dialog, so the count
  // stays at the 1 from the cancelled call.
  glPictureContent = 0;
  EXPECT_FALSE(plotprinting::PrintTheCurrentPicture(true, {}));
  EXPECT_EQ(responder.dialogs().size(), 1u) << "no picture, no question";
  EXPECT_EQ(dispatcher.prints, 0);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(PicturePrintingTest, AFolderOrAMissingFolderIsNotPrintedTo) {
  // A folder can bear a PDF's name, and its path exists, yet the question about replacing must not
  // come up: the single prompt expected is the refusal.
  ASSERT_TRUE(QDir(folder).mkdir("maps.pdf"));
  const QString named[] = {folder + "/maps.pdf", folder + "/missing/map.pdf"};
  for (const QString &target : named) {
    SCOPED_TRACE(target.toStdString());
    responder.clear();
    AnswerTheFile(target);
    EXPECT_FALSE(plotprinting::PrintTheCurrentPicture(true, {}));
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].endsWith("Nothing was printed."));
  }
  EXPECT_EQ(dispatcher.prints, 0);
}

TEST_F(PicturePrintingTest, WithAPrinterThePrintDialogIsAsked) {
  responder.queueDialogCancel();
  EXPECT_FALSE(plotprinting::PrintTheCurrentPicture(false, {"Office"}));
  // Asserted first because the next line indexes the list.
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].kind, forms::FileDialogRequest::Kind::Printer);
  EXPECT_EQ(dispatcher.prints, 0);
}

} // namespace
