#pragma once

#include <QString>

// The dictionaries report their loading in steps of 5 %: "<what>NN％完了". With more data than the
// step rule was made for, the count passes 100 before the end, so the value is held at 100.
namespace LoadProgress {

void report(const QString &what, int reportIndex, bool paintNow);
void finish(const QString &what, bool paintNow);

} // namespace LoadProgress
