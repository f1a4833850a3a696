#pragma once

#include <array>

// The one finger order of the hand: the bySlot 1..6 of its wire records (single-finger moves,
// the six-finger records, position reports, MML "SET HANDPOS") are little, ring, middle, index,
// thumb up, thumb down. The hand page lists its rows top to bottom as thumb up, thumb down,
// index, middle, ring, little; these turn one order into the other.
namespace handslots {

constexpr int kLittle = 1, kRing = 2, kMiddle = 3, kIndex = 4, kThumbUp = 5, kThumbDown = 6;

// The slot of each page row, top to bottom.
constexpr std::array<int, 6> kRowSlot = {kThumbUp, kThumbDown, kIndex, kMiddle, kRing, kLittle};

// Six values in page-row order, in slot order.
constexpr std::array<int, 6> slotsFromRows(const std::array<int, 6> &rows)
{
    std::array<int, 6> bySlot{};
    for (int row = 0; row < 6; ++row)
        bySlot[kRowSlot[row] - 1] = rows[row];
    return bySlot;
}

// Six values in slot order, in page-row order.
constexpr std::array<int, 6> rowsFromSlots(const std::array<int, 6> &bySlot)
{
    std::array<int, 6> rows{};
    for (int row = 0; row < 6; ++row)
        rows[row] = bySlot[kRowSlot[row] - 1];
    return rows;
}

} // namespace handslots
