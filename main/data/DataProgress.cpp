/*
 * Shows a small progress window for one task and remembers whether the user confirmed a
 * cancellation. The widgets are built once in the constructor, then shown, updated and hidden as
 * tasks come and go; without a widget application they do not exist and the window methods return
 * early. A click on Cancel is only noticed while events run, so a long task has to call DoEvents
 * and then ask ProcessWasCanceled.
 */
#include "main/data/DataProgress.h"

#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace standin {

namespace {
// A plain QCoreApplication is not enough, because Qt widgets need a QApplication.
bool HaveWidgets() {
  return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

// The window owns the other widgets as its Qt children; their raw pointers are valid as long as it
// lives.
struct SingleProgress::Widgets {
  std::unique_ptr<QWidget> window;
  QLabel *subTask = nullptr;
  QLabel *message = nullptr;
  QProgressBar *bar = nullptr;
  QPushButton *cancel = nullptr;
};

SingleProgress::SingleProgress() {
  if (!HaveWidgets())
    return;
  mWidgets = std::make_unique<Widgets>();
  mWidgets->window = std::make_unique<QWidget>();
  mWidgets->window->setObjectName("frmSingleProgress");
  mWidgets->window->setWindowTitle("Processing....");
  auto *layout = new QVBoxLayout(mWidgets->window.get());
  mWidgets->subTask = new QLabel(mWidgets->window.get());
  mWidgets->message = new QLabel(mWidgets->window.get());
  mWidgets->bar = new QProgressBar(mWidgets->window.get());
  mWidgets->cancel = new QPushButton("Cancel", mWidgets->window.get());
  layout->addWidget(mWidgets->subTask);
  layout->addWidget(mWidgets->bar);
  layout->addWidget(mWidgets->message);
  layout->addWidget(mWidgets->cancel);
  // The handler captures `this`, which stays valid because the button is destroyed together with
  // the object. Answering No leaves the flag unchanged.
  QObject::connect(mWidgets->cancel, &QPushButton::clicked, [this] {
    if (forms::MsgBox("Are you sure you want to cancel?", forms::vbYesNo) == forms::vbYes)
      mCanceled = true;
  });
}

// Defined here because destroying the unique_ptr needs the complete Widgets type.
SingleProgress::~SingleProgress() = default;

void SingleProgress::setCaption(const std::string &caption) {
  if (mWidgets)
    mWidgets->window->setWindowTitle(QString::fromStdString(caption));
}

void SingleProgress::ShowTheForm(const std::string &subTask, double minimum, double maximum,
                                 const std::string &generalMessage, bool disableCancel) {
  // Clears the previous task's cancellation, so one object can serve several tasks.
  mCanceled = false;
  if (!mWidgets)
    return;
  mWidgets->cancel->setVisible(!disableCancel);
  mWidgets->subTask->setText(QString::fromStdString(subTask));
  mWidgets->message->setText(QString::fromStdString(generalMessage));
  mWidgets->bar->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
  mWidgets->bar->setValue(static_cast<int>(minimum));
  mWidgets->window->show();
  mWidgets->window->repaint();
}

void SingleProgress::UpdateTheForm(const std::string &subTask, double value,
                                   const std::string &generalMessage) {
  if (!mWidgets)
    return;
  mWidgets->subTask->setText(QString::fromStdString(subTask));
  mWidgets->message->setText(QString::fromStdString(generalMessage));
  // A value outside the range leaves the bar where it was, while the texts still change. Fractions
  // are cut off: 99.9 shows as 99.
  if (value >= mWidgets->bar->minimum() && value <= mWidgets->bar->maximum())
    mWidgets->bar->setValue(static_cast<int>(value));
  mWidgets->window->repaint();
}

void SingleProgress::UnloadTheForm() {
  // Hides without destroying, so the window can be shown again and the cancel flag can still be
  // read.
  if (mWidgets)
    mWidgets->window->hide();
}

bool SingleProgress::ProcessWasCanceled() const {
  return mCanceled;
}

void SingleProgress::DoEvents() {
  // The Cancel handler may open its message box inside this call, which then returns only after
  // the answer.
  if (QCoreApplication::instance())
    QCoreApplication::processEvents();
}

} // namespace standin
