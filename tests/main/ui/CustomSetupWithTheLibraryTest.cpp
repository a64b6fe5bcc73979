// The custom analysis set-up from the Setup menu with the risk library itself (no fakes):
// its pages, its registration window (whose name the main program's own registration
// window shares) and the analysis the project then holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <fstream>

#include "main/core/Session.h"
#include "risklib/ui/common/AnalysisFileNamePage.h"
#include "risklib/ui/common/AnalysisStartupPage.h"
#include "risklib/ui/common/ColumnDefinitionsPage.h"
#include "risklib/ui/common/ContaminantMatchWindow.h"
#include "tests/main/ui/RiskCommandsTestSupport.h"

namespace {

// Answers each library page as it becomes the active modal window.
class PageScript {
public:
  explicit PageScript(std::string file) : mFile(std::move(file)) {
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Poll(); });
    mTimer.start(1);
  }
  QStringList seen;

private:
  void Poll() {
    QWidget *window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
      return;
    seen << window->objectName();
    if (auto *start = dynamic_cast<AnalysisStartupPage *>(window)) {
      start->cmdNext->click();
    } else if (auto *file = dynamic_cast<AnalysisFileNamePage *>(window)) {
      file->txtFileName->setText(QString::fromStdString(mFile));
      file->cmdNext->click();
    } else if (auto *columns = dynamic_cast<ColumnDefinitionsPage *>(window)) {
      columns->cmdOk->click();
    } else if (auto *match = dynamic_cast<plova::ContaminantMatchWindow *>(window)) {
      match->Command1[1]->click(); // Register All
      match->Command1[2]->click(); // Next >>
    } else {
      window->close();
    }
  }
  std::string mFile;
  QTimer mTimer;
};

class CustomSetupWithTheLibraryTest : public risktest::RiskCommandsTest {};

TEST_F(CustomSetupWithTheLibraryTest, TheSetupMenuImportsAFileAndTheProjectHoldsTheAnalysis) {
  const std::string path = dir + "/Soil.csv";
  std::ofstream(path) << "Name,RBC\nArsenic,0.39\nbenzene,1.2\n";
  const long before = kova::CurrentSession().Records().analysisTypes->Number();
  PageScript script(path);
  frame().RunCommand("mnuCustomAnalysis");
  EXPECT_TRUE(script.seen.contains("frmContaminantMatch")) << script.seen.join(",").toStdString();
  ASSERT_EQ(kova::CurrentSession().Records().analysisTypes->Number(), before + 1)
      << script.seen.join(",").toStdString();
  EXPECT_EQ(kova::CurrentSession().Records().analysisTypes->Name(before + 1), "Soil");
  kova::CurrentSession().ProjectDatabase()->TableDefs().Refresh();
  EXPECT_NE(kova::CurrentSession().ProjectDatabase()->TableDefs().Find("Soil"), nullptr);
  EXPECT_NE(kova::CurrentSession().ProjectDatabase()->TableDefs().Find("Soil Indexes"), nullptr);
}

} // namespace
