/*
 * Looks resources up in Qt's embedded `:/` tree, one folder per type, and copies them into a
 * vector for callers without Qt types. A missing resource and one that cannot be opened both give
 * nullopt.
 */
#include "platform/os/resources.h"

#include <QDir>
#include <QFile>
#include <QString>

std::optional<QByteArray> FindResource(std::string_view type, std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const QDir dir(QStringLiteral(":/") +
                 QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size())).toUpper());
  // Entries are compared one by one to ignore case in the name; the type is only upper-cased, so
  // folder names must be in capitals.
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) != 0) continue;
    QFile file(dir.filePath(entry));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadResource(std::string_view type, std::string_view name) {
  const std::optional<QByteArray> bytes = FindResource(type, name);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}
