/*
 * Fills a combo box with mount folders and reports a new choice through Change. Refresh rebuilds
 * the entries under a signal blocker, so a refill sends no Change. SetDrive accepts a listed
 * folder or a path inside a listed file system.
 */
#include "platform/forms/DriveList.h"

#include "platform/vbrt/RtError.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace forms {

DriveList::DriveList(QWidget *parent) : QComboBox(parent) {
  Refresh();
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit Change(); });
}

void DriveList::Refresh() {
  const QSignalBlocker blocker(this);
  const QString keep = currentText();
  clear();
  // The root comes first, so index 0 exists even if no volume is listed and can serve as the
  // fallback when the earlier choice has gone.
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady())
      continue;
    const QString path = volume.rootPath();
    // Kernel and run-time file systems are no places for the analyst's files.
    if (path.startsWith(QLatin1String("/proc")) || path.startsWith(QLatin1String("/sys")) ||
        path.startsWith(QLatin1String("/dev")) || path.startsWith(QLatin1String("/run")))
      continue;
    if (!roots.contains(path))
      roots << path;
  }
  addItems(roots);
  const int at = findText(keep);
  setCurrentIndex(at >= 0 ? at : 0);
}

void DriveList::SetDrive(const QString &drive) {
  int at = findText(drive);
  if (at < 0) {
    // A folder inside a listed file system chooses that file system.
    const QStorageInfo volume(drive);
    if (volume.isValid() && volume.isReady())
      at = findText(volume.rootPath());
  }
  // The folder is tested again here because a listed one may have vanished since the last Refresh.
  if (at < 0 || !QFileInfo(itemText(at)).isDir())
    vbrt::Raise(68, "Device unavailable", drive.toStdString());
  setCurrentIndex(at);
}

} // namespace forms
