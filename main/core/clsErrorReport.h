#pragma once
// The error record of one modelling call. The command that starts a computation creates
// one and hands it down the whole chain; procedures write failures, refusals and cancels
// into it instead of showing messages, and every caller looks at ErrorID() after each call.
#include <memory>
#include <string>

class clsErrorReport {
public:
  const std::string &ErrorLocation() const { return mvarErrorLocation; }
  void setErrorLocation(const std::string &value) { mvarErrorLocation = value; }
  const std::string &ErrorDescription() const { return mvarErrorDescription; }
  void setErrorDescription(const std::string &value) { mvarErrorDescription = value; }
  long ErrorID() const { return mvarErrorID; }
  void setErrorID(long value) { mvarErrorID = value; }

  // Back to the starting state: number 0, empty description and location.
  void Reset();

  // The analyst left a window the computation asked by Cancel (number -1, "User canceled."):
  // nothing went wrong and nothing is to be computed.
  void setUserCanceled();
  bool UserCanceled() const;

private:
  long mvarErrorID = 0;
  std::string mvarErrorDescription;
  std::string mvarErrorLocation;
};

// Appends "\" and the procedure's name to the record's location for the lifetime of the
// guard. On a normal exit (ErrorID still 0) the previous location comes back; after an
// error or a cancel the location keeps naming the path down to the failing procedure.
class ErrorLocationScope {
public:
  ErrorLocationScope(clsErrorReport &report, const std::string &procedureName);
  ~ErrorLocationScope();
  ErrorLocationScope(const ErrorLocationScope &) = delete;
  ErrorLocationScope &operator=(const ErrorLocationScope &) = delete;

private:
  clsErrorReport &mReport;
  std::string mKeptLocation;
};
