/*
 * Shows the sample data windows on a real screen and checks where they land. A table of factories
 * builds the windows one after another; a shared loop moves each, shows it, measures it against
 * the screen's centre, then hides, moves and shows the same object again. The first showing must
 * override an earlier position, while the second must respect it. One picker is tested apart,
 * because it has to keep its position even on the first showing.
 */
#include "main/ui/data/ContaminantWindows.h"
#include "main/ui/data/ImportWindows.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/data/frmContaminantMatch.h"
#include "main/ui/data/frmFieldMatching.h"
#include "main/ui/data/frmShowDuplicateData.h"

#include "main/core/clsMediaData.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Distance of the window's centre from the screen's centre, per axis; a window larger
// than the screen must sit at the screen's top or left edge instead.
void ExpectCentred(QWidget &w) {
  const QRect screen = w.screen()->geometry();
  const QRect frame = w.frameGeometry();
  // Centres are whole pixels, so odd and even sizes can differ by one. A 400 wide frame on a 1920
  // wide screen spans 760 to 1159 and gives 959, as the screen does.
  if (frame.width() <= screen.width())
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 1) << frame.width();
  else
    EXPECT_EQ(frame.left(), screen.left());
  if (frame.height() <= screen.height())
    EXPECT_NEAR(frame.center().y(), screen.center().y(), 1) << frame.height();
  else
    EXPECT_EQ(frame.top(), screen.top());
}

struct Lists {
  // Entry 0 is filler, so the single contaminant, Lead, has index 1 here and in the lists below.
  std::vector<std::string> names{"", "Lead"};
  std::vector<bool> included{false, true};
  std::vector<std::vector<long>> ofMedium = std::vector<std::vector<long>>(12, std::vector<long>{0, 1});
  std::vector<long> perMedium = std::vector<long>(12, 1);
  std::vector<long> includedPerMedium = std::vector<long>(12, 1);
  clsMediaData media;
};

TEST(SampleDataWindows, CentredOnTheScreenWhenFirstShownAndLeftWhereMovedAfterwards) {
  // The inclusion form's factory captures this by reference, so it must outlive the loop.
  Lists lists;
  const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>()>>> windows{
      {"frmWorkspaceCreationStartupScreen",
       [] { return std::make_unique<frmWorkspaceCreationStartupScreen>(); }},
      {"frmKOVAFileType", [] { return std::make_unique<frmKOVAFileType>(); }},
      {"frmWorkspaceFileChoiceForm", [] { return std::make_unique<frmWorkspaceFileChoiceForm>(); }},
      {"frmColumnDefinitionsForm", [] { return std::make_unique<frmColumnDefinitionsForm>(); }},
      {"frmImportDataForm", [] { return std::make_unique<frmImportDataForm>(); }},
      {"frmColumnDefinitionsForm2", [] { return std::make_unique<frmColumnDefinitionsForm2>(); }},
      {"frmChoicesForDetectFieldDiscrepencies",
       [] { return std::make_unique<frmChoicesForDetectFieldDiscrepencies>(); }},
      {"frmFieldMatching", [] { return std::make_unique<frmFieldMatching>(); }},
      {"frmContaminantMatch", [] { return std::make_unique<frmContaminantMatch>(); }},
      {"frmContaminantInclusionForm",
       [&] {
         return std::make_unique<frmContaminantInclusionForm>(
             ContaminantLists{lists.names, lists.included, lists.ofMedium, lists.perMedium,
                              lists.includedPerMedium, lists.media});
       }},
      {"frmShowDuplicateData", [] { return std::make_unique<frmShowDuplicateData>(); }},
      {"frmDataEditorProgressForm", [] { return std::make_unique<frmDataEditorProgressForm>(); }},
  };
  for (const auto &[name, make] : windows) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> w = make();
    w->move(3, 4); // wherever it was put before it is shown
    w->show();
    QApplication::processEvents();
    ExpectCentred(*w);
    // Hiding first makes the next show() a new showing of a window that has already been centred
    // once.
    w->hide();
    w->move(5, 6);
    w->show();
    QApplication::processEvents();
    // For a top-level window, pos() and move() both refer to the frame's corner, so the values
    // compare exactly.
    EXPECT_EQ(w->pos(), QPoint(5, 6));
    w->hide();
  }
}

TEST(SampleDataWindows, TheRematchPickerStaysWhereItIsPut) {
  frmShowAllContaminants picker;
  picker.move(7, 8);
  picker.show();
  QApplication::processEvents();
  EXPECT_EQ(picker.pos(), QPoint(7, 8));
}

} // namespace
