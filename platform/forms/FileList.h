#pragma once
// The file list of the file choosers: the files of Path that match Pattern (patterns
// separated by ';', compared without case), sorted by name. A missing folder raises 76.
#include <QListWidget>

namespace forms {

class FileList : public QListWidget {
  Q_OBJECT
public:
  explicit FileList(QWidget *parent = nullptr);

  QString Path() const { return mPath; }
  void SetPath(const QString &path);
  QString Pattern() const { return mPattern; }
  void SetPattern(const QString &pattern);
  int ListCount() const { return count(); }
  QString List(int index) const;
  int ListIndex() const { return currentRow(); }
  void SetListIndex(int index);
  // The chosen file's name (without folder), or "".
  QString FileName() const;
  void Refresh();

signals:
  void PathChange();
  void PatternChange();
  void Click();
  void DblClick();

private:
  QString mPath;
  QString mPattern = QStringLiteral("*.*");
};

} // namespace forms
