// A second program for the project tests that need two programs at once on one program
// folder or one project file (and one that is killed in the middle of a save). It runs the
// program's own open, save and close over the program folder KOVA4_HOME names, taking its
// steps from the command line:
//   open <project>     opens the project; prints "opened <working copy>" or "refused"
//   create <project> <samples>
//                      makes the project from the QuickStart samples file through the creation
//                      windows (Name and Value matched as the guide says), which save it at
//                      once; prints "created <working copy>" or "not created"
//   radius <value>     sets the plot radius (a setting every save writes)
//   update             writes the settings into the working copy without saving the project
//                      (as an import does); prints "updated"
//   save               saves; prints "saved" or "not saved"
//   saveas <path>      saves under another name (File > Save As); prints "saved" or "not saved"
//   limit <bytes>      from here on no file may grow past that size (the file-size limit of
//                      the process, its signal left as the program's start-up set it)
//   fifo <path>        puts a FIFO in the place of the file at the path
//   saveloop           sets the radius to 1, 2, 3 ... and saves after each, printing
//                      "saving <radius>" before and "saved <radius>" after, until killed
//   answer yes|no      the answer to every following question (default: no)
//   recover            offers the work that ended programs left, as the start does; prints
//                      "recovered" or "nothing recovered"
//   signal <file>      creates the file
//   wait <file>        waits (at most a minute) until the file exists
//   close              closes the project as File > Close does (its working copy goes)
//   goal <caption>     chooses the goal in the main window's goal list
//   click <step> <control> <index>
//                      clicks the control of the step form (index -1 for none) with the mouse,
//                      its step shown
//   type <step> <box> <index> <text>
//                      types the text into the box of the step form, its step shown, and leaves it
//                      with Tab
//   down <step> <list> chooses the next entry of the step form's list with the arrow key
//   idle               lets the program wait for the analyst for a moment, as between two
//                      actions; prints "idle"
//   menu <command>     runs a command of the main window's menus
// Every question asked is printed as "asked <text>". Output lines are flushed at once.
#include "main/app/AppWindows.h"
#include "main/app/LeftoverWorkRecovery.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Responder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

class PrintingResponder : public forms::Responder {
public:
  int answer = forms::vbNo;
  // Whether a question is left on screen until the program is killed.
  bool hang = false;
  int message(const forms::PromptRequest &request) override {
    std::cout << "asked " << request.text.toStdString() << std::endl;
    while (hang && (request.buttons & 0xf) != forms::vbOKOnly)
      QThread::msleep(100);
    return (request.buttons & 0xf) == forms::vbOKOnly ? forms::vbOK : answer;
  }
  std::optional<QString> input(const forms::PromptRequest &request) override {
    std::cout << "asked " << request.text.toStdString() << std::endl;
    return std::nullopt;
  }
  forms::FileDialogAnswer dialog(const forms::FileDialogRequest &) override { return {}; }
};

// The step form of the step, shown beside the panel as a click on its step shows it.
StepForm *ShownStep(const std::string &step) {
  const long id = std::stol(step);
  frmControlPanel &panel = frmTheMainForm::DefaultInstance().ControlPanel();
  for (long position = 1; position <= modGlobalVariables::gclsInterview->NumberOfSteps(); ++position)
    if (modGlobalVariables::gclsInterview->Step(position) == id)
      panel.lblStep_Click(position);
  return modGlobalVariables::gcolStepForms->Item(id);
}

QWidget *ControlOf(const std::string &step, const std::string &name, const std::string &index) {
  StepForm *form = ShownStep(step);
  return form ? form->ctl(QString::fromStdString(name), std::stoi(index)) : nullptr;
}

void Send(QWidget &widget, QEvent &event) {
  QApplication::sendEvent(&widget, &event);
}

