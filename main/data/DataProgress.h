#pragma once
// Stand-in for the single-task progress window of the picture dispatcher, which belongs
// to another subsystem: a small window with two labels, a bar and an optional Cancel
// button whose press is confirmed with "Are you sure you want to cancel?". Without a
// widget application (benchmarks, tools) it shows nothing and is never cancelled.
#include <memory>
#include <string>

class QWidget;

namespace standin {

class SingleProgress {
public:
  SingleProgress();
  ~SingleProgress();
  void setCaption(const std::string &caption);
  void ShowTheForm(const std::string &subTask, double minimum, double maximum,
                   const std::string &generalMessage, bool disableCancel);
  void UpdateTheForm(const std::string &subTask, double value, const std::string &generalMessage);
  void UnloadTheForm();
  bool ProcessWasCanceled() const;
  // Lets pending window events run (the Cancel button among them).
  static void DoEvents();

private:
  struct Widgets;
  std::unique_ptr<Widgets> mWidgets;
  bool mCanceled = false;
};

} // namespace standin
