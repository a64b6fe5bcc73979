#pragma once
// Small helpers for building the option dialogs: controls carry their names.
#include <QPushButton>
#include <QString>

inline QPushButton *NamedButton(QWidget *parent, const char *name, const QString &caption) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}
