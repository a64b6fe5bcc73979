#pragma once
// Helpers shared by the step panel's source files: the pooled-entry test, the current
// contaminant's estimation settings, and reading and writing the step forms' text boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/CurrentGeospatialParameters.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace panelsupport {

using namespace modGlobalVariables;

inline constexpr double kUnset = -999;

inline bool PooledEntry() {
  return kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count &&
         kova::CurrentSession().Contaminants().count > 0;
}

inline long CurrentSamplingChoice() {
  auto *form = gcolStepForms ? gcolStepForms->Get<frmStepSampleDesign>(16) : nullptr;
  if (!form)
    return 0;
  auto *combo = form->ctlAs<QComboBox>("cmbSampleDesigns");
  const int index = combo ? combo->currentIndex() : -1;
  const auto &table = modGlobalVariables::galDesignTypeOfComboIndex;
  if (index < 0 || index >= static_cast<int>(table.size()))
    return 0;
  return table[static_cast<size_t>(index)];
}

inline QString BoxText(StepForm *form, const char *name, int index = -1) {
  auto *box = form ? form->ctlAs<QLineEdit>(name, index) : nullptr;
  return box ? box->text() : QString();
}

inline bool IsNumericText(const QString &text) {
  return vbrt::IsNumeric(text.toStdString());
}

// Whether a numeric text holds a whole number that a 32-bit integer can carry.
inline bool IsWhole32(const QString &text) {
  const double value = vbrt::CDbl(text.toStdString());
  if (!(value >= -2147483648.5 && value < 2147483647.5))
    return false;
  return static_cast<double>(vbrt::CLng(value)) == value;
}

// The failure of one check: message, flag cleared.
inline void Refuse(const char *message) {
  forms::MsgBox(message, forms::vbOKOnly);
  gbStepParametersOK = false;
}

// The failure of the check of a step box: message, box noted, flag cleared.
inline void Refuse(StepForm *form, const char *name, int index, const char *message) {
  refusedstepbox::Refuse(form ? form->ctlAs<QLineEdit>(name, index) : nullptr, message);
  gbStepParametersOK = false;
}

// The contaminant's entry of a per-contaminant setting list; unset when the list has none.
inline double PerContaminant(const std::vector<double> &values, long chemicalId) {
  if (chemicalId < 0 || chemicalId >= static_cast<long>(values.size()))
    return kUnset;
  return values[static_cast<size_t>(chemicalId)];
}

// What the decision step's "Backfill Concentration" box shows for a contaminant without one.
inline const QString kBackfillShownWhenNotGiven = QStringLiteral("0");

// A setting shown in a text box: the shortest text that reads back as exactly that number; the
// unset marker shows as an empty box.
inline QString SettingText(double value) {
  if (value == kUnset)
    return QString();
  return QString::fromStdString(vbrt::ShortestNumber(value));
}

inline double StoredSetting(const QString &text) {
  return text.isEmpty() ? kUnset : vbrt::CDbl(text.toStdString());
}
inline long StoredWholeSetting(const QString &text) {
  return text.isEmpty() ? static_cast<long>(kUnset) : vbrt::CLng(text.toStdString());
}

} // namespace panelsupport
