#include "platform/spreadsheet/Workbook.h"

#include "platform/spreadsheet/WorkbookCheck.h"
#include "platform/vbrt/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <xlsxwriter.h>

namespace spreadsheet {

namespace {

// What the analyst is told of a workbook a full disk stopped, in the words of every other
// file the program writes (the callers end the sentence).
constexpr const char *kDiskFull = "the disk is full.  Free some space, or write the file on another disk";

bool IsDiskFull(int systemError) {
  return systemError == ENOSPC || systemError == EDQUOT;
}

} // namespace

// The workbook is written to a temporary beside the file it replaces, which takes the file's
// place only once the whole workbook was written and read back complete. The library's own
// temporary files go to that folder too (not to the system's temporary folder): they are on
// the disk the workbook is written to, and a failure there shows in the workbook's check.
struct Workbook::Impl {
  explicit Impl(const std::string &path) : file(path) {}
  vbrt::FileReplacement file;
  std::string libraryFolder;
  lxw_workbook *book = nullptr;
  lxw_worksheet *sheet = nullptr;
};

Workbook::Workbook(const std::string &path) : mImpl(std::make_unique<Impl>(path)) {
  if (!mImpl->file.IsOpen()) {
    mError = IsDiskFull(mImpl->file.ErrorNumber())
                 ? std::string(kDiskFull)
                 : "The workbook " + path + " cannot be created (" + mImpl->file.Error() + ").";
    return;
  }
  mImpl->libraryFolder = std::filesystem::path(mImpl->file.TemporaryPath()).parent_path().string();
  lxw_workbook_options options{};
  options.tmpdir = mImpl->libraryFolder.data();
  mImpl->book = workbook_new_opt(mImpl->file.TemporaryPath().c_str(), &options);
  if (!mImpl->book) {
    mError = "The workbook " + path + " cannot be created.";
    return;
  }
  mImpl->sheet = workbook_add_worksheet(mImpl->book, nullptr);
  if (!mImpl->sheet)
    mError = "The worksheet cannot be added.";
}

Workbook::~Workbook() {
  if (mImpl->book)
    Close();
}

bool Workbook::Check(int code, int systemError) {
  if (code == LXW_NO_ERROR)
    return true;
  if (IsDiskFull(systemError)) {
    mError = kDiskFull;
    return false;
  }
  // The library's texts end with a full stop, which the callers' sentences add themselves;
  // the system's reason (a full disk, a file too large) is what the analyst can act on.
  mError = lxw_strerror(static_cast<lxw_error>(code));
  while (!mError.empty() && mError.back() == '.')
    mError.pop_back();
  if (systemError != 0)
    mError += std::string(" (") + std::strerror(systemError) + ")";
  return false;
}

bool Workbook::SetNumber(long row, long column, double value) {
  if (!mImpl->sheet)
    return false;
  if (row < 1 || column < 1)
    return Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
  return Check(worksheet_write_number(mImpl->sheet, static_cast<lxw_row_t>(row - 1),
                                      static_cast<lxw_col_t>(column - 1), value, nullptr));
}

bool Workbook::SetText(long row, long column, const std::string &value) {
  if (!mImpl->sheet)
    return false;
  if (row < 1 || column < 1)
    return Check(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
  if (value.empty())
    return true; // an empty text leaves the cell blank
  return Check(worksheet_write_string(mImpl->sheet, static_cast<lxw_row_t>(row - 1),
                                      static_cast<lxw_col_t>(column - 1), value.c_str(), nullptr));
}

bool Workbook::Close() {
  if (!mImpl->book)
    return mError.empty();
  errno = 0;
  const int code = workbook_close(mImpl->book);
  const int systemError = errno;
  mImpl->book = nullptr;
  mImpl->sheet = nullptr;
  if (!Check(code, systemError))
    return false;
  if (std::string problem; !WorkbookIsComplete(mImpl->file.TemporaryPath(), problem)) {
    mError = "The workbook could not be written completely (" + problem + ").";
    return false;
  }
  if (mImpl->file.Commit())
    return true;
  mError = IsDiskFull(mImpl->file.ErrorNumber())
               ? std::string(kDiskFull)
               : "The workbook could not be written (" + mImpl->file.Error() + ").";
  return false;
}

void Workbook::Discard() {
  if (mImpl->book)
    workbook_close(mImpl->book);
  mImpl->book = nullptr;
  mImpl->sheet = nullptr;
  if (mError.empty())
    mError = "The workbook was not completed.";
}

} // namespace spreadsheet
