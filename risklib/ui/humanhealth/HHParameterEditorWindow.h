#pragma once
// What the human-health parameter editors share: a modal window of value boxes loaded from
// the project's human-health tables, "Update" (check and store every box, say whether it
// succeeded, show what the tables now hold), "Help" and "Exit", and a tool bar that prints,
// saves, copies, exports or adds to the report a hidden grid holding a copy of everything
// shown. Each box is one field of the row that a lookup index ("Names" of "Chemical
// Parameters", "Description" of a scenario table) finds by its key. A save stores all its
// accepted boxes in one transaction: a write that fails stores none of them and says so.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class HHParameterEditorWindow : public forms::DialogBase {
public:
  // What one editor is: its name, caption and size in twips, help context id, the field its
  // rows are found by, the outputs' default file name and report title, and its messages.
  struct Kind {
    const char *objectName, *caption;
    int width, height;
    long helpContextId;
    const char *keyField;
    const char *fileName, *reportTitle;
    const char *successMessage, *failureMessage;
    // "the scenario parameters": what a failed write says was not stored.
    const char *whatIsStored;
  };
  // What an exposure editor of a pair of media is: its help context id, key field, outputs
  // and messages are those of every exposure editor.
  static Kind ExposureKind(const char *objectName, int width, int height);

  std::string HTMLReportName, HTMLReportDirectory;
  long RiskHelpContextID = 0;
  // Kept for report tracking; no editor changes or reads them.
  long NumberOfModifiedReports = 0;
  std::vector<long> ModifiedReports;
  bool FirstFormShow = false;
  void setDatabase(dao::Database &database) { mDatabase = &database; }

  // Enables and disables the boxes by the data shown (nothing in the exposure editors).
  virtual void ControlInputBoxes() {}
  // Rebuilds the hidden grid from the labels and boxes as they stand.
  virtual void LoadFlexGrid() = 0;
  // Checks and stores every box; ok: every box passed and was stored.
  virtual void SaveFormData(bool &ok) = 0;
  // "Update": saves, says whether it succeeded and shows the stored values again.
  void UpdateParameters();

  // Writes one box into the field of the row of the key: its number, or an empty text for
  // an empty box. False when the table has no such field or no such row (nothing written).
  // An editor of contaminants writes every row of the key (two contaminants matched to one
  // profile have a row each); a failed write raises.
  bool SaveTextBoxStringToDatabase(dao::Recordset &records, QLineEdit &box, const std::string &key,
                                   const std::string &field);
  // The same for a number, or for the empty text (no number).
  bool SaveValueToDatabase(dao::Recordset &records, const std::string &key, const std::string &field,
                           std::optional<double> number);

  forms::FormsToolBar *Toolbar1;
  forms::FlexGrid *MSFlexGrid1;
  QPushButton *cmdOK, *cmdHelp, *cmdExit;

protected:
  HHParameterEditorWindow(const Kind &kind, bool everyRowOfKey, QWidget *parent);

  // Reads every value into the labels and boxes, then rebuilds the grid.
  virtual void LoadFormData() = 0;
  // The frame's part of showing: keeps the report names, enables "Add to Report" when there
  // is a report, centres the window and spreads its help id; then the editor's own step
  // (filling its choices with FirstFormShow true), LoadFormData, ControlInputBoxes, and the
  // modal show.
  void ShowModally(const std::string &reportDirectory, const std::string &reportName,
                   const std::function<void()> &fillChoices = {});
  // The three buttons in a row at that height (twips), from the left edge given.
  void PlaceButtons(int left, int top);

  dao::Database *Database() const { return mDatabase; }
  // The field's text in the row of the key ("" for a Null, a missing row or a lookup that
  // failed, which says so).
  std::string Lookup(const std::string &table, const std::string &key, const std::string &field,
                     bool &ok) const;
  // Whether the table opens (a table that does not says so).
  bool TableOpens(const std::string &table) const;
  // Shows the field of the key's row in the box: empty for a Null, and for a table that did
  // not open; a row the table lacks says so and shows empty.
  void LoadBox(bool tableOpens, const std::string &table, const std::string &key, const std::string &field,
               QLineEdit &box) const;
  // Opens the tables, in order, for seeking on the key field, and gives the lookup index to a
  // table that lacks it. Empty when a table did not open (its message shown).
  std::vector<std::shared_ptr<dao::Recordset>> OpenForSeeking(const std::vector<std::string> &tables);
  // Runs the writes of a save in one transaction: ok is what they give; a write that fails
  // leaves every table as it was, says so and gives false. The grid is rebuilt afterwards.
  void StoreAllOrNothing(bool &ok, const std::function<bool()> &writes);
  using Tables = std::vector<std::shared_ptr<dao::Recordset>>;
  // The tables of an exposure editor in the order it opens them: the scenarios', then the
  // farms'.
  static std::vector<std::string> ExposureTables(int scenarios,
                                                 const std::function<std::string(int)> &scenarioTable,
                                                 int farms, const std::function<std::string(int)> &farmTable);
  // The same for writes into the tables named: nothing is written unless every one opened
  // for seeking; they are closed after the writes.
  void StoreInTablesAllOrNothing(bool &ok, const std::vector<std::string> &tables,
                                 const std::function<bool(const Tables &records)> &writes);
  // One box for the first `count` tables: checked once, and stored in each of them or in
  // none. True when it passed and every write did.
  bool StoreInEach(const Tables &records, int count, QLineEdit &box, const std::string &key,
                   const std::string &field);

  // The checks of a typed value: a refused one is reset in its box with its message.
  static bool CheckNonNegative(QLineEdit &box, const std::string &valueName);
  static bool CheckFraction(QLineEdit &box, const std::string &valueName);
  // Checks the box and, when it passes, writes it.
  bool CheckAndStore(dao::Recordset &records, QLineEdit &box, const std::string &key,
                     const std::string &field, const std::string &valueName);

  // The hidden grid emptied, with the columns and rows given.
  forms::FlexGrid &ClearedGrid(int columns, int rows);
  // The texts into one row of the grid, from column 0 on.
  void SetGridRow(int row, const std::vector<QString> &texts);
  // A header row of the grid: "Parameter", the names, "Units".
  void SetHeaderRow(int row, const std::vector<QString> &names);
  // The grid's column takes the larger of its width and 1.25 times the text's width.
  void WidenColumn(int column, const QString &text);

  // Window parts laid out in twips.
  static QLabel *NamedLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                            int width);
  static QLineEdit *NamedBox(QWidget *parent, const QString &name, int left, int top);
  static QGroupBox *Frame(QWidget *parent, const char *name, const QString &caption, int left, int top,
                          int width, int height);

private:
  void ToolBarClicked(const QString &key);
  Kind mKind;
  bool mEveryRowOfKey;
  dao::Database *mDatabase = nullptr;
};
