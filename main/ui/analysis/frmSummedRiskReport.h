#pragma once
// The "Summed Zida Report Summary" window of a pooled risk map: per pooled contaminant its
// name, the number of blocks it left unestimated and whether all of its blocks had zero risk.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QTableWidget;

class frmSummedRiskReport : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmSummedRiskReport(QWidget *parent = nullptr);
  // Empties the table to n rows of 3 columns (1-based).
  void setSummedRiskResultsArraySize(long n);
  // Stores one cell (1-based), growing the table to the row when it lies beyond it.
  void setSummedRiskResultsArray(long row, long column, const std::string &text);
  // Copies the table into the grid under its header row.
  void SetupRiskReport();
  // The pooled risk map's report: one line per contaminant, shown modally.
  static void ShowReport(const std::vector<std::array<std::string, 3>> &lines);

  QTableWidget *Grid1;
  // The number of fixed (header) rows of the grid: 1 when it holds contaminants, else 0.
  int FixedRows() const { return mFixedRows; }

protected:
  void showEvent(QShowEvent *event) override;

private:
  std::vector<std::array<std::string, 3>> mTable; // rows 1..n at 0..n-1
  int mFixedRows = 0;
};
