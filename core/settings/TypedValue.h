#pragma once

#include <QString>
#include <variant>

// The value of one typed settings line: "Integer", "Double" or "String".
using TypedValue = std::variant<int, double, QString>;
