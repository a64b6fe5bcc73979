#include "viewer3d/util/modLogger.h"

#include <cstdio>

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modFileUtilities.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel::modLogger {

namespace {
std::string gLogFileName;

std::string Details(const std::string &message, const std::string &description, long number, long line) {
  return "Error Number=" + std::to_string(number) + "\tError description='" + description +
         "'\tError line='" + std::to_string(line) + "'\tMessage = '" + message + "'";
}
} // namespace

void setLogFileName(const std::string &name) {
  gLogFileName = name;
}

std::string getLogFileName() {
  return gLogFileName;
}

std::string LogTimeStamp() {
  const vbrt::Date now = vbrt::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d_%02d:%02d:%02d", vbrt::Year(now), vbrt::Month(now), vbrt::Hour(now),
                vbrt::Second(now));
  return text;
}

void LogError(const std::string &message, const std::string &description, long number, long line,
              bool bTellUser) {
  const std::string details = Details(message, description, number, line);
  const std::string fileName = gLogFileName;
  if (fileName.empty()) {
    if (modUtilities::bRunningInIDE())
      vbrt::Raise(75, "The error log file name is not set");
  } else {
    writeLogLine("ERROR \t" + details, fileName, false);
  }
  if (bTellUser)
    forms::MsgBox(
        QString::fromStdString("Sorry, but an error occurred.  The following message has been logged to "
                               "the file '" +
                               fileName + "':\r\n" + details),
        forms::vbOKOnly);
}

void writeLogLine(const std::string &text, const std::string &fileName, bool bLogErrors) {
  bool failed = false;
  std::string errorText;
  modFileUtilities::AppendToFile(fileName, LogTimeStamp() + "\t" + text + "\r\n", failed, errorText, false,
                                 bLogErrors);
  if (failed && modUtilities::bRunningInIDE())
    vbrt::Raise(75, errorText);
}

} // namespace oxel::modLogger
