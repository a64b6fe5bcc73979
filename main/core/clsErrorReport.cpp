#include "main/core/clsErrorReport.h"

void clsErrorReport::Reset() {
  mvarErrorID = 0;
  mvarErrorDescription.clear();
  mvarErrorLocation.clear();
}

namespace {
constexpr const char *kUserCanceled = "User canceled.";
} // namespace

void clsErrorReport::setUserCanceled() {
  mvarErrorID = -1;
  mvarErrorDescription = kUserCanceled;
}

bool clsErrorReport::UserCanceled() const {
  return mvarErrorID == -1 && mvarErrorDescription == kUserCanceled;
}

ErrorLocationScope::ErrorLocationScope(clsErrorReport &report, const std::string &procedureName)
    : mReport(report), mKeptLocation(report.ErrorLocation()) {
  mReport.setErrorLocation(mKeptLocation + "\\" + procedureName);
}

ErrorLocationScope::~ErrorLocationScope() {
  if (mReport.ErrorID() == 0)
    mReport.setErrorLocation(mKeptLocation);
}
