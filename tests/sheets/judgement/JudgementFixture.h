#pragma once

#include "core/list/ListFixture.h"
#include "model/NameListTableModel.h"
#include "support/RecordingSheetHost.h"

#include <QItemSelectionModel>
#include <memory>

// The judgement sheets' tests: a list with its model and table selection as an active name-list window
// has them. The main window stand-in is RecordingSheetHost.
namespace JudgementFixture {

inline NameRecordPtr judged(const FamilyNameEntry &family, const NameEntry &given, Sex sex = Sex::MALE,
                            CountingMethod method = CountingMethod::NEW_FORM)
{
    auto record = std::make_shared<NameRecord>();
    record->init(family, given, sex, method);
    return record;
}

// A list of names in a model, with a selection as its table would have.
struct ActiveList
{
    explicit ActiveList(const ListFixture::Characters &c)
        : list(fourNames(c))
    {
    }
    // 浩 ひろ, 雪 ゆき, 浩之 こうし (田中) and 美 み (中田, a girl).
    static NameListSheet fourNames(const ListFixture::Characters &c)
    {
        using ListFixture::append;
        NameListSheet names;
        append(names, c.tanaka, {{&c.hiro}, {&c.yuki}, {&c.kou, &c.shi}});
        append(names, c.nakata, {{&c.mi}}, Sex::FEMALE);
        return names;
    }
    void select(int row)
    {
        selection.setCurrentIndex(model.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    NameListSheet list;
    NameListTableModel model{list};
    QItemSelectionModel selection{&model};
};

} // namespace JudgementFixture
