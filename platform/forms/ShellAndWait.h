#pragma once
// Starts a program with its arguments (a list, never a command line for a shell) and
// waits for it to end. Results: 0 when it ended, 258 when the time ran out (the program
// is then stopped), -1 when it could not be started.
#include <QString>
#include <QStringList>

namespace forms {

constexpr long kShellEnded = 0;
constexpr long kShellTimedOut = 258;
constexpr long kShellFailed = -1;

// timeoutMs < 0 waits without limit. The program's exit code goes to *exitCode when given.
long ShellAndWait(const QString &program, const QStringList &arguments, int timeoutMs = -1,
                  int *exitCode = nullptr, const QString &workingFolder = {});

} // namespace forms
