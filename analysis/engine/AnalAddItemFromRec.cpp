#include "analysis/engine/AnalAddItemFromRec.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/engine/AnalChooseTimObjProdSpec.h"
#include "analysis/engine/AnalEvalItemFun.h"
#include "analysis/engine/AnalMakeDefaultPrnFl.h"
#include "analysis/engine/AnalPriceYliko.h"
#include "analysis/engine/EngineGuard.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/RowValues.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/ReplaceInPlace.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::DbValue;
using morvi::DoubleText;
using morvi::LeftChars;
using morvi::MsgButtons;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::RoundHalfEven;
using morvi::SingleText;
using morvi::ToLong;
using morvi::ToSingle;
using morvi::Ui;

namespace {

constexpr std::size_t kCodeMaxChars = 20;

bool KnownKind(std::uint8_t kind) {
    switch (kind) {
    case kItemDesignObject:
    case kItemCatalogueObject:
    case kItemStructureLink:
    case kItemSubStructure:
    case kItemSubStructureItem:
    case kItemMaterialLine:
    case kItemNote:
        return true;
    default:
        return false;
    }
}

// The id of the row an item of that kind is made from.
std::int32_t RowId(std::uint8_t kind, const Recordset& rows) {
    switch (kind) {
    case kItemCatalogueObject:
        return RowLong(rows, "ID_TIMOBJ");
    case kItemStructureLink:
        return RowLong(rows, "ID_TIMVORD");
    case kItemSubStructure:
        return RowLong(rows, "ID_SVORD");
    case kItemSubStructureItem:
        return RowLong(rows, "ID_SVORD_ITEM");
    case kItemMaterialLine:
        return RowLong(rows, "ID_VORD");
    default:
        return 0;
    }
}

// Print flags followed by the item's own marks, in a text of just their length (every item
// keeps its own flags).
std::string PrintFlags(std::string_view flags, std::string_view marks) {
    std::string text;
    text.reserve(flags.size() + marks.size());
    text.append(flags).append(marks);
    return text;
}

// The print flags of positions 1 to 50 from a row's PRN_FL (50 "0" where it is Null), followed
// by the item's own marks.
std::string RowPrnFl(const Recordset& rows, std::string_view marks) {
    const DbValue flags = rows.Field("PRN_FL");
    return PrintFlags(flags.IsNull() ? AnalMakeDefaultPrnFl() : flags.AsText(), marks);
}

// What the formulas of an item give before the item is made, so that an item of quantity 0 is
// never made and an item whose sizes a Single cannot hold stops the run unmade: its quantity and,
// for a sub-structure item and a structure link, its sizes.
struct Weighed {
    std::int32_t quantity = 0;
    float l = 0;
    float w = 0;
    float h = 0;
    float st = 0;
};

// An item about to be made: its parent, the parent as the formulas see it (nullptr when the
// parent is not in the work list: the formulas then give no value), a blank item that stands
// for it in the formulas (they read no field of a new item that its filling sets before them),
// and the chain of catalogue rows it comes from.
struct Making {
    const AnalyshClass& parent;
    const AnalyshClass* formulaParent;
    const AnalyshClass& blank;
    const OriginNode* origin;
};

// The parent's quantity times a quantity formula's value, to the nearest whole number, halves
// to even. A quantity beyond the range of a Long is a fault of the catalogue: the run stops,
// naming the item, and the item takes 0 (it is not made).
std::int32_t Quantity(const Making& making, std::int32_t functionId) {
    const double value = ItemFunNumber(
        AnalEvalItemFun(kFunQuantity, functionId, making.blank, making.formulaParent));
    const double quantity = RoundHalfEven(making.parent.fun_noofitems * value);
    if (const std::optional<std::int32_t> whole = ToLong(quantity))
        return *whole;
    StopRunAtOrigin(making.parent.Creator, making.origin,
                    "η ποσότητα " + DoubleText(quantity) +
                        " ξεπερνά τον μεγαλύτερο ακέραιο αριθμό (2147483647)");
    return 0;
}

// The sizes as a message names them, in the order of their field kinds (length first).
constexpr std::array<const char*, 4> kSizeNames = {"το μήκος", "το πλάτος", "το ύψος",
                                                   "η τέταρτη διάσταση"};

// A size formula's value as the Single an item holds it. A value beyond what a Single holds is
// a fault of the catalogue: the run stops, naming the size, its value and the item, and the
// answer is false (the item is not made).
bool Size(const Making& making, std::int16_t field, std::int32_t functionId, float& size) {
    const double value =
        ItemFunNumber(AnalEvalItemFun(field, functionId, making.blank, making.formulaParent));
    if (const std::optional<float> single = ToSingle(value)) {
        size = *single;
        return true;
    }
    StopRunAtOrigin(making.parent.Creator, making.origin,
                    std::string(kSizeNames[static_cast<std::size_t>(field - kFunLength)]) + " " +
                        DoubleText(value) + " ξεπερνά τα όρια αριθμού απλής ακρίβειας (±" +
                        SingleText(std::numeric_limits<float>::max()) + ")");
    return false;
}

// The four sizes of an item from the formulas of its row's columns (length, width, height,
// fourth size, evaluated in that order). False when one does not fit a Single: the run is
// stopped and the sizes after it are not evaluated.
bool Sizes(const Making& making, const Recordset& rows, const std::array<const char*, 4>& columns,
           Weighed& weighed) {
    float* const sizes[] = {&weighed.l, &weighed.w, &weighed.h, &weighed.st};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto field = static_cast<std::int16_t>(kFunLength + static_cast<std::int16_t>(i));
        if (!Size(making, field, RowLong(rows, columns[i]), *sizes[i]))
            return false;
    }
    return true;
}

