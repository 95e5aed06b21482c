/*
 * A gtest fixture that starts the whole application, makes sure the naming sheet is shown, and
 * waits until it and the main window are exposed. The saved input state file and the tips sheet's
 * state file are deleted on setup and again on teardown.
 */
#pragma once

#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "shell/TipsSheet.h"
#include "input/naming/NamingSheet.h"
#include "state/SavedInputState.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

// The real program with its naming sheet shown, and the state files of an exit removed before and after.
class NamingSheetOnDesktop : public ::testing::Test
{
protected:
    NamingSheetOnDesktop()
    {
        // Removed before start-up, so the start cannot read files left by an earlier run.
        removeStateFiles();
        EXPECT_TRUE(m_application.start());
        m_frame = Application::getMainWindow();
        m_sheet = m_frame->namingSheet();
        if (!m_sheet->isVisible())
            m_frame->action(Command::VarolaDialog)->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_frame));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_sheet));
    }
    ~NamingSheetOnDesktop() override { removeStateFiles(); }

    static void removeStateFiles()
    {
        QFile::remove(SavedInputState::defaultPath());
        QFile::remove(TipsSheet::stateFilePath());
    }

    Application m_application;
    MainWindowFrame *m_frame = nullptr;
    NamingSheet *m_sheet = nullptr;
};
