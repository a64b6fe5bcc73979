#include "main/ui/estimation/frmEstimationProgress.h"

#include "main/model/estimation/EstimationProgressFactory.h"
#include "platform/forms/ProgressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {
constexpr int kParent = 0, kMain = 1, kSub = 2;
} // namespace

frmEstimationProgress::frmEstimationProgress() : mWindow(std::make_unique<forms::ProgressWindow>(3)) {
  mWindow->setWindowTitle("Interpolating...");
  mWindow->SetCancelQuestion("Are you sure you want to cancel?");
}

frmEstimationProgress::~frmEstimationProgress() = default;

void frmEstimationProgress::ShowTheForm(bool showParentTask, const std::string &parentTaskCaption,
                                        long minimumParentTaskValue, long maximumParentTaskValue,
                                        const std::string &mainTaskCaption, long minimumMainTaskValue,
                                        long maximumMainTaskValue, const std::string &subTaskCaption,
                                        long minimumSubTaskValue, long maximumSubTaskValue,
                                        const std::string &generalMessage) {
  mWindow->taskLabel(kParent)->setVisible(showParentTask);
  mWindow->bar(kParent)->setVisible(showParentTask);
  mWindow->SetTaskText(kParent, QString::fromStdString(parentTaskCaption));
  // The parent bar keeps its position: an outer loop shows the window again for each of
  // its steps.
  const int parentPosition = mWindow->bar(kParent)->value();
  mWindow->SetRange(kParent, int(minimumParentTaskValue), int(maximumParentTaskValue));
  mWindow->SetValue(kParent, parentPosition);
  mWindow->SetTaskText(kMain, QString::fromStdString(mainTaskCaption));
  mWindow->SetRange(kMain, int(minimumMainTaskValue), int(maximumMainTaskValue));
  mWindow->SetTaskText(kSub, QString::fromStdString(subTaskCaption));
  mWindow->SetRange(kSub, int(minimumSubTaskValue), int(maximumSubTaskValue));
  mWindow->SetMessage(QString::fromStdString(generalMessage));
  mWindow->ShowTheWindow();
}

void frmEstimationProgress::UpdateTheForm(const std::string &parentTaskCaption, long parentTaskValue,
                                          const std::string &mainTaskCaption, long mainTaskValue,
                                          const std::string &subTaskCaption, long subTaskValue,
                                          const std::string &generalMessage) {
  mWindow->SetTaskText(kParent, QString::fromStdString(parentTaskCaption));
  mWindow->SetValue(kParent, int(parentTaskValue));
  mWindow->SetTaskText(kMain, QString::fromStdString(mainTaskCaption));
  mWindow->SetValue(kMain, int(mainTaskValue));
  mWindow->SetTaskText(kSub, QString::fromStdString(subTaskCaption));
  mWindow->SetValue(kSub, int(subTaskValue));
  mWindow->SetMessage(QString::fromStdString(generalMessage));
}

void frmEstimationProgress::UnloadTheForm() {
  mWindow->hide();
}

bool frmEstimationProgress::ProcessWasCanceled() const {
  QCoreApplication::processEvents();
  return mWindow->ProcessWasCanceled();
}

std::string frmEstimationProgress::ParentTaskCaption() const {
  return mWindow->taskLabel(kParent)->text().toStdString();
}

long frmEstimationProgress::ParentTaskValue() const {
  return mWindow->bar(kParent)->value();
}

void InstallEstimationProgressWindow() {
  estimation::SetEstimationProgressFactory([]() -> std::unique_ptr<model::EstimationProgress> {
    return std::make_unique<frmEstimationProgress>();
  });
}
