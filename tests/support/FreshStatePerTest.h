#pragma once

#include <QSize>
#include <gtest/gtest.h>

// Gives every test of a window test program the state a first test would find, whatever ran before it: a home of
// its own, the installed settings, the common screen size and no registered feedback; and afterwards closes the
// windows a test left on the screen, runs the deletions it deferred and takes a quit request it left standing.
// An invalid screenSize leaves the screen as the windowing system reports it.
void giveEveryTestAFreshState(QSize screenSize);

// Qt keeps its own dialogs' state (the file chooser's history and last folder) in the user's configuration folder,
// which every test program on the machine shares: two running at once would read each other's choices. Called
// before the application object exists, it gives this process a configuration folder of its own.
void keepQtsOwnSettingsInThisProcess();