void Click(QWidget &control) {
  const QPointF centre(control.width() / 2.0, control.height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, control.mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  Send(control, press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, control.mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  Send(control, release);
}

void Key(QWidget &widget, int key, const QString &text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  Send(widget, press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  Send(widget, release);
}

void Type(QLineEdit &box, const std::string &text) {
  box.setFocus();
  box.selectAll();
  for (const char c : text)
    Key(box, c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0') : Qt::Key_Period, QString(QChar(c)));
  Key(box, Qt::Key_Tab);
}

// The program waits for the analyst a moment, its events handled as they come.
void Idle() {
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
}

void WaitFor(const std::string &file) {
  for (int i = 0; i < 6000 && !std::filesystem::exists(file); ++i)
    QThread::msleep(10);
}

void Save(const std::string &what) {
  std::cout << "saving " << what << std::endl;
  std::cout << (kova::test::SaveTheWorkspaceTellingWhy() ? "saved " : "not saved ") << what << std::endl;
}

void SaveAs(const std::string &path) {
  std::cout << "saving as " << path << std::endl;
  std::cout << (kova::test::SaveTheWorkspaceAsTellingWhy(path) ? "saved " : "not saved ") << path
            << std::endl;
}

// File > New with data, as the QuickStart guide answers the creation windows.
void Create(const std::string &project, const std::string &samples) {
  auto *files = new frmWorkspaceFileChoiceForm;
  files->ShowTheForm(true);
  files->txtDataFile->setText(QString::fromStdString(samples));
  files->txtKOVAFile->setText(QString::fromStdString(project));
  if (files->NextClicked() && files->NextWindow) {
    frmColumnDefinitionsForm *roles = files->NextWindow;
    roles->Roles.Combo1[0]->setCurrentIndex(4); // Contaminant Name*: Name
    roles->Roles.Combo1[5]->setCurrentIndex(5); // Values*: Value
    roles->NextClicked();
  }
  std::cout << (kova::CurrentSession().ProjectDatabase()
                    ? "created " + kova::CurrentSession().WorkingCopyName()
                    : std::string("not created"))
            << std::endl;
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  PrintingResponder responder;
  forms::ScopedResponder scope(responder);
  app::InstallAppWindows(kova::CurrentSession());
  frmTheMainForm::DefaultInstance().ControlPanel();
  modGlobalVariables::CreateGlobalObjects();
  modGlobalVariables::gsVersionText = "Version 4.1.50";
  const std::vector<std::string> steps(argv + 1, argv + argc);
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string &step = steps[i];
    const std::string argument = i + 1 < steps.size() ? steps[i + 1] : std::string();
    if (step == "open") {
      kova::CurrentSession().SetProjectFileName(argument);
      kova::test::OpenTheWorkspaceTellingWhy();
      std::cout << (kova::CurrentSession().ProjectDatabase()
                        ? "opened " + kova::CurrentSession().WorkingCopyName()
                        : std::string("refused"))
                << std::endl;
      ++i;
    } else if (step == "create") {
      Create(argument, i + 2 < steps.size() ? steps[i + 2] : std::string());
      i += 2;
    } else if (step == "radius") {
      kova::CurrentSession().Settings().plotRadius = std::stod(argument);
      ++i;
    } else if (step == "update") {
      bool updated = true;
      try {
        modGlobalizedRoutines::UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0);
      } catch (const vbrt::RtError &) {
        updated = false;
      }
      std::cout << (updated ? "updated" : "update failed") << std::endl;
    } else if (step == "save") {
      Save("");
    } else if (step == "saveas") {
      SaveAs(argument);
      ++i;
    } else if (step == "limit") {
      const rlimit limit{static_cast<rlim_t>(std::stoull(argument)), RLIM_INFINITY};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ++i;
    } else if (step == "fifo") {
      std::filesystem::remove(argument);
      ::mkfifo(argument.c_str(), 0600);
      ++i;
    } else if (step == "saveloop") {
      for (long radius = 1;; ++radius) {
        kova::CurrentSession().Settings().plotRadius = static_cast<double>(radius);
        Save(std::to_string(radius));
      }
    } else if (step == "answer") {
      responder.answer = argument == "yes" ? forms::vbYes : forms::vbNo;
      responder.hang = argument == "hang";
      ++i;
    } else if (step == "recover") {
      std::cout << (app::OfferToRecoverLeftoverWork() ? "recovered" : "nothing recovered") << std::endl;
    } else if (step == "signal") {
      std::ofstream(argument) << "";
      ++i;
    } else if (step == "wait") {
      WaitFor(argument);
      ++i;
    } else if (step == "close") {
      modMiscellaneousCode::ResetSession();
      std::cout << "closed" << std::endl;
    } else if (step == "goal") {
      auto *goals = frmTheMainForm::DefaultInstance().cmbInterviewComboBox;
      const int position = goals->findText(QString::fromStdString(argument));
      if (position >= 0)
        goals->SetListIndex(position);
      std::cout << (position >= 0 ? "goal " : "no goal ") << argument << std::endl;
      ++i;
    } else if (step == "click" && i + 3 < steps.size()) {
      if (QWidget *control = ControlOf(argument, steps[i + 2], steps[i + 3]))
        Click(*control);
      i += 3;
    } else if (step == "type" && i + 4 < steps.size()) {
      if (auto *box = qobject_cast<QLineEdit *>(ControlOf(argument, steps[i + 2], steps[i + 3])))
        Type(*box, steps[i + 4]);
      i += 4;
    } else if (step == "down" && i + 2 < steps.size()) {
      if (QWidget *list = ControlOf(argument, steps[i + 2], "-1")) {
        list->setFocus();
        Key(*list, Qt::Key_Down);
      }
      i += 2;
    } else if (step == "idle") {
      Idle();
      std::cout << "idle" << std::endl;
    } else if (step == "menu") {
      frmTheMainForm::DefaultInstance().RunCommand(QString::fromStdString(argument));
      ++i;
    }
  }
  return 0;
}
