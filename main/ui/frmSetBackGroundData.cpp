/*
 * Lets the analyst choose which background data set to use. PopulateBackgroundListBox fills the
 * combo box and, in step with it, a vector that gives the contaminant index for each line;
 * OpeningLine uses that vector to pick the first selection, and ShowTheForm uses it to turn the
 * chosen line back into an index. The two must keep the same length and order. Index 0 stands for
 * "(none)".
 */
#include "main/ui/frmSetBackGroundData.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "main/core/modMiscellaneousCode.h"
#include "main/data/SampleText.h"
#include "main/ui/DialogControls.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"

frmSetBackGroundData::frmSetBackGroundData() {
  setObjectName("frmSetBackGroundData");
  setWindowTitle("Set Background Data");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QGridLayout(this);
  lblSetBackGroundData = new QLabel("Please choose from the available background data sets.", this);
  lblSetBackGroundData->setObjectName("lblSetBackGroundData");
  cmbBackGroundData = new forms::FormsComboBox(this);
  cmbBackGroundData->setObjectName("cmbBackGroundData");
  cmdOK = NamedButton(this, "cmdOK", "OK");
  cmdCancel = NamedButton(this, "cmdCancel", "Cancel");
  cmdHelp = NamedButton(this, "cmdHelp", "Help");
  layout->addWidget(lblSetBackGroundData, 0, 0, 1, 3);
  layout->addWidget(cmbBackGroundData, 1, 0, 1, 3);
  layout->addWidget(cmdOK, 2, 0);
  layout->addWidget(cmdCancel, 2, 1);
  layout->addWidget(cmdHelp, 2, 2);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 5007);
}

void frmSetBackGroundData::PopulateBackgroundListBox(
    const std::vector<std::string> &contaminantNames, long backgroundCount,
    const std::vector<std::vector<long>> &contaminantsOfMedium, const std::vector<bool> &included,
    std::vector<long> &lineToContaminant) {
  cmbBackGroundData->Clear();
  lineToContaminant.clear();
  // Without an entry for the background medium the list holds just "(none)".
  if (static_cast<long>(contaminantsOfMedium.size()) > kBackgroundMedium) {
    const std::vector<long> &background = contaminantsOfMedium[kBackgroundMedium];
    // Positions count from 1, so element 0 of the list is passed over, and the loop stops at the
    // count or at the end of the list, whichever comes first. With a count of 3, a list of 0, 7,
    // 9, 12 and contaminant 9 not included, the lines stand for 7, 12 and, after the loop, 0.
    for (long position = 1; position <= backgroundCount && position < static_cast<long>(background.size());
         ++position) {
      const long contaminant = background[position];
      // The range is tested before `included` is indexed, so a stray index is skipped.
      if (contaminant < 0 || contaminant >= static_cast<long>(included.size()) || !included[contaminant])
        continue;
      // An index beyond the names still gets a line, with empty text, so that the box and the
      // vector stay in step.
      const std::string name = contaminant < static_cast<long>(contaminantNames.size())
                                   ? contaminantNames[contaminant]
                                   : std::string();
      cmbBackGroundData->AddItem(QString::fromStdString(name));
      lineToContaminant.push_back(contaminant);
    }
  }
  cmbBackGroundData->AddItem("(none)");
  lineToContaminant.push_back(0);
  cmbBackGroundData->SetListIndex(0);
}

int frmSetBackGroundData::OpeningLine(const std::vector<std::string> &contaminantNames, long backgroundMatch,
                                      long currentContaminant) const {
  // Index 0 and indexes out of range give an empty name, which the `current` test below keeps from
  // matching anything.
  const auto nameOf = [&](long contaminant) {
    return contaminant > 0 && contaminant < static_cast<long>(contaminantNames.size())
               ? contaminantNames[static_cast<size_t>(contaminant)]
               : std::string();
  };
  const std::string current = nameOf(currentContaminant);
  int sameName = -1;
  // The last line is "(none)".
  for (size_t line = 0; line + 1 < mLineToContaminant.size(); ++line) {
    const long set = mLineToContaminant[line];
    if (backgroundMatch != 0 && set == backgroundMatch)
      return static_cast<int>(line);
    // Only the first equal name is noted and the loop goes on, because an exact index match on a
    // later line still wins.
    if (sameName < 0 && !current.empty() && modDatabaseOperations::TextsEqualNoCase(nameOf(set), current))
      sameName = static_cast<int>(line);
  }
  return sameName >= 0 ? sameName : static_cast<int>(mLineToContaminant.size()) - 1;
}

void frmSetBackGroundData::ShowTheForm(const std::vector<std::string> &contaminantNames,
                                       const std::vector<std::vector<long>> &contaminantsOfMedium,
                                       const std::vector<bool> &included, long backgroundCount,
                                       long &backgroundMatch, long currentContaminant) {
  PopulateBackgroundListBox(contaminantNames, backgroundCount, contaminantsOfMedium, included,
                            mLineToContaminant);
  cmbBackGroundData->SetListIndex(OpeningLine(contaminantNames, backgroundMatch, currentContaminant));
  if (!ShowModal())
    return;
  const int line = cmbBackGroundData->ListIndex();
  // Choosing "(none)" stores 0 and so clears an earlier match, whereas no selection at all (a
  // negative line) leaves the match as it was, as Cancel does.
  if (line >= 0 && line < static_cast<int>(mLineToContaminant.size()))
    backgroundMatch = mLineToContaminant[line];
}

void frmSetBackGroundData::UnloadTheForm() {
  mClosingForGood = true;
  Unload();
}

void frmSetBackGroundData::cmdOK_Click() {
  HideWithOk();
}

void frmSetBackGroundData::cmdCancel_Click() {
  HideWithCancel();
}
