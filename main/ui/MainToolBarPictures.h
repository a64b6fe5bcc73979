#pragma once
// The pictures of the main tool bar's buttons, each under the picture key that the button
// table names ("OpenImage", "Zoomin2", "CostLineQuery" ...): small drawings of our own.
#include <QIcon>
#include <QString>

namespace MainToolBarPictures {

// The picture of a key; an unknown key gives an empty icon.
QIcon Picture(const QString &pictureKey);

} // namespace MainToolBarPictures
