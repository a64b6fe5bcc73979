// The file chooser of the library's grid windows and the export to a workbook it places.
#include <QString>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/OpenUrl.h"
#include "platform/spreadsheet/WorkbookExport.h"
#include "platform/vbrt/ChosenPath.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/SeqFile.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/modOutputChoice.h"

namespace modOutputFunctions {

namespace {

enum class Choice { Write, AskAgain, Refuse };

// Whether the chosen path may be written: a new file may; an existing one when the analyst
// agrees to replace it; a path that cannot be checked is refused with its reason.
Choice CheckChosenPath(const std::string &path) {
  try {
    vbrt::SeqFile file(path, vbrt::OpenMode::Input);
    file.Close();
  } catch (const vbrt::RtError &error) {
    switch (error.Number()) {
    case 52:
    case 53:
    case 64:
      return Choice::Write;
    case 68:
      plova::Inform("Device is not available. Try again.");
      break;
    case 71:
      plova::Inform("Drive not ready.  Please close the drive door.");
      break;
    default:
      plova::Inform(
          "An error (" + std::to_string(error.Number()) +
          ") has occurred in checking the selected file.  Please check the format of the file and file "
          "path and retry or make sure no other application is using it.");
    }
    return Choice::Refuse;
  }
  const int answer =
      forms::MsgBox(QString::fromStdString(path + " already exists.  Do you want to replace it?"),
                    forms::vbYesNo | forms::vbQuestion, QStringLiteral("KOVA"));
  return answer == forms::vbYes ? Choice::Write : Choice::AskAgain;
}

} // namespace

std::string ChooseOutputFile(const std::string &defaultFileName, const std::string &extension) {
  forms::CommonDialog dialog;
  const QString pattern = QStringLiteral("*.") + QString::fromStdString(extension);
  dialog.Filter = pattern + QLatin1Char('|') + pattern;
  dialog.FilterIndex = 1;
  dialog.FileName = QString::fromStdString(defaultFileName);
  for (;;) {
    if (!dialog.ShowSave())
      return {};
    const std::string path = dialog.FileName.toStdString();
    if (const std::string missing = vbrt::MissingFolderOf(path); !missing.empty()) {
      // A folder that is not there is said so, and the analyst chooses again where the window was.
      plova::Inform(vbrt::MissingFolderMessage(missing));
      dialog.FileName = QString::fromStdString(vbrt::InNearestExistingFolder(path));
      continue;
    }
    switch (CheckChosenPath(path)) {
    case Choice::Write:
      return path;
    case Choice::Refuse:
      return {};
    case Choice::AskAgain:
      break;
    }
  }
}

std::string ExportGridToExcel(const GridCells &grid) {
  spreadsheet::WorkbookExportSteps steps;
  steps.choosePath = [] { return ChooseOutputFile("*.xlsx", "xlsx"); };
  steps.open = [](const std::string &path) { return forms::OpenDocument(QString::fromStdString(path)); };
  steps.tell = [](const std::string &message) { plova::Inform(message); };
  return spreadsheet::ExportWorkbook(
      steps, [&](spreadsheet::Workbook &workbook) { return FillWorkbook(workbook, grid); });
}

} // namespace modOutputFunctions