// The column formulas of a material line, as texts.
std::array<std::string, 5> ColumnTexts(const Recordset& rows, const AnalyshClass& item,
                                       const AnalyshClass* formulaParent) {
    std::array<std::string, 5> texts;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        const std::string field = "COL" + std::to_string(column + 1) + "_FUN";
        texts[column] =
            ItemFunText(AnalEvalItemFun(kFunColumnText, RowLong(rows, field), item, formulaParent));
    }
    return texts;
}

// Evaluates what decides whether an item of that kind is kept, in the order its filling
// evaluated it. False when its quantity is 0 (a material line's column formulas have then been
// evaluated all the same, as before its dropping) or a quantity or size stopped the run.
bool Weigh(std::uint8_t kind, const Making& making, const Recordset& rows, Weighed& weighed) {
    switch (kind) {
    case kItemMaterialLine:
        weighed.quantity = Quantity(making, RowLong(rows, "NO_OF_ITEMS"));
        if (weighed.quantity == 0)
            ColumnTexts(rows, making.blank, making.formulaParent);
        break;
    case kItemSubStructureItem:
        if (!Sizes(making, rows, {"SVORD_FUN_L", "SVORD_FUN_W", "SVORD_FUN_H", "SVORD_FUN_ST"},
                   weighed))
            return false;
        weighed.quantity = Quantity(making, RowLong(rows, "SVORD_NO_OF_ITEMS"));
        break;
    case kItemStructureLink: // its sizes only when its quantity is not 0
        weighed.quantity = Quantity(making, RowLong(rows, "TIMVORD_NO_OF_ITEMS"));
        if (weighed.quantity != 0 &&
            !Sizes(making, rows,
                   {"TIMVORD_FUN_L", "TIMVORD_FUN_W", "TIMVORD_FUN_H", "TIMVORD_FUN_ST"}, weighed))
            return false;
        break;
    case kItemSubStructure:
    case kItemCatalogueObject:
        weighed.quantity = making.parent.fun_noofitems;
        break;
    default:
        return true; // design objects and notes are always kept
    }
    return weighed.quantity != 0;
}

void CopyClasses(AnalyshClass& item, const AnalyshClass& parent) {
    item.ca = parent.ca;
    item.sc = parent.sc;
    item.gr = parent.gr;
    item.sg = parent.sg;
    item.ass = parent.ass;
    item.sa = parent.sa;
}

void CopySizes(AnalyshClass& item, const AnalyshClass& parent) {
    item.l = parent.l;
    item.w = parent.w;
    item.h = parent.h;
    item.st = parent.st;
}

// Md, CT, cl, price, x, y, z, handle and code.
void CopySpecAndPlace(AnalyshClass& item, const AnalyshClass& parent) {
    item.Md = parent.Md;
    item.CT = parent.CT;
    item.cl = parent.cl;
    item.price = parent.price;
    item.x = parent.x;
    item.y = parent.y;
    item.z = parent.z;
    item.handle = parent.handle;
    item.code = parent.code;
}

void CopyHandleIndication(AnalyshClass& item, std::int16_t indication) {
    item.handle_indication = indication;
    if (indication != 0)
        item.handle = indication;
}

