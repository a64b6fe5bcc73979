/*
 * Builds a fixed-size dialog from a Layout and turns the analyst's answer into a list of sources.
 * The first show runs Load, which asks the derived window for its choices and fills the combo box.
 * OK runs Confirm, which takes the combo box's text or calls the derived window's EditHierarchy;
 * EditIn is the helper for that second route. The outcome stays in mType, mFinished and mCanceled
 * for the caller to read once the window has hidden.
 */
#include "risklib/ui/ecological/EcoSourceChoiceWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/ecological/EcoHierarchyWindow.h"

using plova::PlaceInTwips;

namespace {

template <class Widget> Widget *Placed(Widget *widget, const char *name, const std::array<int, 4> &at) {
  PlaceInTwips(widget, at[0], at[1], at[2], at[3]);
  widget->setObjectName(name);
  return widget;
}

} // namespace

EcoSourceChoiceWindow::EcoSourceChoiceWindow(const Layout &layout, QWidget *parent)
    : forms::DialogBase(parent), mHelpContext(layout.helpContext) {
  setObjectName(layout.window);
  setWindowTitle(layout.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(layout.width), forms::Twips::ToPixels(4020));
  setClosePolicy(layout.closePolicy);
  Placed(new QLabel(layout.prompt, this), "Label1", layout.promptAt)->setWordWrap(true);
  // The frame is a sibling of the controls, not their parent: their positions count from the
  // window, and the radio buttons, sharing one parent, exclude each other.
  Placed(new QGroupBox(layout.frame, this), "Frame1", layout.frameAt);
  optScreenType[0] = Placed(new QRadioButton(layout.oneSource, this), "optScreenType_0", layout.oneSourceAt);
  if (layout.oneSourceChosen)
    optScreenType[0]->setChecked(true);
  mList = Placed(new QComboBox(this), layout.list, {layout.listLeft, 1920, 2775, 288});
  // Index 1 of the array stays null, so a loop over optScreenType has to skip it.
  optScreenType[2] =
      Placed(new QRadioButton(layout.prioritised, this), "optScreenType_2", layout.prioritisedAt);
  // Created from left to right, so that the tab order follows the buttons.
  const bool helpBeforeCancel = layout.help[0] < layout.cancel[0];
  cmdOK = Placed(new QPushButton("&OK", this), "cmdOK", layout.ok);
  if (helpBeforeCancel)
    cmdHelp = Placed(new QPushButton("Help", this), "cmdHelp", layout.help);
  cmdCancel = Placed(new QPushButton("Cancel", this), "cmdCancel", layout.cancel);
  if (!helpBeforeCancel)
    cmdHelp = Placed(new QPushButton("Help", this), "cmdHelp", layout.help);
  plova::ConnectChoiceButtons(
      *this, *cmdOK, *cmdCancel, *cmdHelp, [this] { Confirm(); }, mCanceled);
  // Each call puts its second control right after its first, so the chain has to run from front to
  // back. With Help at left 1200 and Cancel at 2400 it ends OK, Help, Cancel.
  setTabOrder(optScreenType[0], mList);
  setTabOrder(mList, optScreenType[2]);
  setTabOrder(optScreenType[2], cmdOK);
  setTabOrder(cmdOK, helpBeforeCancel ? cmdHelp : cmdCancel);
  setTabOrder(helpBeforeCancel ? cmdHelp : cmdCancel, helpBeforeCancel ? cmdCancel : cmdHelp);
}

void EcoSourceChoiceWindow::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  Load();
}

// Closing the window without a finished choice counts as a cancel, which ends the caller's loop.
void EcoSourceChoiceWindow::FormUnload() {
  if (!mFinished)
    mCanceled = true;
}

void EcoSourceChoiceWindow::Load() {
  if (mLoaded)
    return;
  // Set before the choices are read, so a show event that arrives during ReadChoices does not load
  // a second time.
  mLoaded = true;
  plova::PrepareLibraryWindow(*this, mHelpContext);
  const std::vector<std::string> read = ReadChoices();
  // Entry 0 is a filler: {A, B} becomes {"", A, B}, while the combo box holds A at 0 and B at 1.
  mChoices = {std::string()};
  mChoices.insert(mChoices.end(), read.begin(), read.end());
  mList->clear();
  for (size_t k = 1; k < mChoices.size(); ++k)
    mList->addItem(QString::fromStdString(mChoices[k]));
  if (mList->count() > 0)
    mList->setCurrentIndex(0);
}

void EcoSourceChoiceWindow::Confirm() {
  if (optScreenType[0]->isChecked()) {
    // An empty choice is no source: nothing is returned for it.
    const std::string chosen = mList->currentText().toStdString();
    mType = {std::string()};
    if (!chosen.empty())
      mType.push_back(chosen);
    mFinished = true;
    mCanceled = false;
  } else {
    EditHierarchy();
  }
  HideWithOk();
}

void EcoSourceChoiceWindow::EditIn(EcoHierarchyWindow &hierarchy, const std::vector<std::string> &stored) {
  hierarchy.setMediaType(mMediaType);
  if (mDatabase)
    hierarchy.setDatabase(*mDatabase);
  // With choices {"", A, B, C} and B stored, the hierarchy gets {"", B} and the remaining choices
  // {"", A, C}.
  if (!stored.empty()) {
    std::vector<std::string> list{std::string()}, left{std::string()};
    list.insert(list.end(), stored.begin(), stored.end());
    for (size_t k = 1; k < mChoices.size(); ++k)
      if (std::find(stored.begin(), stored.end(), mChoices[k]) == stored.end())
        left.push_back(mChoices[k]);
    hierarchy.setHierarchy(list);
    hierarchy.setChoices(left);
  } else {
    hierarchy.setChoices(mChoices);
  }
  hierarchy.ShowModal();
  // A cancelled hierarchy leaves mType as it was and does not set mCanceled here, so the caller
  // can show this window again.
  mFinished = hierarchy.Finished();
  if (!hierarchy.RetrieveCanceled())
    mType = hierarchy.Hierarchy();
  hierarchy.Unload();
}
