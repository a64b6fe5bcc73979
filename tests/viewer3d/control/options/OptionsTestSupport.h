/*
 * Lets a test work the options window by keyboard and mouse and then read back what reached the
 * view and the control. Input goes into the window, which writes to real view, plane and group
 * objects; the view's changes come back through a callback that logs their code and forwards them
 * to the window. Requests to the control end up in vectors and counters, which a test compares
 * from a size it noted earlier. The fixture ties window and control together in SetUp and parts
 * them again before the window is destroyed.
 */
#pragma once
// A control for the options window's tests: a real view (with its overview's view), a
// real block grid, point groups and flat grids, clipping planes that tell real changes
// only, and a record of every request the window makes. The window is built in the
// control's order: view bound first, then construction and one arrangement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/Format.h"
#include "viewer3d/control/Oxel3DViewParts.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroup.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/util/VariantArray.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/CViewDatabase.h"
#include "viewer3d/view/modViewText.h"

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in oxel::test. The quotes make an empty text or a trailing
// blank visible in a failure message.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}
// Joins the entries with a bar, so a list of "a" and "b" prints as [a|b] when a comparison fails.
inline void PrintTo(const QStringList &texts, std::ostream *out) {
  *out << '[' << texts.join(QStringLiteral("|")).toStdString() << ']';
}

namespace oxel::test {

// Six planes as the cuts keep them: a change is told only when a value really changes.
class TellingPlanes : public IClippingPlanes {
public:
  // The four coefficients a, b, c and d sit in c[0] to c[3], in the order of the setPlane
  // functions below.
  struct Plane {
    double c[4] = {0, 0, 0, 0};
    bool enabled = false;
    long side = -1;
  };
  std::array<Plane, 6> planes;
  // Counts the writes that altered a value, over all six planes together; writing the same value
  // again leaves it as it was.
  int changes = 0;

  // The plane index is used as it comes, without a range check, so callers have to keep to 0 to 5.
  void setPlane_a(int p, double v) override { set(planes[p].c[0], v); }
  void setPlane_b(int p, double v) override { set(planes[p].c[1], v); }
  void setPlane_c(int p, double v) override { set(planes[p].c[2], v); }
  void setPlane_d(int p, double v) override { set(planes[p].c[3], v); }
  double getPlane_d(int p) const override { return planes[p].c[3]; }
  bool clipPlaneEnabled(int p) const override { return planes[p].enabled; }
  void setClipPlaneEnabled(int p, bool v) override { set(planes[p].enabled, v); }
  long whichSideToClip(int p) const override { return planes[p].side; }
  void setWhichSideToClip(int p, long v) override { set(planes[p].side, v); }
  void saveProperties(CViewSaver &) override {}
  void loadProperties(CViewSaver &) override {}
  std::string extraPrefixForNextSaveLoad() const override { return {}; }
  void setExtraPrefixForNextSaveLoad(const std::string &) override {}

private:
  // Stores first, then counts, then calls back, so a listener that reads the plane from within
  // valuesChanged sees the new value. Writing -1 to a side that is already -1 returns early: no
  // count, no callback. This also ends a loop in which a listener writes back the value it was
  // just told about. A NaN equals nothing, so writing one counts as a change each time.
  template <class T> void set(T &field, T value) {
    if (field == value)
      return;
    field = value;
    ++changes;
    if (valuesChanged)
      valuesChanged();
  }
};

// Plays three roles for one window: the host it asks for data, the receiver of its events and the
// owner of its view. It keeps the answers in plain public fields, so a test can set one before
// acting and read it afterwards.
class FakeControl : public IOptionsHost, public IOptionsDialogEvents, public IViewOwner {
public:
  // The overview's view has to be created before ViewofView() is used to give it a text object of
  // its own. The data members are ready by then, since they are initialised before this body runs.
  FakeControl() {
    view.setOwnerControl(this);
    view.setText3D(text);
    view.createViewofView();
    view.ViewofView()->setText3D(std::make_shared<clsText3DOpenGL>());
    view.setPointRange(std::make_shared<ViewPointRange>(range));
    view.setClipPlaneInfo(planesHeld);
    // The view shows the isosurface, which the cuts of the ChairCut/Shells tab go through.
    view.setDrawIsoSurfaceQuietly(true);
    // Installed after the view has been set up, so the changes made by the lines above are not
    // logged. The lambda holds this pointer, so the control has to stay at one address while its
    // view is alive. Outside SetUp and TearDown dialog is null, and a change is then logged but
    // not forwarded.
    view.CView3DChanged = [this](CView3D &changed, CView3D::Code code) {
      viewChanges.push_back(static_cast<int>(code));
      if (dialog)
        dialog->CView3DChanged(changed);
    };
    // A grid from x = 0 to 200, y = 1.5 to 6.5 and z = 0 to 30 (three levels of 10).
    const std::vector<double> levels{0, 10, 20, 30};
    // Eleven positions from 0 in steps of 20 end at 0 + 10 * 20 = 200, and six from 1.5 in steps
    // of 1 end at 1.5 + 5 = 6.5. The four level values bound three layers.
    grid.setupGrid(11, 0, 20, 6, 1.5, 1, levels, false, 0, 0, 0);
  }

