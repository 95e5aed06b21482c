#pragma once

#include <functional>

// Windows a benchmark keeps between runs must die before the application object: the shared main
// calls these once every benchmark has run.
void atBenchmarksEnd(std::function<void()> cleanUp);
