#pragma once
// The step forms keyed by step id written as decimal text, in the order of registration,
// with the step form shown at the moment.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/ui/StepForm.h"

class colStepForms {
public:
  // Adds the form under the key (error 457 for a key already present) and returns it.
  QWidget *Add(std::shared_ptr<QWidget> form, const std::string &key);
  // The form of a key, or nullptr for a key that has no form; never raises.
  StepForm *Item(const std::string &key) const;
  StepForm *Item(long stepId) const { return Item(std::to_string(stepId)); }
  template <class T> T *Get(long stepId) const { return qobject_cast<T *>(Item(stepId)); }
  long Count() const { return mCol.Count(); }
  // Removes an entry; error 5 for a key that is not registered.
  void Remove(const std::string &key) { mCol.Remove(key); }
  StepForm *CurrentStepForm() const { return mCurrent; }
  void setCurrentStepForm(StepForm *form) { mCurrent = form; }
  // Enumeration in the order of registration.
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<QWidget>> mCol;
  QPointer<StepForm> mCurrent;
};
