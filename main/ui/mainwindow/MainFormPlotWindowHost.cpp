#include "main/ui/mainwindow/MainFormPlotWindowHost.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/FormsComboBox.h"

frmMap *MainFormPlotWindowHost::LoadedPlotWindow() {
  // The host is made over a main window, which is loaded for as long as the host serves it.
  return &mFrame.Map();
}

void MainFormPlotWindowHost::SelectLayer(int index) {
  mFrame.cmbLayers->SetListIndex(index);
}

void MainFormPlotWindowHost::ShowStatus(const QString &text) {
  auto &panels = mFrame.StatusBar1Panels;
  if (panels.size() > 1 && panels.back())
    panels.back()->setText(text);
}

void MainFormPlotWindowHost::ApplyCommandState() {
  mFrame.ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainFormPlotWindowHost::OpenLegendManager() {
  // The command shows the manager when its menu item is ticked (the analyst's choice of the
  // item ticks it first); opening from a button means shown, whatever the tick said.
  if (QAction *item = mFrame.MenuItem("mnuLegendManager"); item && item->isCheckable())
    item->setChecked(true);
  mFrame.RunCommand("mnuLegendManager");
}

void MainFormPlotWindowHost::PopUpPolygonMenu(bool canCopy, bool canPaste, bool canInsertAVertex) {
  mFrame.CopyPolygonMenu->setEnabled(canCopy);
  mFrame.PastePolygonMenu->setEnabled(canPaste);
  mFrame.MenuItem("InsertAVertexMenu")->setEnabled(canInsertAVertex);
  mFrame.PolygonMenu->setEnabled(true);
  mFrame.PolygonMenu->popup(QCursor::pos());
}

void MainFormPlotWindowHost::ReturnToBasePicture() {
  mFrame.ControlPanel().ReturnToBasePicture();
}

void MainFormPlotWindowHost::ShowSinglePointID(float &x, float &y, double &eastingTolerance,
                                               double &northingTolerance, clsMediaData &media,
                                               InformationLabel &label, bool &updateGrid, bool &found) {
  mFrame.ControlPanel().ShowSinglePointID(x, y, eastingTolerance, northingTolerance, media, label, updateGrid,
                                          found);
}

void MainFormPlotWindowHost::ShowPolygonMetaData(const std::string &name, long style,
                                                 const std::vector<std::string> &metaData) {
  mFrame.ControlPanel().ShowPolygonMetaData(name, style, metaData);
}
