#pragma once
// A new workbook with one sheet, written to an .xlsx file: cells addressed by row and
// column counted from 1, numbers stored as numbers and texts as texts. An existing file is
// replaced only by a complete workbook (vbrt::FileReplacement: links and mode kept).
#include <memory>
#include <string>

namespace spreadsheet {

class Workbook {
public:
  // Starts a workbook that Close() writes to `path`.
  explicit Workbook(const std::string &path);
  ~Workbook();
  Workbook(const Workbook &) = delete;
  Workbook &operator=(const Workbook &) = delete;

  // False after a failure; Error() tells which.
  bool SetNumber(long row, long column, double value);
  bool SetText(long row, long column, const std::string &value);
  // Writes the file; false with Error() set when it cannot be written.
  bool Close();
  // Leaves the file as it was: nothing of this workbook is written.
  void Discard();
  const std::string &Error() const { return mError; }

private:
  bool Check(int code, int systemError = 0);
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::string mError;
};

} // namespace spreadsheet
