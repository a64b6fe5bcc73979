#pragma once
// The splash window shown for about a second at start-up: the start-up picture alone,
// without border buttons; loading it builds the program's version text.
#include <QDialog>

class QLabel;

class frmSplash : public QDialog {
  Q_OBJECT
public:
  frmSplash();
  QLabel *StartupPicture;

protected:
  void showEvent(QShowEvent *event) override;

private:
  bool mLoaded = false;
};
