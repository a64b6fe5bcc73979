/*
 * Runs a modal dialog that picks a medium, one of its included contaminants and a threshold.
 * ShowChangeSoftModelForm copies the lists and fills the medium box; selecting a medium refills
 * the name box, and selecting a name records its number in mChosen. mFilling mutes both selection
 * handlers while the boxes are rebuilt, and two vectors parallel to the boxes turn a row back into
 * a medium or contaminant number. The caller's values change after OK and not before.
 */
#include "main/ui/model/frmChangeSoftModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "main/core/clsMediaData.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"

namespace {
// Medium numbers that the medium box leaves out even when the media data has them available.
constexpr long kGeobayesianMedium = 8;
constexpr long kResultsGalleryMedium = 10;
} // namespace

frmChangeSoftModel::frmChangeSoftModel() {
  setObjectName("frmChangeSoftModel");
  setWindowTitle("Hard Data Support");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto *outer = new QGridLayout(this);
  auto *frame = new QGroupBox("Hard Data", this);
  frame->setObjectName("Frame1");
  auto *layout = new QGridLayout(frame);
  auto named = [](auto *w, const char *name) {
    w->setObjectName(name);
    return w;
  };
  Label3 = named(new QLabel("Media", frame), "Label3");
  cmbMediaType = named(new QComboBox(frame), "cmbMediaType");
  Label4 = named(new QLabel("Name", frame), "Label4");
  cmbChemicalName = named(new QComboBox(frame), "cmbChemicalName");
  Label1 = named(new QLabel("Threshold", frame), "Label1");
  txtThreshold = named(new QLineEdit(frame), "txtThreshold");
  layout->addWidget(Label3, 0, 0);
  layout->addWidget(cmbMediaType, 0, 1);
  layout->addWidget(Label4, 1, 0);
  layout->addWidget(cmbChemicalName, 1, 1);
  layout->addWidget(Label1, 2, 0);
  layout->addWidget(txtThreshold, 2, 1);
  cmbMediaType->setMinimumWidth(220);
  cmdOk = named(new QPushButton("OK", this), "cmdOk");
  Command1 = named(new QPushButton("Cancel", this), "Command1");
  cmdStepHelp = named(new QPushButton("Help", this), "cmdStepHelp");
  outer->addWidget(frame, 0, 0, 1, 3);
  outer->addWidget(cmdOk, 1, 0);
  outer->addWidget(Command1, 1, 1);
  outer->addWidget(cmdStepHelp, 1, 2);
  // Qt sends currentIndexChanged for changes made by code as well as by the user, which is why the
  // handlers have to check mFilling.
  connect(cmbMediaType, &QComboBox::currentIndexChanged, this, [this] { cmbMediaType_Click(); });
  connect(cmbChemicalName, &QComboBox::currentIndexChanged, this, [this] { cmbChemicalName_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdStepHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdStepHelp); });
  modDatabaseOperations::SetFormHelpContext(*this, 1507);
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
}

void frmChangeSoftModel::ShowChangeSoftModelForm(double &threshold, const clsMediaData &media,
                                                 const std::vector<std::string> &names,
                                                 const std::vector<std::vector<long>> &mediumContaminants,
                                                 const std::vector<bool> &included, long &supporting,
                                                 bool &cancelled) {
  txtThreshold->setText(QString::fromStdString(vbrt::GeneralNumber(threshold)));
  mChosen = supporting;
  // Matches no medium, so the first selection always gets past the "same medium" test and fills
  // the name box.
  mMediumShown = -1;
  // Index 0 is a placeholder and the last 11 entries are pooled, so 12 names or fewer hold no
  // contaminant. The boxes are then filled with the handlers muted, and mChosen keeps the incoming
  // value unless the user picks a medium.
  if (names.size() <= 12 || mediumContaminants.empty()) {
    mFilling = true;
    cmbMediaType->clear();
    cmbMediaType->addItem("None Yet");
    cmbChemicalName->clear();
    cmbChemicalName->addItem("Not Used");
    cmbMediaType->setCurrentIndex(-1);
    cmbChemicalName->setCurrentIndex(-1);
    mFilling = false;
  } else {
    // The contaminants only: the 11 pooled entries at the end are left out.
    const size_t count = names.size() - 12;
    // With 15 names the count is 3, and 4 entries are copied so that contaminant numbers 1 to 3
    // still work as indexes.
    mNames.assign(names.begin(), names.begin() + static_cast<long>(count + 1));
    mIncluded.assign(count + 1, false);
    // An include list that is too short leaves the remaining contaminants excluded.
    for (size_t c = 1; c <= count && c < included.size(); ++c)
      mIncluded[c] = included[c];
    mMediumContaminants = mediumContaminants;
    long supportingMedium = 0;
    // Finds the medium that lists the supporting contaminant, skipping the placeholder at index 0;
    // an empty list has none to skip. If several media list it, the last one wins, and 0 stays
    // when none does.
    for (size_t m = 1; m < mMediumContaminants.size() && supporting != 0; ++m)
      if (std::find(mMediumContaminants[m].begin() + (mMediumContaminants[m].empty() ? 0 : 1),
                    mMediumContaminants[m].end(), supporting) != mMediumContaminants[m].end())
        supportingMedium = static_cast<long>(m);
    mFilling = true;
    cmbMediaType->clear();
    cmbMediaType->addItem("None Yet");
    // Kept parallel to the box rows. If media 1 and 3 are available it becomes {0, 1, 3}, so row 2
    // means medium 3.
    mMediumOfItem.assign(1, 0);
    int selected = 0;
    for (long m = 1; m <= 11; ++m)
      if (m != kGeobayesianMedium && m != kResultsGalleryMedium && media.MediaIsAvailable(m)) {
        cmbMediaType->addItem(QString::fromStdString(media.FullMediaName(m)));
        mMediumOfItem.push_back(m);
        if (m == supportingMedium)
          selected = cmbMediaType->count() - 1;
      }
    // Qt selects row 0 by itself when the first item is added. Going back to -1 while muted makes
    // the selection after it a real change, so the handler runs even for row 0.
    cmbMediaType->setCurrentIndex(-1);
    mFilling = false;
    cmbMediaType->setCurrentIndex(selected);
  }
  cancelled = !ShowModal();
  if (!cancelled) {
    supporting = mChosen;
    threshold = vbrt::CDbl(txtThreshold->text().toStdString());
  }
}