// The column captions of a VORD row, shared with the lines made before that have the same.
std::shared_ptr<const ColumnCaptions> RowCaptions(const Recordset& rows) {
    ColumnCaptions captions;
    for (std::size_t column = 0; column < captions.headers.size(); ++column) {
        const std::string n = std::to_string(column + 1);
        captions.headers[column] = RowText(rows, "COL" + n + "_HDR");
        captions.footers[column] = RowText(rows, "COL" + n + "_FTR");
    }
    if (captions == ColumnCaptions())
        return nullptr;
    std::shared_ptr<const ColumnCaptions>& kept = Engine().Captions[captions];
    if (!kept)
        kept = std::make_shared<const ColumnCaptions>(std::move(captions));
    return kept;
}

// Kind 8, a material line (VORD row).
void FillMaterialLine(AnalyshClass& item, const Making& making, const Weighed& weighed,
                      const Recordset& rows) {
    const AnalyshClass& parent = making.parent;
    item.RECID = RowLong(rows, "ID_VORD");
    CopyClasses(item, parent);
    CopySizes(item, parent);
    CopySpecAndPlace(item, parent);
    item.yl_id = RowLong(rows, "ID_YLIKO");
    item.Name = RowText(rows, "PER_VORD");
    item.fun_noofitems = weighed.quantity;
    std::string* const values[] = {&item.colfun1, &item.colfun2, &item.colfun3, &item.colfun4,
                                   &item.colfun5};
    item.captions = RowCaptions(rows);
    std::array<std::string, 5> texts = ColumnTexts(rows, item, making.formulaParent);
    for (std::size_t column = 0; column < texts.size(); ++column)
        *values[column] = std::move(texts[column]);
    item.TimhFun = RowText(rows, "TIMH_FUN");
    item.notes = parent.notes;
    item.prnfl = RowPrnFl(rows, "111");
}

// Kind 7, a sub-structure item (SVORD_ITEM row).
void FillSubStructureItem(AnalyshClass& item, const AnalyshClass& parent, const Weighed& weighed,
                          const Recordset& rows) {
    item.RECID = RowLong(rows, "ID_SVORD_ITEM");
    CopyClasses(item, parent);
    item.fun_l = RowLong(rows, "SVORD_FUN_L");
    item.fun_w = RowLong(rows, "SVORD_FUN_W");
    item.fun_h = RowLong(rows, "SVORD_FUN_H");
    item.fun_st = RowLong(rows, "SVORD_FUN_ST");
    item.l = weighed.l;
    item.w = weighed.w;
    item.h = weighed.h;
    item.st = weighed.st;
    CopySpecAndPlace(item, parent);
    item.IDRedir = RowLong(rows, "ID_SVORD_REDIR");
    item.TypeRedir = RowByte(rows, "SVORD_REDIR_TYPE");
    const DbValue descr = rows.Field("PER_SVORD");
    item.descr = descr.IsNull() ? "....." : descr.AsText();
    item.Name = parent.Name;
    item.fun_noofitems = weighed.quantity;
    CopyHandleIndication(item, RowInteger(rows, "SVORD_HANDLE"));
    item.notes = parent.notes;
    item.prnfl = RowPrnFl(rows, "100");
}

// Kind 3, a sub-structure (SVORD row).
void FillSubStructure(AnalyshClass& item, const AnalyshClass& parent, const Recordset& rows) {
    item.qtype = RowByte(rows, "SVORD_TYPE");
    item.RECID = RowLong(rows, "ID_SVORD");
    CopyClasses(item, parent);
    CopySizes(item, parent);
    CopySpecAndPlace(item, parent);
    item.Name = RowText(rows, "PER_SVORD");
    item.fun_noofitems = parent.fun_noofitems;
    item.notes = parent.notes;
    item.prnfl = PrintFlags(AnalMakeDefaultPrnFl(), "100");
}

// Kind 2, a structure link (TIMVORD row), of a quantity other than 0, with the sizes its
// formulas gave (none is evaluated for a quantity of 0).
void FillStructureLink(AnalyshClass& item, const AnalyshClass& parent, const Weighed& weighed,
                       const Recordset& rows) {
    item.RECID = RowLong(rows, "ID_TIMVORD");
    CopyClasses(item, parent);
    item.fun_noofitems = weighed.quantity;
    item.l = weighed.l;
    item.w = weighed.w;
    item.h = weighed.h;
    item.st = weighed.st;
    CopySpecAndPlace(item, parent);
    item.IDRedir = RowLong(rows, "ID_TIMVORD_REDIR");
    item.TypeRedir = RowByte(rows, "TIMVORD_TYPE");
    const auto whole = [](float size) { return ToLong(RoundHalfEven(size)).value_or(0); };
    item.fun_l = whole(item.l);
    item.fun_w = whole(item.w);
    item.fun_h = whole(item.h);
    item.fun_st = whole(item.st);
    CopyHandleIndication(item, RowInteger(rows, "TIMVORD_HANDLE"));
    item.notes = parent.notes;
    item.prnfl = RowPrnFl(rows, "000");
}

