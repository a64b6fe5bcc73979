#include "main/core/modMiscellaneousCode.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <set>

#include "main/core/ProgramWindows.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

namespace modMiscellaneousCode {

namespace {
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
  for (const auto &action : SessionResetActions())
    action();
  kova::Windows().ClearStepPanel();
  modGlobalVariables::CreateGlobalObjects();
  modGlobalVariables::ResetWindows();
  kova::Windows().ApplyCommandState();
}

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
  static std::set<std::string> issued;
  const std::string base = "kvd" + DateTimeStamp();
  const QDir folder(forms::AppPaths::programFolder());
  std::string name = base + ".tmp";
  for (long n = 1; issued.count(name) || folder.exists(QString::fromStdString(name)); ++n)
    name = base + "-" + std::to_string(n) + ".tmp";
  issued.insert(name);
  return name;
}

void ReturnToProgramFolder() {
  if (!QDir::setCurrent(QString::fromStdString(modGlobalVariables::gsProgramFolder)))
    vbrt::Raise(76);
}

void ReturnToUserFolder() {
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

void Say(bool quiet, const std::string &text) {
  if (!quiet)
    forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

std::string OtherErrorText(long number, const std::string &kind) {
  return "An error (" + vbrt::StandardDescription(number) + ") has occured in checking the selected " + kind +
         " file.";
}

} // namespace

void CheckChosenFile(const std::string &kind, const std::string &path, bool quiet, bool &ok) {
  if (kind != "csv" && kind != "kvd")
    return;
  ok = false;
  const QFileInfo info(QString::fromStdString(path));
  if (!path.empty() && info.exists() && !info.isDir() && !info.isFile()) {
    Say(quiet, "The file you selected is not a regular file (it may be a pipe or a device) and cannot be "
               "used. Choose another file.");
    return;
  }
  const long outcome = OpenForReadingOutcome(path);
  if (kind == "csv") {
    switch (outcome) {
    case 0:
      ok = true;
      break;
    case 52:
    case 64:
      Say(quiet, "The file name you selected was invalid. Try again.");
      break;
    case 53:
    case 75:
    case 76:
      Say(quiet, "The file you selected was not found.");
      break;
    case 55:
      Say(quiet, "File in use by another application.");
      break;
    case 68:
      Say(quiet, "Device is not available. Try again.");
      break;
    case 71:
      Say(quiet, vbrt::StandardDescription(71));
      break;
    default:
      Say(quiet, OtherErrorText(outcome, kind));
      break;
    }
    return;
  }
  switch (outcome) {
  case 0:
    if (quiet)
      ok = false;
    else
      ok = forms::MsgBox("A KOVA file with this name already exists.  Do you want to replace it?",
                         forms::vbYesNoCancel) == forms::vbYes;
    break;
  case 52:
  case 64:
    // An invalid name is refused rather than accepted silently.
    Say(quiet, "The file name you selected was invalid. Try again.");
    break;
  case 53:
    ok = true;
    break;
  case 55:
    Say(quiet, "File in use by another application.");
    break;
  case 68:
    Say(quiet, "Device is not available. Try again.");
    break;
  case 71:
    Say(quiet, "Drive not ready.  Please close the drive door.");
    break;
  default:
    Say(quiet, OtherErrorText(outcome, kind));
    break;
  }
}

namespace {
bool NameBreaksCommonRules(const std::string &name, const std::string &refused) {
  if (name.empty())
    return false;
  if (QString::fromStdString(name).toUcs4().size() > 64)
    return true;
  if (name[0] == ' ')
    return true;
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

bool TextsAreEqual(const std::string &a, const std::string &b) {
  return QString::fromStdString(a).toLower() == QString::fromStdString(b).toLower();
}

} // namespace modMiscellaneousCode
