#pragma once
// The viewer's error log (oxel3derr.log in the program folder): one tab-separated,
// time-stamped line per error. The line format is read by people and support tools
// outside the program, so it stays as it is, time stamp included.
#include <string>

namespace oxel::modLogger {

void setLogFileName(const std::string &name);
std::string getLogFileName();

// The time stamp of a log line: year, month, hour and second ("yyyy_mm:hh:ss").
std::string LogTimeStamp();

// Writes one entry; with bTellUser also tells the person where it was logged. A failure
// to log is lost silently, except in a developer build, where it is raised.
void LogError(const std::string &message, const std::string &description, long number, long line,
              bool bTellUser);
// Appends the time stamp, a tab, the text and a line end to the file.
void writeLogLine(const std::string &text, const std::string &fileName, bool bLogErrors);

} // namespace oxel::modLogger
