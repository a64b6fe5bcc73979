// The one transaction of an import: kept when the work completes, undone with the
// error's description when it fails or gives up.
#include "main/data/ImportTransaction.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

using namespace modDatabaseOperations;

namespace {

// One way for the work given to StoreAllOrNothing to end, with the return value and failure text
// expected from it; the expected row count follows from `stored`.
struct Case {
  const char *what;
  std::function<bool()> end; // how the work ends after its write
  bool stored;
  std::string failure;
};

TEST(StoreAllOrNothing, KeepsCompletedWorkAndUndoesEveryOtherEnd) {
  const std::vector<Case> cases = {
      {"completed", [] { return true; }, true, ""},
      {"gave up", [] { return false; }, false, ""},
      {"run-time error", []() -> bool { vbrt::Raise(3043, "Disk or network error."); }, false,
       "Disk or network error."},
      {"out of memory", []() -> bool { throw std::bad_alloc(); }, false,
       "there is not enough memory for the data"},
  };
  for (const Case &c : cases) {
    auto db = datatest::NewDatabase("transaction");
    db->Execute("CREATE TABLE Kept (TableIndexer LONG)");
    db->Execute("INSERT INTO Kept (TableIndexer) VALUES (1)");
    // Starts non-empty so that the completed case shows the text being cleared, not merely left
    // untouched.
    std::string failure = "left over";
    const bool stored = StoreAllOrNothing(
        [&] {
          // The write comes before the end, so an undone case has something to take back: row 2
          // goes while row 1, inserted before the transaction, stays, giving a count of 1 instead
          // of 2.
          db->Execute("INSERT INTO Kept (TableIndexer) VALUES (2)");
          return c.end();
        },
        failure);
    EXPECT_EQ(stored, c.stored) << c.what;
    EXPECT_EQ(failure, c.failure) << c.what;
    EXPECT_EQ(CountTableRows(*db, "Kept"), c.stored ? 2 : 1) << c.what;
  }
}

TEST(CheckRowsStored, RowsStoredMustBeAsManyAsRowsRead) {
  EXPECT_NO_THROW(CheckRowsStored(5, 5, "Selected Data"));
  // A surplus is an error too, not only a shortfall.
  EXPECT_THROW(CheckRowsStored(6, 5, "Selected Data"), vbrt::RtError);
  try {
    CheckRowsStored(4, 5, "Selected Data");
    ADD_FAILURE() << "a missing row was not reported";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 3043);
    // The text names the rows read first, the reverse of the argument order.
    EXPECT_EQ(error.Description(), "5 rows were read but 4 were stored in Selected Data");
  }
}

} // namespace
