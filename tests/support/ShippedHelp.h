#pragma once
// The help window on the shipped topics for the tests of help buttons and F1: ShippedHelpTopics
// points the viewer at the topics of data/help for its life, with the window hidden, and puts
// back the folder it had (also when a test ends early); ExpectHelpOpensTopic clicks a help
// button and checks the page it opens.
#include "platform/forms/HelpViewer.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace kova::test {

class ShippedHelpTopics {
public:
  ShippedHelpTopics() : mPrevious(forms::HelpViewer::instance().topicFolder()) {
    forms::HelpViewer &viewer = forms::HelpViewer::instance();
    viewer.setTopicFolder(QDir(QString::fromStdString(SourceDir())).filePath(QStringLiteral("data/help")));
    viewer.window()->hide();
  }
  ~ShippedHelpTopics() {
    forms::HelpViewer &viewer = forms::HelpViewer::instance();
    viewer.window()->hide();
    viewer.setTopicFolder(mPrevious);
  }
  ShippedHelpTopics(const ShippedHelpTopics &) = delete;
  ShippedHelpTopics &operator=(const ShippedHelpTopics &) = delete;

private:
  QString mPrevious;
};

// The page the help window shows once the events posted so far were delivered; empty when it
// shows none.
inline QString ShownHelpPage() {
  QCoreApplication::processEvents();
  auto *browser = forms::HelpViewer::instance().window()->findChild<QTextBrowser *>();
  return browser ? browser->source().toLocalFile() : QString();
}

// With the shipped topics set: clicking `help` while another page is open in the hidden help
// window shows the window with the page of the context id.
inline void ExpectHelpOpensTopic(QAbstractButton &help, long context) {
  forms::HelpViewer &viewer = forms::HelpViewer::instance();
  const QString expected = viewer.topicFile(context);
  ASSERT_FALSE(expected.isEmpty()) << "no shipped topic for context " << context;
  viewer.showTopic(context == 4020 ? 1007 : 4020);
  viewer.window()->hide();
  help.click();
  EXPECT_EQ(ShownHelpPage().toStdString(), expected.toStdString());
  EXPECT_TRUE(viewer.window()->isVisible());
  viewer.window()->hide();
}

} // namespace kova::test
