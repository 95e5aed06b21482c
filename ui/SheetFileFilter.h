#pragma once

#include <QFileInfo>
#include <QString>

// Which files the name-list file chooser offers: folders, and files whose extension is "vrl" in
// any case.
class SheetFileFilter
{
public:
    static constexpr const char *EXTENSION = ".vrl";

    static bool accept(const QFileInfo &file);
    static QString getDescription() { return QStringLiteral("ヴァロラおなまえリストシート(*.vrl)"); }
};
