// The format step's controls as the command state allows them.
#include "main/ui/StepForms.h"
#include "platform/vbrt/RtError.h"

void frmStepFormat::SetupTheFormatOptions(bool &flag) {
  const bool usable = flag;
  const auto enable = [this, usable](const char *name, int index = -1) {
    vbrt::IgnoreErrors([&] {
      if (QWidget *w = ctl(name, index))
        w->setEnabled(usable);
    });
  };
  for (const char *name : {"FormatFrame", "FormatObjectFrame", "FormatOptionsFrame", "cmdApplyFormat"})
    enable(name);
  for (int i = 1; i <= 6; ++i)
    enable("optFormatType", i);
  for (const char *name : {"cmdEditLegend", "lblFontLabel", "lblFont", "cmdEditFont"})
    enable(name);
  // Choosing the current format object and showing its caption, number format and font is
  // the format step's own work; until it is here the object's controls keep their state.
}
