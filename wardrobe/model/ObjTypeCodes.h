#pragma once
// The wardrobe's vocabulary of parts: 1 to 34 for the parts, door leaves, hardware lines and
// labels of a generated carcass, 101 to 124 for the inner items (19 the user inserts, 116 and
// 118 that come with a tube and an additional shelf, and 107, 110, 111 that are named but never
// made).
#include <cstdint>
#include <string>

namespace wardrobe {

namespace ObjTypeCodes {
inline constexpr std::int16_t EndUpright = 1;
inline constexpr std::int16_t MiddleUpright = 2;
inline constexpr std::int16_t BottomPanel = 3;
inline constexpr std::int16_t BackPanel = 4;
inline constexpr std::int16_t Door = 5;
inline constexpr std::int16_t Hinges = 6;
inline constexpr std::int16_t Fyrami = 7;
inline constexpr std::int16_t FyramiScrew = 8;
inline constexpr std::int16_t SlidingLath = 9;
inline constexpr std::int16_t AccordionStrip = 10;
inline constexpr std::int16_t ThickBrush = 11;
inline constexpr std::int16_t ThinBrush = 12;
inline constexpr std::int16_t ThinBrushTape = 13;
inline constexpr std::int16_t Rod = 14;
inline constexpr std::int16_t Knob = 15;
inline constexpr std::int16_t AluHandle = 16;
inline constexpr std::int16_t BaseStrip = 17;
inline constexpr std::int16_t BaseLeveller = 18;
inline constexpr std::int16_t SlidingMechanism2 = 19;
inline constexpr std::int16_t SlidingMechanism3 = 20;
inline constexpr std::int16_t SlidingBaseProfile = 21;
inline constexpr std::int16_t SlidingTopProfile = 22;
inline constexpr std::int16_t AccordionMechanism4 = 23;
inline constexpr std::int16_t AccordionMechanism6 = 24;
inline constexpr std::int16_t AccordionBaseProfile = 25;
inline constexpr std::int16_t AccordionTopProfile = 26;
inline constexpr std::int16_t FoldingMechanism = 27;
inline constexpr std::int16_t FoldingBaseProfile = 28;
inline constexpr std::int16_t FoldingTopProfile = 29;
inline constexpr std::int16_t NarrowAluHandle = 30;
inline constexpr std::int16_t CrankedHinges = 31;
inline constexpr std::int16_t Label = 32;
inline constexpr std::int16_t BaseCrossStrip = 33;
inline constexpr std::int16_t HingeBlock = 34;
inline constexpr std::int16_t Tube = 101;
inline constexpr std::int16_t Shelf = 102;
inline constexpr std::int16_t Lift = 103;
inline constexpr std::int16_t DrawerUnit3S45 = 104;
inline constexpr std::int16_t DrawerUnit4S45 = 105;
inline constexpr std::int16_t Filler54 = 106;
inline constexpr std::int16_t DividingShelf = 107;
inline constexpr std::int16_t ExtraShelf = 108;
inline constexpr std::int16_t DrawerUnitTop = 109;
inline constexpr std::int16_t Mirror = 110;
inline constexpr std::int16_t WireBaskets = 111;
inline constexpr std::int16_t DrawerUnit3S70 = 112;
inline constexpr std::int16_t DrawerUnit4S70 = 113;
inline constexpr std::int16_t DrawerUnit3S80 = 114;
inline constexpr std::int16_t DrawerUnit4S80 = 115;
inline constexpr std::int16_t TubeSockets = 116;
inline constexpr std::int16_t ShelfUnit40 = 117;
inline constexpr std::int16_t ShelfSupports = 118;
inline constexpr std::int16_t WireBasket45 = 119;
inline constexpr std::int16_t WireBasket70 = 120;
inline constexpr std::int16_t WireBasket80 = 121;
inline constexpr std::int16_t WireBasket90 = 122;
inline constexpr std::int16_t WireBasket100 = 123;
inline constexpr std::int16_t Filler110 = 124;
} // namespace ObjTypeCodes

// The number of object-type codes.
inline constexpr int kObjTypeCodeCount = 58;

// The Greek name of an object-type code; "Not Found" for any other code. Codes 17 and 33 share a
// name, and so do 106 and 124.
std::string ObjTypeName(std::int16_t code);

} // namespace wardrobe
