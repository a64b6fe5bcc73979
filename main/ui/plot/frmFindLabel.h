#pragma once
// The label-search window "Current Label Search" of the plot window; start-up creates it
// and the window reset hides it.
#include <QWidget>

class frmFindLabel : public QWidget {
  Q_OBJECT
public:
  frmFindLabel();
};
