#pragma once
// A main window for the command controllers' tests: it has a frame, an MDI area, menu items
// made on demand and the two selection lists, and counts what the controllers ask of it.
// The standing children are not made here: a controller that asks for one fails the test
// with an exception no command catches.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "main/ui/MainWindowHost.h"
#include "platform/forms/FormsComboBox.h"

namespace commandstest {

class FakeMainWindowHost : public commands::MainWindowHost {
public:
  FakeMainWindowHost() {
    frame.setCentralWidget(area);
    frame.setWindowTitle("before");
  }

  // A menu item the controllers find by its name.
  QAction &AddMenuItem(const QString &name) {
    auto *item = new QAction(name, &frame);
    item->setObjectName(name);
    items[name] = item;
    return *item;
  }

  QMainWindow &Frame() override { return frame; }
  QMdiArea &MdiArea() override { return *area; }
  frmControlPanel &ControlPanel() override { Unexpected("the step panel"); }
  frmMap &Map() override { Unexpected("the plot window"); }
  bool ControlPanelIsLoaded() const override { return false; }
  void ShowThePlotWindow() override { ++plotWindowShown; }
  QMdiSubWindow *ShowAsMdiChild(QWidget *window) override {
    if (QMdiSubWindow *existing = MdiFrameOf(window))
      return existing;
    return area->addSubWindow(window);
  }
  QMdiSubWindow *MdiFrameOf(QWidget *window) const override {
    for (QMdiSubWindow *child : area->subWindowList())
      if (child->widget() == window)
        return child;
    return nullptr;
  }
  QAction *MenuItem(const QString &name) const override {
    const auto found = items.find(name);
    return found == items.end() ? nullptr : found->second;
  }
  int ReportNameItemCount() const override { return 0; }
  QAction *ReportNameItem(int) const override { return nullptr; }
  void ControlMenuAndToolBarPropertiesOfMainForm() override { ++commandStateRuns; }
  void RunClosingSteps() override { ++closingSteps; }
  void UnloadThePolygon() override { ++polygonUnloads; }
  bool CurrentLayerHasAPolygonLevel() const override { return false; }
  forms::FormsComboBox &DataNameList() override { return dataNames; }
  forms::FormsComboBox &LabelList() override { return labels; }
  void ChooseListEntry(forms::FormsComboBox &, int) override { ++listChoices; }
  void SwitchToNewContaminantInformation() override { ++switches; }
  void RetrieveTheCurrentAnalyte() override { ++retrievals; }
  void FillInTheAnalysisTypeComboBox(clsAnalysisTypes &, clsMediaData &) override { ++analysisListFills; }

  QMainWindow frame;
  QMdiArea *area = new QMdiArea;
  forms::FormsComboBox dataNames;
  forms::FormsComboBox labels;
  std::map<QString, QAction *> items;
  int plotWindowShown = 0;
  int commandStateRuns = 0;
  int closingSteps = 0;
  int polygonUnloads = 0;
  int listChoices = 0;
  int switches = 0;
  int retrievals = 0;
  int analysisListFills = 0;

private:
  struct UnexpectedRequest {};
  [[noreturn]] static void Unexpected(const char *what) {
    ADD_FAILURE() << "the command asked for " << what;
    throw UnexpectedRequest{};
  }
};

} // namespace commandstest
