#pragma once
// "Pooled Data Point": for one plotted point of a pooled analyte (the summed data of a
// medium's contaminants), the sample of every included contaminant of the medium that lies
// exactly there, one row per contaminant in the medium's order, with every stored field. A
// row that stands for a group of duplicate samples shows the group's resolved values in blue
// and, when pressed, opens the duplicate data window of that group. The window only shows.
#include <QDialog>

#include <string>
#include <vector>

class InformationGridModel;
class QTableView;
class clsDuplicatesData;
class clsMediaData;
class clsQueryParameters;
namespace dao {
class Database;
}

class frmShowPooledDataPointInformation : public QDialog {
  Q_OBJECT
public:
  // What the window lists and what a press on a row needs.
  struct Point {
    dao::Database *db = nullptr;
    bool threeDimensional = false;          // depth takes part in matching a sample to the point
    bool threeDimensionalFramework = false; // the point has a depth
    long numberOfContaminants = 0;
    const std::vector<std::string> *importColumnNames = nullptr;
    long numberOfMediaContaminants = 0;
    const std::vector<bool> *contaminantIsIncluded = nullptr;
    const std::vector<std::vector<long>> *mediaTypeContaminants = nullptr;
    const clsMediaData *media = nullptr;
    const clsQueryParameters *query = nullptr;
    std::vector<long> primaryDataColumn;
    double x = 0, y = 0, z = 0;
    const std::vector<std::string> *contaminantNames = nullptr;
    const clsDuplicatesData *duplicates = nullptr; // the program's duplicate options
  };

  explicit frmShowPooledDataPointInformation(QWidget *parent = nullptr);
  ~frmShowPooledDataPointInformation() override;

  // Lists the samples at the point and shows the window modally (also after a cancelled
  // loading, with the rows loaded so far); ok is false after a cancel.
  void ShowPooledDataPointNew(const Point &point, bool &ok);
  // The listing without the modal display.
  void Fill(const Point &point, bool &ok);
  // A press on a cell of the grid (row from 0).
  void GridCellPressed(int row);

  InformationGridModel &Model() const { return *mModel; }
  QTableView *Grid;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  Point mPoint;
  std::vector<std::string> mColumnNames;
  InformationGridModel *mModel;
};