  // --- IViewOwner
  bool bDrawIsosurfaceBoundary() const override { return boundary; }
  void setbDrawIsosurfaceBoundary(bool v) override { boundary = v; }
  enmShellMode currentShellMode() const override { return mode; }
  void setCurrentShellMode(enmShellMode m) override { mode = m; }
  long maximumNumberOfShells() const override { return shells; }
  void setMaximumNumberOfShells(long v) override { shells = v; }

  // --- IOptionsHost
  PointGroups *pointGroups() override { return &groups; }
  CElevationGrids *elevationGrids() override { return &elevation; }
  CValueGrid2Ds *valueGrid2Ds() override { return &values; }
  CMorvelGrid *valueGrid() override { return &grid; }
  int maximumPointSize() const override { return maximumSize; }
  bool disableAllPainting() const override { return paintingOff; }
  // Each call is logged, even one that repeats the current state, so a test can check the whole
  // sequence of switching off and on.
  void setdisableAllPainting(bool v) override {
    paintingOff = v;
    paintingSwitches.push_back(v);
  }
  void Refresh() override { ++refreshes; }
  // The number indexes titles directly, so it must lie from 0 to 5; slot 0 starts empty and the
  // named titles begin at 1.
  std::string title(int which) const override { return titles[which]; }
  void setTitle(int which, const std::string &t) override {
    titles[which] = t;
    titleWrites.push_back(which);
  }
  // Gives null until a test puts a database in place.
  CViewDatabase *viewDatabase() override { return database.get(); }
  bool saveViewToFile(const std::string &path, const std::string &comment, std::string &message) override {
    CViewSaver saver;
    collect(saver, comment);
    return modViewText::writeViewFile(saver, path, message);
  }
  std::string getViewAsString(const std::string &comment) override {
    CViewSaver saver;
    collect(saver, comment);
    return modViewText::getViewText(saver);
  }
  CViewSaver getViewSaverFromFile(const std::string &path) override {
    return modViewText::loadFromFile(path);
  }
  // Logs the label, or an empty text if the saver has none. The current field of view serves as
  // the default, so a saver without FIELD leaves the view as it is.
  void loadPropertiesFromSaver(CViewSaver &saver) override {
    appliedViews.push_back(saver.getStringValue("LABEL", ""));
    view.Perspective().setFieldofView(saver.getDoubleValue("FIELD", view.Perspective().FieldofView()));
  }
  // Deletes at once whatever "now" says; the flag shows up in the log alone. The grid goes before
  // the window is told, so the window refills its controls from the shortened collection. The
  // window is used without a null check, so this may be called only while one is attached.
  void deleteElevationGrid(const std::string &name, bool now) override {
    deletions.push_back("elevation " + name + (now ? " now" : " later"));
    elevation.deleteGrid(name);
    dialog->updateControlsForCurrentElevationGrid();
  }
  void deleteValue2DGrid(const std::string &name, bool now) override {
    deletions.push_back("value " + name + (now ? " now" : " later"));
    values.deleteGrid(name);
    dialog->updateControlsForCurrent2DValueGrid();
  }

  // --- IOptionsDialogEvents
  void UserWantsToUpdatePlot(frmOptions &) override { events.push_back("UserWantsToUpdatePlot"); }
  void UserRequestedClose(frmOptions &) override { events.push_back("UserRequestedClose"); }
  void ToggleImageMovementHelp(frmOptions &) override { events.push_back("ToggleImageMovementHelp"); }
  void HideViewofView() override { events.push_back("HideViewofView"); }
  void ShowViewofView() override { events.push_back("ShowViewofView"); }
  void TitleFontChange(const FontChoice &font) override { events.push_back("TitleFontChange " + font.name); }
  void FontScaleChange(double f) override { events.push_back("FontScaleChange " + std::to_string(f)); }
  void FontColorChange(long c) override { events.push_back("FontColorChange " + std::to_string(c)); }
  void NewNumberDigits(long d) override { events.push_back("NewNumberDigits " + std::to_string(d)); }
  void PrintRequested() override { events.push_back("PrintRequested"); }
  void CopytoClipBoardRequested() override { events.push_back("CopytoClipBoardRequested"); }
  void SavetoFileRequested() override { events.push_back("SavetoFileRequested"); }
  void UserWantsToChangeBackgroundColor() override { events.push_back("UserWantsToChangeBackgroundColor"); }
  void UserWantsToBumpUpIsoLevel() override { events.push_back("UserWantsToBumpUpIsoLevel"); }
  void UserWantsToBumpDownIsoLevel() override { events.push_back("UserWantsToBumpDownIsoLevel"); }
  void UserWantsToZoomIn() override { events.push_back("UserWantsToZoomIn"); }
  void UserWantsToZoomOut() override { events.push_back("UserWantsToZoomOut"); }

