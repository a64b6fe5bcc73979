// The benchmark windows show a column only for a field of the benchmark table named as one of
// their check boxes: the guide (docs/OutsideDatabases.md) and the help page of the ecological
// parameters file name every field the boxes an analyst can tick read, medium by medium, so
// that a file made from them is read; a box added, renamed or dropped fails here until the
// documents say so too.
#include <gtest/gtest.h>

#include <QCheckBox>

#include <memory>
#include <string>

#include "risklib/ui/ecological/frmEcoBenchmarkShowBIO.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSD.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSO.h"
#include "risklib/ui/ecological/frmEcoBenchmarkShowSW.h"
#include "tests/support/DocumentText.h"
#include "tests/support/TestPaths.h"

namespace {

using kova::test::FoldedDocumentText;

// The part of the text from the first occurrence of `start` to the next of `end`, both
// included.
std::string Between(const std::string &text, const std::string &start, const std::string &end) {
  const size_t from = text.find(start);
  if (from == std::string::npos)
    return {};
  const size_t to = text.find(end, from + start.size());
  return to == std::string::npos ? std::string() : text.substr(from, to + end.size() - from);
}

TEST(BenchmarkFieldsDocs, TheGuideAndTheHelpNameEveryFieldTheBenchmarkBoxesRead) {
  const std::string guide = FoldedDocumentText(kova::test::SourceDir() + "/docs/OutsideDatabases.md");
  const std::string help =
      FoldedDocumentText(kova::test::SourceDir() + "/data/help/db-ecological-parameters.html");
  ASSERT_FALSE(guide.empty());
  ASSERT_FALSE(help.empty());
  struct Window {
    const char *medium; // the words that open the medium's list in both documents
    std::unique_ptr<frmEcoBenchmarkShow> window;
  };
  Window windows[] = {{"Surface water boxes:", std::make_unique<frmEcoBenchmarkShowSW>()},
                      {"Sediment boxes:", std::make_unique<frmEcoBenchmarkShowSD>()},
                      {"Soil boxes:", std::make_unique<frmEcoBenchmarkShowSO>()},
                      {"Tissue residue boxes:", std::make_unique<frmEcoBenchmarkShowBIO>()}};
  for (const Window &w : windows) {
    SCOPED_TRACE(w.medium);
    // Each medium's list ends with its sentence.
    const std::string inGuide = Between(guide, w.medium, "`."), inHelp = Between(help, w.medium, "</code>.");
    ASSERT_FALSE(inGuide.empty()) << "docs/OutsideDatabases.md has no list \"" << w.medium << "\"";
    ASSERT_FALSE(inHelp.empty()) << "db-ecological-parameters.html has no list \"" << w.medium << "\"";
    int shown = 0;
    for (const QCheckBox *box : w.window->chkBench) {
      if (box->isHidden())
        continue;
      ++shown;
      const std::string field = box->text().toStdString();
      EXPECT_NE(inGuide.find("`" + field + "`"), std::string::npos) << "docs/OutsideDatabases.md: " << field;
      EXPECT_NE(inHelp.find("<code>" + field + "</code>"), std::string::npos)
          << "db-ecological-parameters.html: " << field;
    }
    EXPECT_GT(shown, 10);
  }
}

} // namespace
