#include "report/OnlineDictionaryAddress.h"

#include "env/AppEnvironment.h"

#include <QStringEncoder>

namespace {

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '*' || c == '_';
}

} // namespace

std::optional<QString> onlineDictionaryAddress(const QString &character)
{
    QStringEncoder encoder("EUC-JP");
    if (!encoder.isValid())
        return std::nullopt;
    const QByteArray bytes = encoder.encode(character);
    if (encoder.hasError() || bytes.isEmpty())
        return std::nullopt;
    QString query;
    for (const char c : bytes) {
        if (isUnreserved(c))
            query += QLatin1Char(c);
        else if (c == ' ')
            query += u'+';
        else
            query += QStringLiteral("%%1").arg(unsigned(static_cast<unsigned char>(c)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return AppEnvironment::dictionaryQuery() + QStringLiteral("MT=") + query;
}
