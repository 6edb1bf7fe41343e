#pragma once
// The host record of a wardrobe as the plug-in fills it for a new object and for an edited one:
// title, sizes, codes, price, catalogue, entry names, and the design stream's buffer.
#include <string>

#include "common/HostObjRecord.h"

namespace wardrobe {

// What a wardrobe's record holds that the host does not.
inline constexpr std::int32_t kWardrobeObjAttr = 11;
inline constexpr float kWardrobeDepth = 600.0F;
inline constexpr const char* kEditFuncName = "KADXObjEdit";
inline constexpr const char* kDelFuncName = "KADXObjDel";
inline constexpr const char* kLoadFuncName = "KADXObjLoad";

// "BRIMO 25mm " + height + " x " + width, each the shortest decimal text of the number.
std::string WardrobeTitle(float dimZ, float dimX);

// The sizes, title, Aux88, AuxCodes, price, catalogue id and the buffer (TransBufferHandle,
// TransBufferPos) of the current design, as an edit writes them.
void FillEditedRecord(morvi::HostObjRecord& record);

// As FillEditedRecord, with RecSize 244, ObjKind 1 and the entry names of a new object.
// ObjAttr and RootNode are left to the caller.
void FillNewRecord(morvi::HostObjRecord& record);

} // namespace wardrobe
