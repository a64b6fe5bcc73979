#include "main/ui/modMiscellaneousCodeWindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/frmNewPolygonLevel.h"
#include "main/ui/frmTheMainForm.h"
#include "main/ui/site/frmEditLayerDesign.h"
#include "main/ui/site/frmNewLayerDesign.h"
#include "platform/forms/MsgBox.h"

namespace modMiscellaneousCode {

void CenterForm(QWidget &window) {
  const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->geometry();
  const float top = std::max((area.height() - window.frameGeometry().height()) / 2.0f, 0.0f);
  const float left = std::max((area.width() - window.frameGeometry().width()) / 2.0f, 0.0f);
  window.move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

void RefreshAllControls(QWidget &window) {
  for (QWidget *child : window.findChildren<QWidget *>())
    child->update();
}

void ShowNewPolygonLevelForm(colPolygonLevels &levels, std::string &name, const std::string &basedOn,
                             bool &ok) {
  ok = false;
  frmNewPolygonLevel dialog;
  dialog.ShowTheForm(levels, name, basedOn, ok);
  dialog.Unload();
}

void ShowFirstStepAgain() {
  frmControlPanel &panel = frmTheMainForm::DefaultInstance().ControlPanel();
  panel.SetupAnalyzeForm();
  panel.lblStep_Click(1);
}

void ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                            std::shared_ptr<clsDataSpatialExtent> site, long verticalInterpolationOption,
                            bool &added, std::string &name) {
  frmNewLayerDesign dialog;
  dialog.ShowForm(designs, levels, std::move(site), verticalInterpolationOption, added, name);
  dialog.Unload();
}

void ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name, colPolygonLevels &levels,
                             clsMediaData &media) {
  const bool lockLayerValues = media.MediaId() == 8 || media.MediaId() == 10;
  const std::shared_ptr<clsLayerDesign> design = designs.Item(name);
  frmEditLayerDesign editor;
  bool ok = false;
  editor.ShowTheForm(*design, levels, lockLayerValues, ok);
  editor.Unload();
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
                       forms::vbYesNoCancel) == forms::vbYes;
}

} // namespace modMiscellaneousCode
