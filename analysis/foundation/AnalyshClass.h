#pragma once
// One line of an analysis: a design object, a catalogue object matched to it, a structure link,
// a sub-structure, a sub-structure item, a priced material line or a note. Plain data: the
// engine fills and reads the fields; a new record has every number 0, every text empty and
// show false. The widths are those of the stored analysis (AnalysisBuffer). Sizes are in
// centimetres.
#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <string>

namespace analysis {

// Item kinds kept in AnalyshClass::ctype.
enum AnalyshItemKind : std::uint8_t {
    kItemDesignObject = 0,
    kItemCatalogueObject = 1,
    kItemStructureLink = 2,
    kItemSubStructure = 3,
    kItemSubStructureItem = 7,
    kItemMaterialLine = 8,
    kItemNote = 9,
};

// The header and footer texts of the five print columns of a line.
struct ColumnCaptions {
    std::array<std::string, 5> headers;
    std::array<std::string, 5> footers;
    auto operator<=>(const ColumnCaptions&) const = default;
};

class AnalyshClass {
public:
    // The header and footer of print column k (1 to 5).
    const std::string& colhdr(int k) const { return Caption(&ColumnCaptions::headers, k); }
    const std::string& colftr(int k) const { return Caption(&ColumnCaptions::footers, k); }

    // Numbers first, widest last, then the texts: the fields are ordered so that a record carries
    // no padding between them.
    // Kind, status and tree links.
    std::uint8_t status = 0;    // 0 new, 1 matched, 2 done, 3 skip / special construction
    std::uint8_t ctype = 0;     // AnalyshItemKind
    std::uint8_t qtype = 0;     // sub-structure: how its items are chosen (1 to 4)
    std::uint8_t TypeRedir = 0; // 0 material line, 1 sub-structure, 2 catalogue object
    std::int32_t Parent = 0;    // position of the item that made this one; 0 for design objects
    std::int32_t Creator = 0;   // position of the design object at the root of the chain
    std::int32_t RECID = 0;     // id of the catalogue row the item came from
    std::int32_t IDRedir = 0;   // row a link leads to
    // Classification, coarsest first.
    std::int16_t ca = 0;
    std::int16_t ClientSerial = 0; // client slot when the item was made
    std::int16_t sc = 0;
    std::int16_t gr = 0;
    std::int16_t sg = 0;
    std::int16_t ass = 0;
    std::int16_t sa = 0;
    // Production specification: model, type, colour.
    std::int16_t Md = 0;
    std::int16_t CT = 0;
    std::int16_t cl = 0;
    std::int16_t tk = 0; // kind code of a design object
    std::int16_t handle = 0;
    std::int16_t handle_indication = 0;
    // Sizes.
    float l = 0;
    float w = 0;
    float h = 0;
    float st = 0;
    float price = 0; // price given with the design object, copied down
    float x = 0;     // values given with the design object; not stored
    float y = 0;
    float z = 0;
    std::int32_t fun_l = 0;
    std::int32_t fun_w = 0;
    std::int32_t fun_h = 0;
    std::int32_t fun_st = 0;
    std::int32_t fun_noofitems = 0; // the quantity
    bool show = false;              // shown in the output of the current print position
    // Material lines.
    std::uint8_t yl_omad_allow = 0;
    std::uint8_t yl_omad_type = 0;
    std::int16_t yl_trop_kostol = 0; // costing method
    std::int32_t yl_id = 0;
    std::int32_t yl_promid = 0;
    float yl_omad_pros_mhkos = 0; // length added to each piece
    double yl_omad_diast = 0;     // stock length
    double yl_timh = 0;           // unit price
    // Texts.
    std::string code;
    std::string descr;
    std::string Name;
    // Print columns: headers and footers (shared by the lines of one catalogue row; nullptr when
    // all are empty; read through colhdr and colftr), and values.
    std::shared_ptr<const ColumnCaptions> captions;
    std::string colfun1;
    std::string colfun2;
    std::string colfun3;
    std::string colfun4;
    std::string colfun5;
    std::string TimhFun; // price formula id, then the cost, as a number text
    std::string notes;
    std::string prnfl; // print flags, one "0"/"1" per print position
    std::string yl_prom_name;
    std::string yl_per_prom;
    std::string key; // output key in the output and report collections

private:
    const std::string& Caption(std::array<std::string, 5> ColumnCaptions::*texts, int k) const {
        static const std::string none;
        return captions ? ((*captions).*texts)[static_cast<std::size_t>(k - 1)] : none;
    }
};

} // namespace analysis
