#pragma once

// Names the cases of a parameterised suite after what their PrintTo prints, so that the test list and
// ctest show "KeyActions.RunTheirRowActions/TopSelectsTheFirstRow" rather than a bare index. GoogleTest
// accepts only letters, digits and underscores in a name: every run of anything else becomes one
// underscore, and a minus sign before a digit becomes "minus".
#include <cctype>
#include <string>
#include <gtest/gtest.h>

struct PrintedCaseName
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &instance) const
    {
        const std::string printed = ::testing::PrintToString(instance.param);
        std::string name;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const auto c = static_cast<unsigned char>(printed[i]);
            if (std::isalnum(c)) {
                name += printed[i];
            } else if (c == '-' && i + 1 < printed.size() && std::isdigit(static_cast<unsigned char>(printed[i + 1]))) {
                name += "minus";
            } else if (!name.empty() && name.back() != '_') {
                name += '_';
            }
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name;
    }
};
