/*
 * Picks the decoder from the page's own declaration, then EUC-JP, then falls back to Latin-1 when
 * neither decoder is available.
 */
#include "ui/HelpPageText.h"

#include <QStringDecoder>

QString decodeHelpPage(const QByteArray &bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder("EUC-JP");
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}
