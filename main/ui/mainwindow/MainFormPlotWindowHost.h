#pragma once
// The main window and its step panel as the plot window's host. Start-up hands it the
// main window it serves.
#include "main/ui/plot/PlotWindowHost.h"

class frmTheMainForm;

class MainFormPlotWindowHost : public PlotWindowHost {
public:
  explicit MainFormPlotWindowHost(frmTheMainForm &frame) : mFrame(frame) {}
  frmMap *LoadedPlotWindow() override;
  void SelectLayer(int index) override;
  void ShowStatus(const QString &text) override;
  void ApplyCommandState() override;
  void OpenLegendManager() override;
  void PopUpPolygonMenu(bool canCopy, bool canPaste, bool canInsertAVertex) override;
  void ReturnToBasePicture() override;
  void ShowSinglePointID(float &x, float &y, double &eastingTolerance, double &northingTolerance,
                         clsMediaData &media, InformationLabel &label, bool &updateGrid,
                         bool &found) override;
  void ShowPolygonMetaData(const std::string &name, long style,
                           const std::vector<std::string> &metaData) override;

private:
  frmTheMainForm &mFrame;
};
