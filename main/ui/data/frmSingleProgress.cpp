#include "main/ui/data/frmSingleProgress.h"

#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
bool HaveWidgets() {
  return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

struct frmSingleProgress::Widgets {
  std::unique_ptr<QWidget> window;
  QLabel *subTask = nullptr;
  QLabel *message = nullptr;
  QProgressBar *bar = nullptr;
  QPushButton *cancel = nullptr;
};

frmSingleProgress::frmSingleProgress(const std::string &caption, const std::string &generalMessage,
                                     bool cancelAllowed)
    : mCancelAllowed(cancelAllowed) {
  if (!HaveWidgets())
    return;
  mWidgets = std::make_unique<Widgets>();
  QWidget *window = new QWidget;
  mWidgets->window.reset(window);
  window->setObjectName("frmSingleProgress");
  window->setWindowTitle(QString::fromStdString(caption));
  auto *layout = new QVBoxLayout(window);
  mWidgets->subTask = new QLabel(window);
  mWidgets->message = new QLabel(QString::fromStdString(generalMessage), window);
  mWidgets->bar = new QProgressBar(window);
  mWidgets->cancel = new QPushButton("Cancel", window);
  mWidgets->cancel->setVisible(cancelAllowed);
  layout->addWidget(mWidgets->subTask);
  layout->addWidget(mWidgets->bar);
  layout->addWidget(mWidgets->message);
  layout->addWidget(mWidgets->cancel);
  QObject::connect(mWidgets->cancel, &QPushButton::clicked, [this] {
    if (forms::MsgBox("Are you sure you want to cancel?", forms::vbYesNo) == forms::vbYes)
      mCanceled = true;
  });
}

frmSingleProgress::~frmSingleProgress() = default;

void frmSingleProgress::SetText(const std::string &text) {
  if (!mWidgets)
    return;
  mWidgets->subTask->setText(QString::fromStdString(text));
  mWidgets->window->repaint();
}

void frmSingleProgress::SetMaximum(double maximum) {
  if (!mWidgets)
    return;
  if (maximum <= 0) {
    mWidgets->window->hide();
    return;
  }
  mWidgets->bar->setRange(0, static_cast<int>(maximum));
  mWidgets->bar->setValue(0);
  mWidgets->window->show();
  mWidgets->window->repaint();
}

void frmSingleProgress::SetProgress(double value) {
  if (!mWidgets)
    return;
  if (value >= mWidgets->bar->minimum() && value <= mWidgets->bar->maximum())
    mWidgets->bar->setValue(static_cast<int>(value));
  mWidgets->window->repaint();
}

bool frmSingleProgress::IsCanceled() const {
  if (!mCancelAllowed || !mWidgets)
    return false;
  QCoreApplication::processEvents();
  return mCanceled;
}