void frmChangeSoftModel::cmbMediaType_Click() {
  if (mFilling)
    return;
  const int item = cmbMediaType->currentIndex();
  const long medium = item >= 0 && item < static_cast<int>(mMediumOfItem.size()) ? mMediumOfItem[item] : 0;
  // Choosing the same medium again keeps the name already selected.
  if (medium == mMediumShown)
    return;
  mMediumShown = medium;
  // The current choice is passed as the preferred one: it stays selected if the new medium lists
  // it, otherwise the first name is taken.
  FillInContaminantNames(medium, mChosen);
}

void frmChangeSoftModel::FillInContaminantNames(long medium, long preferred) {
  mFilling = true;
  cmbChemicalName->clear();
  mContaminantOfItem.clear();
  int preferredItem = 0;
  if (medium == 0) {
    cmbChemicalName->addItem("Not Used");
    mContaminantOfItem.push_back(0);
    cmbChemicalName->setEnabled(false);
  } else {
    // A medium beyond the end of the lists is treated as one without contaminants.
    const auto &list = static_cast<size_t>(medium) < mMediumContaminants.size()
                           ? mMediumContaminants[static_cast<size_t>(medium)]
                           : std::vector<long>{};
    for (size_t k = 1; k < list.size(); ++k) {
      const size_t c = static_cast<size_t>(list[k]);
      if (c < mIncluded.size() && mIncluded[c]) {
        // The count before the item is added is the row that the item will get.
        if (list[k] == preferred)
          preferredItem = cmbChemicalName->count();
        cmbChemicalName->addItem(QString::fromStdString(mNames[c]));
        mContaminantOfItem.push_back(list[k]);
      }
    }
    cmbChemicalName->setEnabled(!mContaminantOfItem.empty());
  }
  mFilling = false;
  if (mContaminantOfItem.empty()) {
    // A medium without an included contaminant supports nothing.
    mChosen = 0;
    return;
  }
  // The handler ignores row -1; the step through it ensures that selecting preferredItem is a
  // change, so cmbChemicalName_Click stores the number in mChosen. For medium 0 that number is 0.
  cmbChemicalName->setCurrentIndex(-1);
  cmbChemicalName->setCurrentIndex(preferredItem);
}

void frmChangeSoftModel::cmbChemicalName_Click() {
  if (mFilling)
    return;
  const int item = cmbChemicalName->currentIndex();
  if (item >= 0 && item < static_cast<int>(mContaminantOfItem.size()))
    mChosen = mContaminantOfItem[static_cast<size_t>(item)];
}

// ShowChangeSoftModelForm converts the text with CDbl after OK, so text that is empty or not
// numeric has to be stopped here.
void frmChangeSoftModel::CheckForm(bool &ok) {
  const std::string text = txtThreshold->text().toStdString();
  ok = !text.empty() && vbrt::IsNumeric(text);
  if (!ok)
    forms::MsgBox("You must enter a valid threshold value.", forms::vbOKOnly);
}

void frmChangeSoftModel::cmdOk_Click() {
  bool ok = false;
  CheckForm(ok);
  // After a refusal the dialog stays open with the text as typed.
  if (ok)
    HideWithOk();
}
