#include "platform/widgets/title.h"

#include <QByteArray>
#include <QFile>
#include <QString>

std::string TitleFromExecutablePath(std::string_view path) {
  // Decoded as file names are before it is cut: a cut by bytes could fall inside a character.
  const QString decoded =
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
  QStringView text(decoded);
  qsizetype end = 0;
  for (int characters = 0; characters < 255 && end < text.size(); ++characters)
    end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
               ? 2
               : 1;
  text = text.first(end);
  if (const qsizetype slash = text.lastIndexOf(u'/'); slash >= 0) text = text.sliced(slash + 1);
  if (const qsizetype dot = text.lastIndexOf(u'.'); dot >= 0) text = text.first(dot);
  return QFile::encodeName(text.toString()).toStdString();
}
