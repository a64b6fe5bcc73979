/*
 * Passes text and pictures to and from the system clipboard through one helper that yields null
 * when no GUI application exists; writes then do nothing, reads give empty values and the tests
 * give false.
 */
#include "platform/forms/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace forms {

namespace {
QClipboard *board() {
  // The cast also gives null for a plain QCoreApplication, as in a console tool, so
  // QGuiApplication::clipboard is not called there.
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr
             ? QGuiApplication::clipboard()
             : nullptr;
}
} // namespace

void Clipboard::Clear() {
  if (QClipboard *b = board())
    b->clear();
}

void Clipboard::SetText(const QString &text) {
  if (QClipboard *b = board()) {
    b->clear();
    b->setText(text);
  }
}

QString Clipboard::GetText() {
  QClipboard *b = board();
  return b != nullptr ? b->text() : QString();
}

void Clipboard::SetImage(const QImage &image) {
  if (QClipboard *b = board()) {
    b->clear();
    b->setImage(image);
  }
}

QImage Clipboard::GetImage() {
  QClipboard *b = board();
  return b != nullptr ? b->image() : QImage();
}

bool Clipboard::HasText() {
  QClipboard *b = board();
  return b != nullptr && b->mimeData() != nullptr && b->mimeData()->hasText();
}

bool Clipboard::HasImage() {
  QClipboard *b = board();
  return b != nullptr && b->mimeData() != nullptr && b->mimeData()->hasImage();
}

} // namespace forms
