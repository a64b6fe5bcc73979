#include "main/app/ProgramFolderCheck.h"

#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"

#include <QString>

#include <cstdio>
#include <string>

namespace app {

namespace {

std::string UnusableProgramFolderMessage(const std::string &folder, const std::string &problem) {
  return "KOVA cannot start: its program folder " + folder + " " + problem +
         ".  KOVA keeps its working copies of projects, its settings and its work files there.  Make it a "
         "folder KOVA can write, or set KOVA4_HOME to one, and start KOVA again.";
}

} // namespace

bool ProgramFolderIsUsable() {
  const QString problem = forms::AppPaths::programFolderProblem();
  if (problem.isEmpty())
    return true;
  const std::string message =
      UnusableProgramFolderMessage(forms::AppPaths::programFolderU8(), problem.toStdString());
  std::fprintf(stderr, "%s\n", message.c_str());
  forms::MsgBox(QString::fromStdString(message), forms::vbOKOnly | forms::vbCritical);
  return false;
}

} // namespace app
