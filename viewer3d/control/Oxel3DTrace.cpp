/*
 * Writes time-stamped step lines and keeps the nesting depth that indents them. Entering, leaving
 * and announcing all end in one writer, which does nothing but add the loading dot while tracing
 * is off; announcements reach the host either way.
 */
#include "viewer3d/control/Oxel3DTrace.h"

#include "platform/vbrt/Format.h"
#include "viewer3d/util/modFileUtilities.h"

namespace oxel {

namespace {
std::string Tabs(int count) {
  return std::string(static_cast<std::size_t>(count > 0 ? count : 0), '\t');
}
} // namespace

Oxel3DTrace::Oxel3DTrace(std::string traceFile, Clock clock)
    : mFile(std::move(traceFile)), mClock(std::move(clock)) {}

void Oxel3DTrace::tell(const std::string &text) {
  if (announce)
    announce(text);
}

void Oxel3DTrace::leaveAtLeastDepthOne() {
  if (mDepth <= 0)
    mDepth = 1;
}

void Oxel3DTrace::logMessage(const std::string &text) {
  if (bSettingUpGrid && bSettingUpGrid() && addLoadingDot)
    addLoadingDot();
  if (!mOn)
    return;
  const double delta = mClock() - mPrevious;
  const std::string line =
      vbrt::Format(mPrevious + delta, "0.000") + "\t" + vbrt::Format(delta, "0.000") + "\t" + text + "\r\n";
  bool failed = false;
  std::string reason;
  modFileUtilities::AppendToFile(mFile, line, failed, reason);
  if (failed) {
    // Tracing goes off before the report, so a handler that logs in turn does not try the file
    // again.
    mOn = false;
    if (reportWriteFailure)
      reportWriteFailure(reason);
    return;
  }
  // The clock is read again after the write, so the next line's delta leaves out the time spent
  // writing.
  mPrevious = mClock();
}

void Oxel3DTrace::logEnter(const std::string &text) {
  ++mDepth;
  logMessage(Tabs(mDepth) + std::to_string(mDepth) + "->" + text);
}

// The depth drops only after the line is written, so a step's enter and leave lines carry the same
// number. A leave without an enter is written at depth 1 and ends at 0.
void Oxel3DTrace::logLeave(const std::string &text) {
  leaveAtLeastDepthOne();
  tell(Tabs(mDepth) + text);
  logMessage(Tabs(mDepth) + std::to_string(mDepth) + "<-" + text);
  --mDepth;
}

void Oxel3DTrace::announceMessage(const std::string &text) {
  tell(text);
  logMessage(text);
}

void Oxel3DTrace::announceRenderingMessage(const std::string &text) {
  leaveAtLeastDepthOne();
  tell(Tabs(mDepth) + text);
  logMessage(std::to_string(mDepth) + Tabs(mDepth) + text);
}

} // namespace oxel
