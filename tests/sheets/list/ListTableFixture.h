#pragma once

#include "core/list/ListFixture.h"
#include "sheets/list/NameListTable.h"
#include "dictionary/KanjiDictionary.h"
#include "model/NameListTableModel.h"
#include "report/ResultReportExporter.h"
#include "report/UserKanjiExclusionFile.h"
#include "support/FakeFeedback.h"
#include "support/RecordingSheetHost.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QTest>
#include <memory>

// A shown name-list table over a list of names, its model watched by Qt's model tester.
struct ShownTable
{
    explicit ShownTable(NameListSheet names)
        : list(std::move(names))
    {
        table.resize(900, 400);
        table.show();
    }

    QStringList names() const { return ListFixture::givenNames(list); }
    QPoint centreOf(int row, int column = 2) const { return table.visualRect(model.index(row, column)).center(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&table, key, modifiers);
    }

    NameListSheet list;
    NameListTableModel model{list};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    // What the table's popup menu works with, none of it the program's own.
    RecordingSheetHost host;
    KanjiDictionary dictionary;
    UserKanjiExclusionFile exclusions{dictionary};
    ResultReportExporter browser{nullptr, QDir::tempPath()};
    NameListTable table{model, {host, exclusions, browser}};
};

// Five names: 浩 ひろ, 雪 ゆき, 美 み, 浩之 こうし, 広 ひろ; the first and the last are favourites.
inline NameListSheet fiveNames(const ListFixture::Characters &c)
{
    using ListFixture::append;
    NameListSheet names;
    append(names, c.tanaka, {{&c.hiro}});
    append(names, c.tanaka, {{&c.yuki}}, Sex::FEMALE);
    append(names, c.nakata, {{&c.mi}}, Sex::MALE, CountingMethod::OLD_FORM);
    append(names, c.tanaka, {{&c.kou, &c.shi}});
    append(names, c.tanaka, {{&c.hiroWide}}, Sex::FEMALE, CountingMethod::OLD_FORM);
    names.setFavouriteAt(true, 0);
    names.setFavouriteAt(true, 4);
    return names;
}
