/*
 * Builds the online dictionary's search address for one character. formEncodeEucJp turns the text
 * into EUC-JP bytes and form-encodes them, and onlineDictionaryAddress appends the result to the
 * query address after "MT=".
 */
#include "report/OnlineDictionaryAddress.h"

#include "env/AppEnvironment.h"

#include <QStringEncoder>

// Gives none when Qt offers no EUC-JP codec, or when the text holds a character EUC-JP cannot
// represent, so no address is built from a partial encoding.
std::optional<QString> formEncodeEucJp(const QString &text)
{
    QStringEncoder encoder("EUC-JP");
    if (!encoder.isValid())
        return std::nullopt;
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    static const char HEX[] = "0123456789ABCDEF";
    QString encoded;
    for (const char byte : bytes) {
        const auto unit = static_cast<unsigned char>(byte);
        // Only ASCII letters, digits and . - * _ pass unchanged. Every byte of a multi-byte EUC-JP
        // character is 0x80 or above, so those bytes are always escaped.
        const bool kept = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || (unit >= '0' && unit <= '9')
                          || unit == '.' || unit == '-' || unit == '*' || unit == '_';
        if (kept)
            encoded += QLatin1Char(byte);
        else if (unit == ' ')
            encoded += QLatin1Char('+');
        else {
            // Example: byte 0xB0 gives "%", then HEX[0xB] 'B' and HEX[0x0] '0', making "%B0".
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(HEX[unit >> 4]);
            encoded += QLatin1Char(HEX[unit & 0x0F]);
        }
    }
    return encoded;
}

std::optional<QString> onlineDictionaryAddress(const QString &character)
{
    const auto encoded = formEncodeEucJp(character);
    // An empty character encodes to an empty text and also yields none.
    if (!encoded || encoded->isEmpty())
        return std::nullopt;
    return AppEnvironment::dictionaryQuery() + QStringLiteral("MT=") + *encoded;
}
