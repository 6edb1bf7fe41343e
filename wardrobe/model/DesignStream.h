#pragma once
// The design stream: the whole design (parts, areas, section rows, parameters, doors flag,
// carcass finish) as typed values in a transfer buffer, after a tag naming its version and, from
// version 5, the catalogue's head (common/DesignStreamHead.h). The writer writes version 5, the
// reader reads versions 0 to 5. Every value goes through the plug-in's value stream
// (TransBufferHandle, TransBufferPos).
//
// Version 5 after the head: L N and N part records; L M and M areas (F X, Y, l, w); L S and S
// section rows (11 x I); I CarcassType, Param2, HeightMm, LengthMm; F S32Height, CarcassHeight,
// AccordionHeight, UsableLength, MaxDoorLength, SectionsTotal; I ShowDoorsFlag; I st, Md, CT, cl.
// A part record: T Key, B AllowLR, B Autosize, I D3d, I doortype, F x 4 DrawDim (l, w, h, st),
// B FollowS32, F x 4 GenDim, I Id, B LRSet, I MovRotCurVal, F NoofObjs, I ObjType, I ParentId,
// F x 3 Position, I x 4 ProdInfo (st, Md, CT, cl), F x 4 RealDim, F S32Offset, B System,
// I tmModel, I AreaKey, T NotesSys, T Tag, L MinL, L MaxL. LABEL and LPNODEDATA are not stored.
//
// What older versions lack: version 0 the part's Id, AreaKey, NotesSys, Tag, MinL and MaxL, the
// section rows, the doors flag and the product set; version 1 adds Id; 2 AreaKey, NotesSys, Tag,
// the section rows and the doors flag; 3 the product set; 4 MinL and MaxL; 5 the head.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wardrobe {

// The size of the buffer a design is written into, unless the design needs more.
inline constexpr std::int32_t kDesignBufferSize = 100000;

// Bytes of the stream of the current design.
std::int64_t DesignStreamSize();

// Makes a buffer for the current design (kDesignBufferSize bytes, or the stream's size when it is
// larger), makes it TransBufferHandle and writes the design into it; afterwards TransBufferPos is
// the stream's length. A design that cannot be written (a text of more than 1023 characters, a
// value that does not fit its item) is refused with one message: the buffer is freed,
// TransBufferHandle is 0, and the answer is false.
bool SaveDesignToBuffer();

// Writes the current design from byte 0 of TransBufferHandle; false, after a message, when a
// value cannot be written (the stream then is not to be used).
bool WriteDesign();

// Reads the tag and the head from byte 0 of TransBufferHandle into BufferCatalogue and answers
// the version. Versions 0 to 4 take the default catalogue of older data. An unknown tag ("Error:
// Wrong version " + tag) or a damaged head (cut short, or texts not of their widths) gives
// nothing, BufferCatalogue as it was.
std::optional<std::int16_t> ReadDesignHeader();

// Reads a whole stream from byte 0 of TransBufferHandle and puts the design it holds in place
// of the current one: parts (without nodes or labels), areas, section rows (from version 2; an
// older stream leaves them as they were), parameters, doors flag (1 before version 2), product
// set (carcass colour 1 before version 3) and BufferCatalogue. A stored D3d of 1274 loads as
// 1299, the key "007" of the seventh part as "7", an opening outside 0..100 as the nearest of
// the two.
//
// The buffer holds the stream and nothing after it, as the host keeps a stored object's data
// (the length stored for it) and as SaveDesignToBuffer leaves it. A stream that cannot be read
// whole (an unknown tag, a head whose texts are not 30, 20 and 36 characters, a count or a
// record or a text that runs past the data, a text of more than 1023 characters, a key that is
// no whole number or not the part's position 1..n, a Single that is infinite or not a number, a
// reading that ends before the data does) is refused with one message naming what is wrong,
// followed on a line of its own by `outcome` when given (what the refusal means to the caller):
// nothing of the design changes, and the answer is false.
bool LoadDesignFromBuffer(std::string_view outcome = {});

} // namespace wardrobe
