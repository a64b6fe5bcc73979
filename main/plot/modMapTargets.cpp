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
  SetStatusPanelText(map.TheStatusBar.data(), map.StatusPanelIndex, text);
}

void SetStatusPanelText(QObject *statusBar, long index, const std::string &text) {
  if (!statusBar)
    vbrt::Raise(91);
  const QList<QLabel *> panels = statusBar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
  if (index < 1 || index > panels.size())
    vbrt::Raise(9);
  QLabel *panel = panels[static_cast<qsizetype>(index - 1)];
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
