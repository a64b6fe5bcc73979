#pragma once
// The control's trace of its steps: time-stamped lines in the trace file, indented by the
// depth of nested steps, and the end of each step announced to the host. While a grid is
// set up every line also grows the loading message by a dot, whether or not the file is
// written. A trace file that cannot be written is reported once and tracing stops, since
// a message for every line would come dozens of times inside each paint.
#include <functional>
#include <string>

namespace oxel {

class Oxel3DTrace {
public:
  // Seconds since the control was made.
  using Clock = std::function<double()>;

  Oxel3DTrace(std::string traceFile, Clock clock);

  // Told the announced text.
  std::function<void(const std::string &)> announce;
  // Asked before every line whether a grid set-up runs (then told to add a dot).
  std::function<bool()> bSettingUpGrid;
  std::function<void()> addLoadingDot;
  // Told once when the trace file cannot be written, with the reason.
  std::function<void(const std::string &)> reportWriteFailure;

  bool bLogMessagesToFile() const { return mOn; }
  void setbLogMessagesToFile(bool value) { mOn = value; }
  const std::string &traceFile() const { return mFile; }
  int depth() const { return mDepth; }

  void logMessage(const std::string &text);
  void logEnter(const std::string &text);
  void logLeave(const std::string &text);
  void announceMessage(const std::string &text);
  void announceRenderingMessage(const std::string &text);

private:
  void tell(const std::string &text);
  void leaveAtLeastDepthOne();

  std::string mFile;
  Clock mClock;
  bool mOn = false;
  int mDepth = 0;
  double mPrevious = 0;
};

} // namespace oxel
