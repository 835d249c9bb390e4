/*
 * Turns vectors by a 4x4 matrix built from an ordered list of axis-and-angle items.
 * SetRotationPattern replaces the items with zero angles, and the angle setters fill them in. Each
 * of these ends in Rebuild, so matrix_ matches items_ whenever Apply reads it.
 */
#include "fx/rotator.h"

#include <cmath>

#include "core/game_error.h"

namespace gw {
namespace {

using Matrix = std::array<std::array<float, 4>, 4>;

Matrix Identity() {
    Matrix m{};
    for (size_t i = 0; i < 4; ++i) {
        m[i][i] = 1.0f;
    }
    return m;
}

Matrix AxisTurn(char axis, float angle) {
    Matrix m = Identity();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The axis letter picks the two rows and columns that turn: X gives (1,2), Y gives (0,2) and Z
    // gives (0,1). The rest, including the fourth row and column, stays identity.
    const size_t a = axis == 'X' ? 1 : 0;
    const size_t b = axis == 'Z' ? 1 : 2;
    m[a][a] = c;
    m[a][b] = -s;
    m[b][a] = s;
    m[b][b] = c;
    return m;
}

Matrix Multiply(const Matrix& l, const Matrix& r) {
    Matrix m{};
    for (size_t i = 0; i < 4; ++i) {
        for (size_t j = 0; j < 4; ++j) {
            for (size_t k = 0; k < 4; ++k) {
                m[i][j] += l[i][k] * r[k][j];
            }
        }
    }
    return m;
}

}  // namespace

Rotator::Rotator() { SetRotationPattern("XYZ"); }

void Rotator::AddItem(const std::string& axis) {
    // Clearing bit 0x20 maps a lowercase letter to uppercase, so "y" is taken as 'Y'; a string of
    // any other length becomes '?' and fails the check.
    const char c = axis.size() == 1 ? static_cast<char>(axis[0] & ~0x20) : '?';
    if (c != 'X' && c != 'Y' && c != 'Z') {
        throw GameError("[TKelRotator.AddItem]: Invalid base axis value \"" + axis + "\"");
    }
    items_.push_back({c, 0.0f});
}

void Rotator::SetRotationPattern(const std::string& pattern) {
    // The old items are kept so that a rejected pattern leaves the rotator as it was; the matrix
    // is rebuilt only on success.
    std::vector<Item> previous = std::move(items_);
    items_.clear();
    try {
        for (char ch : pattern) {
            if (ch != ' ' && ch != ',' && ch != '\t') {
                AddItem(std::string(1, ch));
            }
        }
        if (items_.empty() || items_.size() > 3) {
            throw GameError("[TKelRotator.SetRotationPattern]: Invalid rotation pattern parameter index");
        }
    } catch (...) {
        items_ = std::move(previous);
        throw;
    }
    Rebuild();
}

void Rotator::SetAngle(int index, float radians) {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) {
        throw GameError("[TKelRotator.SetRotationPattern]: Invalid rotation pattern parameter index");
    }
    items_[static_cast<size_t>(index)].Angle = radians;
    Rebuild();
}

void Rotator::SetAngles(const Vect& radians) {
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].Angle = radians[static_cast<int>(i)];
    }
    Rebuild();
}

void Rotator::Rebuild() {
    matrix_ = Identity();
    for (const Item& item : items_) {
        // Each turn is multiplied on the left, so for "XYZ" the matrix is Z·Y·X and Apply turns
        // about X first.
        matrix_ = Multiply(AxisTurn(item.Axis, item.Angle), matrix_);
    }
}

Vect Rotator::Apply(const Vect& v) const {
    Vect out;
    for (size_t i = 0; i < 3; ++i) {
        out[static_cast<int>(i)] = matrix_[i][0] * v.x + matrix_[i][1] * v.y + matrix_[i][2] * v.z + matrix_[i][3];
    }
    return out;
}

}  // namespace gw
