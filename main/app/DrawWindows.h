#pragma once
// The plot window and the main window as the drawing of pictures reaches them: the seams of
// the draw dispatcher over frmMap and frmTheMainForm, and the plot window as the 3D viewer's
// holder of saved views. Start-up installs them.
#include <memory>

#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/PlotWindowSeam.h"

class frmMap;
class frmTheMainForm;

namespace app {

class PlotWindowOfMap : public plot::PlotWindowSeam {
public:
  explicit PlotWindowOfMap(frmTheMainForm &frame) : mFrame(frame) {}

  QObject *Form() override;
  forms::Canvas &GraphicsPictureBox() override;
  void SetGraphicsPictureBoxVisible(bool visible) override;
  forms::Canvas *ColorLegendBox() override;
  void SetColorLegendBoxVisible(bool visible) override;
  QObject *ReferenceCircle() override;
  QObject *AngleLabel() override;
  void HideFindLabelCircle() override;
  void HideInfoLabel() override;
  void SetCaption(const std::string &caption) override;
  oxel::IOxel3DControl *Oxel3D1() override;
  void SetOxel3D1Visible(bool visible) override;
  void HandGISOverlaysTo3D() override;
  oxel::IHasDBForSavingViews *SavedViewsHost() override;
  void SetEstimatedRange(double minimum, double maximum) override;
  double MinimumEstimatedValue() const override;
  double MaximumEstimatedValue() const override;
  IPlotWindowForFillers *Fillers() override;
  std::string HelpFile() const override;

private:
  // The plot window of the main form, loaded when first needed.
  frmMap &Window() const;

  frmTheMainForm &mFrame;
  std::unique_ptr<IPlotWindowForFillers> mFillers;
};

class MainWindowOfFrame : public plot::MainWindowSeam {
public:
  explicit MainWindowOfFrame(frmTheMainForm &frame) : mFrame(frame) {}

  QObject *StatusBar() override;
  void UncheckHistogramAndCDFMenus() override;
  bool Show3DView() const override;
  void SetupANullPicture(const plot::NullPictureMessage &message) override;
  void EnableTheAddToReportButton() override;
  void ControlMenuAndToolBarPropertiesOfMainForm() override;
  void TellDrawingFailure(const std::string &text) override;

private:
  frmTheMainForm &Frame() { return mFrame; }

  frmTheMainForm &mFrame;
};

// Installs the main form and its plot window for the draw dispatcher.
void InstallDrawWindows(frmTheMainForm &frame);

} // namespace app
