#pragma once
// The folder list of the file choosers: the folders from the root down to the current
// folder, then the current folder's sub-folders. List(i) for i >= 0 is the i-th
// sub-folder, List(-1) the current folder, List(-2) its parent and so on; ListCount is
// the number of sub-folders. A double click opens a folder. A missing folder raises 76.
#include <QListWidget>

namespace forms {

class DirList : public QListWidget {
  Q_OBJECT
public:
  explicit DirList(QWidget *parent = nullptr);

  QString Path() const { return mPath; }
  void SetPath(const QString &path);
  int ListCount() const { return int(mSubFolders.size()); }
  QString List(int index) const;
  void Refresh();

signals:
  void Change();

private:
  QString mPath;
  QStringList mAncestors; // root first, current folder last
  QStringList mSubFolders;
};

} // namespace forms
