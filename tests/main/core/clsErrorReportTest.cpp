/*
 * Tests the error record that nested procedures share to report a failure and where it happened.
 * Three small procedures call one another, each opening an ErrorLocationScope that adds its name
 * to the location path. When a scope ends, the path is restored if the error number is 0 and left
 * alone otherwise, so the error number must be set before the scope closes.
 */
#include <gtest/gtest.h>

#include "main/core/clsErrorReport.h"

namespace {

// Three nested procedures of a modelling chain; the innermost may trap an error or cancel.
enum class Inner { Normal, Error, Cancel };

void Innermost(clsErrorReport &report, Inner what) {
  ErrorLocationScope scope(report, "Innermost");
  if (what == Inner::Error) {
    report.setErrorDescription("Division by zero");
    report.setErrorID(11);
  } else if (what == Inner::Cancel) {
    // Only the number is set on a cancel, so a description from earlier remains in the record.
    report.setErrorID(-1);
  }
}

void Middle(clsErrorReport &report, Inner what) {
  ErrorLocationScope scope(report, "Middle");
  Innermost(report, what);
  if (report.ErrorID() != 0)
    return;
}

void Outer(clsErrorReport &report, Inner what) {
  ErrorLocationScope scope(report, "Outer");
  Middle(report, what);
}

} // namespace

TEST(clsErrorReport, NewRecordIsClear) {
  clsErrorReport report;
  EXPECT_EQ(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorDescription(), "");
  EXPECT_EQ(report.ErrorLocation(), "");
}

TEST(clsErrorReport, NestedNormalReturnsRestoreTheLocation) {
  clsErrorReport report;
  report.setErrorLocation("\\TheMainToolBar_ButtonClick");
  Outer(report, Inner::Normal);
  // Each scope takes off just its own name, so the location the caller had set beforehand
  // survives.
  EXPECT_EQ(report.ErrorLocation(), "\\TheMainToolBar_ButtonClick");
  EXPECT_EQ(report.ErrorID(), 0);
}

TEST(clsErrorReport, InnermostFailureLeavesThePathDownToIt) {
  clsErrorReport report;
  Outer(report, Inner::Error);
  // All three scopes have ended by now, but the nonzero number kept them from shortening the path.
  EXPECT_EQ(report.ErrorLocation(), "\\Outer\\Middle\\Innermost");
  EXPECT_EQ(report.ErrorID(), 11);
  EXPECT_EQ(report.ErrorDescription(), "Division by zero");
}

TEST(clsErrorReport, CancelSetsMinusOneAndKeepsTheDescription) {
  clsErrorReport report;
  report.setErrorDescription("earlier text");
  Outer(report, Inner::Cancel);
  EXPECT_EQ(report.ErrorID(), -1);
  EXPECT_EQ(report.ErrorDescription(), "earlier text");
}

TEST(clsErrorReport, ResetClearsASetRecord) {
  clsErrorReport report;
  Outer(report, Inner::Error);
  report.Reset();
  EXPECT_EQ(report.ErrorID(), 0);
  EXPECT_EQ(report.ErrorDescription(), "");
  EXPECT_EQ(report.ErrorLocation(), "");
}
