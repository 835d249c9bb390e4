#pragma once

#include <string>
#include <vector>

namespace gw {

// The interface's grids, reached by name: the players list and the high-score table. The shell
// implements it over its grid controls; tests record the rows.
class GridAccess {
public:
    virtual ~GridAccess() = default;
    virtual void ClearGrid(const std::string& grid) = 0;
    virtual void AddGridRow(const std::string& grid, const std::vector<std::string>& cells) = 0;
    virtual void SelectGridRow(const std::string& grid, int row) = 0;
    // The selected row, -1 when none is.
    virtual int SelectedGridRow(const std::string& grid) = 0;
};

}  // namespace gw
