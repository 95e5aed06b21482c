#pragma once

#include <QString>

// Names and readings are put into the report pages as text, never as markup: "&", "<", ">" and the
// double quote become character references.
QString escapeHtml(const QString &text);
