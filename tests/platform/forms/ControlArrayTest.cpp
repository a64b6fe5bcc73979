/*
 * Checks indexed groups of controls, the lookup of controls by name, and the registry that keeps a
 * default window for a form class. A ControlArray copies its template, which itself stays in place
 * as element 0, and FindControl reaches the copies by their shared name and an index. Unloaded
 * copies are deleted later through Qt's event queue, so the tests flush deferred deletions before
 * they count what is left. The registry's state is static, so its tests unload the forms they
 * load.
 */
#include <gtest/gtest.h>

#include "tests/platform/forms/FormsTestSupport.h"

#include "platform/forms/ControlArray.h"
#include "platform/forms/DialogBase.h"
#include "platform/forms/FindControl.h"
#include "platform/forms/FormRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>

using namespace forms;
using forms::test::ErrorNumberOf;

TEST(ControlArray, LoadCopiesTheTemplateAndUnloadRemoves) {
  QWidget form;
  auto *templ = new QLabel("Layer", &form);
  templ->setObjectName("lblLayer");
  templ->setGeometry(10, 20, 80, 16);
  templ->setAlignment(Qt::AlignRight);
  // A dynamic property, which has to be carried over to the copy just like the built-in ones.
  templ->setProperty("HelpContextID", 1007);
  ControlArray<QLabel> labels(templ);

  QLabel *second = labels.Load(1);
  EXPECT_EQ(second->parentWidget(), &form);
  EXPECT_EQ(second->text(), "Layer");
  EXPECT_EQ(second->geometry(), QRect(10, 20, 80, 16));
  EXPECT_EQ(second->alignment(), Qt::AlignRight);
  EXPECT_EQ(second->property("HelpContextID").toInt(), 1007);
  EXPECT_EQ(second->objectName(), "lblLayer");
  EXPECT_TRUE(second->isHidden()) << "a loaded element is hidden until shown";
  // Indexes may have gaps: with 0, 1 and 5 loaded the count is 3 while the upper bound is 5.
  labels.Load(5);
  EXPECT_EQ(labels.Count(), 3);
  EXPECT_EQ(labels.UBound(), 5);
  EXPECT_EQ(labels.Indexes(), (std::vector<int>{0, 1, 5}));

  // Control arrays are reached by name and index.
  EXPECT_EQ(FindControl<QLabel>(&form, "LBLLAYER", 1), second);
  EXPECT_EQ(FindControl<QLabel>(&form, "lblLayer", 0), templ);

  // Loading an index already in use raises 360, unloading the template 362, and reaching into a
  // gap such as 2 raises 340.
  EXPECT_EQ(ErrorNumberOf([&] { labels.Load(1); }), 360);
  EXPECT_EQ(ErrorNumberOf([&] { labels.Unload(0); }), 362);
  EXPECT_EQ(ErrorNumberOf([&] { labels[2]; }), 340);
  labels.Unload(1);
  EXPECT_FALSE(labels.Exists(1));
  EXPECT_EQ(ErrorNumberOf([&] { labels.Unload(1); }), 340);
  labels.Load(1); // an unloaded index can be loaded again at once
  // The template survives this call, which is why one element remains.
  labels.UnloadAll();
  EXPECT_EQ(labels.Count(), 1);
  QApplication::processEvents();
  // processEvents does not carry out deferred deletions, so they are sent by name; otherwise the
  // copies would still be found as children of the form.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(form.findChildren<QLabel *>().size(), 1) << "unloaded copies are deleted";
}

TEST(ControlArray, MenuItemsLoadInIndexOrderBeforeTheNextItem) {
  QMenu file;
  QAction *print = file.addAction("Print");
  file.addSeparator();
  QAction *recent = file.addAction(QString());
  recent->setObjectName("mnuPreviousWorkspaceNames");
  recent->setVisible(false);
  QAction *bar = file.addSeparator();
  QAction *exit = file.addAction("Exit");
  ControlArray<QAction> items(recent);
  // Index 2 is loaded before index 1, yet the menu must list them by index, directly after the
  // hidden element 0 and ahead of the separator.
  items.Load(2)->setText("/projects/b.kvd");
  items.Load(1)->setText("/projects/a.kvd");
  for (int i : {1, 2})
    items[i]->setVisible(true);
  const QList<QAction *> actions = file.actions();
  // Five actions were there before, counting both separators and the hidden one, and two were
  // loaded.
  ASSERT_EQ(actions.size(), 7);
  EXPECT_EQ(actions[0], print);
  EXPECT_EQ(actions[2], recent);
  EXPECT_EQ(actions[3]->text(), "/projects/a.kvd");
  EXPECT_EQ(actions[4]->text(), "/projects/b.kvd");
  EXPECT_EQ(actions[5], bar);
  EXPECT_EQ(actions[6], exit);
  items.Unload(2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(file.actions().size(), 6);
}

TEST(FindControl, UnknownNameOrKindRaises438) {
  QWidget form;
  auto *label = new QLabel(&form);
  label->setObjectName("lblTitle");
  EXPECT_EQ(&Control<QLabel>(&form, "lblTitle"), label);
  EXPECT_EQ(ErrorNumberOf([&] { Control<QWidget>(&form, "cmdMissing"); }), 438);
  // The name exists but has no element 3, and that raises the same error as an unknown name.
  EXPECT_EQ(ErrorNumberOf([&] { Control<QWidget>(&form, "lblTitle", 3); }), 438);
}

namespace {
class frmSample : public QWidget {
public:
  frmSample() { setObjectName("frmSample"); }
  int value = 0;
};
} // namespace

namespace {
class frmSampleDialog : public DialogBase {
public:
  // Static, so the count can still be read once the registry has unloaded the dialog.
  static inline int unloads = 0;

protected:
  void FormUnload() override { ++unloads; }
};
} // namespace

TEST(FormRegistry, UnloadingADialogRunsItsUnloadHandler) {
  FormRegistry::Default<frmSampleDialog>();
  FormRegistry::Unload<frmSampleDialog>();
  EXPECT_EQ(frmSampleDialog::unloads, 1);
}

TEST(FormRegistry, DefaultInstanceLivesUntilUnloaded) {
  // Asking whether a form is loaded must not create it; the first call of Default does that.
  EXPECT_FALSE(FormRegistry::IsLoaded<frmSample>());
  FormRegistry::Default<frmSample>().value = 7;
  EXPECT_TRUE(FormRegistry::IsLoaded<frmSample>());
  EXPECT_EQ(FormRegistry::Default<frmSample>().value, 7);
  EXPECT_EQ(FormRegistry::Find("FRMSAMPLE"), &FormRegistry::Default<frmSample>());
  FormRegistry::Unload<frmSample>();
  EXPECT_FALSE(FormRegistry::IsLoaded<frmSample>());
  EXPECT_EQ(FormRegistry::Find("frmSample"), nullptr);
  EXPECT_EQ(FormRegistry::Default<frmSample>().value, 0) << "the next use makes a fresh window";
  // The check above has just created the window anew, so it must be unloaded again.
  FormRegistry::UnloadAll();
  EXPECT_TRUE(FormRegistry::Forms().empty());
}
