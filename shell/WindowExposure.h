#pragma once

#include <chrono>

class QWidget;

// Runs the event loop, user input included, until the shown window is first exposed and painted on
// the screen, or until the time limit has passed: a platform may never expose a window, for example
// one that starts minimised.
void waitUntilExposed(QWidget &window, std::chrono::milliseconds limit);
