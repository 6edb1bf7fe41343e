/*
 * Builds the product-set tables in code and reaches them through the designer's state. ProdSetRec
 * pads or cuts its texts to 20 characters, and ProdSetList numbers its entries from 1 and refuses
 * a 101st. InitProductSetTables clears every list, then fills door materials 1 to 5 and the
 * carcass colours in a fixed order, so each entry gets the same number on every run. Last it sets
 * the current product set.
 */
#include "wardrobe/model/ProductSets.h"

#include <stdexcept>
#include <utility>

#include "platform/text/Utf8.h"
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

using morvi::FitWidth;

namespace {

// A product code with its display text, for the nested loops that pair models or decors with
// edgings.
struct Named {
    std::int16_t code;
    const char* text;
};

// Door material 1: twelve models, each with every edging of the first edging list, then two
// runs of nine models with PVC edging.
void FillBakelite(ProdSetList& list) {
    const Named models[] = {{1, " 700"},          {2, " 701"},       {3, " 702"},
                            {4, " 703"},          {5, " 704"},       {6, " 705"},
                            {7, " 706"},          {8, " 707"},       {9, " 756 ΚΕΡΑΣΙΑ"},
                            {10, " 757 ΚΑΡΥΔΙΑ"}, {11, " 758 ΟΞΥΑ"}, {12, " 766 ΑΧΛΑΔΙΑ"}};
    const Named edgings[] = {{7, "ΠΗΧΑΚΙ ΛΕΠΤΟ"}, {8, "ΠΗΧΑΚΙ ΧΟΝΔΡΟ"}, {9, "PVC 1.5mm"},
                             {10, "PVC 3mm"},     {11, "ΑΛΟΥΜΙΝΙΑ"},    {13, "ΧΩΡΙΣ ΠΕΡΙΘΩΡΙΑ"}};
    // Entries run model by model: 1 to 6 are model 1 with its six edgings, 7 to 12 are model 2,
    // and twelve models give 72 entries.
    for (const Named& model : models) {
        for (const Named& edging : edgings) {
            list.Append(ProdSetRec(2, model.code, edging.code, 0, model.text, edging.text));
        }
    }
    // Codes 156 to 164 take CT 10 and the texts " 601" to " 609". The next run takes codes 165 to
    // 173 with CT 62. With the 72 entries above, the list ends at 90, under the limit of 100.
    for (int i = 0; i < 9; ++i) {
        const std::string number = std::to_string(i + 1);
        list.Append(
            ProdSetRec(2, static_cast<std::int16_t>(156 + i), 10, 0, " 60" + number, "PVC"));
    }
    for (int i = 0; i < 9; ++i) {
        const std::string number = std::to_string(i + 1);
        list.Append(
            ProdSetRec(2, static_cast<std::int16_t>(165 + i), 62, 0, " 80" + number, "PVC"));
    }
}

// Door material 2: twelve decors, each with every edging of the second edging list.
void FillMelamine(ProdSetList& list) {
    const Named decors[] = {
        {14, "   Γ.Μ. F7412"},     {15, "   Γ.Μ. U1898"},        {16, "   Γ.Μ. U1357"},
        {17, "   Γ.Μ. U1573"},     {18, "   Γ.Μ. F7410"},        {19, "   K2079-18, ΚΕΡΑΣΙΑ"},
        {20, "   R2025-18, ΔΡΥΣ"}, {21, "   K2059-18, ΚΑΡΥΔΙΑ"}, {22, "   F2029-18, ΟΞΥΑ"},
        {23, "   Γ.Μ. U1690"},     {24, "   Γ.Μ. U1715"},        {25, "   K2554-18, ΚΕΛΕΜΠΕΚ"}};
    const Named edgings[] = {
        {9, "PVC 1.5mm"}, {10, "PVC 3mm"}, {12, "ΣΟΚΟΡΟ"}, {13, "ΧΩΡΙΣ ΠΕΡΙΘΩΡΙΑ"}};
    // Twelve decors by four edgings give 48 entries, decor by decor.
    for (const Named& decor : decors) {
        for (const Named& edging : edgings) {
            list.Append(ProdSetRec(2, decor.code, edging.code, 0, decor.text, edging.text));
        }
    }
}

// Door materials 3 and 4: three colours.
void FillMdfColours(ProdSetList& list) {
    list.Append(ProdSetRec(1, 0, 4, 4, "ΟΞΥΑ", ""));
    list.Append(ProdSetRec(1, 0, 3, 3, "ΚΑΡΥΔΙΑ", ""));
    list.Append(ProdSetRec(1, 0, 5, 5, "ΚΕΡΑΣΙΑ", ""));
}

void FillCarcassColours(ProdSetList& list) {
    const char* colours[] = {"ΛΕΥΚΟ", "ΔΡΥΣ", "ΚΑΡΥΔΙΑ", "ΟΞΥΑ", "ΚΕΡΑΣΙΑ", "ΚΕΛΕΜΠΕΚΙ"};
    // CT and cl both take the colour's position from 1, so the fourth colour carries (1, 0, 4, 4),
    // the set InitProductSetTables makes current.
    std::int16_t number = 1;
    for (const char* colour : colours) {
        list.Append(ProdSetRec(1, 0, number, number, colour, ""));
        ++number;
    }
}

} // namespace

