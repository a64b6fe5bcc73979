#include "main/core/modCommonDatabase.h"

#include <QDir>
#include <QFileInfo>

#include "main/core/modCommonFileFunctions.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace modCommonDatabase {

void ChooseCommaDelimitedOutputFile(std::string &path, bool &ok) {
  for (;;) {
    ok = false;
    forms::CommonDialog dialog;
    std::string chosen;
    bool picked = false;
    modCommonFileFunctions::ShowFileDialog(dialog, false, "*.csv", chosen,
                                           "Comma Delimited(*.csv)|*.csv|All Files(*.*)|*.*", picked);
    if (!picked)
      return;
    const QFileInfo info(QString::fromStdString(chosen));
    if (chosen.empty() || info.fileName().isEmpty()) {
      // An invalid name is refused rather than reported as a usable file.
      forms::MsgBox("The file name you selected was invalid. Try again.");
      return;
    }
    if (info.exists() && !info.isDir()) {
      if (forms::MsgBox(QString::fromStdString(chosen + " already exists.  Do you want to replace it?"),
                        forms::vbYesNo) != forms::vbYes)
        continue;
    } else if (info.isDir() || !info.absoluteDir().exists()) {
      forms::MsgBox(
          QString::fromStdString(std::string("An error (") + (info.isDir() ? "75" : "76") +
                                 ") has occured in checking the selected file.  Please check the format "
                                 "of the file and file path and retry or make sure no other "
                                 "application is using it."));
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
