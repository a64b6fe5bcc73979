/*
 * Resets the program's state, makes date stamps and temporary project names, switches the current
 * folder, and judges chosen files and names. A chosen file is turned into a runtime error number
 * by trying to open it; that number is then mapped to a verdict by the kind of file, so one number
 * can accept one kind and refuse the other. The two name checks share one rule function and differ
 * in the characters they refuse. The state kept here is the list of reset actions, which
 * registration extends and each reset runs.
 */
#include "main/core/modMiscellaneousCode.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "main/core/ProgramWindows.h"
#include "main/core/TemporaryFiles.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

namespace modMiscellaneousCode {

namespace {
// The list is built on first use, so an action can be registered during static initialization of
// another source file, whatever the order of that initialization.
std::vector<std::function<void()>> &SessionResetActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}
} // namespace

void AddSessionResetAction(std::function<void()> action) {
  SessionResetActions().push_back(std::move(action));
}

void ResetSession() {
  forms::Hourglass hourglass;
  modGlobalVariables::ReleaseGlobalObjects();
  // Actions run in the order they were registered, after the global objects are released and
  // before they are made anew, so an action must not count on those objects. Nor may it register
  // another action: growing the vector would invalidate this loop.
  for (const auto &action : SessionResetActions())
    action();
  kova::Windows().ClearStepPanel();
  modGlobalVariables::CreateGlobalObjects();
  modGlobalVariables::ResetWindows();
  kova::Windows().ApplyCommandState();
}

// Works byte by byte and pads nothing: "1/5/2024 3:04:05 PM" gives 152024, then 30405, then 80 and
// 77 for P and M, so "152024304058077".
std::string DateTimeStampOf(const std::string &dateTimeText) {
  std::string stamp;
  for (unsigned char c : dateTimeText) {
    if (c == ' ' || c == '/' || c == ':')
      continue;
    if (c >= '0' && c <= '9')
      stamp += static_cast<char>(c);
    else
      stamp += std::to_string(static_cast<int>(c));
  }
  return stamp;
}

std::string DateTimeStamp() {
  // The general date form, independent of the desktop's locale.
  const QString text = QLocale(QLocale::English, QLocale::UnitedStates)
                           .toString(QDateTime::currentDateTime(), "M/d/yyyy h:mm:ss AP");
  return DateTimeStampOf(text.toStdString());
}

std::string TemporaryProjectFileName() {
  return tempfiles::NewTemporaryName(forms::AppPaths::programFolderU8(), "kvd" + DateTimeStamp());
}

void ReturnToProgramFolder() {
  if (!QDir::setCurrent(QString::fromStdString(modGlobalVariables::gsProgramFolder)))
    vbrt::Raise(76);
}

void ReturnToUserFolder() {
  // The fallback's result is not checked: when neither folder can be entered, the current folder
  // stays as it was and nothing is raised, unlike in ReturnToProgramFolder.
  if (!QDir::setCurrent(QString::fromStdString(modGlobalVariables::gsUserFolder)))
    QDir::setCurrent(QString::fromStdString(modGlobalVariables::gsProgramFolder));
}

namespace {

// Outcome of opening a file for reading, as the runtime's error numbers.
long OpenForReadingOutcome(const std::string &path) {
  if (path.empty())
    return 52;
  const QString qpath = QString::fromStdString(path);
  if (qpath.contains(QChar('\0')))
    return 52;
  const QFileInfo info(qpath);
  if (!info.exists()) {
    // A missing folder (76) is kept apart from a missing file (53) because a project file may be
    // new, but its folder must exist.
    if (!info.absoluteDir().exists())
      return 76;
    return 53;
  }
  // Opening a pipe for reading waits for a writer: only regular files are opened.
  if (info.isDir() || !info.isFile())
    return 75;
  QFile file(qpath);
  if (!file.open(QIODevice::ReadOnly))
    return 75;
  file.close();
  return 0;
}

std::string OtherErrorText(long number, const std::string &kind) {
  return "An error (" + vbrt::StandardDescription(number) + ") has occurred in checking the selected " +
         kind + " file.";
}

} // namespace

ChosenFileVerdict JudgeChosenFile(const std::string &kind, const std::string &path) {
  ChosenFileVerdict verdict;
  if (kind != "csv" && kind != "kvd")
    return verdict;
  verdict.judged = true;
  auto refuse = [&verdict](const std::string &text) { verdict.refusal = text; };
  const QFileInfo info(QString::fromStdString(path));
  // Pipes and devices are caught before the open test, which would give 75 for them, and a csv
  // choice would then be reported as not found.
  if (!path.empty() && info.exists() && !info.isDir() && !info.isFile()) {
    refuse("The file you selected is not a regular file (it may be a pipe or a device) and cannot be "
           "used. Choose another file.");
    return verdict;
  }
  const long outcome = OpenForReadingOutcome(path);
  if (kind == "csv") {
    switch (outcome) {
    case 0:
      verdict.ok = true;
      break;
    case 52:
    case 64:
      refuse("The file name you selected was invalid. Try again.");
      break;
    case 53:
    case 75:
    case 76:
      refuse("The file you selected was not found.");
      break;
    case 55:
      refuse("File in use by another application.");
      break;
    case 68:
      refuse("Device is not available. Try again.");
      break;
    case 71:
      refuse(vbrt::StandardDescription(71));
      break;
    default:
      refuse(OtherErrorText(outcome, kind));
      break;
    }
    return verdict;
  }
  switch (outcome) {
  // Here the meaning is turned round from csv: a file that opens sets existsAlready and leaves ok
  // false, while a missing one (53) is the plain success.
  case 0:
    verdict.existsAlready = true;
    break;
  case 52:
  case 64:
    // An invalid name is refused rather than accepted silently.
    refuse("The file name you selected was invalid. Try again.");
    break;
  case 53:
    verdict.ok = true;
    break;
  case 55:
    refuse("File in use by another application.");
    break;
  case 68:
    refuse("Device is not available. Try again.");
    break;
  case 71:
    refuse("Drive not ready.  Please close the drive door.");
    break;
  // A folder or unreadable file (75) and a missing parent folder (76) end here and are refused
  // with the runtime's own description.
  default:
    refuse(OtherErrorText(outcome, kind));
    break;
  }
  return verdict;
}

namespace {
bool NameBreaksCommonRules(const std::string &name, const std::string &refused) {
  if (name.empty())
    return false;
  // The limit counts Unicode code points, not UTF-8 bytes: 64 accented letters of two bytes each
  // still pass.
  if (QString::fromStdString(name).toUcs4().size() > 64)
    return true;
  if (name[0] == ' ')
    return true;
  // Bytes can be tested singly because each byte of a multi-byte UTF-8 character is 128 or more
  // and so matches no ASCII character. They must be unsigned: as negative values they would count
  // as control characters.
  for (unsigned char c : name) {
    if (c <= 31 || refused.find(static_cast<char>(c)) != std::string::npos)
      return true;
  }
  return false;
}
} // namespace

bool NameIsAcceptable(const std::string &name) {
  return !NameBreaksCommonRules(name, ".!`\"[]");
}

bool NameIsAcceptableWithoutOperators(const std::string &name) {
  return !NameBreaksCommonRules(name, ".!`\"[]<>=");
}

// Ignores case, also beyond ASCII, but nothing else: "Abc" equals "ABC", while a trailing blank
// makes two texts differ.
bool TextsAreEqual(const std::string &a, const std::string &b) {
  return QString::fromStdString(a).toLower() == QString::fromStdString(b).toLower();
}

} // namespace modMiscellaneousCode
