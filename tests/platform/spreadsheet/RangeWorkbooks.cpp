/*
 * Writes the input files of the range reader tests: a real workbook through libxlsxwriter, or a
 * bare zip of hand-made members through minizip for content that a proper writer would not
 * produce. Both functions return false at once when the file cannot be started, and otherwise
 * report the result of finishing it.
 */
#include "tests/platform/spreadsheet/RangeWorkbooks.h"

#include <minizip/zip.h>
#include <xlsxwriter.h>

namespace kova::test {

bool WriteRangeWorkbook(const std::string &path, const RangeWorkbook &book) {
  lxw_workbook *workbook = workbook_new(path.c_str());
  if (!workbook)
    return false;
  lxw_worksheet *sheet = workbook_add_worksheet(workbook, book.sheetName.c_str());
  for (size_t r = 0; r < book.cells.size(); ++r)
    for (size_t c = 0; c < book.cells[r].size(); ++c) {
      const auto &cell = book.cells[r][c];
      if (const double *number = std::get_if<double>(&cell))
        worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), *number, nullptr);
      else if (const std::string *text = std::get_if<std::string>(&cell))
        worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text->c_str(), nullptr);
    }
  if (!book.reference.empty())
    workbook_define_name(workbook, book.rangeName.c_str(), book.reference.c_str());
  return workbook_close(workbook) == LXW_NO_ERROR;
}

bool WriteZipArchive(const std::string &path,
                     const std::vector<std::pair<std::string, std::string>> &members) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip)
    return false;
  bool ok = true;
  // After the first failure ok stays false and short-circuits, so no later member is opened or
  // written.
  for (const auto &[name, content] : members) {
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 1) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, content.data(), unsigned(content.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  // zipClose stands left of && so that the archive is finished and its handle released even when a
  // member failed.
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace kova::test
