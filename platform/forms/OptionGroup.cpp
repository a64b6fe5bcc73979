/*
 * Maps indexes to buttons and passes on their clicks. The buttons are held weakly: once one is
 * deleted elsewhere, Button raises 340 for it and the loops skip it.
 */
#include "platform/forms/OptionGroup.h"

#include "platform/vbrt/RtError.h"

namespace forms {

void OptionGroup::Add(int index, FormsOptionButton *button) {
  mButtons[index] = button;
  connect(button, &FormsOptionButton::Click, this, [this, index, button] {
    // Replacing a button does not disconnect the old one, so its clicks are dropped here by
    // comparing pointers.
    auto it = mButtons.find(index);
    if (it != mButtons.end() && it->second == button)
      emit Click(index);
  });
}

FormsOptionButton *OptionGroup::Button(int index) const {
  auto it = mButtons.find(index);
  if (it == mButtons.end() || it->second.isNull())
    vbrt::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  return it->second;
}

int OptionGroup::SelectedIndex() const {
  // The map is ordered, so the lowest checked index wins.
  for (const auto &[index, button] : mButtons)
    if (button && button->isChecked())
      return index;
  return -1;
}

void OptionGroup::Select(int index) {
  Button(index)->SetValue(true);
}

void OptionGroup::ClearAll() {
  for (auto &[index, button] : mButtons)
    if (button)
      button->SetValue(false);
}

} // namespace forms
