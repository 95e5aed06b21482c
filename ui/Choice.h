#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One entry of a selector: the caption the user sees and the value the windows read and set.
struct Choice
{
    QString caption;
    QVariant value;
};

using ChoiceList = QList<Choice>;
