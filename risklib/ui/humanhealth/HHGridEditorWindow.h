#pragma once
// What the two grid editors of the human-health tables share: a window hidden on close with
// the grid outputs on a tool bar, a "Help" button, a read-only grid and a status bar under
// it, the names of the report "Add To Report" writes to, and its help context id.
#include <string>

#include "platform/forms/DialogBase.h"

class QPushButton;
class QStatusBar;
class QVBoxLayout;
namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class HHGridEditorWindow : public forms::DialogBase {
public:
  const std::string &HTMLReportName() const { return mReportName; }
  void setHTMLReportName(const std::string &name) { mReportName = name; }
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  void setHTMLReportDirectory(const std::string &directory) { mReportDirectory = directory; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }

  forms::FormsToolBar *Toolbar1 = nullptr;
  QPushButton *cmdHelp = nullptr;
  forms::FlexGrid *MSFlexGrid1 = nullptr;
  QStatusBar *StatusBar1 = nullptr;

protected:
  // The window named and titled, `width` twips wide; its controls stack in Rows(), top down.
  HHGridEditorWindow(const char *objectName, const char *title, int width, long helpContextId,
                     QWidget *parent);
  QVBoxLayout *Rows() const { return mRows; }
  // The tool bar of the grid outputs, its copy and export buttons captioned as given.
  void MakeToolBar(const char *copyCaption, const char *excelCaption);
  void MakeHelpButton();
  // The grid under the controls so far and the status bar under it; the tool bar and "Help"
  // wired; the window centred, its help context id on it and on every control.
  void FinishWindow();
  virtual void ToolbarClick(const QString &key) = 0;

  std::string mReportName, mReportDirectory;
  long mRiskHelpContextID;

private:
  QVBoxLayout *mRows = nullptr;
};
