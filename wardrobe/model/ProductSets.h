#pragma once
// The product sets from which parts take their product codes: for each door material the door
// fronts with their edgings (DoorColourTables), the carcass colours (CarcassTypeList) and the
// groove models of framed doors (GrooveModelTable). Built in code by InitProductSetTables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wardrobe/model/Prodset.h"

namespace wardrobe {

// One product set: the four codes and three texts of exactly 20 characters (padded with blanks,
// a longer text keeps its first 20).
struct ProdSetRec {
    static constexpr std::size_t kTextWidth = 20;

    std::int16_t st = 0;
    std::int16_t Md = 0;
    std::int16_t CT = 0;
    std::int16_t cl = 0;
    std::string text1 = std::string(kTextWidth, ' ');
    std::string text2 = std::string(kTextWidth, ' ');
    std::string text3 = std::string(kTextWidth, ' ');

    ProdSetRec() = default;
    ProdSetRec(std::int16_t st, std::int16_t md, std::int16_t ct, std::int16_t cl,
               std::string_view text1, std::string_view text2);

    // The four codes as a part's product codes.
    Prodset Codes() const { return Prodset{st, Md, CT, cl}; }

    bool operator==(const ProdSetRec&) const = default;
};

// A list of product sets numbered from 1; it holds at most 100.
class ProdSetList {
public:
    static constexpr std::int16_t kMaxEntries = 100;

    std::int16_t Count() const { return static_cast<std::int16_t>(entries_.size()); }
    // Entry 1 to Count; throws std::out_of_range for any other number.
    const ProdSetRec& Entry(std::int16_t number) const;
    // Appends an entry as number Count + 1; throws std::length_error when the list is full.
    void Append(const ProdSetRec& entry);
    void Clear() { entries_.clear(); }

private:
    std::vector<ProdSetRec> entries_;
};

struct GrooveModel {
    std::string text;
    std::int16_t code = 0;
};

struct ProductSetTables {
    std::array<ProdSetList, 5> DoorColours; // by door material code 1 to 5 (at index 0 to 4)
    ProdSetList CarcassTypeList;
    std::array<GrooveModel, 4> GrooveModelTable;
};

// The door colour list of a door material code 1 to 5; throws std::out_of_range otherwise.
ProdSetList& DoorColourTables(std::int16_t material);
ProdSetList& CarcassTypeList();
std::array<GrooveModel, 4>& GrooveModelTable();

// Builds every table anew (a second run gives the same tables) and sets CurrentProductSet to
// (1, 0, 4, 4), the carcass colour "ΟΞΥΑ".
void InitProductSetTables();

} // namespace wardrobe
