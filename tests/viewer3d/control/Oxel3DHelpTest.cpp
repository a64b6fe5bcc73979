// The viewer's help: its Help button, and F1 in any part of it, open the help topic the
// host gave the control (the program's 3D viewer topic), which the shipped help has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "platform/forms/HelpViewer.h"
#include "tests/support/ShippedHelp.h"
#include "tests/support/TestPaths.h"
#include "tests/viewer3d/control/ControlHostTestSupport.h"
#include "viewer3d/control/Oxel3D.h"

using namespace oxel;

namespace {

// The program's context id of the 3D viewer topic.
constexpr long kViewerTopic = 525;

QString shownTopic() {
  forms::HelpViewer &viewer = forms::HelpViewer::instance();
  auto *browser = viewer.window()->findChild<QTextBrowser *>();
  if (!browser || !viewer.window()->isVisible())
    return {};
  return QFileInfo(browser->source().toLocalFile()).fileName();
}

// The shipped topics, with F1 handled, for one test.
struct HelpSetUp {
  kova::test::ShippedHelpTopics topics;
  HelpSetUp() { forms::HelpViewer::instance().installF1Handler(); }
};

} // namespace

TEST(Oxel3DHelp, TheShippedHelpHasTheViewersTopic) {
  HelpSetUp help;
  const QString topic = forms::HelpViewer::instance().topicFile(kViewerTopic);
  EXPECT_EQ(QFileInfo(topic).fileName(), "view-3d.html");
  QFile page(topic);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString text = QString::fromUtf8(page.readAll());
  // The page tells what the analyst meets first: the blocks, moving the picture, and how
  // to stop a long drawing.
  for (const char *subject :
       {"blocks", "Drag with the left mouse button", "Click to cancel", "Load Selected View"})
    EXPECT_TRUE(text.contains(subject)) << subject;
}

// The page sends the analyst to the status text where the viewer puts it: in the tool-bar
// strip above the picture.
TEST(Oxel3DHelp, ThePageFindsTheStatusTextWhereTheViewerShowsIt) {
  HelpSetUp help;
  QFile page(forms::HelpViewer::instance().topicFile(kViewerTopic));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains("the status text in the tool-bar strip above the picture"));
  EXPECT_FALSE(text.contains("under the picture"));
  QWidget window;
  auto *control = new Oxel3D(&window);
  control->setFillContainer(true);
  window.resize(400, 300);
  control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  window.show();
  QApplication::processEvents();
  const QRect status = control->statusLabel()->geometry(), picture = control->pbxToDrawOn()->geometry();
  ASSERT_FALSE(status.isEmpty());
  EXPECT_LE(status.bottom(), picture.top()) << "the status text stands above the picture";
}

TEST(Oxel3DHelp, TheHelpButtonOpensTheControlsTopic) {
  HelpSetUp help;
  QWidget window;
  auto *control = new Oxel3D(&window);
  control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  control->setHelpFileAndContextID("KOVA4.hlp", kViewerTopic);
  window.show();
  QPushButton *button = control->helpButton();
  ASSERT_TRUE(button->isVisibleTo(&window));
  button->click();
  QApplication::processEvents();
  EXPECT_EQ(shownTopic(), "view-3d.html");
  EXPECT_EQ(forms::HelpViewer::instance().helpFile(), "KOVA4.hlp");
}

TEST(Oxel3DHelp, F1InTheDrawingBoxOpensTheControlsTopic) {
  REQUIRE_GL_WIDGETS();
  HelpSetUp help;
  controltest::Host host;
  host.control->setHelpFileAndContextID("KOVA4.hlp", kViewerTopic);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(host.box(), &f1);
  EXPECT_EQ(shownTopic(), "view-3d.html");
}
