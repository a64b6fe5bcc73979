/*
 * Moves values between text boxes and the database rows found by a key field, inside a modal
 * window. ShowModally runs the editor's own choices, LoadFormData and ControlInputBoxes in that
 * order; UpdateParameters saves and then loads again. StoreAllOrNothing wraps the writes of a save
 * in a transaction and afterwards rebuilds the hidden grid that the tool bar works on. The
 * database has to be set first: without one, lookups give empty text and no table opens.
 */
#include "risklib/ui/humanhealth/HHParameterEditorWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TextOrder.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/DatabaseNames.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFormManipulation.h"
#include "risklib/ui/common/LibraryWindow.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

// Whether the table has no row of the key (false when the table cannot be read: its
// lookup has already said so).
bool RowMissing(dao::Database &database, const std::string &table, const std::string &keyField,
                const std::string &key) {
  try {
    // The key is passed as a parameter, so an apostrophe in a name needs no escaping. Table and
    // field names cannot be parameters and are bracketed instead.
    const auto rows = database.OpenRecordset("SELECT COUNT(*) FROM " + plova::Bracketed(table) + " WHERE " +
                                                 plova::Bracketed(keyField) + " = ?",
                                             {dao::Value(key)});
    // A COUNT query gives one row even when nothing matches, so the field can be read without
    // testing for an empty recordset.
    return rows->Fields(0).Value().AsDouble() == 0;
  } catch (const vbrt::RtError &) {
    return false;
  }
}

} // namespace

