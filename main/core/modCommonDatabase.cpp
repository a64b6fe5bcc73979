#include "main/core/modCommonDatabase.h"

#include <QDir>
#include <QFileInfo>

#include "main/core/AnalystPrompts.h"
#include "main/core/modCommonFileFunctions.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/ChosenPath.h"
#include "platform/vbrt/RtError.h"

namespace modCommonDatabase {

void ChooseCommaDelimitedOutputFile(std::string &path, bool &ok) {
  ChooseOutputFile("*.csv", "Comma Delimited(*.csv)|*.csv|All Files(*.*)|*.*", path, ok);
}

void ChooseOutputFile(const std::string &initialName, const std::string &filter, std::string &path,
                      bool &ok) {
  std::string shownName = initialName;
  for (;;) {
    ok = false;
    std::string chosen;
    if (!kova::Prompts().ChooseFile(kova::FileDialogKind::Save, shownName, filter, chosen))
      return;
    if (const std::string missing = vbrt::MissingFolderOf(chosen); !missing.empty()) {
      // A folder that is not there is said so, and the analyst chooses again where the window was.
      kova::Prompts().Tell(vbrt::MissingFolderMessage(missing));
      shownName = vbrt::InNearestExistingFolder(chosen);
      continue;
    }
    const QFileInfo info(QString::fromStdString(chosen));
    if (chosen.empty() || info.fileName().isEmpty()) {
      // An invalid name is refused rather than reported as a usable file.
      kova::Prompts().Tell(modCommonFileFunctions::kInvalidFileName);
      return;
    }
    if (info.exists() && !info.isDir()) {
      if (!kova::AskBeforeReplacing(modCommonFileFunctions::ReplaceQuestion(chosen)))
        continue;
    } else if (info.isDir()) {
      kova::Prompts().Tell(modCommonFileFunctions::CheckFailedMessage(75));
      return;
    }
    path = chosen;
    ok = true;
    return;
  }
}

long CountRecords(const std::shared_ptr<dao::Recordset> &rs) {
  if (!rs)
    return 0;
  long count = 0;
  try {
    rs->MoveFirst();
  } catch (const vbrt::RtError &e) {
    return e.Number() == 3021 ? 0 : -1;
  }
  try {
    while (!rs->Eof()) {
      ++count;
      rs->MoveNext();
    }
    rs->MoveFirst();
  } catch (const vbrt::RtError &e) {
    return e.Number() == 3021 ? 0 : -1;
  } catch (...) {
    return -1;
  }
  return count;
}

void CheckDatabaseCanBeOpened(const std::string &path, long &code) {
  code = 0;
  try {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
    code = 1;
    db->Close();
  } catch (...) {
    code = 3;
  }
}

} // namespace modCommonDatabase
