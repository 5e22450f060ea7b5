#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// Values by column and row, counted from the bottom left.
template <class T>
class IGrid : public virtual Object {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual T Get(int x, int y) const = 0;
    virtual void Set(int x, int y, T value) = 0;

    bool IsValidPosition(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }
};

template <class T>
class Grid2D final : public IGrid<T> {
public:
    Grid2D(int width, int height, bool ignoreOutOfRange) : IgnoreOutOfRange(ignoreOutOfRange) { Init(width, height); }

    /// Begins again with default values, at this size.
    void Init(int width, int height) {
        _width = std::max(width, 0);
        _height = std::max(height, 0);
        _grid.assign(static_cast<size_t>(_width) * _height, T());
    }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    T Get(int x, int y) const override { return Validate(x, y) ? T(_grid[y * _width + x]) : T(); }
    void Set(int x, int y, T value) override {
        if (Validate(x, y)) _grid[y * _width + x] = std::move(value);
    }

    bool Validate(int x, int y) const {
        if (this->IsValidPosition(x, y)) return true;
        if (IgnoreOutOfRange) return false;
        throw std::out_of_range("The position is outside the grid");
    }

    /// Positions outside read as the default and ignore writes, instead of throwing.
    bool IgnoreOutOfRange;

private:
    std::vector<T> _grid;
    int _width = 0;
    int _height = 0;
};

}  // namespace Fernhollow
