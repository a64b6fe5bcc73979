#pragma once
// The information grid ("Information Retrieval"): the numbers behind the picture the plot
// window shows, as a grid chosen by the picture content: the new sample locations of a
// sample design, the samples of the current contaminant that the map draws with all their
// stored fields, the value of every included block of the estimation grid, or the points of a
// graph (the lags of a variogram, the points of a cost curve). It is filled once under a
// progress window (which blocks the other windows while it runs) and shown modally; its tool
// bar prints the grid, writes it to a comma-delimited file, exports it to a workbook, copies
// it to the clipboard or adds it to the current report. A press on a row of a resolved
// duplicate group opens that group's duplicate data window.
#include <QDialog>

#include <string>
#include <vector>

class CurrentAnalyteData;
class InformationGridModel;
class QTableView;
class clsDuplicatesData;
class clsGraphStructure;
class clsGeospatialParameters;
class clsMediaData;
class clsQueryParameters;
namespace dao {
class Database;
}
namespace forms {
class FormsToolBar;
}

class frmInfoGrid : public QDialog {
  Q_OBJECT
public:
  // What the grid is filled from: the picture last drawn and the program-wide state.
  struct Source {
    long pictureContent = 0;
    long chemicalId = 0, numberOfContaminants = 0;
    bool threeD = false, threeDFramework = false;
    long sampleCount = 0;
    const CurrentAnalyteData *analyte = nullptr;
    const std::vector<std::string> *contaminantNames = nullptr;
    std::vector<long> primaryDataColumns;
    const std::vector<std::string> *columnNames = nullptr;
    const clsDuplicatesData *duplicates = nullptr;
    dao::Database *db = nullptr;
    const clsMediaData *media = nullptr;
    const clsQueryParameters *query = nullptr;
    const clsGeospatialParameters *geospatial = nullptr; // the current contaminant's
    const std::vector<bool> *contaminantIncluded = nullptr;
    const std::vector<std::vector<long>> *contaminantsOfMedium = nullptr;
    long contaminantsOfThisMedium = 0;
    // The samples the map draws (a map of one layer draws that layer's); null: every sample.
    const std::vector<long> *samplesDrawn = nullptr;
    // The description the graph picture was drawn from.
    const clsGraphStructure *graph = nullptr;
  };
  static Source ProgramSource();

  explicit frmInfoGrid(QWidget *parent = nullptr);
  ~frmInfoGrid() override;

  // Fills the grid from the program's state and, when that succeeded, shows the window
  // modally; false when it was not filled (cancelled, or the samples could not be read) or
  // the picture has nothing to list (which is said, and no window opens).
  bool ShowInformation();
  // Fills the grid; `ok` is false after a cancel or when the samples could not be read.
  void InformationRetrieval(const Source &source, bool &ok);
  // A tool bar button by its key; an empty grid is said to have nothing, and nothing is
  // written, copied, printed or added.
  void Toolbar1_ButtonClick(const QString &key);
  // A press on a cell of the grid (row and column from 0).
  void GridCellPressed(int row, int column);

  InformationGridModel &Model() const { return *mModel; }
  forms::FormsToolBar *Toolbar1;
  QTableView *Grid;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  // Says so when the grid lists nothing.
  bool SaidThereIsNothingToList() const;
  void AddToReport();
  void Print();
  Source mSource;
  InformationGridModel *mModel;
};
