/*
 * Runs a modal choice of one statistic code, shared by two dialogs that differ only in their names
 * and texts. The constructor makes one radio button per entry of kCodes and files it in a map by
 * code. A click records the code in mChosenCode, and the OK and Cancel handlers record how the
 * dialog ended. ShowStatisticalOptions sets this state up, waits for the dialog, and copies the
 * result to the caller.
 */
#include "main/ui/frmCalculationOptions.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "main/core/modMiscellaneousCode.h"
#include "main/ui/DialogControls.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"

namespace {
constexpr long kHelpContext = 4505;
// Codes 16 and 20 both use the maximum detected value, so they are offered only with a detect
// column; 6, 17 and 18 stay available without one.
bool NeedsDetectColumn(int code) {
  return code == 16 || code == 20;
}
// Code 17 has no case of its own and takes the default caption; a code added to kCodes without a
// case would be labelled as a mean too.
const char *Caption(int code) {
  switch (code) {
  case 6:
    return "Maximum Value";
  case 16:
    return "Maximum Detected Value**";
  case 18:
    return "UCL95**";
  case 20:
    return "Minimum of Max Detect and UCL95**";
  default:
    return "Mean**";
  }
}
} // namespace

StatisticalOptionsDialog::StatisticalOptionsDialog(const QString &objectName, const QString &caption,
                                                   const QString &topLabel) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto *layout = new QVBoxLayout(this);
  Label2 = new QLabel(topLabel, this);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  layout->addWidget(Label2);
  for (int code : kCodes) {
    auto *option = new QRadioButton(Caption(code), this);
    option->setObjectName("optStatisticalOptions");
    option->setProperty("index", code);
    layout->addWidget(option);
    optStatisticalOptions[code] = option;
    connect(option, &QRadioButton::clicked, this, [this, code] { optStatisticalOptions_Click(code); });
  }
  Label1 =
      new QLabel("**If a detection ID field has been specified during setup, then these values will be zero "
                 "when current calculation contains no detected data.",
                 this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  layout->addWidget(Label1);
  auto *buttons = new QHBoxLayout;
  cmdOK = NamedButton(this, "cmdOK", "OK");
  cmdCancel = NamedButton(this, "cmdCancel", "Cancel");
  cmdHelp = NamedButton(this, "cmdHelp", "Help");
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdHelp);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  // The close box counts as Cancel; the dialog hides and its caller drops it.
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

void StatisticalOptionsDialog::ShowStatisticalOptions(int &currentCode, int &newCode, bool hasDetectColumn,
                                                      bool &cancelled) {
  // Enabling comes first, because the check below reads isEnabled to decide whether the current
  // code can be kept.
  for (auto &[code, option] : optStatisticalOptions)
    option->setEnabled(!NeedsDetectColumn(code) || hasDetectColumn);
  auto it = optStatisticalOptions.find(currentCode);
  // For example, current code 20 on data without a detect column is disabled, so both codes become
  // 6 here, before the dialog opens, and they stay 6 even if it is then cancelled.
  if (it == optStatisticalOptions.end() || !it->second->isEnabled()) {
    currentCode = 6;
    newCode = 6;
    it = optStatisticalOptions.find(6);
  }
  it->second->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand; otherwise OK without a
  // click would return the code left from an earlier showing.
  optStatisticalOptions_Click(it->first);
  mCancelled = false;
  ShowModal();
  // The close box hides the window as Cancel does.
  if (Canceled())
    mCancelled = true;
  cancelled = mCancelled;
  if (!cancelled)
    newCode = mChosenCode;
}

void StatisticalOptionsDialog::optStatisticalOptions_Click(int index) {
  mChosenCode = index;
}

void StatisticalOptionsDialog::cmdOK_Click() {
  mCancelled = false;
  HideWithOk();
}

void StatisticalOptionsDialog::cmdCancel_Click() {
  mCancelled = true;
  HideWithCancel();
}

frmExposureCalculationOptions::frmExposureCalculationOptions()
    : StatisticalOptionsDialog("frmExposureCalculationOptions", "Exposure Calculation Options",
                               "Select a statistical approach for calculating exposure concentrations.") {}

frmScreeningCalculationOptions::frmScreeningCalculationOptions()
    : StatisticalOptionsDialog(
          "frmScreeningCalculationOptions", "Screening Calculation Options",
          "Select a statistical approach for calculating representative screening values.") {}
