/*
 * Turns a report file into text with LF line ends, and writes text back as UTF-8 with CR LF.
 */
#include "main/ui/results/ReportText.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"

#include <string_view>

namespace reporttext {

bool ReadReportText(const std::string &path, QString &text) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  text = utf8.decode(bytes);
  // Latin-1 gives a character for every byte, so this second reading cannot fail.
  if (utf8.hasError())
    text = QString::fromLatin1(bytes);
  text.replace("\r\n", "\n");
  return true;
}

void WriteReportText(const std::string &path, const QString &text) {
  QString lines = text;
  lines.replace(QChar::ParagraphSeparator, '\n');
  // Existing pairs become LF first; otherwise the next step would turn CR LF into CR CR LF.
  lines.replace("\r\n", "\n");
  lines.replace('\n', "\r\n");
  const QByteArray bytes = lines.toUtf8();
  vbrt::FileReplacement file(path);
  // Commit runs only after the whole text was written.
  if (!file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ||
      !file.Commit())
    vbrt::Raise(75, (file.Error().empty() ? std::string("the file could not be written") : file.Error()) +
                        " (" + path + ")");
}

} // namespace reporttext
