/*
 * Implements the two interfaces through which the drawing code reaches its windows, with plain
 * public members behind them. A test sets the pointers and flags, runs a draw, and then reads the
 * canvases and the recorded texts. Requests are appended to each window's `calls` in the order
 * they arrive, and the fakes do not clear them, so a test that draws twice still sees the texts of
 * the first draw unless it empties the list.
 */
#pragma once
// A plot window and a main window for the drawing tests: they record what the drawing asks
// of them and hold an image canvas, a status bar of three panels and a reference circle.
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "main/plot/NullPictureMessage.h"
#include "main/plot/PlotWindowSeam.h"
#include "platform/forms/ImageCanvas.h"

class FakePlotWindow : public plot::PlotWindowSeam {
public:
  // Gives the reference circle a definite size, 16 by 16, without its ever being shown.
  FakePlotWindow() { reference.resize(16, 16); }
  QObject *Form() override { return &form; }
  forms::Canvas &GraphicsPictureBox() override { return canvas; }
  void SetGraphicsPictureBoxVisible(bool visible) override {
    calls.push_back(visible ? "canvas on" : "canvas off");
  }
  forms::Canvas *ColorLegendBox() override { return &legendBox; }
  void SetColorLegendBoxVisible(bool visible) override {
    legendBoxVisible = visible;
    calls.push_back(visible ? "legend on" : "legend off");
  }
  QObject *ReferenceCircle() override { return &reference; }
  QObject *AngleLabel() override { return nullptr; }
  void HideFindLabelCircle() override { calls.push_back("hide find circle"); }
  void HideInfoLabel() override { calls.push_back("hide info label"); }
  void SetCaption(const std::string &text) override { caption = text; }
  oxel::IOxel3DControl *Oxel3D1() override { return viewer; }
  void SetOxel3D1Visible(bool visible) override { calls.push_back(visible ? "3D on" : "3D off"); }
  oxel::IHasDBForSavingViews *SavedViewsHost() override { return savedViews; }
  // Kept only to be returned by the two getters below; both give 0 until a range has been set.
  void SetEstimatedRange(double minimum, double maximum) override {
    estimatedMinimum = minimum;
    estimatedMaximum = maximum;
  }
  double MinimumEstimatedValue() const override { return estimatedMinimum; }
  double MaximumEstimatedValue() const override { return estimatedMaximum; }
  IPlotWindowForFillers *Fillers() override { return fillers; }
  std::string HelpFile() const override { return helpFile; }

  QWidget form;
  forms::ImageCanvas canvas{400, 300};
  forms::ImageCanvas legendBox{50, 300};
  QWidget reference;
  bool legendBoxVisible = true;
  std::string caption;
  std::vector<std::string> calls;
  // This pointer and the two below are borrowed and stay null until a test sets them.
  oxel::IOxel3DControl *viewer = nullptr;
  oxel::IHasDBForSavingViews *savedViews = nullptr;
  IPlotWindowForFillers *fillers = nullptr;
  std::string helpFile = "KOVA4.hlp";
  double estimatedMinimum = 0, estimatedMaximum = 0;
};

class FakeMainWindow : public plot::MainWindowSeam {
public:
  FakeMainWindow() {
    // Each label is a child of the status bar, which deletes it; the vector holds plain pointers,
    // numbered 0 to 2.
    for (int i = 0; i < 3; ++i)
      panels.push_back(new QLabel(&statusBar));
  }
  QObject *StatusBar() override { return &statusBar; }
  void UncheckHistogramAndCDFMenus() override { calls.push_back("uncheck histogram and CDF"); }
  bool Show3DView() const override { return show3D; }
  // An empty `errorTexts` therefore means that no error screen was asked for.
  void SetupANullPicture(const plot::NullPictureMessage &message) override {
    errorTexts.push_back(message.Text());
    calls.push_back("error screen");
  }
  void EnableTheAddToReportButton() override { calls.push_back("add to report"); }
  void ControlMenuAndToolBarPropertiesOfMainForm() override { calls.push_back("command state"); }
  // Kept apart from `errorTexts`, so a check of that list does not notice a failure told here.
  void TellDrawingFailure(const std::string &text) override {
    failureTexts.push_back(text);
    calls.push_back("told a failure");
  }
  // Compares whole texts and tells only whether one was recorded, not when or how often.
  bool Called(const std::string &what) const {
    for (const auto &c : calls)
      if (c == what)
        return true;
    return false;
  }

  QWidget statusBar;
  std::vector<QLabel *> panels;
  bool show3D = false;
  std::vector<std::string> calls, errorTexts, failureTexts;
};
