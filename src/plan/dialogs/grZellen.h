// grZellen: the texts of a result table, row by row (row 0 the header row), as the result views
// of the plan view fill their grids from them and print them.
#pragma once

#include <string>
#include <vector>

using TZellen = std::vector<std::vector<std::string>>;
