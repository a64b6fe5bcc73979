#pragma once
// A picture saved as a file the analyst keeps (a JPEG of a report, a bitmap of a chart): the
// picture is encoded whole in memory first and the file is then replaced by the one
// replacement writer (vbrt::FileReplacement), so a full disk, a file-size limit or a kill
// leaves the old picture as it was, a link keeps linking, a hard link and the mode are kept,
// and something that is no plain file (a FIFO) is refused instead of waited on.
#include <QImage>

#include <string>

namespace forms {

// Writes `image` to `path` in `format` ("jpeg", "bmp", ...), with `quality` 0..100 where the
// format has one (-1 for its default); false with the reason in `error` when the picture is
// empty, cannot be encoded or the file cannot be written.
bool WriteImageFile(const QImage &image, const std::string &path, const char *format, int quality,
                    std::string &error);

} // namespace forms
