/*
 * Helpers that let widget tests act as the user or the windowing system would, and see what the
 * program asked for outside the window.
 */
#include "support/WidgetTestSupport.h"

#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

BrowserRecorder::BrowserRecorder()
{
    // The recorder's lambda stands in for the browser for as long as it lives, and the destructor
    // sets an empty launcher.
    UiUtil::setBrowserLauncher([this](const QString &text) { opened.append(text); });
}

BrowserRecorder::~BrowserRecorder()
{
    UiUtil::setBrowserLauncher({});
}

void sendEnter(QWidget *widget)
{
    // The pointer enters at (1, 1) inside the widget, with the matching global position.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

void writeUserFile(const QString &fileName, const QByteArray &content)
{
    QFile file(AppEnvironment::userFilePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void chooseText(QComboBox *combo, const QString &label)
{
    const int index = combo->findText(label);
    // The missing label is printed when the assertion fails, and the helper returns without
    // changing the selection.
    ASSERT_GE(index, 0) << label.toStdString();
    combo->setCurrentIndex(index);
}
