#pragma once
// The "Summed Zida Report Summary" window of a pooled risk map: per pooled contaminant its
// name, how many blocks it left unestimated and whether all of its blocks had zero risk.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

namespace forms {
class FlexGrid;
}

class frmSummedRiskReport : public forms::DialogBase {
public:
  explicit frmSummedRiskReport(QWidget *parent = nullptr);

  // The table of lines: made empty with n lines; a cell (line, column from 1) beyond the
  // last line grows the table, keeping what was set.
  void SetSummedRiskResultsArraySize(long lines);
  void SetSummedRiskResultsArray(long line, long column, const std::string &text);
  // Copies the table into the grid under its header row.
  void SetupRiskReport();
  // Fills the table from the lines, sets the grid up and shows the window modally.
  void ShowLines(const std::vector<std::array<std::string, 3>> &lines);

  forms::FlexGrid *Grid1;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  std::vector<std::array<std::string, 3>> mLines;
};
