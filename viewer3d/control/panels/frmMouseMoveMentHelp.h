#pragma once
// The small window that lists which keys move the 3D scene: the arrows alone turn it, with
// Ctrl they shift it, with Shift they twist and zoom it.
#include <QWidget>

namespace oxel {

class frmMouseMoveMentHelp : public QWidget {
  Q_OBJECT
public:
  explicit frmMouseMoveMentHelp(QWidget *parent = nullptr);
};

} // namespace oxel
