/*
 * Stores a design as numbered rows of label and text value, and reads them back by number. One row
 * list pairs each label with a pointer to a clsElipGrid member and serves the writing, the reading
 * and the label list; a row's place in it, counted from 1, is its TableIndexer. Saving remakes the
 * table and its rows in one transaction, while reading sets the design directly, row after row,
 * until the first failure.
 */
#include "main/project/TwoDEllipGridTable.h"

#include "main/core/clsSampleDesignParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"

#include <variant>

using namespace projecttables;

namespace modDatabaseOperations {

namespace {

// The spelling "Elipgrid" is part of the stored name; with another one, existing tables would not
// be found and the read would clear the design.
const char *const kTable = "Two Dimensional Elipgrid Parameters";
using Member = std::variant<double clsElipGrid::*, bool clsElipGrid::*, long clsElipGrid::*>;

struct Row {
  const char *label;
  Member member;
};

// The order is part of the stored format, because reading goes by number and does not compare
// labels. An entry put in before "Angle" would take over row 2 of older tables, and each later
// setting would get its neighbour's value.
const std::vector<Row> &Rows() {
  static const std::vector<Row> rows = {{"Analysis Cost", &clsElipGrid::AnalysisCost},
                                        {"Angle", &clsElipGrid::Angle},
                                        {"Axis Length", &clsElipGrid::AxisLength},
                                        {"Budget", &clsElipGrid::Budget},
                                        {"Collection Cost", &clsElipGrid::CollectionCost},
                                        {"Cost", &clsElipGrid::Cost},
                                        {"Grid Definition", &clsElipGrid::GridDef},
                                        {"Grid Type", &clsElipGrid::GridType},
                                        {"Hot Spot Area", &clsElipGrid::HotSpotArea},
                                        {"Hot Spot Def", &clsElipGrid::HotSpotDef},
                                        {"Probability", &clsElipGrid::Probability},
                                        {"Probability Goal", &clsElipGrid::ProbabilityGoal},
                                        {"Ratio", &clsElipGrid::Ratio},
                                        {"Shape", &clsElipGrid::Shape},
                                        {"Units Area", &clsElipGrid::UnitsArea},
                                        {"Units Axis", &clsElipGrid::UnitsAxis},
                                        {"Units XY", &clsElipGrid::UnitsXY},
                                        {"Validation Cost", &clsElipGrid::ValidationCost},
                                        {"X Length", &clsElipGrid::XLength},
                                        {"Y Length", &clsElipGrid::YLength}};
  return rows;
}

// get_if yields a pointer to the member pointer, hence the two stars: one reaches the member
// pointer, the other applies it to the design.
std::string StoredText(const clsElipGrid &design, const Member &member) {
  if (auto *number = std::get_if<double clsElipGrid::*>(&member))
    return RoundTripNumberText(design.**number);
  if (auto *flag = std::get_if<bool clsElipGrid::*>(&member))
    return BooleanText(design.**flag);
  return std::to_string(design.*std::get<long clsElipGrid::*>(member));
}

// Converts the row's text to the member's type; raises when it does not convert.
void SetFromText(clsElipGrid &design, const Member &member, const dao::Value &text) {
  // The read runs this under IgnoreErrors, so the raise ends there as an incomplete read.
  if (!HoldsText(text))
    vbrt::Raise(13, "Type mismatch");
  // The member's type picks the conversion, and the assignment comes after it, so a text that
  // fails to convert leaves the member as it was.
  if (auto *number = std::get_if<double clsElipGrid::*>(&member))
    design.**number = TextToDouble(text);
  else if (auto *flag = std::get_if<bool clsElipGrid::*>(&member))
    design.**flag = TextToBool(text);
  else
    design.*std::get<long clsElipGrid::*>(member) = TextToLong(text);
}

} // namespace

// Built once from the same list as the rows, so the entry at index 4 is the label of row 5,
// "Collection Cost".
const std::vector<std::string> &TwoDEllipGridLabels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> list;
    for (const Row &row : Rows())
      list.emplace_back(row.label);
    return list;
  }();
  return labels;
}

void SaveTwoDEllipGridParameters(dao::Database &db, const clsElipGrid &design, bool &ok) {
  ok = false;
  // Opened before the old table is replaced, so that replacing it and writing the rows succeed or
  // fail together.
  Transaction tx;
  MakeKeyedTableAnew(db, kTable,
                     {{"Description", dao::dbText}, {"Value", dao::dbText}, {"TableIndexer", dao::dbLong}});
  auto rs = OpenKeyed(db, kTable);
  long n = 0;
  for (const Row &row : Rows()) {
    rs->AddNew();
    rs->Set("Description", row.label);
    rs->Set("Value", StoredText(design, row.member));
    // Counted up before use: the first row gets 1, the number the read seeks first.
    rs->Set("TableIndexer", ++n);
    rs->Update();
  }
  rs->Close();
  tx.Commit();
  ok = true;
}

void ReadTwoDEllipGridParameters(dao::Database &db, clsElipGrid &design, bool &ok) {
  ok = false;
  std::shared_ptr<dao::Recordset> rs;
  try {
    rs = OpenKeyed(db, kTable);
  } catch (const vbrt::RtError &e) {
    // Only a missing table clears the design; when opening fails for another reason it keeps its
    // values. The flag stays false either way.
    if (e.Number() == dao::errTableNotFound)
      design.SetToClearedValues();
    return;
  }
  bool complete = true;
  long n = 0;
  for (const Row &row : Rows()) {
    ++n;
    // False when the row is missing or its text does not convert. If row 5 fails, "Analysis Cost"
    // to "Budget" already hold the stored values, while "Collection Cost" and the settings after
    // it keep their old ones.
    complete = vbrt::IgnoreErrors([&] {
      SeekRowOrRaise(*rs, n);
      SetFromText(design, row.member, rs->Fields("Value").Value());
    });
    if (!complete)
      break;
  }
  rs->Close();
  ok = complete;
}

} // namespace modDatabaseOperations