// Kind 1, a catalogue object (TIMOBJ row), up to its production specification.
void FillCatalogueObject(AnalyshClass& item, const AnalyshClass& parent, const Recordset& rows) {
    item.RECID = RowLong(rows, "ID_TIMOBJ");
    item.ca = RowInteger(rows, "TOBJ_CA");
    item.sc = RowInteger(rows, "TOBJ_SC");
    item.gr = RowInteger(rows, "TOBJ_GR");
    item.sg = RowInteger(rows, "TOBJ_SG");
    item.ass = RowInteger(rows, "TOBJ_AS");
    item.sa = RowInteger(rows, "TOBJ_SA");
    CopySizes(item, parent);
    const bool underDesignObject = parent.ctype == kItemDesignObject;
    if (underDesignObject) {
        item.l = static_cast<float>(ReadNumber(parent.colfun1));
        item.w = static_cast<float>(ReadNumber(parent.colfun2));
        item.h = static_cast<float>(ReadNumber(parent.colfun3));
        item.st = static_cast<float>(ReadNumber(parent.colfun4));
    }
    item.price = parent.price;
    item.x = parent.x;
    item.y = parent.y;
    item.z = parent.z;
    item.handle = parent.handle;
    const std::shared_ptr<AnalyshClass> creator = AnalyshWorkList().Item(item.Creator);
    item.code =
        AnalMakeTimObjCode(RowText(rows, "TOBJ_CODE"), item, creator ? *creator : AnalyshClass());
    item.fun_noofitems = parent.fun_noofitems;
    item.notes = parent.notes;
    item.prnfl = underDesignObject
                     ? RowPrnFl(rows, "101")
                     : PrintFlags(std::string_view(parent.prnfl).substr(0, kPrnFlListCount), "100");
}

// Kind 0, a design object from a design-object row (OBJ_ID to OBJ_NOTES); no caller passes it.
void FillDesignObject(AnalyshClass& item, const Recordset& rows) {
    item.RECID = RowLong(rows, "OBJ_ID");
    item.ca = RowInteger(rows, "OBJ_CA");
    item.sc = RowInteger(rows, "OBJ_SC");
    item.gr = RowInteger(rows, "OBJ_GR");
    item.sg = RowInteger(rows, "OBJ_SG");
    item.ass = RowInteger(rows, "OBJ_AS");
    item.sa = RowInteger(rows, "OBJ_SA");
    item.l = RowSingle(rows, "OBJ_ORIG_L");
    item.w = RowSingle(rows, "OBJ_ORIG_W");
    item.h = RowSingle(rows, "OBJ_ORIG_H");
    item.st = RowSingle(rows, "OBJ_ORIG_ST");
    item.Md = RowInteger(rows, "OBJ_MD");
    item.CT = RowInteger(rows, "OBJ_CT");
    item.cl = RowInteger(rows, "OBJ_CL");
    item.price = RowSingle(rows, "OBJ_PRICE");
    item.x = RowSingle(rows, "OBJ_X");
    item.y = RowSingle(rows, "OBJ_Y");
    item.z = RowSingle(rows, "OBJ_Z");
    item.tk = RowInteger(rows, "OBJ_TK");
    item.handle = RowInteger(rows, "OBJ_HANDLE");
    item.code = RowText(rows, "OBJ_CODE");
    item.fun_noofitems = RowLong(rows, "OBJ_NOOFITEMS");
    const auto withPoint = [&rows](const char* field) {
        std::string text = RowText(rows, field);
        ReplaceInPlace(text, ",", ".");
        return text;
    };
    item.colfun1 = withPoint("OBJ_L");
    item.colfun2 = withPoint("OBJ_W");
    item.colfun3 = withPoint("OBJ_H");
    item.colfun4 = withPoint("OBJ_ST");
    item.colfun5 = withPoint("OBJ_NOOFITEMS");
    item.notes = RowText(rows, "OBJ_NOTES");
    item.prnfl = PrintFlags(AnalMakeDefaultPrnFl(), "000");
}

bool SameClasses(const AnalyshClass& a, const AnalyshClass& b) {
    return a.ca == b.ca && a.sc == b.sc && a.gr == b.gr && a.sg == b.sg && a.ass == b.ass &&
           a.sa == b.sa;
}

