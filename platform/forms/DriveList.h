#pragma once
// The drive list of the file choosers. Linux has no drive letters: the list holds the
// root folder "/" and the mounted file systems' folders. Choosing one that is not
// available raises 68 ("Device unavailable").
#include <QComboBox>

namespace forms {

class DriveList : public QComboBox {
  Q_OBJECT
public:
  explicit DriveList(QWidget *parent = nullptr);

  QString Drive() const { return currentText(); }
  void SetDrive(const QString &drive);
  // Reads the mounted file systems again.
  void Refresh();

signals:
  void Change();
};

} // namespace forms
