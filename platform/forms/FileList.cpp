/*
 * Lists the files of one folder that match a pattern. SetPath and SetPattern store their value,
 * call Refresh and only then signal, so handlers find the new rows. Item clicks are passed on as
 * Click and DblClick.
 */
#include "platform/forms/FileList.h"

#include "platform/vbrt/RtError.h"

#include <QDir>
#include <QFileInfo>

namespace forms {

FileList::FileList(QWidget *parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
  connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
  mPath = QDir::cleanPath(QDir::currentPath());
  Refresh();
}

void FileList::SetPath(const QString &path) {
  const QFileInfo info(path);
  if (!info.isDir())
    vbrt::Raise(76, "Path not found", path.toStdString());
  mPath = QDir::cleanPath(info.absoluteFilePath());
  Refresh();
  emit PathChange();
}

void FileList::SetPattern(const QString &pattern) {
  mPattern = pattern.trimmed().isEmpty() ? QStringLiteral("*.*") : pattern;
  Refresh();
  emit PatternChange();
}

void FileList::Refresh() {
  QStringList filters;
  // For "*.csv; *.*" the filters become "*.csv" and "*", the space after the semicolon being
  // trimmed.
  for (const QString &p : mPattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // "*.*" means every file, also those without an extension.
    filters << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed());
  }
  QDir dir(mPath);
  dir.setNameFilters(filters);
  dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  // Clearing also drops the current row, so FileName() is empty right after a refresh.
  clear();
  addItems(dir.entryList());
}

QString FileList::List(int index) const {
  QListWidgetItem *it = item(index);
  return it != nullptr ? it->text() : QString();
}

void FileList::SetListIndex(int index) {
  // An index of -1 is allowed and clears the choice.
  if (index < -1 || index >= count())
    vbrt::Raise(380, "Invalid property value");
  setCurrentRow(index);
}

QString FileList::FileName() const {
  return currentRow() >= 0 ? List(currentRow()) : QString();
}

} // namespace forms
