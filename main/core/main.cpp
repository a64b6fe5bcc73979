// Program entry of KOVA4.
#include <QApplication>
#include <QMainWindow>

#include "main/core/ProgramInfo.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle(QString::fromStdString(kova::ProgramTitle()));
  frame.resize(1024, 768);
  frame.show();
  return app.exec();
}
