#pragma once
// The start page of the library's set-ups of an analysis of outside values: what such an
// analysis does.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class AnalysisStartupPage : public forms::DialogBase {
public:
  // The page's name, an explanation above the three lines (none when empty), its Help
  // button (and help context) and the kind of analysis its title names.
  struct Look {
    const char *objectName;
    std::string explanation;
    bool help = false;
    long helpContextId = 0;
    const char *kind = "Custom Analysis";
  };
  explicit AnalysisStartupPage(const Look &look, QWidget *parent = nullptr);
  long RiskHelpContextID() const { return mRiskHelpContextID; }

  QLabel *lblExplanation, *Label2[3];
  QPushButton *Command1, *cmdHelp, *cmdNext;

private:
  long mRiskHelpContextID = 0;
};
