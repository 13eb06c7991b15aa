// Line breaks as every text of a text box has them.
#pragma once

#include <QString>
#include <QStringView>

// CR LF, CR and the Unicode line and paragraph separators become "\n".
QString WithPlainBreaks(QStringView text);
// Whether `text` has any of those, that is, whether WithPlainBreaks changes it.
bool HasOtherBreaks(QStringView text);