// The production specification of a kept catalogue object: the mark of a specification still to
// be asked is handed on without asking below a design object, and below a link of the same
// classification; otherwise the chooser settles it.
std::int16_t SettleSpecification(AnalyshClass& item, const AnalyshClass& parent,
                                 const Recordset& rows) {
    const bool marked = parent.Md < 0;
    if (marked && (parent.ctype == kItemDesignObject ||
                   (parent.ctype == kItemStructureLink && SameClasses(item, parent)))) {
        item.Md = parent.Md;
        item.CT = parent.CT;
        item.cl = parent.cl;
        return 0;
    }
    std::int16_t md = 0;
    std::int16_t ct = 0;
    std::int16_t cl = 0;
    if (AnalChooseTimObjProdSpec(rows, md, ct, cl) == kAnalStop)
        return kAnalStop;
    item.Md = md;
    item.CT = ct;
    item.cl = cl;
    return 0;
}

} // namespace

std::string AnalMakeTimObjCode(std::string_view tobjCode, const AnalyshClass& item,
                               const AnalyshClass& creator) {
    const bool sameSizes =
        item.l == creator.l && item.w == creator.w && item.h == creator.h && item.st == creator.st;
    if (tobjCode.empty() || sameSizes)
        return creator.code;
    const std::string handleLetter = item.handle == 1 ? "Α" : item.handle == 2 ? "Δ" : "";
    const std::pair<const char*, std::string> placeholders[] = {
        {"%L", SingleText(item.l)},         {"%l", SingleText(item.l - 2.0F)},
        {"%W", SingleText(item.w - 2.0F)},  {"%w", SingleText(item.w)},
        {"%H", SingleText(item.h)},         {"%S", SingleText(item.st)},
        {"%s", SingleText(item.st - 2.0F)}, {"%X", handleLetter},
    };
    std::string code = "*" + std::string(tobjCode);
    for (const auto& [placeholder, value] : placeholders) {
        const std::size_t at = code.find(placeholder);
        if (at != std::string::npos)
            code.replace(at, 2, value);
    }
    return LeftChars(code, kCodeMaxChars);
}

std::int16_t AnalAddItemFromRec(std::uint8_t kind, const Recordset& rows) {
    if (!KnownKind(kind)) {
        Ui().MsgBox("error type rec", MsgButtons::Ok, "");
        return 0;
    }
    EngineState& engine = Engine();
    AnalyshCollection& list = AnalyshWorkList();
    const std::shared_ptr<AnalyshClass> listParent = list.Item(engine.AnalCurrentIndex);
    const AnalyshClass blank{};
    const AnalyshClass& parent = listParent ? *listParent : blank;
    std::shared_ptr<const OriginNode> origin;
    if (kind != kItemDesignObject) {
        origin = GuardAppend(parent, kind, RowId(kind, rows));
        if (!origin)
            return kAnalStop;
    }
    Weighed weighed;
    if (!Weigh(kind, Making{parent, listParent.get(), blank, origin.get()}, rows, weighed)) {
        engine.AnalItemCount = list.Count();
        return RunStopped() ? kAnalStop : 0;
    }

    engine.AnalItemCount = list.Count() + 1;
    const std::shared_ptr<AnalyshClass> item = list.Add();
    item->ClientSerial = ClientIndex().CurrentClientSerial;
    item->status = kind == kItemNote ? 3 : 0;
    item->Parent = engine.AnalCurrentIndex;
    item->Creator = kind == kItemDesignObject ? engine.AnalItemCount : parent.Creator;
    item->ctype = kind;
    GuardKeep(*item, std::move(origin));

    switch (kind) {
    case kItemNote:
        item->notes = engine.SpecialConstructionNote;
        return 0;
    case kItemMaterialLine:
        FillMaterialLine(*item, Making{parent, listParent.get(), blank, nullptr}, weighed, rows);
        AnalPriceYliko();
        return 0;
    case kItemSubStructureItem:
        FillSubStructureItem(*item, parent, weighed, rows);
        return 0;
    case kItemSubStructure:
        FillSubStructure(*item, parent, rows);
        return 0;
    case kItemStructureLink:
        FillStructureLink(*item, parent, weighed, rows);
        return 0;
    case kItemCatalogueObject:
        FillCatalogueObject(*item, parent, rows);
        return SettleSpecification(*item, parent, rows);
    default:
        FillDesignObject(*item, rows);
        return 0;
    }
}

} // namespace analysis
