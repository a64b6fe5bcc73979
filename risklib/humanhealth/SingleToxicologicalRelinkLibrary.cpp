/*
 * Lets the analyst pick a profile from an outside toxicological table and copies it into the
 * project's "Chemical Parameters". ShowRelinkOptions first reads the source's field names into
 * mProfileFields, then runs the SingleMatch window, and then passes the chosen row to
 * CopyProfileIntoUserRecordset. That method compares the layouts, reads the profile as texts and
 * writes them in one transaction. Both the comparison and the number of fields copied rest on
 * mProfileFields, so the names must be read before any copy.
 */
#include "risklib/humanhealth/SingleToxicologicalRelinkLibrary.h"

#include <QString>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/LibraryTransaction.h"
#include "risklib/humanhealth/SingleMatch.h"
#include "risklib/humanhealth/SingleMatchSource.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

namespace {

// The quotation marks are part of the text: it serves the messages only, not the opening of a
// table.
const char *const kUserTable = "\"Chemical Parameters\"";

bool SameName(const std::string &a, const std::string &b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The first row number 1, 2, ... that the table (indexed by TableIndexer) does not hold.
long LowestFreeRow(dao::Recordset &user) {
  // Fills gaps before extending the table: with rows 1, 2 and 4 present, the seeks for 1 and 2
  // succeed and 3 is returned. The caller must have set the TableIndexer index.
  long row = 1;
  for (;; ++row) {
    user.Seek("=", dao::Value(row));
    if (user.NoMatch())
      return row;
  }
}

void AddRow(dao::Recordset &user, long row) {
  user.AddNew();
  user.Fields("TableIndexer").SetValue(dao::Value(row));
  user.Update();
}

// The profile's values, every field but its last, as the text the user table keeps ("" for
// a Null, numbers in their general form).
std::vector<dao::Value> ProfileTexts(const std::string &path, const std::string &table, long profileRow,
                                     size_t count) {
  // Opens the source afresh, since ShowRelinkOptions closed its table before the window was shown;
  // the picked row may have gone meanwhile, hence the NoMatch check.
  std::shared_ptr<dao::Database> db = singlematch::OpenSourceDatabase(path);
  std::shared_ptr<dao::Recordset> profiles = singlematch::OpenSourceTable(*db, table, true);
  profiles->Seek("=", dao::Value(profileRow));
  if (profiles->NoMatch())
    vbrt::Raise(3021, "The chosen profile is no longer in the toxicological table");
  std::vector<dao::Value> texts;
  for (size_t i = 0; i < count; ++i) {
    const dao::Value value = profiles->Fields(static_cast<int>(i)).Value();
    texts.emplace_back(value.IsNull() ? std::string() : value.AsString());
  }
  profiles->Close();
  return texts;
}

} // namespace

void SingleToxicologicalRelinkLibrary::ShowRelinkOptions() {
  long casField = -1, nameField = -1;
  // A second call on the same object would otherwise append the names again and spoil the layout
  // check.
  mProfileFields.clear();
  try {
    std::shared_ptr<dao::Database> db = singlematch::OpenSourceDatabase(ToxicologicalDatabaseName);
    std::shared_ptr<dao::Recordset> table =
        singlematch::OpenSourceTable(*db, ToxicologicalRecordSetName, false);
    casField = modHHCommonDatabase::FieldIndexInRecordset(*table, "CAS");
    nameField = modHHCommonDatabase::FieldIndexInRecordset(*table, "Names");
    for (int i = 0; i < table->Fields().Count(); ++i)
      mProfileFields.push_back(table->Fields(i).Name());
    table->Close();
  } catch (const vbrt::RtError &) {
    plova::Inform("Could not open the toxicological table within the database.");
    return;
  }
  std::unique_ptr<SingleMatch> match = plova::Create<SingleMatch>();
  match->CasNumber = CasNumber;
  match->ChemicalName = ChemicalName;
  match->SourceDatabaseName = ToxicologicalDatabaseName;
  match->SourceRecordSetName = ToxicologicalRecordSetName;
  match->FieldWhereMatchingCASMayBeFound = casField;
  match->FieldWhereMatchingNameMayBeFound = nameField;
  // Position 0 is a valid column, so only a negative position means that there is no CAS field.
  match->ThereIsACasNumberColumn = casField >= 0;
  match->CaptionForMatchupForm = "Toxicological Relink";
  match->ShowMatchupOptions();
  if (!match->ReplacementWasSelected) {
    ReplacementWasSelected = false;
    return;
  }
  ReplacementWasSelected = true;
  ReplacementName = match->ReplacementName;
  ReplacementIndex = match->ReplacementIndex;
  ReplacementCasNumber = match->ReplacementCasNumber;
  // Without a user recordset the pick alone is the result: the outputs stay set and nothing is
  // copied.
  if (!UserToxicologicalRecordset)
    return;
  // Works on a local copy, so the public index changes only once the profile is stored.
  long userRow = IndexInUserToxicologicalRecordset;
  const bool copied = CopyProfileIntoUserRecordset(*UserToxicologicalRecordset, ReplacementIndex, userRow);
  // The caller's recordset is closed whether or not the copy succeeded, so it must be reopened
  // before further use. An error in closing does not alter the outcome.
  vbrt::IgnoreErrors([&] { UserToxicologicalRecordset->Close(); });
  // A profile that was not stored is no relink: the caller keeps the contaminant's link.
  if (!copied) {
    // The name, index and CAS number keep the picked values, so callers must test this flag before
    // reading them.
    ReplacementWasSelected = false;
    return;
  }
  IndexInUserToxicologicalRecordset = userRow;
}

bool SingleToxicologicalRelinkLibrary::SameLayout(const dao::Recordset &user) const {
  // The last field is neither compared nor copied: 12 source fields give 11 to check. The empty
  // case is tested first because size() - 1 would wrap round to a huge count.
  const size_t copied = mProfileFields.empty() ? 0 : mProfileFields.size() - 1;
  for (size_t i = 0; i < copied; ++i) {
    // A user table with too few fields yields an empty name here, which is reported as a mismatch
    // instead of raising an error. Extra fields at its end go unnoticed.
    const std::string userField =
        static_cast<int>(i) < user.Fields().Count() ? user.Fields(static_cast<int>(i)).Name() : std::string();
    if (!SameName(userField, mProfileFields[i])) {
      plova::Inform("The toxicological table of " + ToxicologicalDatabaseName +
                    " is not laid out as the one the human health parameters were made from: its field " +
                    std::to_string(i + 1) + " is \"" + mProfileFields[i] + "\" where " + kUserTable +
                    " has \"" + userField + "\".  No parameter was changed.");
      return false;
    }
  }
  return true;
}

bool SingleToxicologicalRelinkLibrary::CopyProfileIntoUserRecordset(dao::Recordset &user, long profileRow,
                                                                    long &userRow) {
  if (!SameLayout(user))
    return false;
  long row = userRow;
  bool missingRowAdded = false;
  try {
    // Read before the transaction begins, so a source that fails to open or has lost the row
    // leaves the user table untouched.
    const std::vector<dao::Value> texts =
        ProfileTexts(ToxicologicalDatabaseName, ToxicologicalRecordSetName, profileRow,
                     mProfileFields.empty() ? 0 : mProfileFields.size() - 1);
    plova::InOneTransaction([&] {
      user.SetIndex("TableIndexer");
      // Row 0 asks for a new row, while a number the table lacks is added under that same number,
      // which keeps the caller's link valid; only the second case is announced afterwards.
      if (row == 0) {
        row = LowestFreeRow(user);
        AddRow(user, row);
      } else {
        user.Seek("=", dao::Value(row));
        if (user.NoMatch()) {
          AddRow(user, row);
          missingRowAdded = true;
        }
      }
      // In DAO, Update after AddNew does not make the new record current, so the row must be
      // sought again before Edit.
      user.Seek("=", dao::Value(row));
      if (user.NoMatch())
        vbrt::Raise(3021);
      user.Edit();
      for (size_t i = 0; i < texts.size(); ++i)
        user.Fields(static_cast<int>(i)).SetValue(texts[i]);
      user.Update();
    });
  } catch (const vbrt::RtError &error) {
    // Drops an AddNew or Edit still pending on the recordset; when none is pending, the error this
    // raises is ignored.
    vbrt::IgnoreErrors([&] { user.CancelUpdate(); });
    plova::Inform("The chosen profile could not be stored in " + std::string(kUserTable) + " (" +
                  error.Description() + ").  No parameter was changed.");
    return false;
  }
  // Told only after the transaction has ended without an error, so no row is announced that was
  // not kept.
  if (missingRowAdded)
    plova::Inform(std::string(kUserTable) + " held no row " + std::to_string(row) +
                  " for this contaminant; the chosen profile was stored as a new row " + std::to_string(row) +
                  ".");
  userRow = row;
  return true;
}

template <> std::unique_ptr<SingleToxicologicalRelink> plova::MakeDefault<SingleToxicologicalRelink>() {
  return std::make_unique<SingleToxicologicalRelinkLibrary>();
}
