#pragma once

#include "../list/ListFixture.h"
#include "model/NameListTableModel.h"
#include "settings/Settings.h"
#include "support/FakeFeedback.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Records what a model tells its views, in order: "reset", "changed 0-4", "inserted 5-5",
// "removed 2-2", and any layout change as "layout".
class ModelSignalSpy
{
public:
    explicit ModelSignalSpy(const QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { events.append(QStringLiteral("reset")); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged,
                         [this] { events.append(QStringLiteral("layout")); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &from, const QModelIndex &to) {
                             events.append(QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row()));
                             EXPECT_EQ(from.column(), 0);
                             EXPECT_EQ(to.column(), NameListTableModel::COLUMNS - 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            events.append(QStringLiteral("inserted %1-%2").arg(first).arg(last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            events.append(QStringLiteral("removed %1-%2").arg(first).arg(last));
        });
    }

    QStringList events;
};

// A list of five names shown through a model that Qt's model tester watches: any break of the
// notification contract stops the test binary.
class ModelTest : public ::testing::Test
{
protected:
    static NameListSheet fiveNames(const ListFixture::Characters &c)
    {
        using ListFixture::append;
        NameListSheet names;
        append(names, c.tanaka, {{&c.hiro}});                                            // 浩 ひろ
        append(names, c.tanaka, {{&c.yuki}}, Sex::FEMALE);                               // 雪 ゆき
        append(names, c.nakata, {{&c.mi}}, Sex::MALE, CountingMethod::OLD_FORM);         // 美 み
        append(names, c.tanaka, {{&c.kou, &c.shi}});                                     // 浩之 こうし
        append(names, c.tanaka, {{&c.hiroWide}}, Sex::FEMALE, CountingMethod::OLD_FORM); // 広 ひろ
        return names;
    }
    ~ModelTest() override { Settings::getInstance().put(SettingKey::DOUNDO, 0); }

    void setUndo(int value) { Settings::getInstance().put(SettingKey::DOUNDO, value); }
    QStringList names() const { return ListFixture::givenNames(list); }

    const ListFixture::Characters c;
    FakeFeedback feedback;
    NameListSheet list = fiveNames(c);
    NameListTableModel model{list};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    ModelSignalSpy spy{model};
};
