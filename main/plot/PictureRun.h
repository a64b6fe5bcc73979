#pragma once
// One run of the picture dispatcher for one picture content: the frame that every branch
// shares (plot window, error record, flags, status text, parameter check, common
// preparation, error screen, draw and tail). A branch drives it step by step and ends
// with Finish, which shows the error screen when the record holds an error and otherwise
// draws the picture and runs the tail.
#include <functional>
#include <string>

#include "main/core/clsErrorReport.h"

namespace model {
class PictureProducers;
}

namespace plot {

class PictureDispatcherWindows;

class PictureRun {
public:
  PictureRun(long pictureContent, PictureDispatcherWindows &windows, model::PictureProducers &producers,
             std::function<void()> draw);

  long Content() const { return mContent; }
  void setContent(long content) { mContent = content; }
  clsErrorReport &Errors() { return mErrors; }
  PictureDispatcherWindows &Windows() { return mWindows; }
  model::PictureProducers &Producers() { return mProducers; }

  // Frame steps 1 to 6: shows the plot window, starts the error record, clears the null
  // picture, the add-to-report flag (unless kept) and sets or clears the data-screen flag,
  // and shows the calculating status text.
  void Open(bool keepAddToReport = false, bool dataScreen = false);
  // The step panel's check of the content's parameters; gives the parameters-valid flag.
  bool ParametersAreValid();
  // The record of refused parameters: the description, number 0, the refused-check location;
  // the analyst's cancel when the check stopped at a window they cancelled.
  void RefuseParameters(const std::string &description = "Invalid Parameter.");
  // The canvas leaves the judgmental mode and the plot window drops the judgmental marks.
  void LeaveJudgmentalMode();
  // The common preparation: leaves the judgmental mode, then loads the step parameters.
  void Prepare();
  // The check, then the common preparation; false after the invalid-parameter error
  // screen with the refusal's description.
  [[nodiscard]] bool CheckAndPrepare(const std::string &refusal = "Invalid Parameter.");
  // With an error in the record the error screen, otherwise the draw and the tail.
  void Finish();
  // Sets the current picture content to the run's content and draws it.
  void Draw();
  // The error screen from the record; the command state follows. A cancel of the analyst
  // leaves the picture on screen and says so in the status bar.
  void ShowErrorScreen();
  // Command state, "Ready.", default pointer, and the autodocumentation step when current.
  void Tail();

private:
  long mContent;
  PictureDispatcherWindows &mWindows;
  model::PictureProducers &mProducers;
  std::function<void()> mDraw;
  clsErrorReport mErrors;
  bool mAddToReportBefore = false;
  bool mDataScreenBefore = false;
};

} // namespace plot
