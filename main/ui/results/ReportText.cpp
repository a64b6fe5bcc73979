#include "main/ui/results/ReportText.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/vbrt/RtError.h"

namespace reporttext {

bool ReadReportText(const std::string &path, QString &text) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray bytes = file.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  text = utf8.decode(bytes);
  if (utf8.hasError())
    text = QString::fromLatin1(bytes);
  text.replace("\r\n", "\n");
  return true;
}

void WriteReportText(const std::string &path, const QString &text) {
  QString lines = text;
  lines.replace(QChar::ParagraphSeparator, '\n');
  lines.replace("\r\n", "\n");
  lines.replace('\n', "\r\n");
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(lines.toUtf8()) < 0 || !file.commit())
    vbrt::Raise(75, file.errorString().toStdString() + " (" + path + ")");
}

} // namespace reporttext
