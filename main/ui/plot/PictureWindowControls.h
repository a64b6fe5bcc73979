#pragma once
// The window controls the drawing is handed, as Qt widgets: widths, captions, status bar
// panels (the bar's direct label children) and visibility. Start-up installs it.
#include "main/plot/WindowControls.h"

namespace uiplot {

class PictureWindowControls : public plot::WindowControls {
public:
  int WidthInPixels(const QObject &control) const override;
  void SetCaption(QObject &window, const std::string &caption) override;
  long StatusPanelCount(const QObject &statusBar) const override;
  void SetStatusPanelText(QObject &statusBar, long panel, const std::string &text) override;
  void SetVisible(QObject &control, bool visible) override;
};

// Installs the controls for the pictures.
void InstallPictureWindowControls();

} // namespace uiplot
