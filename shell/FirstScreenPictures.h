#pragma once

#include <QStringList>

// The resource paths of the pictures that the splash, the main window and the start window show,
// for start-up to decode ahead of them.
QStringList firstScreenPictures();