// Copying the Kind copies only its pointers, so its strings must outlive the window, as string
// literals do. No data is loaded here, since the loading methods are virtual and belong to the
// derived editor. The three buttons have no position until that editor calls PlaceButtons.
HHParameterEditorWindow::HHParameterEditorWindow(const Kind &kind, bool everyRowOfKey, QWidget *parent)
    : forms::DialogBase(parent), mKind(kind), mEveryRowOfKey(everyRowOfKey) {
  setObjectName(kind.objectName);
  setWindowTitle(kind.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(kind.width), forms::Twips::ToPixels(kind.height));
  setClosePolicy(ClosePolicy::Hide);
  Toolbar1 = plova::AddResultToolBar(*this);
  PlaceInTwips(Toolbar1, 0, 0, kind.width, 420);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolBarClicked(key); });
  MSFlexGrid1 = PlaceInTwips(new forms::FlexGrid(this), 120, 480, 1815, 855);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setVisible(false);
  cmdOK = new QPushButton("Update", this);
  cmdOK->setObjectName("cmdOK");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  cmdExit = new QPushButton("Exit", this);
  cmdExit->setObjectName("cmdExit");
  connect(cmdOK, &QPushButton::clicked, this, [this] { UpdateParameters(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

// The offsets leave equal gaps of 705 twips: "Update" ends at left + 1335, "Help" runs from left +
// 2040 to left + 3495, and "Exit" starts at left + 4200.
void HHParameterEditorWindow::PlaceButtons(int left, int top) {
  PlaceInTwips(cmdOK, left, top, 1335, 375);
  PlaceInTwips(cmdHelp, left + 2040, top, 1455, 375);
  PlaceInTwips(cmdExit, left + 4200, top, 1335, 375);
  plova::NoDefaultButtons(*this);
}

void HHParameterEditorWindow::ShowModally(const std::string &reportDirectory, const std::string &reportName,
                                          const std::function<void()> &fillChoices) {
  HTMLReportDirectory = reportDirectory;
  HTMLReportName = reportName;
  Toolbar1->Button("AddToReport")->setEnabled(!HTMLReportName.empty());
  RiskHelpContextID = mKind.helpContextId;
  plova::PrepareLibraryWindow(*this, RiskHelpContextID);
  // Set only around the filling, so that a handler testing it can skip its own reload; the one
  // load that counts follows when the choices are final.
  FirstFormShow = true;
  if (fillChoices)
    fillChoices();
  FirstFormShow = false;
  LoadFormData();
  ControlInputBoxes();
  ShowModal();
}

void HHParameterEditorWindow::UpdateParameters() {
  bool ok = false;
  SaveFormData(ok);
  plova::Inform(ok ? mKind.successMessage : mKind.failureMessage);
  // Runs after a failed save as well, so typed values that were not stored give way to the stored
  // ones.
  LoadFormData();
}

std::string HHParameterEditorWindow::Lookup(const std::string &table, const std::string &key,
                                            const std::string &field, bool &ok) const {
  ok = false;
  return mDatabase
             ? modDatabaseRoutines::LookupEcoStringValue(*mDatabase, table, mKind.keyField, key, field, ok)
             : std::string();
}

// The recordset is closed at once, as only the answer matters. Passing that answer to LoadBox for
// each box of the table keeps one unopened table from being reported again for every box.
bool HHParameterEditorWindow::TableOpens(const std::string &table) const {
  bool opened = false;
  if (mDatabase)
    if (const auto records = modDatabaseRoutines::OpenRecordsetWithMessage(table, *mDatabase, opened))
      records->Close();
  return opened;
}

// tableOpens should come from TableOpens: true then implies that a database is set, which the row
// check below relies on when it dereferences mDatabase.
void HHParameterEditorWindow::LoadBox(bool tableOpens, const std::string &table, const std::string &key,
                                      const std::string &field, QLineEdit &box) const {
  if (!tableOpens) {
    box.clear();
    return;
  }
  bool ok = false;
  box.setText(QString::fromStdString(Lookup(table, key, field, ok)));
  // A failed lookup does not tell a missing row from another error, so the rows are counted before
  // the message claims that there is none.
  if (!ok && RowMissing(*mDatabase, table, mKind.keyField, key))
    plova::Inform("The scenario table " + table + " has no row for " + key + ".  Its value is shown empty.");
}

std::vector<std::shared_ptr<dao::Recordset>>
HHParameterEditorWindow::OpenForSeeking(const std::vector<std::string> &tables) {
  std::vector<std::shared_ptr<dao::Recordset>> records;
  if (!mDatabase)
    return records;
  // Every table is opened before any is written, so that a table that does not open stops
  // the save before it stores anything.
  for (const std::string &table : tables) {
    bool opened = false;
    const auto opening = modDatabaseRoutines::OpenRecordsetWithMessage(table, *mDatabase, opened);
    if (!opened)
      return {};
    const bool keyed = modDatabaseRoutines::FieldIndexInRecordset(*opening, mKind.keyField) >= 0;
    // Closed before the index is created, so that the table's structure does not change under an
    // open recordset.
    opening->Close();
    // Keeps a place for each table, filled by the second loop, so that records[t] belongs to
    // tables[t].
    records.push_back(nullptr);
    if (keyed)
      modDatabaseRoutines::CreateFieldIndex(*mDatabase, table, mKind.keyField);
  }
  // Opened only when every table has passed the first loop. The table type is needed because DAO
  // allows an index and Seek on that type alone.
  for (size_t t = 0; t < tables.size(); ++t)
    records[t] = mDatabase->OpenRecordset(tables[t], dao::dbOpenTable);
  return records;
}

void HHParameterEditorWindow::StoreAllOrNothing(bool &ok, const std::function<bool()> &writes) {
  ok = false;
  try {
    bool stored = false;
    // A false from the writes is not an error: the transaction ends normally and the boxes that
    // passed stay stored, while ok reports the refusal. Only a raised error undoes the writes. The
    // result reaches ok after the transaction has ended, so an error at its end cannot leave ok
    // true.
    plova::InOneTransaction([&] { stored = writes(); });
    ok = stored;
  } catch (const vbrt::RtError &error) {
    ok = false;
    plova::Inform("An error (" + error.Description() + ") occurred while storing " + mKind.whatIsStored +
                  ".  No value was stored.");
  }
  LoadFlexGrid();
}

HHParameterEditorWindow::Kind HHParameterEditorWindow::ExposureKind(const char *objectName, int width,
                                                                    int height) {
  // The values fill Kind by position. Two neighbouring strings exchanged would still compile, so a
  // change to the order of Kind's members has to be followed here.
  return {objectName,
          "Set Human Health Exposure Parameters",
          width,
          height,
          4516,
          "Description",
          "contaminantexposureparameters.csv",
          "Human Health Exposure Parameters",
          "Scenario parameters updated successfully.",
          "Scenario parameters not updated successfully.",
          "the scenario parameters"};
}

// With two scenarios and one farm the result is scenarioTable(0), scenarioTable(1), farmTable(0),
// so farm f sits at index scenarios + f. The scenarios have to come first because StoreInEach
// writes to the leading tables.
std::vector<std::string>
HHParameterEditorWindow::ExposureTables(int scenarios, const std::function<std::string(int)> &scenarioTable,
                                        int farms, const std::function<std::string(int)> &farmTable) {
  std::vector<std::string> tables;
  for (int s = 0; s < scenarios; ++s)
    tables.push_back(scenarioTable(s));
  for (int f = 0; f < farms; ++f)
    tables.push_back(farmTable(f));
  return tables;
}

void HHParameterEditorWindow::StoreInTablesAllOrNothing(
    bool &ok, const std::vector<std::string> &tables,
    const std::function<bool(const Tables &records)> &writes) {
  StoreAllOrNothing(ok, [&] {
    const Tables records = OpenForSeeking(tables);
    // Empty when a table did not open, when no database is set, or when no table was named; each
    // counts as a failed save with nothing written.
    if (records.empty())
      return false;
    const bool all = writes(records);
    for (const auto &table : records)
      table->Close();
    return all;
  });
}

bool HHParameterEditorWindow::StoreInEach(const Tables &records, int count, QLineEdit &box,
                                          const std::string &key, const std::string &field) {
  const bool valid = CheckNonNegative(box, key);
  bool all = valid;
  // The call stands before "&& all" on purpose: the other way round, one table without the row
  // would keep the tables after it from being written. count must not exceed the number of
  // records; a count of 0 gives just the result of the check.
  for (int s = 0; valid && s < count; ++s)
    all = SaveTextBoxStringToDatabase(*records[static_cast<size_t>(s)], box, key, field) && all;
  return all;
}

bool HHParameterEditorWindow::SaveTextBoxStringToDatabase(dao::Recordset &records, QLineEdit &box,
                                                          const std::string &key, const std::string &field) {
  const std::string text = box.text().toStdString();
  // An empty box is kept apart from zero: it becomes no number and is stored as empty text, while
  // "0" is stored as the number 0.
  return SaveValueToDatabase(records, key, field,
                             text.empty() ? std::nullopt : std::optional(vbrt::CDbl(text)));
}

bool HHParameterEditorWindow::SaveValueToDatabase(dao::Recordset &records, const std::string &key,
                                                  const std::string &field, std::optional<double> number) {
  const std::string keyField = mKind.keyField;
  const bool hasField = modDatabaseRoutines::FieldIndexInRecordset(records, field) >= 0;
  if (hasField) {
    // The index is selected by the key field's own name, so the two names have to agree.
    records.SetIndex(keyField);
    records.Seek("=", dao::Value(key));
    // A row the set-up did not copy is not written; the save reports it did not succeed.
    if (records.NoMatch())
      return false;
  }
  if (number)
    modDatabaseRoutines::StoreDoubleValue(*number, records, keyField, key, field);
  else
    modDatabaseRoutines::StoreStringValue("", records, keyField, key, field);
  if (!hasField)
    return false;
  // The rows of equal keys follow the first in the index's order.
  if (mEveryRowOfKey) {
    // Read back from the row just stored, so the other rows get the same value whether it was a
    // number or empty text. This relies on the store call leaving the recordset on that row.
    const dao::Value value = records(field);
    // With the keys A, A, B and a save for A, Seek finds the first A, this loop writes the second
    // and stops at B.
    for (records.MoveNext(); !records.Eof() && dao::TextsEqual(records(keyField).AsString(), key);
         records.MoveNext()) {
      records.Edit();
      records.Set(field, value);
      records.Update();
    }
  }
  return true;
}

bool HHParameterEditorWindow::CheckNonNegative(QLineEdit &box, const std::string &valueName) {
  std::string text = box.text().toStdString();
  bool valid = false;
  modFormManipulation::ValidateNonNegativeEntry(text, valueName, valid, 2);
  // The check works on a copy of the text and may change it, so the copy goes back into the box
  // whether it passed or not. A store that follows reads the box again and so gets the checked
  // text.
  box.setText(QString::fromStdString(text));
  return valid;
}

bool HHParameterEditorWindow::CheckFraction(QLineEdit &box, const std::string &valueName) {
  std::string text = box.text().toStdString();
  bool valid = false;
  modFormManipulation::ValidateFractionEntry(text, valueName, valid);
  box.setText(QString::fromStdString(text));
  return valid;
}

bool HHParameterEditorWindow::CheckAndStore(dao::Recordset &records, QLineEdit &box, const std::string &key,
                                            const std::string &field, const std::string &valueName) {
  return CheckNonNegative(box, valueName) && SaveTextBoxStringToDatabase(records, box, key, field);
}

forms::FlexGrid &HHParameterEditorWindow::ClearedGrid(int columns, int rows) {
  forms::FlexGrid &grid = *MSFlexGrid1;
  grid.setVisible(false);
  grid.Clear();
  grid.SetCols(columns);
  grid.SetRows(rows);
  return grid;
}

// Does not add rows or columns, so ClearedGrid has to have made the grid large enough first.
void HHParameterEditorWindow::SetGridRow(int row, const std::vector<QString> &texts) {
  for (size_t col = 0; col < texts.size(); ++col)
    MSFlexGrid1->SetTextMatrix(row, static_cast<int>(col), texts[col]);
}

// Takes two columns more than there are names: two names fill four columns.
void HHParameterEditorWindow::SetHeaderRow(int row, const std::vector<QString> &names) {
  std::vector<QString> texts{"Parameter"};
  texts.insert(texts.end(), names.begin(), names.end());
  texts.push_back("Units");
  SetGridRow(row, texts);
}

// Never narrows a column, so calling it for each text leaves the width of the widest. In a column
// 960 wide, a text measuring 1000 gives 1250, while one of 700 asks for 875 and changes nothing.
void HHParameterEditorWindow::WidenColumn(int column, const QString &text) {
  const double wanted = std::round(1.25 * modDatabaseRoutines::MeasureTextWidth(text.toStdString()));
  MSFlexGrid1->SetColWidth(column, static_cast<int>(std::max<double>(MSFlexGrid1->ColWidth(column), wanted)));
}

// The parent owns the label, and the position counts from the parent's corner. The widening below
// looks only at the caption given here, so a label created empty and filled later needs its full
// width passed in.
QLabel *HHParameterEditorWindow::NamedLabel(QWidget *parent, const char *name, const QString &caption,
                                            int left, int top, int width) {
  auto *label = PlaceInTwips(new QLabel(caption, parent), left, top, width, 255);
  label->setObjectName(name);
  // Never narrower than its text.
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  return label;
}

QLineEdit *HHParameterEditorWindow::NamedBox(QWidget *parent, const QString &name, int left, int top) {
  auto *box = PlaceInTwips(new QLineEdit(parent), left, top, 1215, 288);
  box->setObjectName(name);
  return box;
}

QGroupBox *HHParameterEditorWindow::Frame(QWidget *parent, const char *name, const QString &caption, int left,
                                          int top, int width, int height) {
  auto *frame = PlaceInTwips(new QGroupBox(caption, parent), left, top, width, height);
  frame->setObjectName(name);
  return frame;
}

// Works on the hidden grid as LoadFlexGrid last built it, not on the boxes themselves.
void HHParameterEditorWindow::ToolBarClicked(const QString &key) {
  plova::RunGridToolBarKey(key.toStdString(), *MSFlexGrid1, mKind.fileName, HTMLReportName,
                           mKind.reportTitle);
}
