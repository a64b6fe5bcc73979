/*
 * Links a map description to the window controls around its drawing. Status text goes from the
 * description to the general panel function, which turns a missing bar into error 91 before the
 * installed window controls are asked. The legend functions share one lookup that separates a
 * missing box, an error, from a box that is no window control, which they pass over.
 */
#include "main/plot/modMapTargets.h"

#include <QObject>

#include "main/plot/WindowControls.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

namespace modMapTargets {

namespace {

// The legend box as a window's control; none for an image or the printer.
QObject *LegendBoxControl(const clsMapStructure &map) {
  if (!map.ColorLegendPictureBox)
    vbrt::Raise(91);
  // Null here means a box that exists but is no QObject, so callers test the result before using
  // it.
  return dynamic_cast<QObject *>(map.ColorLegendPictureBox);
}

} // namespace

bool MapHasStatusBar(const clsMapStructure &map) {
  return !map.TheStatusBar.isNull();
}

void SetMapStatus(const clsMapStructure &map, const std::string &text) {
  SetStatusPanelText(map.TheStatusBar.data(), map.StatusPanelIndex, text);
}

void SetStatusPanelText(QObject *statusBar, long index, const std::string &text) {
  if (!statusBar)
    vbrt::Raise(91);
  plot::InstalledWindowControls().SetStatusPanelText(*statusBar, index, text);
}

long StatusPanelCount(QObject *statusBar) {
  if (!statusBar)
    vbrt::Raise(91);
  return plot::InstalledWindowControls().StatusPanelCount(*statusBar);
}

void SetLegendBoxVisible(const clsMapStructure &map, bool visible) {
  if (QObject *box = LegendBoxControl(map))
    plot::InstalledWindowControls().SetVisible(*box, visible);
}

std::string LegendBoxName(const clsMapStructure &map) {
  const QObject *box = LegendBoxControl(map);
  return box ? box->objectName().toStdString() : std::string();
}

} // namespace modMapTargets
