/*
 * Makes the decorative strip label; a missing picture resource leaves its background path empty.
 */
#include "shell/DecorativeStrip.h"

#include "env/AppEnvironment.h"

BackgroundImageLabel *createDecorativeStrip()
{
    auto *strip = new BackgroundImageLabel(
        AppEnvironment::getResourceUrl(QStringLiteral("images/common/back500.gif")).value_or(QString()));
    strip->setText(QStringLiteral("　"));
    return strip;
}
