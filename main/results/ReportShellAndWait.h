#pragma once
// Runs an outside program to its end (or until a time-out) for the report writers. The
// command line is split into the program and its arguments here, on blanks outside double
// quotes, and the program is started directly: no shell ever reads the line, so a quote or
// a semicolon in a file name stays part of that name.
#include <string>
#include <vector>

namespace modShellandWait {

inline constexpr long kWaitEnded = 0;
inline constexpr long kWaitTimedOut = 258;
inline constexpr long kWaitFailed = -1;

// The program and its arguments of a command line: double quotes group blanks into one
// argument and are dropped.
std::vector<std::string> SplitCommandLine(const std::string &commandLine);

// Starts the command line's program (no window of its own exists here, so the window style
// is accepted and has no effect) and waits: -1 without limit, else that many milliseconds.
// 0 when the program has ended, 258 when the time-out came first (the program is left
// running), -1 when the wait failed. A program that cannot be started raises the start's
// error to the caller and nothing is waited for.
long ShellAndWait(const std::string &commandLine, long windowStyle = 0, long timeoutMilliseconds = -1);

} // namespace modShellandWait
