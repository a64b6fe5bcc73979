/*
 * Runs the main form's help commands by name and checks what reaches the user: a prompt, a help
 * window, a web address or the modal about form. Prompts go to a scripted responder and addresses
 * to a list, so a test can read both afterwards. The URL opener, the help viewer and the registry
 * file name are state shared across the process, so the fixtures set them before a test and put
 * them back or clear them after it. The registry tests build on the same fixture and add a scratch
 * registry file.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "main/core/ProgramInfo.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/frmAbout.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/Registry.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

namespace {

class HelpCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Returning true reports the address as opened, while the test only records it.
    forms::SetUrlOpener([this](const QUrl &url) {
      opened << url;
      return true;
    });
    previousHelpFile = forms::HelpViewer::instance().helpFile();
  }
  void TearDown() override {
    // The opener captures this fixture, so it must be replaced before the fixture is destroyed.
    forms::SetUrlOpener({});
    forms::HelpViewer::instance().setHelpFile(previousHelpFile);
    forms::HelpViewer::instance().setTopicFolder(QString());
    // The viewer outlives the test; hiding its window keeps a later visibility check from passing
    // on a window left open here.
    if (QWidget *help = forms::HelpViewer::instance().window())
      help->hide();
  }

  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  forms::ScriptedResponder responder;
  // Declared after responder, so it is constructed later and destroyed first, and never refers to
  // a dead responder.
  forms::ScopedResponder scope{responder};
  QList<QUrl> opened;
  QString previousHelpFile;
};

TEST_F(HelpCommandsTest, MissingHelpNamesTheFileAndTheFolderItBelongsIn) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("nohelp"));
  forms::HelpViewer::instance().setHelpFile(folder + "/DARAD4_1ORIZ.ara");
  forms::HelpViewer::instance().setTopicFolder(folder + "/no-such-help");
  EXPECT_TRUE(frame.RunCommand("ContentsandIndexMenu"));
  // The prompt gives the file name in capitals, .ara becoming .ARA, but leaves the folder's case
  // alone. The folder is the help file's, not the missing topic folder.
  EXPECT_EQ(responder.promptTexts(),
            QStringList{
                "An error has occurred accessing the help file (DARAD4_1ORIZ.ARA).  Make sure that the file "
                "exists and is in the application directory (" +
                folder + ")."});
}

TEST_F(HelpCommandsTest, ContentsShowTheHelpWindow) {
  const QString folder = QString::fromStdString(kova::test::MakeScratchFolder("help"));
  QFile index(folder + "/index.txt");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("1|start.html|Start\n");
  // Closing flushes the text to disk before the viewer looks for it.
  index.close();
  QFile page(folder + "/start.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body>Start</body></html>");
  page.close();
  forms::HelpViewer::instance().setTopicFolder(folder);
  frame.RunCommand("ContentsandIndexMenu");
  EXPECT_TRUE(responder.prompts().empty());
  ASSERT_TRUE(forms::HelpViewer::instance().window());
  EXPECT_TRUE(forms::HelpViewer::instance().window()->isVisible());
}

TEST_F(HelpCommandsTest, WebPagesOpenTheirAddressesInTheBrowser) {
  struct Case {
    const char *command;
    std::string address;
  };
  const Case cases[] = {{"mnuKOVAWebSite", kova::WebSiteAddress()},
                        {"mnuReportAProblem", kova::ProblemReportAddress()}};
  for (const Case &c : cases) {
    // Emptied for each command, so the size of 1 below counts this command's address alone.
    opened.clear();
    EXPECT_TRUE(frame.RunCommand(c.command)) << c.command;
    ASSERT_EQ(opened.size(), 1) << c.command;
    EXPECT_EQ(opened[0], QUrl(QString::fromStdString(c.address))) << c.command;
    EXPECT_EQ(opened[0].scheme(), "https") << c.command;
  }
  EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(HelpCommandsTest, AboutShowsTitleAndVersionModally) {
  modGlobalVariables::gsVersionText = "Version 4.1.50";
  QString caption, title, version, link;
  // Queued before the command because the modal form holds up RunCommand until it closes. The
  // form's own event loop fires the timer, which reads the labels and then clicks OK to let the
  // command return.
  QTimer::singleShot(0, [&] {
    auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    caption = about->windowTitle();
    title = about->lblTitle->text();
    version = about->lblVersion->text();
    link = about->Label4->text();
    EXPECT_TRUE(about->cmdOK->isDefault());
    about->cmdOK->click();
  });
  EXPECT_TRUE(frame.RunCommand("AboutKOVAMenu"));
  EXPECT_EQ(caption, "About " + QApplication::applicationName());
  EXPECT_EQ(title, "Kovantis");
  EXPECT_EQ(version, "Version 4.1.50");
  EXPECT_EQ(link, "Visit KOVA Web Site at " + QString::fromStdString(kova::WebSiteAddress()));
}

TEST_F(HelpCommandsTest, TheAboutLinkOpensTheWebSite) {
  frmAbout about;
  about.Label4_Click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl(QString::fromStdString(kova::WebSiteAddress())));
}

class AboutRegistryTest : public HelpCommandsTest {
protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, around the registry change.
    HelpCommandsTest::SetUp();
    folder = QString::fromStdString(kova::test::MakeScratchFolder("registry"));
    forms::Registry::SetFileName(folder + "/registry.ini");
  }
  void TearDown() override {
    forms::Registry::SetFileName(QString());
    HelpCommandsTest::TearDown();
  }
  QString folder;
};

TEST_F(AboutRegistryTest, SystemInformationNeverStartsTheConfiguredProgram) {
  // Both places the tool is looked up name a program that would leave a mark if started.
  const QString script = folder + "/msinfo.sh";
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(("#!/bin/sh\ntouch '" + folder + "/started'\n").toUtf8());
  file.close();
  // The script must be executable, or the missing mark would prove nothing.
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  forms::Registry::SetString(forms::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                             script);
  forms::Registry::SetString(forms::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location",
                             "MSINFO", folder);
  frmAbout about;
  about.StartSysInfo();
  EXPECT_EQ(responder.promptTexts(), QStringList{"System Information Is Unavailable At This Time"});
  // Lets pending events run before looking for the mark.
  QApplication::processEvents();
  EXPECT_FALSE(QFile::exists(folder + "/started"));
}

TEST_F(AboutRegistryTest, KeyValuesAreReadAsText) {
  forms::Registry::SetString(forms::HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Tool", "Path", "/opt/tool");
  forms::Registry::SetDword(forms::HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker\\Tool", "Count", 42);
  struct Case {
    const char *key;
    const char *value;
    bool read;
    const char *text;
  };
  // The number 42 comes back as the text "42"; a missing value and a missing key both return false
  // with empty text.
  const Case cases[] = {{"SOFTWARE\\Maker\\Tool", "Path", true, "/opt/tool"},
                        {"SOFTWARE\\Maker\\Tool", "Count", true, "42"},
                        {"SOFTWARE\\Maker\\Tool", "Missing", false, ""},
                        {"SOFTWARE\\Nobody", "Path", false, ""}};
  frmAbout about;
  for (const Case &c : cases) {
    // Filled beforehand so that a failed read must clear the text, not just leave it untouched.
    QString text = "left over";
    EXPECT_EQ(about.GetKeyValue(forms::HKEY_LOCAL_MACHINE, c.key, c.value, text), c.read) << c.value;
    EXPECT_EQ(text, c.text) << c.value;
  }
}

} // namespace
