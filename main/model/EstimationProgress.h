#pragma once
// The progress window of an estimation run as the run sees it: a parent task line (a
// caller's own loop, for example over contaminants), a main task line (the layers), a sub
// task line (the share of the layer done), a general message ("Estimated Time Remaining:
// ...") and a Cancel button whose press the analyst confirms. A window, or a test's
// recorder, implements it; the run never sees a widget.
#include <string>

namespace model {

class EstimationProgress {
public:
  virtual ~EstimationProgress() = default;
  // Lays the window out and shows it; the parent line only when showParentTask is set.
  virtual void ShowTheForm(bool showParentTask, const std::string &parentTaskCaption, long minimumParentTaskValue,
                           long maximumParentTaskValue, const std::string &mainTaskCaption,
                           long minimumMainTaskValue, long maximumMainTaskValue,
                           const std::string &subTaskCaption, long minimumSubTaskValue,
                           long maximumSubTaskValue, const std::string &generalMessage) = 0;
  // Sets the four texts; a bar moves only to a value within its range. Then repaints.
  virtual void UpdateTheForm(const std::string &parentTaskCaption, long parentTaskValue,
                             const std::string &mainTaskCaption, long mainTaskValue,
                             const std::string &subTaskCaption, long subTaskValue,
                             const std::string &generalMessage) = 0;
  virtual void UnloadTheForm() = 0;
  // True once the analyst pressed Cancel and confirmed it.
  virtual bool ProcessWasCanceled() const = 0;
  // What the parent task line shows now, so that a run can hand it back unchanged.
  virtual std::string ParentTaskCaption() const = 0;
  virtual long ParentTaskValue() const = 0;
};

} // namespace model