ProdSetRec::ProdSetRec(std::int16_t st, std::int16_t md, std::int16_t ct, std::int16_t cl,
                       std::string_view text1, std::string_view text2)
    : st(st), Md(md), CT(ct), cl(cl), text1(FitWidth(text1, kTextWidth)),
      text2(FitWidth(text2, kTextWidth)) {}

const ProdSetRec& ProdSetList::Entry(std::int16_t number) const {
    // Numbers start at 1, so 0, negatives and anything past Count throw rather than read outside
    // entries_.
    if (number < 1 || number > Count()) {
        throw std::out_of_range("no product set " + std::to_string(number) + " of " +
                                std::to_string(Count()));
    }
    // Entry n is stored at index n - 1; entry 1 is at index 0.
    return entries_[static_cast<std::size_t>(number - 1)];
}

void ProdSetList::Append(const ProdSetRec& entry) {
    // The check comes before push_back, so a full list stays at 100 entries and the new entry is
    // not kept.
    if (Count() >= kMaxEntries) {
        throw std::length_error("a product-set list holds at most 100 entries");
    }
    entries_.push_back(entry);
}

ProdSetList& DoorColourTables(std::int16_t material) {
    if (material < 1 || material > 5) {
        throw std::out_of_range("no door material " + std::to_string(material));
    }
    // Material code m maps to DoorColours index m - 1, the same mapping ProdSetList uses for its
    // entries.
    return Designer().ProductSets.DoorColours[static_cast<std::size_t>(material - 1)];
}

ProdSetList& CarcassTypeList() {
    return Designer().ProductSets.CarcassTypeList;
}

std::array<GrooveModel, 4>& GrooveModelTable() {
    return Designer().ProductSets.GrooveModelTable;
}

void InitProductSetTables() {
    for (std::int16_t material = 1; material <= 5; ++material) {
        // Clearing first is what makes a second run give the same tables, rather than appending
        // after the old entries.
        DoorColourTables(material).Clear();
    }
    CarcassTypeList().Clear();
    FillBakelite(DoorColourTables(1));
    FillMelamine(DoorColourTables(2));
    FillMdfColours(DoorColourTables(3));
    // The groove table is assigned whole, so unlike the lists it needs no clearing.
    GrooveModelTable() = {{{"3-", 1}, {"4-", 2}, {"3+", 3}, {"4+", 4}}};
    FillMdfColours(DoorColourTables(4));
    // Material 5 gets a single entry.
    DoorColourTables(5).Append(ProdSetRec(1, 0, 4, 4, "---", ""));
    FillCarcassColours(CarcassTypeList());
    CurrentProductSet() = Prodset{1, 0, 4, 4};
}

} // namespace wardrobe
