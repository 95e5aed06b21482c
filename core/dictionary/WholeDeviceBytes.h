#pragma once

#include <QByteArray>
#include <QIODevice>

// Everything a device holds from its current position on. A file that can be mapped, such as a
// built-in resource, is read in place; the bytes are then valid while the device stays open.
// Any other device is read in one go.
QByteArray wholeDeviceBytes(QIODevice &device);
