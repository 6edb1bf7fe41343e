#pragma once
// Factories of the parts of a generated wardrobe: boards, the door leaf, handles, mechanisms and
// profiles, counted hardware and labels. Each adds one part to the design under the lowest free
// key, writes the defaults of its kind and answers the key. Sizes and positions are millimetres,
// computed in double precision and stored as Singles. `parent` is the key text (or number) of
// the part the new one belongs to, 0 for none; it is stored as passed.
#include <cstdint>
#include <string>

#include "wardrobe/model/Variant.h"

namespace wardrobe {

// Boards: the carcass colour, System and FollowS32 on, Autosize and AllowLR off.
std::string AddEndUpright(double X, double Y, double z, double l, double w, double h,
                          const Variant& parent);
std::string AddMiddleUpright(double X, double Y, double z, double l, double w, double h,
                             const Variant& parent);
std::string AddBottomPanel(double X, double Y, double z, double l, double w, double h,
                           const Variant& parent);
std::string AddBackPanel(double X, double Y, double z, double l, double w, double h,
                         const Variant& parent);
std::string AddBaseStrip(double X, double Y, double l, double h, const Variant& parent);
std::string AddBaseCrossStrip(double X, double w, double h, const Variant& parent);
std::string AddAccordionStrip(double X, double Y, double z, double l, double w, double h,
                              const Variant& parent);
// With a parent (a parent number above 0) and a lath position of 1, 2 or 3, the parent's
// NotesSys names the lath's place: "Κινησιά Α/Δ/Μ για πηχάκι"; a parent that then names no part
// throws (std::out_of_range) before anything is added.
std::string AddSlidingLath(double X, double Y, double z, double l, double w, double h,
                           double lathPosition, const Variant& parent);

// A door leaf, 3 longer and 3 higher than l and h, at X + 11. A door of material 3 gets the
// framed-door construction text in Tag.
std::string AddDoor(double X, double Y, double z, double l, double w, double h,
                    const Variant& tmModel, bool allowLR, std::uint8_t lrSet,
                    const Variant& doortype, std::int16_t st, std::int16_t Md, std::int16_t CT,
                    std::int16_t cl, const Variant& parent);

// Handles, without product codes. A knob is always 450 high (h is not read); the aluminium
// handles stand at X + 12.5 and differ only in Id (12, 13).
std::string AddHandle(double X, double Y, double z, double l, double w, double h,
                      const Variant& parent);
std::string AddAluHandle(double X, double Y, double z, double l, double w, double h,
                         const Variant& parent);
std::string AddAluHandle2(double X, double Y, double z, double l, double w, double h,
                          const Variant& parent);

// A mechanism or profile of sliding, accordion and folding doors: the object type passed, the
// stock length as GenDim.l, no node.
std::string AddMechanismProfile(std::int16_t objType, double X, double Y, double z, double l,
                                double stockLength, double w, double h, const Variant& parent);

// Counted hardware: no position and no node; NoofObjs the count.
std::string AddFyrami(double count, const Variant& parent);
std::string AddFyramiScrews(double count, double length, const Variant& parent);
std::string AddBaseLevellers(double count, const Variant& parent);
std::string AddBrushStrip(std::int16_t objType, double count, double length, const Variant& parent);
std::string AddHinges(double count, std::int16_t objType, const Variant& parent);
std::string AddThreadedRods(double count, const Variant& parent); // 2 x count pieces
std::string AddHingeBlocks(double count, std::int16_t objType, const Variant& parent);

// A label: its text in LABEL, no sizes, no product codes, no node.
std::string AddLabel(double X, double Y, double z, const std::string& text, const Variant& parent);

// Hinges per door leaf of a height in millimetres: 2 up to 1280, 3 up to 1800, 4 up to 2400,
// 5 above.
std::int16_t HingeCountForHeight(double heightMm);

// The stock length a profile of a length in millimetres is cut from: 2000, 2500, 3000 or 5000.
float ProfileStockLength(double lengthMm);

// The construction text of a framed door (material 3).
std::string FramedDoorTag();

} // namespace wardrobe
