#pragma once
// The HTML report viewer of the current report; the state creates it and releases it with
// the project.
#include <QWidget>

class frmEditHTMLReport : public QWidget {
  Q_OBJECT
public:
  frmEditHTMLReport();
  void UnloadThisForm() { close(); }
};
