// The format step's controls as the command state allows them, showing the current object.
#include <QLabel>
#include <QLineEdit>

#include "main/ui/StepFormSupport.h"
#include "main/ui/frmStepFormat.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/vbrt/RtError.h"

void frmStepFormat::SetupTheFormatOptions(bool &flag) {
  const bool usable = flag;
  // Selecting the button from here is not the analyst choosing an object.
  stepformsupport::FlagOn settingUp(mbSettingUpOptions);
  // Each control that cannot be set is passed over; the next one is still set.
  const auto each = [this](const char *name, int index, auto &&set) {
    vbrt::IgnoreErrors([&] {
      if (QWidget *w = ctl(name, index))
        set(*w);
    });
  };
  const auto enable = [&](const char *name, bool on, int index = -1) {
    each(name, index, [on](QWidget &w) { w.setEnabled(on); });
  };
  // While a canvas tool is busy no object is shown as chosen.
  each("optFormatType", static_cast<int>(mlCurrentFormatObject), [usable](QWidget &w) {
    if (auto *option = qobject_cast<forms::FormsOptionButton *>(&w))
      option->SetValue(usable);
  });
  for (const char *name : {"FormatFrame", "FormatObjectFrame", "FormatOptionsFrame", "cmdApplyFormat"})
    enable(name, usable);
  for (int i = HorizontalAxis; i <= PictureTitle; ++i)
    enable("optFormatType", usable, i);
  for (const char *name : {"cmdEditLegend", "lblFontLabel", "lblFont", "cmdEditFont"})
    enable(name, usable);

  const bool title = mlCurrentFormatObject >= HorizontalTitle;
  const ObjectMembers m = MembersOf(mlCurrentFormatObject);
  enable("TitleTextBox", title && usable);
  enable("lblCaption", title && usable);
  enable("cmbNumberFormat", !title && usable);
  enable("lblNumberFormat", !title && usable);
  each("TitleTextBox", -1, [&](QWidget &w) {
    if (auto *box = qobject_cast<QLineEdit *>(&w))
      box->setText(title ? QString::fromStdString(*m.text) : QString());
  });
  if (!title)
    each("cmbNumberFormat", -1, [&](QWidget &w) {
      if (auto *numbers = qobject_cast<QComboBox *>(&w))
        numbers->setEditText(QString::fromStdString(*m.text));
    });
  each("lblFont", -1, [&](QWidget &w) {
    if (auto *font = qobject_cast<QLabel *>(&w))
      font->setText(QString::fromStdString(*m.fontName));
  });
}
