// The window reset of a session: every window back to its look without a project. Every
// statement runs with errors ignored.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "main/app/ResetWindows.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmFindLabel.h"
#include "main/ui/plot/frmLegendManager.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/vbrt/RtError.h"

namespace app {

using namespace modGlobalVariables;

namespace {

// Clears one control by its kind; check boxes keep their value.
void ClearControl(QWidget *control) {
  if (auto *table = qobject_cast<QTableWidget *>(control)) {
    table->clearContents();
    return;
  }
  if (auto *edit = qobject_cast<QLineEdit *>(control);
      edit && !qobject_cast<QComboBox *>(control->parentWidget())) {
    edit->clear();
    // Emptied for the next project, not typed in by the analyst.
    edit->setModified(false);
  } else if (auto *text = qobject_cast<QTextEdit *>(control))
    text->clear();
  else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
    plain->clear();
  else if (auto *option = qobject_cast<QRadioButton *>(control)) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
  } else if (auto *programList = qobject_cast<forms::FormsComboBox *>(control))
    programList->Clear(); // emptying a list is no choice: its Click is not raised
  else if (auto *combo = qobject_cast<QComboBox *>(control))
    combo->clear();
  else if (auto *list = qobject_cast<QListWidget *>(control))
    list->clear();
  else if (auto *toolbar = qobject_cast<QToolBar *>(control)) {
    for (QAction *action : toolbar->actions())
      if (action->isCheckable())
        action->setChecked(false);
  }
}

// The controls a window holds itself; those inside the 3D viewer control are the viewer's
// own (its option panels show the view's settings) and stay as the viewer set them.
void ClearControlsOf(QWidget *window, const QWidget *viewer) {
  for (QWidget *control : window->findChildren<QWidget *>())
    if (!viewer || (control != viewer && !viewer->isAncestorOf(control)))
      vbrt::IgnoreErrors([&] { ClearControl(control); });
}

} // namespace

void ResetWindows(frmTheMainForm &frame) {
  vbrt::IgnoreErrors([] {
    if (gfrmFindLabel)
      gfrmFindLabel->hide();
  });
  gfrmPolygonPointEditor.reset();

  vbrt::IgnoreErrors([&] {
    frmMap &map = frame.Map();
    map.lblInfoLabel->hide();
    map.RemoveAllJudgementalVertices();
    map.shpFindLabelCircle->hide();
    map.cmdDoneWithJudgmental->hide();
  });
  frame.mnuViewMorvel->setChecked(false);
  frame.mnuShowReport->setChecked(false);
  vbrt::IgnoreErrors([&] {
    frmControlPanel &panel = frame.ControlPanel();
    panel.cmdNext->hide();
    panel.cmdBack->hide();
    panel.cmdShowMe->hide();
  });
  vbrt::IgnoreErrors([] {
    if (StepForm *form = gcolStepForms->Item("13"))
      if (QWidget *grid = form->ctl("MultipleModelGrid"))
        grid->hide();
  });
  vbrt::IgnoreErrors([&] {
    frmMap &map = frame.Map();
    // Without a picture the plot window reads its own caption.
    map.setWindowTitle(frmMap::kCaption);
    if (QMdiSubWindow *sub = frame.MdiFrameOf(&map))
      sub->setWindowTitle(frmMap::kCaption);
    map.Label1->hide();
    map.lblGeneralMessage[0]->hide();
    map.lblGeneralMessage[1]->hide();
    map.pbxOOPSProbSolution->hide();
    map.lblErrorScreenHyperlink->hide();
    map.ForgetThePicture();
  });
  frame.setWindowTitle("KOVA");
  frame.RestoreTheDesignedMenusAndTips();
  vbrt::IgnoreErrors([&] {
    // Its own unload takes the tick off its menu item.
    if (auto *manager = frame.mdiArea->findChild<frmLegendManager *>("frmLegendManager"))
      if (QMdiSubWindow *sub = frame.MdiFrameOf(manager))
        sub->close();
  });
  frame.CopyPolygonMenu->setEnabled(false);
  frame.PastePolygonMenu->setEnabled(false);
  frame.mnuHumanHealthRisk->setVisible(false);
  frame.mnuGeobayesian->setVisible(false);
  frame.mnuEcological->setVisible(false);
  frame.mnuCustom->setVisible(false);
  for (size_t i = 1; i < frame.StatusBar1Panels.size(); ++i)
    frame.StatusBar1Panels[i]->clear();
  vbrt::IgnoreErrors([&] {
    // The viewer lets go of the host's legend, layers and database.
    frame.Map().Oxel3D().tearDown();
    if (frame.Map().Oxel3D1)
      frame.Map().Oxel3D1->hide();
  });
  vbrt::IgnoreErrors([&] {
    frmControlPanel &panel = frame.ControlPanel();
    panel.HideAllControlPanelObjects();
    for (size_t i = 1; i < panel.lblStep.size(); ++i)
      panel.lblStep[i]->hide();
  });
  vbrt::IgnoreErrors([] {
    StepForm *gis = gcolStepForms->Item("21");
    if (!gis)
      return;
    for (const char *name : {"LayerCheckBox", "LayerLabel", "ColorLabel"})
      for (int index : gis->members(name))
        if (index >= 1)
          delete gis->ctl(name, index);
  });

  // Every other loaded window is cleared and unloaded; the kept three are cleared only.
  QList<QPointer<QWidget>> windows;
  for (QWidget *w : QApplication::topLevelWidgets())
    windows.append(w);
  for (QMdiSubWindow *sub : frame.mdiArea->subWindowList())
    if (sub->widget())
      windows.append(sub->widget());
  for (const QPointer<QWidget> &window : windows) {
    if (!window)
      continue;
    vbrt::IgnoreErrors([&] { ClearControlsOf(window, frame.Map().Oxel3D1); });
    const bool kept = window == &frame || window == &frame.ControlPanel() || window == &frame.Map();
    if (kept)
      continue;
    if (QMdiSubWindow *sub = frame.MdiFrameOf(window)) {
      sub->hide();
      continue;
    }
    if (window->isWindow() && !window->inherits("QMenu"))
      window->hide();
  }
}

} // namespace app
