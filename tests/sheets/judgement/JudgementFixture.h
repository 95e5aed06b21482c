#pragma once

#include "core/list/ListFixture.h"
#include "model/NameListTableModel.h"
#include "ui/SheetHost.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QList>
#include <QWidget>
#include <array>
#include <memory>

// The judgement sheets' tests: a main window stand-in that records what the sheets ask of it, and a
// list with its model and table selection as an active name-list window has them.
namespace JudgementFixture {

class RecordingHost final : public SheetHost
{
public:
    RecordingHost()
    {
        for (auto &command : commands)
            command = std::make_unique<QAction>();
    }
    QAction *action(Command command) const override { return commands[std::size_t(command)].get(); }
    bool showTip(Tip tip) override
    {
        tips.append(tip);
        return !dismissedTips.contains(tip);
    }
    void sheetVisibilityChanged(SheetId sheet) override { visibilityChanges.append(sheet); }
    void showSheet(SheetId) override {}
    void setWizardAtLastStep(bool) override {}
    void showHoverHint(const QString &html) override { hints.append(html); }
    void setStatusLabel(const QString &) override {}
    SheetFileChooser *fileChooser() override { return nullptr; }
    QWidget *hostWindow() override { return &window; }

    std::array<std::unique_ptr<QAction>, COMMAND_COUNT> commands;
    QList<Tip> tips;
    QList<Tip> dismissedTips;
    QList<SheetId> visibilityChanges;
    QStringList hints;
    QWidget window;
};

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
