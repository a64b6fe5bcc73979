/*
 * Checks that a widget's picture is saved beside an HTML report and referenced from it by file
 * name. The fixture supplies a scratch folder, a report path inside it, a two-coloured widget and
 * a scripted responder that records the message boxes. The tests judge success and refusal by what
 * is left behind: the files on disk, the clipboard and the recorded prompts.
 */
#include "risklib/ui/common/ReportPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"

namespace {

// A picture whose left half is red and right half blue.
class TwoColours : public QWidget {
protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(0, 0, width() / 2, height(), Qt::red);
    // Taking the full width less the left half leaves no column unpainted at an odd width: 121
    // gives 60 red and 61 blue.
    painter.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
  }
};

std::string ReadAll(const std::string &path) {
  // Binary mode keeps the \r\n line ends as they are on disk, which the exact comparison of the
  // report relies on.
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class ReportPictureTest : public ::testing::Test {
protected:
  void SetUp() override {
    // At 120 by 80 the colours meet at x = 60, so the pixels read at x = 20 and x = 100 lie well
    // inside their halves.
    picture.resize(120, 80);
    QApplication::clipboard()->setText("the analyst's own text");
  }
  std::string folder = kova::test::MakeScratchFolder("picture");
  std::string report = folder + "/report.htm";
  TwoColours picture;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ReportPictureTest, PictureIsSavedFromItsOwnContentAndReferencedByName) {
  ASSERT_TRUE(modHTMLOutput::AddPictureToReport(report, folder, picture, "x.jpg"));
  const QImage saved(QString::fromStdString(folder + "/x.jpg"));
  ASSERT_EQ(saved.size(), QSize(120, 80)) << "the content, without a frame";
  const QColor left = saved.pixelColor(20, 40), right = saved.pixelColor(100, 40);
  // JPEG is lossy, so the colours are compared with thresholds and not for equality.
  EXPECT_GT(left.red(), 230);
  EXPECT_LT(left.blue(), 30);
  EXPECT_GT(right.blue(), 230);
  EXPECT_LT(right.red(), 30);
  EXPECT_EQ(ReadAll(report), "<p>\r\n<img src = \"x.jpg\">\r\n</p>\r\n");
  EXPECT_EQ(QApplication::clipboard()->text(), "the analyst's own text");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(ReportPictureTest, AnExistingOrFolderNameIsRefusedAndNothingIsWritten) {
  std::ofstream(folder + "/x.jpg") << "earlier picture";
  for (const char *name : {"x.jpg", "../y.jpg", "sub/z.jpg", ""}) {
    SCOPED_TRACE(name);
    // A responder for this name alone, so the list compared below holds just its one message.
    forms::ScriptedResponder own;
    forms::ScopedResponder ownScope(own);
    EXPECT_FALSE(modHTMLOutput::AddPictureToReport(report, folder, picture, name));
    EXPECT_EQ(own.promptTexts(),
              QStringList{QString("The file name (%1) is invalid for exporting image. ").arg(name)});
  }
  EXPECT_EQ(ReadAll(folder + "/x.jpg"), "earlier picture");
  EXPECT_FALSE(std::filesystem::exists(report));
  EXPECT_FALSE(std::filesystem::exists(folder + "/../y.jpg"));
}

TEST_F(ReportPictureTest, APictureThatCannotBeSavedAddsNoLine) {
  // The picture's folder is missing while the report's exists, so a missing report shows that the
  // line depends on the picture having been saved.
  EXPECT_FALSE(modHTMLOutput::AddPictureToReport(report, folder + "/missing", picture, "x.jpg"));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_FALSE(std::filesystem::exists(report));
}

} // namespace
