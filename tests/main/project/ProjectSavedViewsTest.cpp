// Saved 3D views live in the project file as the plot window offers it to the viewer: a
// view saved in a project is there again after the project was saved, closed and opened.
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modViewText.h"

#include <gtest/gtest.h>

using namespace projecttest;

namespace {

// The project's database under the plot window's table and field names.
class ProjectViewsHolder : public oxel::IHasDBForSavingViews {
public:
  // The session's database is looked up at each call, so one holder serves both before and after
  // the project is reopened. An empty project file name gives null. The pointer is borrowed from
  // the session.
  dao::Database *getDB() override {
    return kova::CurrentSession().ProjectFileName().empty() ? nullptr
                                                            : kova::CurrentSession().ProjectDatabase().get();
  }
  std::string getTableNameForViews() override { return "Oxel3D_Views"; }
  std::string getFieldNameViewName() override { return "Oxel3D_ViewName"; }
  std::string getFieldNameViewData() override { return "Oxel3D_ViewData"; }
};

class ProjectSavedViewsTest : public ProjectTest {};

TEST_F(ProjectSavedViewsTest, AViewSavedInTheProjectComesBackAfterSaveCloseAndOpen) {
  const std::string path = dir + "/views.kvd";
  CreateSiteWithoutData(path);
  ProjectViewsHolder holder;
  // Declared outside the block because the first control is gone by the time its rotation is
  // compared.
  std::array<double, 4> turned{};
  {
    oxel::Oxel3D control;
    control.setupGrid(11, 11, 0, 0, 10, 10, {0, 0, 1, 2}, 0, 50, true);
    control.setToViewDBMode(&holder, true);
    oxel::CView3D &view = control.view();
    view.Rotation().setXAngle_Degrees(30);
    view.Scaling().Z().setValue(4);
    view.setdLevelToHitIfDrawingIsoSurface(12.5);
    turned = view.Rotation().quaternion();
    // The apostrophe would end an SQL text early if the name were pasted in unquoted, so the name
    // tests that as well as the storing.
    ASSERT_TRUE(view.saveViewDataToDatabase("Well 3's view", control.getViewAsString("first\nlook")));
    control.tearDown();
  }
  SaveCloseAndReopen(path);

  oxel::Oxel3D reopened;
  reopened.setupGrid(11, 11, 0, 0, 10, 10, {0, 0, 1, 2}, 0, 50, true);
  reopened.setToViewDBMode(&holder, true);
  oxel::CView3D &view = reopened.view();
  // Element 0 of the list is an empty text, so the one saved view stands at element 1.
  ASSERT_EQ(view.loadViewNamesFromDatabase(), (std::vector<std::string>{"", "Well 3's view"}));
  // Without this check the comparison below could pass although nothing was loaded.
  EXPECT_NE(view.Rotation().quaternion(), turned) << "a new grid shows the default view";
  oxel::CViewSaver saver;
  oxel::modViewText::parseViewText(saver, view.loadViewDataFromDatabase("Well 3's view"));
  reopened.loadPropertiesFromSaver(saver);
  // The rotation has been through text, so its components are compared within a tolerance.
  for (size_t c = 0; c < 4; ++c)
    EXPECT_NEAR(view.Rotation().quaternion()[c], turned[c], 1e-12) << c;
  EXPECT_DOUBLE_EQ(view.Scaling().Z().Value(), 4);
  EXPECT_DOUBLE_EQ(view.dLevelToHitIfDrawingIsoSurface(), 12.5);
  // The comment was given with a bare line feed and comes back with a carriage return before it.
  EXPECT_EQ(oxel::modViewText::getComment(saver), "first\r\nlook");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  reopened.tearDown();
}

} // namespace
