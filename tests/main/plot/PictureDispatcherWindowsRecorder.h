#pragma once
// The dispatcher's windows for tests: records every call in one event list (in order),
// answers the parameter check and the dialogs as scripted and can run a step of the test
// inside a call (a nested request, a changed survey design).
#include <functional>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/NullPictureMessage.h"
#include "main/plot/PictureDispatcherWindows.h"
#include "main/project/modGlobalizedRoutines.h"

class PictureDispatcherWindowsRecorder : public plot::PictureDispatcherWindows {
public:
  void ResetThePlotWindow() override { Record("ResetThePlotWindow"); }
  void ClearThePlotPicture() override { Record("ClearThePlotPicture"); }
  void ShowPlotWindow() override { Record("ShowPlotWindow"); }
  void RemoveAllJudgementalVertices() override { Record("RemoveAllJudgementalVertices"); }
  void ShowExistingJudgmentalSamples() override {
    Record("ShowExistingJudgmentalSamples");
    if (onShowSavedSamples)
      onShowSavedSamples();
  }
  void CheckForm(long content) override {
    Record("CheckForm " + std::to_string(content));
    modGlobalVariables::gbStepParametersOK = parametersValid;
  }
  bool CheckWasCanceled() override { return checkCanceled; }
  void LoadTheForm(long content) override { Record("LoadTheForm " + std::to_string(content)); }
  void ShowResultsNow() override {
    Record("ShowResultsNow");
    if (onShowResultsNow)
      onShowResultsNow();
  }
  void SetupANullPicture(const plot::NullPictureMessage &message) override {
    Record("SetupANullPicture");
    modGlobalVariables::gbNullPictureShown = true;
    errorTexts.push_back(message.Text());
    screenLines.push_back(message.ScreenLine());
  }
  void ControlMenuAndToolBarPropertiesOfMainForm() override { Record("CommandState"); }
  void SetStatusText(const std::string &text) override {
    Record("Status " + text);
    statusText = text;
  }
  void SetPictureStatusText(const std::string &text) override {
    Record("PictureStatus " + text);
    pictureStatusText = text;
  }
  void SetDefaultMousePointer() override { Record("DefaultPointer"); }
  void UpdateAutoDocumentation(long content, bool enabled) override {
    Record("AutoDocumentation " + std::to_string(content) + (enabled ? " enabled" : " disabled"));
  }
  void ReloadCorrelationModelParameters() override { Record("ReloadCorrelationModelParameters"); }
  void HandleNewAndExistingJudgmentalEditing() override { Record("HandleNewAndExistingJudgmentalEditing"); }
  void SelectMARSSIMDesignByName(const std::string &name) override {
    Record("SelectMARSSIMDesignByName " + name);
    if (onSelectDesign)
      onSelectDesign();
  }
  void MakeMARSSIMStepUpToDate() override { Record("MakeMARSSIMStepUpToDate"); }
  bool LockTheMARSSIMDesign() override {
    Record("LockTheMARSSIMDesign");
    return true;
  }
  void ChangeSoftModelThreshold(bool &cancelled) override {
    Record("ChangeSoftModelThreshold");
    cancelled = supportCancelled;
    if (!cancelled && supportChosen)
      kova::CurrentSession().Contaminants().softDataSupport.at(
          std::size_t(kova::CurrentSession().CurrentContaminant())) = supportChosen;
  }
  void NameYourMARSSIMDesign(bool &locked, std::string &name) override {
    Record("NameYourMARSSIMDesign");
    locked = !designName.empty();
    name = designName;
  }
  void Tell(const std::string &text) override {
    Record("Tell");
    asked.push_back(text);
  }
  // Answers from the scripted answers in order, then No.
  bool AskYesNo(const std::string &question) override {
    Record("Ask");
    asked.push_back(question);
    if (answers.empty())
      return false;
    const bool yes = answers.front();
    answers.erase(answers.begin());
    return yes;
  }
  bool RetrieveContaminantDataWithExtent(long contaminant) override {
    Record("RetrieveContaminantDataWithExtent " + std::to_string(contaminant));
    return true;
  }

  // The number of recorded calls that begin with the text.
  long Count(const std::string &start) const {
    long n = 0;
    for (const std::string &e : events)
      n += e.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }

  // Scripted answers.
  bool parametersValid = true;
  // The check stopped at a window the analyst cancelled (with parametersValid false).
  bool checkCanceled = false;
  bool supportCancelled = false;
  long supportChosen = 0;
  std::string designName;
  std::function<void()> onShowResultsNow;
  std::function<void()> onSelectDesign;
  std::function<void()> onShowSavedSamples;
  std::vector<bool> answers;

  std::vector<std::string> events;
  std::vector<std::string> errorTexts;
  // The error screen's line given with each error text.
  std::vector<std::string> screenLines;
  // What the dispatcher told or asked the analyst, in order.
  std::vector<std::string> asked;
  std::string statusText;
  std::string pictureStatusText;

private:
  void Record(const std::string &event) { events.push_back(event); }
};
