/*
 * Registers widgets by key; lookup yields nullptr both for an absent key and for a widget that is
 * no StepForm.
 */
#include "main/ui/colStepForms.h"

QWidget *colStepForms::Add(std::shared_ptr<QWidget> form, const std::string &key) {
  QWidget *raw = form.get();
  mCol.Add(key, std::move(form));
  return raw;
}

StepForm *colStepForms::Item(const std::string &key) const {
  if (!mCol.Contains(key))
    return nullptr;
  return qobject_cast<StepForm *>(mCol.Item(key).get());
}
