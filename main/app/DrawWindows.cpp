/*
 * Lets the drawing of pictures work on the main form and its plot window through two adapters.
 * PlotWindowOfMap asks the main form for the plot window each time it needs it and stores no
 * pointer to it, whereas the object behind Fillers is built once and kept. InstallDrawWindows owns
 * both adapters and registers their addresses with the plot code.
 */
#include "main/app/DrawWindows.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "main/core/modGlobalVariables.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/PictureFlags.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/PlotWindowForFillers.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"

namespace app {

frmMap &PlotWindowOfMap::Window() const {
  return mFrame.Map();
}

QObject *PlotWindowOfMap::Form() {
  return &Window();
}

forms::Canvas &PlotWindowOfMap::GraphicsPictureBox() {
  return *Window().GraphicsPictureBox;
}

void PlotWindowOfMap::SetGraphicsPictureBoxVisible(bool visible) {
  Window().GraphicsPictureBox->setVisible(visible);
}

// Can give null, which is why SetColorLegendBoxVisible tests the same pointer before using it.
forms::Canvas *PlotWindowOfMap::ColorLegendBox() {
  return Window().pbxColorLegend;
}

void PlotWindowOfMap::SetColorLegendBoxVisible(bool visible) {
  if (Window().pbxColorLegend)
    Window().pbxColorLegend->setVisible(visible);
}

QObject *PlotWindowOfMap::ReferenceCircle() {
  return Window().shpReferenceCircle;
}

// Found by object name at run time, so renaming the widget would not fail to compile but would
// make this give null.
QObject *PlotWindowOfMap::AngleLabel() {
  return Window().findChild<QWidget *>(QStringLiteral("lblAngleUpdate"));
}

void PlotWindowOfMap::HideFindLabelCircle() {
  if (Window().shpFindLabelCircle)
    Window().shpFindLabelCircle->hide();
}

void PlotWindowOfMap::HideInfoLabel() {
  if (Window().lblInfoLabel)
    Window().lblInfoLabel->hide();
}

void PlotWindowOfMap::SetCaption(const std::string &caption) {
  Window().setWindowTitle(QString::fromStdString(caption));
}

oxel::IOxel3DControl *PlotWindowOfMap::Oxel3D1() {
  return &Window().Oxel3D();
}

void PlotWindowOfMap::SetOxel3D1Visible(bool visible) {
  QWidget *widget = Window().Oxel3D1;
  if (!widget)
    return;
  // The 3D view takes the picture box's current rectangle at each showing, before it becomes
  // visible, so it follows any resizing of the box. Hiding leaves its geometry alone.
  if (visible)
    widget->setGeometry(Window().GraphicsPictureBox->geometry());
  widget->setVisible(visible);
}

void PlotWindowOfMap::HandGISOverlaysTo3D() {
  Window().HandGISOverlaysTo3D();
}

// Made on first use and owned here; callers get a plain pointer that stays valid as long as this
// adapter.
IPlotWindowForFillers *PlotWindowOfMap::Fillers() {
  if (!mFillers)
    mFillers = std::make_unique<PlotWindowForFillers>(Window());
  return mFillers.get();
}

oxel::IHasDBForSavingViews *PlotWindowOfMap::SavedViewsHost() {
  return &Window();
}

// The range is kept in the plot window itself, where the two getters read it back; the order of
// the two values is not checked.
void PlotWindowOfMap::SetEstimatedRange(double minimum, double maximum) {
  Window().MinimumEstimatedValue = minimum;
  Window().MaximumEstimatedValue = maximum;
}

double PlotWindowOfMap::MinimumEstimatedValue() const {
  return Window().MinimumEstimatedValue;
}

double PlotWindowOfMap::MaximumEstimatedValue() const {
  return Window().MaximumEstimatedValue;
}

QObject *MainWindowOfFrame::StatusBar() {
  return Frame().statusBar();
}

void MainWindowOfFrame::UncheckHistogramAndCDFMenus() {
  // A name without a menu item is skipped. In Qt, setChecked emits toggled but not triggered, so
  // handlers connected to triggered do not run.
  for (const char *name : {"ShowHistogramMenu", "mnuShowCDF"})
    if (QAction *item = Frame().MenuItem(QString::fromLatin1(name)))
      item->setChecked(false);
}

bool MainWindowOfFrame::Show3DView() const {
  return modGlobalVariables::gbShowPicturesIn3D;
}

void MainWindowOfFrame::SetupANullPicture(const plot::NullPictureMessage &message) {
  Frame().SetupANullPicture(modGlobalVariables::gbNullPictureShown, message);
}

// Only raises the flag; no button is touched here.
void MainWindowOfFrame::EnableTheAddToReportButton() {
  plot::gbEnableTheAddToReportButton = true;
}

void MainWindowOfFrame::TellDrawingFailure(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

std::string PlotWindowOfMap::HelpFile() const {
  return forms::HelpViewer::instance().helpFile().toStdString();
}

void MainWindowOfFrame::ControlMenuAndToolBarPropertiesOfMainForm() {
  Frame().ControlMenuAndToolBarPropertiesOfMainForm();
}

// The statics own the adapters because SetDrawWindows receives bare pointers. Another call
// destroys the earlier pair and must therefore register the new addresses, as the last line does.
void InstallDrawWindows(frmTheMainForm &frame) {
  static std::unique_ptr<MainWindowOfFrame> mainWindow;
  static std::unique_ptr<PlotWindowOfMap> plotWindow;
  mainWindow = std::make_unique<MainWindowOfFrame>(frame);
  plotWindow = std::make_unique<PlotWindowOfMap>(frame);
  plot::SetDrawWindows(mainWindow.get(), plotWindow.get());
}

} // namespace app
