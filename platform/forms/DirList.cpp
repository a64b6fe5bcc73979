/*
 * Keeps a folder path as two lists, its ancestors and its sub-folders, and shows both as one
 * indented list. SetPath checks and stores the path, then Refresh rebuilds lists and rows from it.
 * Change follows last and only for a different path, so handlers already see the new folder.
 */
#include "platform/forms/DirList.h"

#include "platform/vbrt/RtError.h"

#include <QDir>
#include <QFileInfo>

namespace forms {

DirList::DirList(QWidget *parent) : QListWidget(parent) {
  // The path is copied out of the item first, because Refresh inside SetPath deletes all the
  // items, this one included.
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { SetPath(item->data(Qt::UserRole).toString()); });
  SetPath(QDir::currentPath());
}

void DirList::SetPath(const QString &path) {
  const QFileInfo info(path);
  if (!info.isDir())
    vbrt::Raise(76, "Path not found", path.toStdString());
  const QString clean = QDir::cleanPath(info.absoluteFilePath());
  const bool changed = clean != mPath;
  mPath = clean;
  Refresh();
  if (changed)
    emit Change();
}

void DirList::Refresh() {
  mAncestors.clear();
  for (QDir d(mPath);;) {
    mAncestors.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp())
      break;
  }
  mSubFolders.clear();
  const QDir dir(mPath);
  for (const QFileInfo &sub :
       dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    mSubFolders << QDir::cleanPath(sub.absoluteFilePath());
  clear();
  int depth = 0;
  for (const QString &a : mAncestors) {
    // For "/srv/data" the rows are "/", "srv" and "data" at depths 0 to 2. The root shows its path
    // because its file name is empty.
    auto *item = new QListWidgetItem(
        QString(depth * 2, QLatin1Char(' ')) + (depth == 0 ? a : QFileInfo(a).fileName()), this);
    item->setData(Qt::UserRole, a);
    ++depth;
  }
  for (const QString &s : mSubFolders) {
    auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + QFileInfo(s).fileName(), this);
    item->setData(Qt::UserRole, s);
  }
}

QString DirList::List(int index) const {
  if (index >= 0)
    return index < mSubFolders.size() ? mSubFolders[index] : QString();
  // With three ancestors, -1 gives the last, -3 the root and -4 an empty string.
  const int fromEnd = -index; // -1 is the current folder
  return fromEnd <= mAncestors.size() ? mAncestors[mAncestors.size() - fromEnd] : QString();
}

} // namespace forms
