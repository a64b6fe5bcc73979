/*
 * Reaches Qt widgets through the plain QObject references the drawing holds, casting at run time.
 * Asking the width of something that is no widget raises an error, while setting its caption or
 * visibility does nothing.
 */
#include "main/ui/plot/PictureWindowControls.h"

#include <QLabel>
#include <QWidget>

#include "platform/vbrt/RtError.h"

namespace uiplot {

namespace {

QList<QLabel *> PanelsOf(const QObject &statusBar) {
  return statusBar.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}

} // namespace

int PictureWindowControls::WidthInPixels(const QObject &control) const {
  const auto *widget = qobject_cast<const QWidget *>(&control);
  if (!widget)
    vbrt::Raise(91);
  return widget->width();
}

void PictureWindowControls::SetCaption(QObject &window, const std::string &caption) {
  if (auto *widget = qobject_cast<QWidget *>(&window))
    widget->setWindowTitle(QString::fromStdString(caption));
}

long PictureWindowControls::StatusPanelCount(const QObject &statusBar) const {
  return static_cast<long>(PanelsOf(statusBar).size());
}

void PictureWindowControls::SetStatusPanelText(QObject &statusBar, long panel, const std::string &text) {
  const QList<QLabel *> panels = PanelsOf(statusBar);
  // Panels count from 1: with three labels, 1 to 3 pass and 0 or 4 raise 9.
  if (panel < 1 || panel > panels.size())
    vbrt::Raise(9);
  QLabel *label = panels[static_cast<qsizetype>(panel - 1)];
  label->setTextFormat(Qt::PlainText); // status texts carry imported names
  label->setText(QString::fromStdString(text));
  // Paints at once instead of waiting for the event loop, so the text shows even during a long
  // calculation.
  label->repaint();
}

void PictureWindowControls::SetVisible(QObject &control, bool visible) {
  if (auto *widget = qobject_cast<QWidget *>(&control))
    widget->setVisible(visible);
}

void InstallPictureWindowControls() {
  static PictureWindowControls controls;
  plot::SetWindowControls(&controls);
}

} // namespace uiplot
