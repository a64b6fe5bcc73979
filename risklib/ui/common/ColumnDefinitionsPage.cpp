/*
 * Lets the analyst say which columns of the source hold the contaminant names and the CAS numbers.
 * SetColumnFields fills both boxes, their change signals keep the two column members current, and
 * "Next >" works them out again before closing. Columns count from 1, 0 means no column yet, and
 * -1 for the CAS numbers means that the source has none.
 */
#include "risklib/ui/common/ColumnDefinitionsPage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

ColumnDefinitionsPage::ColumnDefinitionsPage(const Look &look, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(look.helpContextId) {
  setObjectName(look.objectName);
  setWindowTitle(QString::fromUtf8(look.kind) + " Field Definitions");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(6240), forms::Twips::ToPixels(2760));
  lblExplanation = PlaceInTwips(new QLabel(this), 240, 120, 5760, 600);
  lblExplanation->setObjectName("lblExplanation");
  lblExplanation->setWordWrap(true);
  lblExplanation->setText(QString::fromStdString(look.explanation));
  auto *names = PlaceInTwips(new QLabel("Contaminant Names", this), 240, 870, 2040, 255);
  names->setObjectName("lblNames");
  cmbNames = PlaceInTwips(new QComboBox(this), 2400, 840, 3600, 315);
  cmbNames->setObjectName("cmbNames");
  auto *cas = PlaceInTwips(new QLabel("CAS Numbers", this), 240, 1350, 2040, 255);
  cas->setObjectName("lblCasNumbers");
  cmbCasNumbers = PlaceInTwips(new QComboBox(this), 2400, 1320, 3600, 315);
  cmbCasNumbers->setObjectName("cmbCasNumbers");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 240, 2160, 1335, 375);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 2452, 2160, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setVisible(look.help);
  cmdOk = PlaceInTwips(new QPushButton("Next >", this), 4665, 2160, 1335, 375);
  cmdOk->setObjectName("cmdOk");
  // A box with nothing current reports index -1, which becomes 0.
  connect(cmbNames, &QComboBox::currentIndexChanged, this,
          [this](int index) { mNamesColumnIndex = index + 1; });
  connect(cmbCasNumbers, &QComboBox::currentIndexChanged, this, [this] { cmbCasNumbers_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    mNamesColumnIndex = cmbNames->currentIndex() + 1;
    mCasNumbersColumnIndex = cmbCasNumbers->currentIndex() + 1;
    // "(none)" stands one past the last column: with 3 columns it is position 4, which becomes -1.
    if (mCasNumbersColumnIndex > mNumberOfColumns)
      mCasNumbersColumnIndex = -1;
    // The set-up's check, where there is one, gets the final pair of columns; a refusal leaves the
    // page open for another choice.
    if (mColumnsUsable && !mColumnsUsable(mNamesColumnIndex, mCasNumbersColumnIndex))
      return;
    // Undoes the mark closeEvent may have left on a page that stayed open.
    mCanceled = false;
    HideWithOk();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mCanceled = true;
    HideWithCancel();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

// "(none)" is the last entry, so a position equal to the count means no CAS column.
void ColumnDefinitionsPage::cmbCasNumbers_Click() {
  const long position = cmbCasNumbers->currentIndex() + 1;
  mCasNumbersColumnIndex = position == cmbCasNumbers->count() ? -1 : position;
}

// Fills both boxes afresh and starts with the first column chosen in each. Without columns the
// names index is 0 and the CAS index -1, as "(none)" is then the sole entry.
void ColumnDefinitionsPage::SetColumnFields(const std::vector<std::string> &columnNames) {
  mNumberOfColumns = static_cast<long>(columnNames.size());
  cmbNames->clear();
  cmbCasNumbers->clear();
  for (const std::string &name : columnNames) {
    cmbNames->addItem(QString::fromStdString(name));
    cmbCasNumbers->addItem(QString::fromStdString(name));
  }
  cmbCasNumbers->addItem("(none)");
  cmbNames->setCurrentIndex(0);
  cmbCasNumbers->setCurrentIndex(0);
  mNamesColumnIndex = mNumberOfColumns > 0 ? 1 : 0;
  // Needed although index 0 is set above. Adding the first name to the empty box already made it
  // current, when position and count were both 1, so the handler stored -1; setting index 0 again
  // sends no signal to correct that.
  cmbCasNumbers_Click();
}

void ColumnDefinitionsPage::InitializeForm() {
  cmbNames->clear();
  cmbCasNumbers->clear();
  // Has to follow the clears, whose change signals run the handlers and write to these members.
  mNamesColumnIndex = mCasNumbersColumnIndex = 0;
  mSourceFileName.clear();
  mSourceTableName.clear();
  mSourceFileType = 0;
}

// The close box does not close the page: the event is refused and the page is just marked as
// canceled until "Next >" clears the mark.
void ColumnDefinitionsPage::closeEvent(QCloseEvent *event) {
  event->ignore();
  mCanceled = true;
}
