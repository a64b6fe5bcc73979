/*
 * Runs one child process to its end or its time limit, blocking the caller, and discards its
 * standard output while its errors pass through.
 */
#include "platform/forms/ShellAndWait.h"

#include <QProcess>

namespace forms {

long ShellAndWait(const QString &program, const QStringList &arguments, int timeoutMs, int *exitCode,
                  const QString &workingFolder) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  if (!workingFolder.isEmpty())
    process.setWorkingDirectory(workingFolder);
  process.start();
  if (!process.waitForStarted())
    return kShellFailed;
  if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
    // The wait also fails for a process that is no longer running; that case counts as ended.
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
      return kShellTimedOut;
    }
  }
  // Reached only for an ended process; a crash gives -1.
  if (exitCode != nullptr)
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return kShellEnded;
}

} // namespace forms
