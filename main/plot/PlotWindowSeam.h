#pragma once
// What the drawing of pictures needs of the plot window and of the main window, so that the
// draw dispatcher, the picture set-ups and the 3D hand-off reach windows without including
// them. The start-up wires both to the real windows; tests give their own.
#include <string>

class QObject;
class IPlotWindowForFillers;
namespace forms {
class Canvas;
}
namespace oxel {
class IOxel3DControl;
class IHasDBForSavingViews;
} // namespace oxel

namespace plot {

class NullPictureMessage;

// The plot window "Plot": its canvas, colour legend box, reference circle, labels, 3D viewer
// control and the values it keeps for the 3D viewer's requests.
class PlotWindowSeam {
public:
  virtual ~PlotWindowSeam() = default;
  // The window itself (the description's form).
  virtual QObject *Form() = 0;
  virtual forms::Canvas &GraphicsPictureBox() = 0;
  virtual void SetGraphicsPictureBoxVisible(bool visible) = 0;
  // The colour legend box "pbxColorLegend" (nullptr while it is no drawing surface).
  virtual forms::Canvas *ColorLegendBox() = 0;
  virtual void SetColorLegendBoxVisible(bool visible) = 0;
  // The invisible reference circle "shpReferenceCircle" whose width sizes symbols.
  virtual QObject *ReferenceCircle() = 0;
  // The angle label "lblAngleUpdate" of the rose diagram.
  virtual QObject *AngleLabel() = 0;
  virtual void HideFindLabelCircle() = 0;
  virtual void HideInfoLabel() = 0;
  virtual void SetCaption(const std::string &caption) = 0;
  // The 3D viewer control "Oxel3D1"; nullptr when the window hosts none.
  virtual oxel::IOxel3DControl *Oxel3D1() = 0;
  virtual void SetOxel3D1Visible(bool visible) = 0;
  // Hands the site's DXF overlays to the 3D viewer's map layers (and takes back those the
  // site no longer has), so that a 3D picture shows them as the 2D maps do.
  virtual void HandGISOverlaysTo3D() {}
  // The holder of the saved 3D views (the window itself, as the viewer's host).
  virtual oxel::IHasDBForSavingViews *SavedViewsHost() = 0;
  // The range of values the 3D viewer colours and shows.
  virtual void SetEstimatedRange(double minimum, double maximum) = 0;
  virtual double MinimumEstimatedValue() const = 0;
  virtual double MaximumEstimatedValue() const = 0;
  // What the map description fillers need of the window.
  virtual IPlotWindowForFillers *Fillers() = 0;
  // The help file the 3D viewer's help button opens.
  virtual std::string HelpFile() const = 0;
};

// The main window's part in drawing: its status bar, the histogram and CDF menu checks, the
// 3D view switch, the error screen, the Add-to-report flag and the command state rules.
class MainWindowSeam {
public:
  virtual ~MainWindowSeam() = default;
  // The status bar "StatusBar1" (its panels are its direct label children).
  virtual QObject *StatusBar() = 0;
  // Unchecks "Show Histogram" and "Show CDF".
  virtual void UncheckHistogramAndCDFMenus() = 0;
  // Whether "Show 3d View" is ticked.
  virtual bool Show3DView() const = 0;
  // The error screen in place of the picture, with the composed error text and the
  // screen's line chosen with it.
  virtual void SetupANullPicture(const NullPictureMessage &message) = 0;
  virtual void EnableTheAddToReportButton() = 0;
  virtual void ControlMenuAndToolBarPropertiesOfMainForm() = 0;
  // Tells the analyst what failed while the picture was drawn, one text at a time.
  virtual void TellDrawingFailure(const std::string &text) = 0;
};

} // namespace plot
