/*
 * Asks for a contaminant's name, CAS number and medium in a modal dialog and keeps the answers in
 * members for the caller to read afterwards. The caller fills the media codes first;
 * PrepareQuestions turns them into the drop-down list and remembers which media id each entry
 * stands for. OK stores the answers, while Cancel, Escape and the close box go through
 * Command2_Click and leave the stored answers as they were. Both ways only hide the dialog, which
 * ends the modal loop and keeps the object usable for another round.
 */
#include "main/ui/data/frmAddANewContaminant.h"

#include "main/data/SampleText.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/data/WindowCentring.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr long kHelpContext = 1021;
constexpr const char *kBlankName =
    "The contaminant name holds nothing but blanks, which are cut from names. Type the contaminant's name.";

// Media that are no place of samples typed in by hand: priors, stored results, soft data.
bool OfferedForTyping(const std::string &code) {
  return code != "PJ" && code != "Results Gallery" && code != "SOFT";
}

// Names and positions a widget from measurements in twips and returns it, so that creation and
// placing fit in one expression. A width of 0 leaves the widget's width unfixed.
template <class W> W *Placed(W *widget, const char *name, int left, int top, int width = 0) {
  using forms::Twips;
  widget->setObjectName(name);
  widget->move(Twips::ToPixels(left), Twips::ToPixels(top));
  if (width > 0)
    widget->setFixedWidth(Twips::ToPixels(width));
  return widget;
}

} // namespace

frmAddANewContaminant::frmAddANewContaminant(QWidget *parent) : QDialog(parent) {
  using forms::Twips;
  setObjectName("frmAddANewContaminant");
  setWindowTitle("New Contaminant");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Twips::ToPixels(3735), Twips::ToPixels(1950));
  Label1 = Placed(new QLabel("Contaminant Name", this), "Label1", 105, 195);
  Text1 = Placed(new QLineEdit(this), "Text1", 1965, 150, 1590);
  Label2 = Placed(new QLabel("CAS Number (optional)", this), "Label2", 90, 615);
  Text2 = Placed(new QLineEdit(this), "Text2", 1965, 570, 1590);
  Label3 = Placed(new QLabel("Media", this), "Label3", 120, 1050);
  cmbMediaChoices = Placed(new QComboBox(this), "cmbMediaChoices", 1920, 960, 1695);
  Command1 = Placed(new QPushButton("OK", this), "Command1", 285, 1530, 1095);
  Command2 = Placed(new QPushButton("Cancel", this), "Command2", 1440, 1530, 1095);
  cmdStepHelp = Placed(new QPushButton("Help", this), "cmdStepHelp", 2640, 1530, 975);
  for (QLabel *label : {Label1, Label2, Label3})
    label->adjustSize();
  StandClearOf(*Text1, *Label1, true);
  StandClearOf(*Text2, *Label2, true);
  StandClearOf(*cmbMediaChoices, *Label3, true);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(cmdStepHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdStepHelp); });
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
  modDatabaseOperations::CentreWhenFirstShown(*this);
}

// An id outside the list gives an empty string instead of an error.
std::string frmAddANewContaminant::MediaChoices(long id) const {
  return id >= 0 && id < static_cast<long>(mMediaChoices.size()) ? mMediaChoices[static_cast<std::size_t>(id)]
                                                                 : std::string();
}

// A negative id is ignored. Setting id 5 in an empty list grows it to 6 entries, with 0 to 4 left
// empty.
void frmAddANewContaminant::setMediaChoices(long id, const std::string &code) {
  if (id < 0)
    return;
  if (id >= static_cast<long>(mMediaChoices.size()))
    mMediaChoices.resize(static_cast<std::size_t>(id) + 1);
  mMediaChoices[static_cast<std::size_t>(id)] = code;
}

void frmAddANewContaminant::PrepareQuestions() {
  // The flag is lowered on each showing, as a cancel from an earlier one would otherwise still be
  // reported.
  mCanceled = false;
  Text1->clear();
  Text2->clear();
  cmbMediaChoices->clear();
  mMediaList.clear();
  // Entry 0 is skipped because media ids count from 1. Leaving codes out makes list positions
  // differ from ids: if id 2 of three is not offered, mMediaList holds 1 and 3, and list entry 1
  // means id 3.
  for (long id = 1; id < static_cast<long>(mMediaChoices.size()); ++id) {
    const std::string &code = mMediaChoices[static_cast<std::size_t>(id)];
    if (!OfferedForTyping(code))
      continue;
    mMediaList.push_back(id);
    cmbMediaChoices->addItem(QString::fromStdString(code));
  }
  if (cmbMediaChoices->count() > 0)
    cmbMediaChoices->setCurrentIndex(0);
  // The window flags are passed again because setParent without them would turn the dialog into a
  // plain child widget inside the caller.
  if (mCaller && parentWidget() != mCaller)
    setParent(mCaller, windowFlags());
}

void frmAddANewContaminant::ShowNewContaminantQuestions() {
  PrepareQuestions();
  exec();
}

void frmAddANewContaminant::Command1_Click() {
  mCanceled = false;
  const std::string typed = Text1->text().toStdString();
  if (typed.empty())
    return;
  // A name of blanks alone is no name: the import cuts the blanks around names.
  if (modDatabaseOperations::WithoutSurroundingBlanks(typed).empty()) {
    forms::MsgBox(kBlankName, forms::vbOKOnly);
    Text1->setFocus();
    return;
  }
  // The name is stored as typed, including any blanks around it; the trimmed form serves only for
  // the check above.
  mContaminantName = typed;
  mCASNumber = Text2->text().toStdString();
  // The list position is translated back to a media id. With nothing selected the earlier index
  // stays.
  const int entry = cmbMediaChoices->currentIndex();
  if (entry >= 0 && entry < static_cast<int>(mMediaList.size()))
    mMediaChoicesIndex = mMediaList[static_cast<std::size_t>(entry)];
  hide();
}

void frmAddANewContaminant::Command2_Click() {
  mCanceled = true;
  hide();
}

// QDialog's own reject would hide the dialog without setting mCanceled, and the caller would take
// Escape for an OK.
void frmAddANewContaminant::reject() {
  Command2_Click();
}

void frmAddANewContaminant::closeEvent(QCloseEvent *event) {
  // The dialog stays loaded, its answers readable; closing it is a cancel.
  event->ignore();
  Command2_Click();
}
