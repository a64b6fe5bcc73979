/*
 * Places and redraws windows, returns the program to its first step and turns the verdict on a
 * chosen file into messages. CheckChosenFile leaves the judging to JudgeChosenFile and adds just
 * the dialogue, so a quiet call gets the bare verdict in ok.
 */
#include "main/ui/modMiscellaneousCodeWindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/StepPanelHost.h"
#include "platform/forms/MsgBox.h"

namespace modMiscellaneousCode {

void CenterForm(QWidget &window) {
  const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->geometry();
  // A window taller than the screen would get a negative offset; 0 keeps its top edge visible. A
  // 500 pixel window on a 1080 pixel screen gets 290.
  const float top = std::max((area.height() - window.frameGeometry().height()) / 2.0f, 0.0f);
  const float left = std::max((area.width() - window.frameGeometry().width()) / 2.0f, 0.0f);
  window.move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

void RefreshAllControls(QWidget &window) {
  for (QWidget *child : window.findChildren<QWidget *>())
    child->update();
}

void ShowFirstStepAgain() {
  StepPanelHost &panel = CurrentStepPanelHost();
  panel.SetupAnalyzeForm();
  panel.ClickStep(1);
}

void CheckChosenFile(const std::string &kind, const std::string &path, bool quiet, bool &ok) {
  const ChosenFileVerdict verdict = JudgeChosenFile(kind, path);
  if (!verdict.judged)
    return;
  ok = verdict.ok;
  if (quiet)
    return;
  if (!verdict.refusal.empty())
    forms::MsgBox(QString::fromStdString(verdict.refusal), forms::vbOKOnly);
  else if (verdict.existsAlready)
    ok = forms::MsgBox("A KOVA file with this name already exists.  Do you want to replace it?",
                       forms::vbYesNoCancel | forms::vbDefaultButton2) == forms::vbYes;
}

} // namespace modMiscellaneousCode
