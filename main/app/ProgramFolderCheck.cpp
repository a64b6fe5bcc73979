/*
 * Decides at start whether the program folder and the settings file can be used, and words what
 * the analyst is told. OpenTheSettingsOfTheStart opens the file, reads the preferences, merges a
 * refusal of that reading into the opening's result and passes it to SettingsCanBeStored for the
 * message and the verdict. An empty problem means that settings can be stored, even when damage is
 * reported.
 */
#include "main/app/ProgramFolderCheck.h"

#include "main/core/modKOVAINIFileOperations.h"

#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QString>

#include <cstdio>
#include <string>

namespace app {

namespace {

// The problem follows the folder's name as the rest of the sentence, so it must be worded as a
// predicate, such as "cannot be written".
std::string UnusableProgramFolderMessage(const std::string &folder, const std::string &problem) {
  return "KOVA cannot start: its program folder " + folder + " " + problem +
         ".  KOVA keeps its working copies of projects, its settings and its work files there.  Make it a "
         "folder KOVA can write, or set KOVA4_HOME to one, and start KOVA again.";
}

// The standard error comes first, so the text is already out while the box waits for an answer.
void Tell(const std::string &message, int style) {
  std::fprintf(stderr, "%s\n", message.c_str());
  forms::MsgBox(QString::fromStdString(message), forms::vbOKOnly | style);
}

// The order of the tests matters: a file both in use and read-only gets the in-use wording. The
// first case assumes damage, since the caller asks for a message only when there is damage or a
// problem.
std::string SettingsFileMessage(const modKOVAINIFileOperations::SettingsFileOpening &opening) {
  // Ends in "and" so that the problem can follow: damage "x" with problem "cannot be written"
  // reads "was unusable (x) and cannot be written".
  const std::string damage =
      opening.damage.empty() ? std::string() : " was unusable (" + opening.damage + ") and";
  const std::string kept =
      opening.keptAs.empty() ? std::string() : "  The damaged file is kept as " + opening.keptAs + ".";
  if (opening.problem.empty())
    return "The settings file " + opening.path + " could not be used: " + opening.damage +
           ".  It has been made anew: the list of recent projects and the preferences start afresh." + kept;
  if (opening.inUse)
    return "The settings file " + opening.path + " " + opening.problem +
           ".  It is left as it is, and KOVA goes on without storing its settings in this session: the list "
           "of recent projects and the preferences are not kept.";
  if (opening.readOnly)
    return "The settings file " + opening.path + " " + opening.problem +
           ".  KOVA takes the list of recent projects and the preferences from it, but stores no settings "
           "in this session: the projects opened and the preferences set are not kept.  Let this user "
           "write the file, or set KOVA4_HOME to a folder of this user's, and start KOVA again.";
  return "KOVA cannot store its settings: the settings file " + opening.path + damage + " " +
         opening.problem + "." + kept +
         "  The list of recent projects and the preferences are not kept in this session.  Make room in "
         "the program folder " +
         forms::AppPaths::programFolderU8() +
         ", or set KOVA4_HOME to a folder KOVA can write, and start KOVA again.";
}

} // namespace

bool SettingsCanBeStored(const modKOVAINIFileOperations::SettingsFileOpening &opening) {
  // The critical icon is kept for a problem that is neither a file in use nor a read-only one.
  if (!opening.damage.empty() || !opening.problem.empty())
    Tell(SettingsFileMessage(opening), opening.problem.empty() || opening.inUse || opening.readOnly
                                           ? forms::vbExclamation
                                           : forms::vbCritical);
  return opening.problem.empty();
}

bool OpenTheSettingsOfTheStart(std::shared_ptr<dao::Database> &db, clsEnvironmentalPreferences &prefs) {
  modKOVAINIFileOperations::SettingsFileOpening opening = modKOVAINIFileOperations::OpenSettingsDatabase(db);
  const modKOVAINIFileOperations::SettingsRefusal preferences =
      modKOVAINIFileOperations::ReadEnvironmentPreferences(db, prefs);
  // The refusal is taken over only when the opening itself met no problem, so the earlier cause is
  // the one told. Merging before the check below also keeps it to a single message.
  if (opening.problem.empty()) {
    opening.problem = preferences.problem;
    opening.inUse = preferences.inUse;
  }
  if (SettingsCanBeStored(opening))
    return true;
  // A file this user may only read stays open for its list and preferences: nothing tries to
  // write it (the database says it is not updatable).
  if (opening.readOnly)
    return false;
  // Resetting the pointer only drops this reference, so the database is closed explicitly in case
  // others share it. An error in closing is ignored so that db still ends up unset.
  if (db)
    vbrt::IgnoreErrors([&] { db->Close(); });
  db.reset();
  return false;
}

bool ProgramFolderIsUsable() {
  const QString problem = forms::AppPaths::programFolderProblem();
  if (problem.isEmpty())
    return true;
  const std::string message =
      UnusableProgramFolderMessage(forms::AppPaths::programFolderU8(), problem.toStdString());
  Tell(message, forms::vbCritical);
  return false;
}

} // namespace app
