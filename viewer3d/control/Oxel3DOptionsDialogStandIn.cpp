/*
 * Supplies the options dialog for a control that has none: asking to show it raises a message box,
 * tab flags written to it are dropped and read back as false, and the control can still call it
 * without null tests.
 */
#include "viewer3d/control/IOxel3DOptionsDialog.h"

#include "platform/forms/MsgBox.h"

namespace oxel {

namespace {

class Oxel3DOptionsDialogStandIn : public IOxel3DOptionsDialog {
public:
  bool exists() const override { return false; }
  void showDialog() override {
    forms::MsgBox(QStringLiteral("The 3D options dialog is not available yet."), forms::vbInformation);
  }
  void hideDialog() override {}
  bool tabShown(OptionsTab) const override { return false; }
  void setTabShown(OptionsTab, bool) override {}
  void setView(CView3D *) override {}
  void loadValuesIntoControls() override {}
};

} // namespace

std::unique_ptr<IOxel3DOptionsDialog> CreateOxel3DOptionsDialog() {
  return std::make_unique<Oxel3DOptionsDialogStandIn>();
}

} // namespace oxel
