#pragma once

// How a captioned control is laid out: beside its caption (the naming sheet) or below it (the wizard).
enum class LayoutMode { SideBySide = 1, Below = 2 };
