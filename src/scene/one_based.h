// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fixed array indexed from 1 to N, as the carrier table is written.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tarnivel {

template <class T, std::size_t N>
class OneBased {
public:
    static constexpr int First = 1;
    static constexpr int Last = static_cast<int>(N);

    T& operator[](int i) {
        assert(i >= First && i <= Last);
        return items_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= First && i <= Last);
        return items_[static_cast<std::size_t>(i - 1)];
    }

private:
    std::array<T, N> items_{};
};

}  // namespace tarnivel
