#pragma once
// The seam through which every message box, input box and common dialog is answered.
// The program installs nothing: the default responder shows Qt dialogs. Tests install a
// ScriptedResponder, which answers from a queue and records every question.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;

namespace forms {

// One message box or input box as asked.
struct PromptRequest {
  enum class Kind { Message, Input };
  Kind kind = Kind::Message;
  QString text;
  int buttons = 0; // button code (vbOKOnly ...), message boxes only
  int icon = 0;    // icon code (vbQuestion ...), message boxes only
  int defaultButton = 0;
  bool hasTitle = false; // a message box may be shown without a title of its own
  QString title;
  QString defaultText; // input boxes only
};

// One common dialog as asked, with the properties the window set before showing it.
struct FileDialogRequest {
  enum class Kind { Open, Save, Color, Font, Printer };
  Kind kind = Kind::Open;
  QString dialogTitle;
  QString filter; // "desc|pattern|desc|pattern"
  int filterIndex = 1;
  QString initDir;
  QString defaultExt;
  QString fileName;
  long flags = 0;
  QColor color;
  QFont font;
  QPrinter *printer = nullptr; // printer dialogs: the printer being set up
};

// What the person chose in a common dialog; accepted == false is Cancel.
struct FileDialogAnswer {
  bool accepted = false;
  QString fileName;
  int filterIndex = 1;
  QColor color;
  QFont font;
  int copies = 1;
  int fromPage = 0;
  int toPage = 0;
};

class Responder {
public:
  virtual ~Responder() = default;
  // Returns the button code pressed.
  virtual int message(const PromptRequest &request) = 0;
  // Returns the text entered, or nullopt for Cancel.
  virtual std::optional<QString> input(const PromptRequest &request) = 0;
  virtual FileDialogAnswer dialog(const FileDialogRequest &request) = 0;
};

// A default extension as windows give it ("kvd", ".kvd", "*.jpg") without its leading
// "*" and ".".
QString NormalisedExtension(const QString &extension);

// The responder in use (the Qt one unless a test installed another).
Responder &CurrentResponder();
// Installs a responder and returns the one it replaces (nullptr = the Qt one).
// The caller keeps ownership.
Responder *InstallResponder(Responder *responder);

// Installs a responder for the lifetime of the guard.
class ScopedResponder {
public:
  explicit ScopedResponder(Responder &responder) : mPrevious(InstallResponder(&responder)) {}
  ~ScopedResponder() { InstallResponder(mPrevious); }
  ScopedResponder(const ScopedResponder &) = delete;
  ScopedResponder &operator=(const ScopedResponder &) = delete;

private:
  Responder *mPrevious;
};

} // namespace forms
