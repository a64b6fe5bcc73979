/*
 * Manages the current analyte, its results and the selection, and hands out the session in force.
 * CurrentSession looks up the installed pointer at each call, so references taken before an
 * install still name the former session.
 */
#include "main/core/Session.h"

#include <utility>

namespace kova {

namespace {

Session *&Installed() {
  static Session *installed = nullptr;
  return installed;
}

Session &OwnSession() {
  static Session own;
  return own;
}

} // namespace

void Session::TakeProjectDatabase(std::shared_ptr<dao::Database> database) {
  mProjectDatabase = std::move(database);
}

// Leaves the produced results in place; only ForgetAnalyte empties them here.
void Session::TakeAnalyte(long contaminant, CurrentAnalyteData analyte, long numberOfData) {
  mAnalyte = std::move(analyte);
  mContaminant = contaminant;
  mNumberOfData = numberOfData;
}

const std::vector<bool> &Session::ScreenedOutFlags(long content) const {
  const std::vector<bool> &screened = mProducedResults.dataScreenFlags;
  const bool dataScreen = content == 19 || content == 20;
  // Flags pair with samples by index, so 40 flags beside 50 samples are passed over for the
  // analyte's own.
  return dataScreen && screened.size() == mAnalyte.sampleValues.size() ? screened : mAnalyte.pointScreenedOut;
}

void Session::ForgetAnalyte() {
  mAnalyte = CurrentAnalyteData();
  mContaminant = 0;
  mNumberOfData = 0;
  mProducedResults = ProgramResults();
}

void Session::NewSelection() {
  mSelection = std::make_unique<clsSelectionState>();
}

void Session::ForgetSelection() {
  mSelection.reset();
}

Session &CurrentSession() {
  Session *installed = Installed();
  return installed ? *installed : OwnSession();
}

void InstallSession(Session *session) {
  Installed() = session;
}

} // namespace kova
