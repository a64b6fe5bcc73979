#pragma once
// The progress window of an estimation run as the run sees it: a parent task line that
// belongs to whoever started the run, a main task line (the layers), a sub task line (the
// super blocks of a layer), a general message and a Cancel button. The run never sees a
// widget: a window, a status line or a test recorder implements this.
#include <memory>
#include <string>

namespace estimation {

class EstimationProgress {
public:
  virtual ~EstimationProgress() = default;
  // Lays the window out and shows it; the parent task line only when showParent is set.
  virtual void ShowTheForm(bool showParent, const std::string &parentCaption, long parentMinimum,
                           long parentMaximum, const std::string &mainCaption, long mainMinimum,
                           long mainMaximum, const std::string &subCaption, long subMinimum, long subMaximum,
                           const std::string &generalMessage) = 0;
  // Sets the captions and message; a bar keeps its value when the new one is out of range.
  virtual void UpdateTheForm(const std::string &parentCaption, long parentValue,
                             const std::string &mainCaption, long mainValue, const std::string &subCaption,
                             long subValue, const std::string &generalMessage) = 0;
  virtual void UnloadTheForm() = 0;
  // Lets the window repaint and its Cancel button be pressed.
  virtual void PumpEvents() = 0;
  // True once the analyst pressed Cancel and confirmed it.
  virtual bool ProcessWasCanceled() const = 0;
  // The parent task line as the window shows it now.
  virtual std::string ParentTaskCaption() const = 0;
  virtual long ParentTaskValue() const = 0;
};

// Makes the window of a run whose caller passed none.
using EstimationProgressFactory = std::unique_ptr<EstimationProgress> (*)();
// A new window from the installed factory; without one, a window that shows nothing and
// is never cancelled.
std::unique_ptr<EstimationProgress> CreateEstimationProgress();
// Installs a factory (nullptr restores the default); gives the previous one.
EstimationProgressFactory SetEstimationProgressFactory(EstimationProgressFactory factory);

} // namespace estimation
