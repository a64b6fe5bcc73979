/*
 * Builds two auto-repeating tool buttons, stacked without gaps, and passes their clicks on as
 * signals, so holding an arrow down keeps sending UpClick or DownClick until it is released.
 */
#include "platform/forms/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

UpDownArrows::UpDownArrows(QWidget *parent) : QWidget(parent) {
  mUp = new QToolButton(this);
  mUp->setArrowType(Qt::UpArrow);
  mUp->setAutoRepeat(true);
  mDown = new QToolButton(this);
  mDown->setArrowType(Qt::DownArrow);
  mDown->setAutoRepeat(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(mUp);
  layout->addWidget(mDown);
  connect(mUp, &QToolButton::clicked, this, &UpDownArrows::UpClick);
  connect(mDown, &QToolButton::clicked, this, &UpDownArrows::DownClick);
}

} // namespace forms
