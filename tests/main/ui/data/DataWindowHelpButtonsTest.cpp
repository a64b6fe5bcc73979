// The Help buttons of the import, matching and contaminant windows open the help page of
// their window, as the F1 key does.
#include "main/ui/data/ContaminantWindows.h"
#include "main/ui/data/ImportWindows.h"
#include "main/ui/data/frmContaminantMatch.h"
#include "main/ui/data/frmFieldMatching.h"

#include "main/core/clsMediaData.h"
#include "platform/forms/HelpViewer.h"
#include "tests/support/ShippedHelp.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(DataWindowHelpButtons, OpenTheHelpPageOfTheirWindow) {
  kova::test::ShippedHelpTopics topics;
  forms::HelpViewer::instance().installF1Handler();
  std::vector<std::string> names{"", "Lead"};
  std::vector<bool> included{false, true};
  const std::vector<std::vector<long>> ofMedium(12, std::vector<long>{0, 1});
  const std::vector<long> perMedium(12, 1);
  std::vector<long> includedPerMedium(12, 1);
  const clsMediaData media;
  struct Case {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    long context;
  } cases[] = {
      {"data import", [] { return std::make_unique<frmImportDataForm>(); }, 1006},
      {"column roles of appended data", [] { return std::make_unique<frmColumnDefinitionsForm2>(); }, 1006},
      {"detect column discrepancies",
       [] { return std::make_unique<frmChoicesForDetectFieldDiscrepencies>(); }, 1006},
      {"column matching", [] { return std::make_unique<frmFieldMatching>(); }, 1006},
      {"contaminant matching", [] { return std::make_unique<frmContaminantMatch>(); }, 1006},
      {"contaminant manager",
       [&] {
         return std::make_unique<frmContaminantInclusionForm>(
             ContaminantLists{names, included, ofMedium, perMedium, includedPerMedium, media});
       },
       1019},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> window = c.make();
    auto *help = window->findChild<QPushButton *>("cmdHelp");
    ASSERT_TRUE(help);
    kova::test::ExpectHelpOpensTopic(*help, c.context);
  }
}

} // namespace
