#include "main/project/ProjectStatus.h"

#include "main/ui/frmTheMainForm.h"

#include <QLabel>
#include <QStatusBar>

namespace projectstatus {

namespace {
std::string gLastStatus;
QLabel *Panel(long index) {
  if (!frmTheMainForm::IsLoaded())
    return nullptr;
  auto &panels = frmTheMainForm::DefaultInstance().StatusBar1Panels;
  return index >= 1 && index < static_cast<long>(panels.size()) ? panels[static_cast<size_t>(index)]
                                                                : nullptr;
}
} // namespace

void SetStatusText(const std::string &text) {
  gLastStatus = text;
  if (QLabel *panel = Panel(1)) {
    panel->setText(QString::fromStdString(text));
    panel->repaint();
  }
}

void SetPanelText(QStatusBar *statusBar, long panel, const std::string &text) {
  if (!statusBar)
    return;
  SetStatusText(text);
  (void)panel;
}

std::string StatusText() {
  return gLastStatus;
}

void ShowLoadProgress(int value) {
  (void)value;
}
void HideLoadProgress() {}

void ShowMap() {
  if (frmTheMainForm::IsLoaded())
    frmTheMainForm::DefaultInstance().Map().show();
}

} // namespace projectstatus