  std::shared_ptr<CPointRange> range = std::make_shared<CPointRange>();
  // Held by its concrete type, so tests can reach the coefficients and the change counter, which
  // are members of TellingPlanes itself.
  std::shared_ptr<TellingPlanes> planesHeld = std::make_shared<TellingPlanes>();
  std::shared_ptr<clsText3DOpenGL> text = std::make_shared<clsText3DOpenGL>();
  CView3D view;
  CMorvelGrid grid;
  PointGroups groups;
  CElevationGrids elevation;
  CValueGrid2Ds values;
  std::unique_ptr<CViewDatabase> database;
  // Not owned: the fixture sets it once the window exists and clears it before the window goes.
  frmOptions *dialog = nullptr;

  bool boundary = false;
  enmShellMode mode = enmShellMode::SingleShell;
  long shells = 16;
  // The largest point size the window accepts, and the number its "Too Big" message quotes.
  int maximumSize = 10;
  bool paintingOff = false;
  std::vector<bool> paintingSwitches;
  int refreshes = 0;
  std::string titles[6] = {"", "Main", "Sub", "East", "North", "Depth"};
  std::vector<int> titleWrites;
  std::vector<std::string> events;
  std::vector<int> viewChanges;
  std::vector<std::string> deletions;
  std::vector<std::string> appliedViews;

  TellingPlanes &planes() { return *planesHeld; }

private:
  // Shared by the file and the text form of saving, so both carry the same label, field of view
  // and comment.
  void collect(CViewSaver &saver, const std::string &comment) {
    saver.saveStringValue("LABEL", "saved");
    saver.saveDoubleValue("FIELD", view.Perspective().FieldofView());
    modViewText::setComment(saver, comment);
  }
};

// The window over a fake control, shown on the offscreen display, with every message box
// answered from a queue.
class OptionsWindow : public ::testing::Test {
protected:
  void SetUp() override {
    dialog = std::make_unique<frmOptions>();
    // Set before the view is bound, so a change the view tells during the steps below already
    // reaches the window.
    control.dialog = dialog.get();
    dialog->setEvents(&control);
    dialog->setOwnerControl(&control);
    dialog->setcview3d(&control.view);
    dialog->ensureLoaded();
    dialog->resize(dialog->sizeHint());
    dialog->ArrangeControls();
  }
  void TearDown() override {
    // Cleared first, so a view change told while the window is being destroyed finds null and not
    // a half-destroyed window.
    control.dialog = nullptr;
    dialog.reset();
  }

  // Shows the window and makes it the active one.
  // Shown and active: on a display the window manager's answer comes later, and a box
  // given the focus before would not get it.
  void show() {
    dialog->show();
    dialog->activateWindow();
    // A failed ASSERT leaves this function, not the test that called it; the test then runs on
    // with the failure recorded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  // Types into a box (replacing its text) and presses Enter there.
  static void typeAndEnter(QLineEdit *box, const QString &text) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // Needed for an empty text: keyClicks with "" sends no key, so without the Delete the old text
    // would stay and be committed.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Types into a box, then clicks another control, which takes the focus.
  static void typeAndLeave(QLineEdit *box, const QString &text, QWidget *next) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    // No Enter is sent, so the commit has to come from the loss of focus.
    QTest::mouseClick(next, Qt::LeftButton);
  }
  static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A check box or option button clicked where its indicator is.
  static void clickIndicator(QAbstractButton *button) {
    // Aims 8 pixels in from the left edge, halfway down. Without a position QTest clicks the
    // widget's centre, which in a wide check box can lie beyond the part that reacts.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // Copies the events from index "from" to the end; a count taken just before an action therefore
  // yields what the action raised, or an empty list if it raised nothing.
  std::vector<std::string> eventsSince(std::size_t from) const {
    return {control.events.begin() + static_cast<long>(from), control.events.end()};
  }

  // The order of these four matters, as members are destroyed in reverse: the window goes first,
  // then the control it points to, and the responder outlives the scope object that refers to it.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  FakeControl control;
  std::unique_ptr<frmOptions> dialog;
};

} // namespace oxel::test
