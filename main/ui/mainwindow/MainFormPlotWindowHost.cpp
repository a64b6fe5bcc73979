#include "main/ui/mainwindow/MainFormPlotWindowHost.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"

namespace {

frmTheMainForm &Frame() {
  return frmTheMainForm::DefaultInstance();
}

} // namespace

frmMap *MainFormPlotWindowHost::LoadedPlotWindow() {
  return frmTheMainForm::IsLoaded() ? &Frame().Map() : nullptr;
}

void MainFormPlotWindowHost::SelectLayer(int index) {
  Frame().cmbLayers->SetListIndex(index);
}

void MainFormPlotWindowHost::ShowStatus(const QString &text) {
  auto &panels = Frame().StatusBar1Panels;
  if (panels.size() > 1 && panels.back())
    panels.back()->setText(text);
}

void MainFormPlotWindowHost::ApplyCommandState() {
  Frame().ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainFormPlotWindowHost::OpenLegendManager() {
  frmTheMainForm &frame = Frame();
  // The command shows the manager when its menu item is ticked (the analyst's choice of the
  // item ticks it first); opening from a button means shown, whatever the tick said.
  if (QAction *item = frame.MenuItem("mnuLegendManager"); item && item->isCheckable())
    item->setChecked(true);
  frame.RunCommand("mnuLegendManager");
}

void MainFormPlotWindowHost::PopUpPolygonMenu(bool canCopy, bool canPaste, bool canInsertAVertex) {
  frmTheMainForm &frame = Frame();
  frame.CopyPolygonMenu->setEnabled(canCopy);
  frame.PastePolygonMenu->setEnabled(canPaste);
  frame.MenuItem("InsertAVertexMenu")->setEnabled(canInsertAVertex);
  frame.PolygonMenu->setEnabled(true);
  frame.PolygonMenu->popup(QCursor::pos());
}

void MainFormPlotWindowHost::ReturnToBasePicture() {
  Frame().ControlPanel().ReturnToBasePicture();
}

void MainFormPlotWindowHost::ShowSinglePointID(float &x, float &y, double &eastingTolerance,
                                               double &northingTolerance, clsMediaData &media,
                                               InformationLabel &label, bool &updateGrid, bool &found) {
  Frame().ControlPanel().ShowSinglePointID(x, y, eastingTolerance, northingTolerance, media, label,
                                           updateGrid, found);
}

void MainFormPlotWindowHost::ShowPolygonMetaData(const std::string &name, long style,
                                                 const std::vector<std::string> &metaData) {
  Frame().ControlPanel().ShowPolygonMetaData(name, style, metaData);
}
