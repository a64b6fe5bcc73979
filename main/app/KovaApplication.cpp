#include "main/app/KovaApplication.h"

#include <QFont>

#include <clocale>
#include <exception>
#include <new>
#include <string>

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace app {

namespace {

void ReportUnhandled(const std::string &what) {
  forms::MsgBox(QString::fromStdString("An error (" + what +
                                       ") occurred. The command was not completed; save your work under "
                                       "a new name before you go on."),
                forms::vbExclamation);
}

} // namespace

KovaApplication::KovaApplication(int &argc, char **argv) : QApplication(argc, argv) {
  // The windows are laid out in twips for an 8-point sans-serif face of the common desktop
  // metrics; the system's default face is often wider and would cut their captions.
  QFont face("Liberation Sans", 8);
  face.setStyleHint(QFont::SansSerif);
  setFont(face);
  // Qt takes the whole locale of the environment; numbers in project files, work files and
  // the estimation library's parameter files are always written and read with a point, so
  // the C library's number conversions stay in the "C" locale under a comma locale too.
  std::setlocale(LC_NUMERIC, "C");
}

bool KovaApplication::notify(QObject *receiver, QEvent *event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}

bool DeliverGuarded(const std::function<bool()> &deliver) {
  try {
    return deliver();
  } catch (const std::bad_alloc &) {
    ReportUnhandled("there is not enough memory for this command");
  } catch (const vbrt::RtError &error) {
    ReportUnhandled(error.Description());
  } catch (const std::exception &error) {
    ReportUnhandled(error.what());
  }
  return false;
}

} // namespace app
