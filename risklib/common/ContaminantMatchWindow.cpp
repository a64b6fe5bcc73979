#include "risklib/common/ContaminantMatchWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

enum Button { kRegister = 0, kRegisterAll = 1, kNext = 2, kUnregister = 3, kCancel = 4 };

QString Text(const std::string &text) {
  return QString::fromStdString(text);
}

void Paint(QWidget *widget, const QColor &color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::ButtonText, color);
  widget->setPalette(palette);
}

} // namespace

template <class T> void ContaminantMatchWindow::Put(std::vector<T> &list, long i, const T &value) {
  if (i < 1)
    return;
  if (static_cast<long>(list.size()) < i)
    list.resize(static_cast<size_t>(i));
  list[static_cast<size_t>(i) - 1] = value;
}

template <class T> T ContaminantMatchWindow::Get(const std::vector<T> &list, long i, const T &none) {
  return i >= 1 && i <= static_cast<long>(list.size()) ? T(list[static_cast<size_t>(i) - 1]) : none;
}

ContaminantMatchWindow::ContaminantMatchWindow(const Look &look, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(look.helpContextId) {
  setObjectName(look.objectName);
  setWindowTitle("Zida Setup Wizard - Database matching results");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(look.width), forms::Twips::ToPixels(look.height));
  auto *explanation = PlaceInTwips(new QLabel(this), 240, 120, look.width - 480, 480);
  explanation->setObjectName("lblExplanation");
  explanation->setWordWrap(true);
  explanation->setText(Text(look.explanation));
  const int highest = *std::min_element(look.rowTops, look.rowTops + 3);
  PlaceHeadings(look, highest);
  for (int row = 0; row < 3; ++row) {
    Combo1[row] = PlaceInTwips(new QComboBox(this), 1680, look.rowTops[row], 3000, 315);
    Combo1[row]->setObjectName(QStringLiteral("Combo1_%1").arg(row));
    Combo2[row] = PlaceInTwips(new QComboBox(this), 4800, look.rowTops[row], 3360, 315);
    Combo2[row]->setObjectName(QStringLiteral("Combo2_%1").arg(row));
    Combo1[row]->setEnabled(false);
    Combo2[row]->setEnabled(false);
    connect(Combo1[row], &QComboBox::activated, this, [this, row] { SelectContaminantOfRow(row); });
    connect(Combo2[row], &QComboBox::activated, this, [this, row] {
      if (mCompletedRegistration)
        HighlightRow(row);
    });
    Combo1[row]->installEventFilter(this);
    Combo2[row]->installEventFilter(this);
    const bool shown = look.rowHeadings[row] != nullptr;
    Label1[row + 2]->setVisible(shown);
    Combo1[row]->setVisible(shown);
    Combo2[row]->setVisible(shown);
  }
  Picture1 = PlaceInTwips(new QLabel(QStringLiteral("\u25B6"), this), 180, highest + 30, 240, 255);
  Picture1->setObjectName("Picture1");
  List1 = PlaceInTwips(new QListWidget(this), 480, look.registeredTop + 300, 5400, 2040);
  List1->setObjectName("List1");
  List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  const char *buttons[5] = {"Register", "Register All", "Next >>", "Unregister", "Cancel"};
  for (int k = 0; k < 5; ++k) {
    Command1[k] =
        PlaceInTwips(new QPushButton(buttons[k], this), look.buttonLefts[k], look.buttonTops[k], 1335, 375);
    Command1[k]->setObjectName(QStringLiteral("Command1_%1").arg(k));
  }
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3652, look.buttonTops[kNext], 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setVisible(look.help);
  Command1[kRegister]->setEnabled(false);
  Command1[kRegisterAll]->setEnabled(false);
  connect(Command1[kRegister], &QPushButton::clicked, this, [this] { Register(); });
  connect(Command1[kRegisterAll], &QPushButton::clicked, this, [this] { RegisterAll(); });
  connect(Command1[kUnregister], &QPushButton::clicked, this, [this] { Unregister(); });
  connect(Command1[kNext], &QPushButton::clicked, this, [this] { NextClicked(); });
  connect(Command1[kCancel], &QPushButton::clicked, this, [this] { QuitConversion(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
}

void ContaminantMatchWindow::PlaceHeadings(const Look &look, int highestRow) {
  const int headingTop = highestRow - 360;
  const char *captions[2] = {"Your Contaminants", "Match"};
  const int lefts[2] = {1680, 4800};
  for (int k = 0; k < 2; ++k) {
    Label1[k] = PlaceInTwips(new QLabel(captions[k], this), lefts[k], headingTop + 30, 3000, 255);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
  }
  for (int row = 0; row < 3; ++row) {
    Label1[row + 2] = PlaceInTwips(new QLabel(look.rowHeadings[row] ? look.rowHeadings[row] : "", this), 480,
                                   look.rowTops[row] + 30, 1140, 255);
    Label1[row + 2]->setObjectName(QStringLiteral("Label1_%1").arg(row + 2));
    Label1[row + 2]->installEventFilter(this);
  }
  Label1[5] =
      PlaceInTwips(new QLabel("Registered Contaminants", this), 480, look.registeredTop + 30, 3000, 255);
  Label1[5]->setObjectName("Label1_5");
  for (int k : {0, 1, 5}) {
    QFont bold = Label1[k]->font();
    bold.setBold(true);
    Label1[k]->setFont(bold);
  }
}

// ---------------------------------------------------------------- the lists

void ContaminantMatchWindow::ClearAndResetAllRegistrationProperties() {
  mNames.clear();
  mCas.clear();
  mSmartResults.clear();
  mRecommendations.clear();
  mRegistered.clear();
  mRegisteredIndex.clear();
}

void ContaminantMatchWindow::setNumberOfContaminantsToMatch(long n) {
  if (n <= 0)
    return;
  const size_t size = static_cast<size_t>(n);
  mNames.assign(size, {});
  mCas.assign(size, {});
  mSmartResults.assign(size, 0);
  mRecommendations.assign(size, 0);
  mRegistered.assign(size, false);
  mRegisteredIndex.assign(size, 0);
}

void ContaminantMatchWindow::setNumberOfMatchupChoices(long m) {
  if (m <= 0)
    return;
  mChoiceNames.assign(static_cast<size_t>(m), {});
  mChoiceCas.assign(static_cast<size_t>(m), {});
}

void ContaminantMatchWindow::setContaminantNamesToBeRegistered(long i, const std::string &name) {
  Put(mNames, i, name);
}
std::string ContaminantMatchWindow::ContaminantNamesToBeRegistered(long i) const {
  return Get(mNames, i, std::string());
}
void ContaminantMatchWindow::setCASNumbersForContaminantNamesToBeRegistered(long i, const std::string &cas) {
  Put(mCas, i, cas);
}
std::string ContaminantMatchWindow::CASNumbersForContaminantNamesToBeRegistered(long i) const {
  return Get(mCas, i, std::string());
}
void ContaminantMatchWindow::setSmartMatchResults(long i, long row) {
  Put(mSmartResults, i, row);
}
long ContaminantMatchWindow::SmartMatchResults(long i) const {
  return Get(mSmartResults, i, 0L);
}
void ContaminantMatchWindow::setSmartMatchIndexRecommendations(long i, long k) {
  Put(mRecommendations, i, k);
}
long ContaminantMatchWindow::SmartMatchIndexRecommendations(long i) const {
  return Get(mRecommendations, i, 0L);
}
void ContaminantMatchWindow::setOfficiallyRegistered(long i, bool registered) {
  if (i < 1)
    return;
  if (static_cast<long>(mRegistered.size()) < i)
    mRegistered.resize(static_cast<size_t>(i));
  mRegistered[static_cast<size_t>(i) - 1] = registered;
}
bool ContaminantMatchWindow::OfficiallyRegistered(long i) const {
  return i >= 1 && i <= static_cast<long>(mRegistered.size()) && mRegistered[static_cast<size_t>(i) - 1];
}
void ContaminantMatchWindow::setRegisteredContaminantIndex(long i, long k) {
  Put(mRegisteredIndex, i, k);
}
long ContaminantMatchWindow::RegisteredContaminantIndex(long i) const {
  return Get(mRegisteredIndex, i, 0L);
}
void ContaminantMatchWindow::setContaminantMatchUpChoices(long k, const std::string &name) {
  Put(mChoiceNames, k, name);
}
std::string ContaminantMatchWindow::ContaminantMatchUpChoices(long k) const {
  return Get(mChoiceNames, k, std::string());
}
void ContaminantMatchWindow::setCasNumbersForContaminantMatchUpChoices(long k, const std::string &cas) {
  Put(mChoiceCas, k, cas);
}
std::string ContaminantMatchWindow::CasNumbersForContaminantMatchUpChoices(long k) const {
  return Get(mChoiceCas, k, std::string());
}

// ---------------------------------------------------------------- building the rows

void ContaminantMatchWindow::showEvent(QShowEvent *event) {
  forms::DialogBase::showEvent(event);
  if (mSetupPending)
    InitialFormSetup();
}

void ContaminantMatchWindow::InitialFormSetup() {
  mSetupPending = false;
  plova::CenterFormOnScreen(*this);
  mStillOpen = true;
  mCompletedRegistration = false;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle("Updating matching results . . .");
  for (int row = 0; row < 3; ++row) {
    Combo1[row]->clear();
    Combo2[row]->clear();
    Combo2[row]->addItem("(None)");
    for (const std::string &choice : mChoiceNames)
      Combo2[row]->addItem(Text(choice));
  }
  mCompletedRegistration = true;
  RebuildAllRows();
  QGuiApplication::restoreOverrideCursor();
  setWindowTitle("Contaminant Identification Results");
}

void ContaminantMatchWindow::RebuildAllRows() {
  for (long row = 0; row < 3; ++row) {
    mCurrentRow = row;
    RebuildRow(row);
  }
}

std::string ContaminantMatchWindow::RegisteredLine(long i) const {
  const long k = RegisteredContaminantIndex(i);
  return ContaminantNamesToBeRegistered(i) + " (" + CASNumbersForContaminantNamesToBeRegistered(i) + ") as " +
         ContaminantMatchUpChoices(k) + " (" + CasNumbersForContaminantMatchUpChoices(k) + ")";
}

void ContaminantMatchWindow::RebuildRow(long row) {
  Combo1[row]->clear();
  List1->clear();
  mLineContaminant.clear();
  const long n = NumberOfContaminantsToMatch();
  for (long i = 1; i <= n; ++i) {
    if (OfficiallyRegistered(i)) {
      List1->addItem(Text(RegisteredLine(i)));
      mLineContaminant.push_back(i);
    } else if (SmartMatchResults(i) == row) {
      Combo1[row]->addItem(Text(ContaminantNamesToBeRegistered(i)));
    }
  }
  if (Combo1[row]->count() > 0) {
    Combo1[row]->setEnabled(true);
    Combo2[row]->setEnabled(true);
    Combo1[row]->setCurrentIndex(0);
    SelectContaminantOfRow(row);
    return;
  }
  Combo1[row]->setEnabled(false);
  Combo2[row]->clear();
  Combo2[row]->setEnabled(false);
  for (long other : {2L, 1L, 0L})
    if (Combo1[other]->isEnabled()) {
      Combo1[other]->setCurrentIndex(0);
      SelectContaminantOfRow(other);
      return;
    }
  // Nothing is left to register.
  ControlRegisterButtons(row);
}

void ContaminantMatchWindow::UpdateComboBoxes(long &row) {
  RebuildRow(row);
  row = mCurrentRow;
}

void ContaminantMatchWindow::SelectContaminantOfRow(long row) {
  mCurrentRow = row;
  if (!mCompletedRegistration)
    return;
  HighlightRow(row);
  RetrieveMatch();
}

void ContaminantMatchWindow::RetrieveMatch() {
  const long row = mCurrentRow;
  if (row == 0) {
    Combo2[row]->setCurrentIndex(Combo2[row]->count() > 0 ? 0 : -1);
  } else {
    long shown = 0;
    DetermineUniqueChemicalid(shown);
    const long recommended = shown > 0 ? SmartMatchIndexRecommendations(shown) : -1;
    Combo2[row]->setCurrentIndex(recommended >= 0 && recommended < Combo2[row]->count() ? int(recommended)
                                                                                        : -1);
  }
  ControlRegisterButtons(row);
}

void ContaminantMatchWindow::DetermineUniqueChemicalid(long &contaminant) const {
  contaminant = 0;
  const long row = mCurrentRow;
  long wanted = Combo1[row]->currentIndex() + 1;
  if (wanted < 1)
    return;
  for (long i = 1; i <= NumberOfContaminantsToMatch(); ++i)
    if (!OfficiallyRegistered(i) && SmartMatchResults(i) == row && --wanted == 0) {
      contaminant = i;
      return;
    }
}

void ContaminantMatchWindow::SetTheBoxUp() {
  HighlightRow(mCurrentRow);
}

void ContaminantMatchWindow::HighlightRow(long row) {
  mCurrentRow = row;
  for (long r = 0; r < 3; ++r) {
    const QColor color = r == row ? QColor(0, 0, 255) : QColor(Qt::black);
    Paint(Label1[r + 2], color);
    Paint(Combo1[r], color);
    Paint(Combo2[r], color);
  }
  Picture1->move(Picture1->x(), Combo1[row]->y());
  ControlRegisterButtons(row);
}

void ContaminantMatchWindow::ControlRegisterButtons(long row) {
  const bool choiceShown = Combo2[row]->currentIndex() >= 1;
  Command1[kRegister]->setEnabled(choiceShown);
  Command1[kRegisterAll]->setEnabled(choiceShown && row >= 1);
  for (int k : {kUnregister, kNext, kCancel})
    Command1[k]->setEnabled(true);
}

// ---------------------------------------------------------------- registering

void ContaminantMatchWindow::Register() {
  const long row = mCurrentRow;
  long shown = 0;
  DetermineUniqueChemicalid(shown);
  const long chosen = Combo2[row]->currentIndex();
  if (shown == 0 || chosen < 1)
    return;
  setOfficiallyRegistered(shown, true);
  setRegisteredContaminantIndex(shown, chosen);
  RebuildRow(row);
}

void ContaminantMatchWindow::RegisterAll() {
  const long row = mCurrentRow;
  long shown = 0;
  DetermineUniqueChemicalid(shown);
  const long chosen = Combo2[row]->currentIndex();
  if (shown == 0 || chosen < 1 || row < 1)
    return;
  setOfficiallyRegistered(shown, true);
  setRegisteredContaminantIndex(shown, chosen);
  for (long i = 1; i <= NumberOfContaminantsToMatch(); ++i)
    if (!OfficiallyRegistered(i) && SmartMatchResults(i) == row && SmartMatchIndexRecommendations(i) >= 1) {
      setOfficiallyRegistered(i, true);
      setRegisteredContaminantIndex(i, SmartMatchIndexRecommendations(i));
    }
  RebuildRow(row);
}

void ContaminantMatchWindow::Unregister() {
  for (int line = 0; line < List1->count(); ++line) {
    if (!List1->item(line)->isSelected() || line >= static_cast<int>(mLineContaminant.size()))
      continue;
    const long i = mLineContaminant[static_cast<size_t>(line)];
    setOfficiallyRegistered(i, false);
    setRegisteredContaminantIndex(i, -1);
    const long row = SmartMatchResults(i);
    if (row >= 0 && row < 3 && Combo2[row]->count() == 0) {
      Combo2[row]->addItem("(None)");
      for (long k = 1; k <= NumberOfMatchupChoices(); ++k)
        Combo2[row]->addItem(
            Text(ContaminantMatchUpChoices(k) + " (" + CasNumbersForContaminantMatchUpChoices(k) + ")"));
    }
  }
  RebuildAllRows();
}

void ContaminantMatchWindow::NextClicked() {
  if (List1->count() == 0) {
    plova::Inform("You must register at least one contaminant.");
    return;
  }
  Finish();
}

void ContaminantMatchWindow::Finish() {
  mStillOpen = false;
  HideWithOk();
}

void ContaminantMatchWindow::QuitConversion() {
  if (forms::MsgBox("Are you sure you want to terminate matching operations now?", forms::vbYesNo,
                    QStringLiteral("KOVA")) != forms::vbYes)
    return;
  mCompletedRegistration = false;
  mStillOpen = false;
  HideWithCancel();
}

void ContaminantMatchWindow::UnloadNoMatterWhat() {
  mForcedUnload = true;
  Unload();
}

void ContaminantMatchWindow::closeEvent(QCloseEvent *event) {
  event->ignore();
  if (mForcedUnload) {
    Unload();
    return;
  }
  if (mStillOpen)
    QuitConversion();
  else
    hide();
}

bool ContaminantMatchWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (long row = 0; row < 3; ++row)
      if (watched == Label1[row + 2] && Label1[row + 2]->isVisible() && mCompletedRegistration) {
        HighlightRow(row);
        return true;
      }
  }
  // Only the analyst's own move into a list counts, not the focus a window gives when shown.
  const auto *focus = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent *>(event) : nullptr;
  if (focus && (focus->reason() == Qt::MouseFocusReason || focus->reason() == Qt::TabFocusReason ||
                focus->reason() == Qt::BacktabFocusReason)) {
    for (long row = 0; row < 3; ++row) {
      if (watched == Combo1[row])
        SelectContaminantOfRow(row);
      else if (watched == Combo2[row] && mCompletedRegistration)
        HighlightRow(row);
    }
  }
  return forms::DialogBase::eventFilter(watched, event);
}
