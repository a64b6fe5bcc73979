#include "main/plot/modMapTargets.h"

#include <QLabel>
#include <QObject>
#include <QWidget>

#include "main/plot/clsMapStructure.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

namespace modMapTargets {

namespace {

QWidget *LegendBoxWidget(const clsMapStructure &map) {
  if (!map.ColorLegendPictureBox)
    vbrt::Raise(91);
  return dynamic_cast<QWidget *>(map.ColorLegendPictureBox);
}

} // namespace

bool MapHasStatusBar(const clsMapStructure &map) {
  return !map.TheStatusBar.isNull();
}

void SetMapStatus(const clsMapStructure &map, const std::string &text) {
  if (!MapHasStatusBar(map))
    vbrt::Raise(91);
  const QList<QLabel *> panels = map.TheStatusBar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
  if (map.StatusPanelIndex < 1 || map.StatusPanelIndex > panels.size())
    vbrt::Raise(9);
  QLabel *panel = panels[static_cast<qsizetype>(map.StatusPanelIndex - 1)];
  panel->setTextFormat(Qt::PlainText); // status texts carry imported names
  panel->setText(QString::fromStdString(text));
  panel->repaint();
}

void SetLegendBoxVisible(const clsMapStructure &map, bool visible) {
  if (QWidget *box = LegendBoxWidget(map))
    box->setVisible(visible);
}

std::string LegendBoxName(const clsMapStructure &map) {
  const QWidget *box = LegendBoxWidget(map);
  return box ? box->objectName().toStdString() : std::string();
}

} // namespace modMapTargets
