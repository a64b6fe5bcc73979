// The hot-spot boxes of the sample design step that follow the chosen design.
#include <QApplication>
#include <QComboBox>
#include <QPalette>

#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "platform/vbrt/RtError.h"

namespace {

// Typed boxes show the window background; boxes the design fills itself show grey.
void SetBoxUsable(QWidget *box, bool usable) {
  if (!box)
    vbrt::Raise(340);
  box->setEnabled(usable);
  QPalette palette = box->palette();
  const QPalette standard = QApplication::palette();
  const QColor back = usable ? standard.color(QPalette::Active, QPalette::Base)
                             : standard.color(QPalette::Disabled, QPalette::Text);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, back);
  box->setPalette(palette);
}

} // namespace

void frmStepSampleDesign::SetEnableDisableForHotSpotSearchDesigns(bool &) {
  auto *list = ctlAs<QComboBox>("cmbSampleDesigns");
  const int index = list ? list->currentIndex() : -1;
  const auto &codes = modGlobalVariables::galDesignTypeOfComboIndex;
  if (index < 0 || index >= static_cast<int>(codes.size()))
    vbrt::Raise(9);
  if (!mclsElipGrid)
    vbrt::Raise(91);
  const long code = codes[static_cast<size_t>(index)];
  const bool rectangular = mclsElipGrid->GridType == 3;
  const auto box = [this](const char *name) { return ctl(name); };
  switch (code) {
  case 10:
  case 18:
    SetBoxUsable(box("txtbxXlength"), false);
    SetBoxUsable(box("txtbxYLength"), false);
    SetBoxUsable(box("txtbxRatio"), rectangular);
    if (code == 18) {
      SetBoxUsable(box("txtbxHotSpotArea"), true);
      SetBoxUsable(box("txtbxHotSpotAxisLength"), true);
    }
    break;
  case 11:
  case 12:
    SetBoxUsable(box("txtbxXlength"), true);
    SetBoxUsable(box("txtbxRatio"), rectangular);
    SetBoxUsable(box("txtbxYLength"), rectangular);
    SetBoxUsable(box("txtbxHotSpotArea"), code == 12);
    SetBoxUsable(box("txtbxHotSpotAxisLength"), code == 12);
    break;
  default:
    break;
  }
}
