/*
 * Builds and adjusts the controls that the library's windows share: number lists, coloured result
 * labels, scrolling results, button rows and the result tool bar. The builders return new Qt
 * objects and hand inner controls back through reference parameters, so that the window can
 * connect them. Number lists work on rounded texts: filling and selecting make the text the same
 * way, and ListNumber turns it back into a number.
 */
#include "risklib/ui/common/LibraryWindow.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/forms/DialogBase.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace plova {

void PrepareLibraryWindow(QWidget &window, long helpContextId) {
  // The size is settled before the window is centred; fitting it afterwards could leave it off
  // centre.
  FitOnScreen(window);
  CenterFormOnScreen(window);
  SetHelpContextIds(window, helpContextId);
}

void NoDefaultButtons(QWidget &window) {
  // The search takes in nested buttons but only those that exist now, so call this after the
  // window's buttons are made.
  for (QPushButton *button : window.findChildren<QPushButton *>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void FillComboBoxFromNumbers(forms::FormsComboBox &list, const std::vector<double> &numbers) {
  list.Clear();
  for (double number : numbers)
    list.AddItem(QString::fromStdString(vbrt::GeneralNumber(modMain::RoundToSevenDecimals(number))));
  // An empty list gets no selection, and so raises no Click.
  if (list.ListCount() > 0)
    list.SetListIndex(0);
}

void SelectListNumber(forms::FormsComboBox &list, double value) {
  // Entries are matched by text, so this must stay the same conversion as in
  // FillComboBoxFromNumbers, or numbers in the list would not be found.
  const QString text = QString::fromStdString(vbrt::GeneralNumber(modMain::RoundToSevenDecimals(value)));
  int index = list.findText(text);
  // With 0.01 and 0.05 listed, 0.07 is added and selected at index 2, while 5 keeps index -1 and
  // falls back to the first entry. The bounds are exclusive: 0 and 1 are not added either.
  if (index < 0 && value > 0 && value < 1) {
    list.AddItem(text);
    index = list.ListCount() - 1;
  }
  if (index < 0 && list.ListCount() > 0)
    index = 0;
  // The index is still negative here only when the list is empty, and then nothing is selected.
  if (index >= 0)
    list.SetListIndex(index);
}

double ListNumber(const QString &text) {
  const std::string number = text.toStdString();
  return vbrt::IsNumeric(number) ? vbrt::CDbl(number) : 0;
}

QLabel *ResultLabel(const QString &name, const QString &text, long colour) {
  auto *label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (colour >= 0)
    SetTextColour(*label, colour);
  return label;
}

void SetTextColour(QLabel &label, long colour) {
  QPalette palette = label.palette();
  // The colour number holds red in its low byte (0x0000FF is red), so it goes through ToQColor and
  // not straight into a QColor.
  palette.setColor(QPalette::WindowText, forms::ToQColor(colour));
  label.setPalette(palette);
}

void ShowResultText(QLabel &label, const std::string &text) {
  QString shown = QString::fromStdString(text);
  // The pairs are replaced first; replacing single carriage returns before them would turn each
  // pair into two line breaks.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  label.setText(shown);
}

QScrollArea *ScrollingResults(QWidget *content, const QString &name) {
  auto *results = new QScrollArea;
  results->setObjectName(name);
  results->setWidgetResizable(true);
  results->setFrameShape(QFrame::NoFrame);
  results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results->setWidget(content);
  // The bar's width is added to the content's minimum because there is no horizontal bar to reach
  // a part cut off when the vertical one appears.
  results->setMinimumWidth(content->minimumWidth() + results->verticalScrollBar()->sizeHint().width());
  return results;
}

void FitScrolledResults(QWidget &window, QScrollArea &results) {
  // Pending layout work is done now, so that the viewport sizes read below are current.
  if (QLayout *layout = window.layout())
    layout->activate();
  const QWidget *viewport = results.viewport();
  // Measured at the width the texts keep with the scroll bar shown, so that the height found
  // holds them whether the bar stays or goes.
  const QScrollBar *bar = results.verticalScrollBar();
  // A viewport 400 wide with a hidden bar of 16 is measured at 384; with the bar showing, the
  // viewport is already that much narrower.
  const int width = viewport->width() - (bar->isVisible() ? 0 : bar->sizeHint().width());
  const int missing = results.widget()->heightForWidth(width) - viewport->height();
  if (missing <= 0)
    return;
  const QScreen *screen = window.screen();
  // Room is the tallest client area that fits once the title bar and borders are taken off. With
  // 1040 available and 30 of frame it is 1010: a window of 500 that misses 200 grows to 700, one
  // that misses 800 stops at 1010. The inner maximum keeps a window already taller than the room
  // from shrinking.
  const int room =
      screen ? screen->availableGeometry().height() - (window.frameGeometry().height() - window.height())
             : window.height();
  window.resize(window.width(), std::min(window.height() + missing, std::max(window.height(), room)));
}

QGroupBox *HypothesesFrame(const QString &ho, const QString &ha, QLabel *&hoLabel, QLabel *&haLabel) {
  auto *frame = new QGroupBox(QStringLiteral("Null (Ho) and Alternative (Ha) Hypotheses"));
  auto *layout = new QVBoxLayout(frame);
  // The caller's pointers are set for later changes of text or colour; the labels belong to the
  // frame once its layout takes them.
  hoLabel = ResultLabel("lblHo", ho, kBlueText);
  haLabel = ResultLabel("lblHa", ha, kRedText);
  layout->addWidget(hoLabel);
  layout->addWidget(haLabel);
  return frame;
}

QHBoxLayout *LevelRow(const QString &description, forms::FormsComboBox *&list) {
  // The row and its controls have no parent yet; they get one when the caller adds the row to a
  // window's layout.
  auto *row = new QHBoxLayout;
  list = new forms::FormsComboBox;
  list->setObjectName("cmbAlpha");
  row->addWidget(ResultLabel("lblAlphaDescription", description));
  row->addWidget(list);
  row->addStretch();
  return row;
}

QHBoxLayout *OkAndHelpRow(QPushButton *&ok, QPushButton *&help) {
  ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName("cmdOK");
  help = new QPushButton(QStringLiteral("Help"));
  help->setObjectName("cmdHelp");
  QObject::connect(help, &QPushButton::clicked, help, [help] { forms::HelpViewer::SendF1(help); });
  auto *row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(help);
  return row;
}

forms::FormsToolBar *AddResultToolBar(QWidget &window) {
  auto *toolBar = new forms::FormsToolBar(&window);
  // The keys below are compared letter by letter in RunGridToolBarKey and RunGridOutput, so a key
  // changed here must be changed there too.
  toolBar->setObjectName("Toolbar1");
  toolBar->AddButton("PrintTool", "Print");
  toolBar->AddButton("CopyToFloppyTool", "Copy to File");
  toolBar->AddButton("AddToReport", "Add to Report");
  toolBar->AddButton("copy", "Copy To Clipboard");
  toolBar->AddButton("excel", "Export to Excel");
  return toolBar;
}

// The flag is kept by reference and must live as long as the window's connections. It is only ever
// set to true here, so the caller clears it before the window is shown again.
void ConnectChoiceButtons(forms::DialogBase &window, QPushButton &ok, QPushButton &cancel, QPushButton &help,
                          std::function<void()> confirm, bool &canceled) {
  QObject::connect(&ok, &QPushButton::clicked, &window, std::move(confirm));
  QObject::connect(&cancel, &QPushButton::clicked, &window, [&window, &canceled] {
    canceled = true;
    window.HideWithCancel();
  });
  QObject::connect(&help, &QPushButton::clicked, &window, [&help] { forms::HelpViewer::SendF1(&help); });
  QObject::connect(&window, &forms::DialogBase::Closed, &window, [&canceled] { canceled = true; });
}

} // namespace plova
