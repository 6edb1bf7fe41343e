#pragma once
// The host object record: the fixed record that describes one object of the solution between the
// host and a plug-in. It is kept as the 244 bytes the host sees (packed, little-endian numbers,
// texts in code page 1253 ended by a NUL and filled with blanks), so that fields a plug-in never
// writes go back to the host exactly as they came. The accessors read and write single fields;
// texts are UTF-8 on this side.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvi {

class HostObjRecord {
public:
    static constexpr std::size_t kSize = 244;
    using Bytes = std::array<std::uint8_t, kSize>;

    // Field offsets and text widths.
    static constexpr std::size_t kRecSize = 0;
    static constexpr std::size_t kObjAttr = 4;
    static constexpr std::size_t kObjTitle = 8;
    static constexpr std::size_t kObjTitleWidth = 64;
    static constexpr std::size_t kObjFound = 72;
    static constexpr std::size_t kDimX = 76;
    static constexpr std::size_t kDimY = 80;
    static constexpr std::size_t kDimZ = 84;
    static constexpr std::size_t kAux88 = 88;
    static constexpr std::size_t kAuxCodes = 92; // 4 x Integer
    static constexpr std::size_t kObjPrice = 100;
    static constexpr std::size_t kCurrencyCode = 104;
    static constexpr std::size_t kCatalogueId = 108;
    static constexpr std::size_t kAux110 = 110;
    static constexpr std::size_t kRootNode = 112;
    static constexpr std::size_t kObjKind = 116;
    static constexpr std::size_t kEditFunc = 120;
    static constexpr std::size_t kDelFunc = 152;
    static constexpr std::size_t kLoadFunc = 184;
    static constexpr std::size_t kFuncWidth = 32;
    static constexpr std::size_t kBufHandle = 216;
    static constexpr std::size_t kBufLength = 220;
    static constexpr std::size_t kHostData = 224; // 4 x Long
    static constexpr std::size_t kHostAccept = 240;

    // Object kinds.
    static constexpr std::int32_t kKindAnalysis = 0;
    static constexpr std::int32_t kKindWardrobe = 1;

    // All bytes zero (a record of the library's first run).
    HostObjRecord() = default;
    explicit HostObjRecord(const Bytes& bytes) : bytes_(bytes) {}
    // The 244 bytes at a host address.
    static HostObjRecord FromAddress(const void* address);
    // Copies the 244 bytes to a host address.
    void CopyTo(void* address) const;

    const Bytes& RawBytes() const { return bytes_; }
    std::uint8_t* Data() { return bytes_.data(); }
    const std::uint8_t* Data() const { return bytes_.data(); }
    bool operator==(const HostObjRecord&) const = default;

    std::int32_t RecSize() const { return GetLong(kRecSize); }
    void SetRecSize(std::int32_t v) { SetLong(kRecSize, v); }
    std::int32_t ObjAttr() const { return GetLong(kObjAttr); }
    void SetObjAttr(std::int32_t v) { SetLong(kObjAttr, v); }
    std::string ObjTitle() const { return GetText(kObjTitle, kObjTitleWidth); }
    void SetObjTitle(std::string_view v) { SetText(kObjTitle, kObjTitleWidth, v); }
    std::int32_t ObjFound() const { return GetLong(kObjFound); }
    void SetObjFound(std::int32_t v) { SetLong(kObjFound, v); }
    float DimX() const { return GetSingle(kDimX); }
    void SetDimX(float v) { SetSingle(kDimX, v); }
    float DimY() const { return GetSingle(kDimY); }
    void SetDimY(float v) { SetSingle(kDimY, v); }
    float DimZ() const { return GetSingle(kDimZ); }
    void SetDimZ(float v) { SetSingle(kDimZ, v); }
    std::int32_t Aux88() const { return GetLong(kAux88); }
    void SetAux88(std::int32_t v) { SetLong(kAux88, v); }
    // index 0 to 3; another index throws std::out_of_range
    std::int16_t AuxCode(std::size_t index) const;
    void SetAuxCode(std::size_t index, std::int16_t v);
    float ObjPrice() const { return GetSingle(kObjPrice); }
    void SetObjPrice(float v) { SetSingle(kObjPrice, v); }
    std::int32_t CurrencyCode() const { return GetLong(kCurrencyCode); }
    void SetCurrencyCode(std::int32_t v) { SetLong(kCurrencyCode, v); }
    std::int16_t CatalogueId() const { return GetInteger(kCatalogueId); }
    void SetCatalogueId(std::int16_t v) { SetInteger(kCatalogueId, v); }
    std::int16_t Aux110() const { return GetInteger(kAux110); }
    void SetAux110(std::int16_t v) { SetInteger(kAux110, v); }
    std::int32_t RootNode() const { return GetLong(kRootNode); }
    void SetRootNode(std::int32_t v) { SetLong(kRootNode, v); }
    std::int32_t ObjKind() const { return GetLong(kObjKind); }
    void SetObjKind(std::int32_t v) { SetLong(kObjKind, v); }
    std::string EditFunc() const { return GetText(kEditFunc, kFuncWidth); }
    void SetEditFunc(std::string_view v) { SetText(kEditFunc, kFuncWidth, v); }
    std::string DelFunc() const { return GetText(kDelFunc, kFuncWidth); }
    void SetDelFunc(std::string_view v) { SetText(kDelFunc, kFuncWidth, v); }
    std::string LoadFunc() const { return GetText(kLoadFunc, kFuncWidth); }
    void SetLoadFunc(std::string_view v) { SetText(kLoadFunc, kFuncWidth, v); }
    std::int32_t BufHandle() const { return GetLong(kBufHandle); }
    void SetBufHandle(std::int32_t v) { SetLong(kBufHandle, v); }
    std::int32_t BufLength() const { return GetLong(kBufLength); }
    void SetBufLength(std::int32_t v) { SetLong(kBufLength, v); }
    // index 0 to 3; another index throws std::out_of_range
    std::int32_t HostData(std::size_t index) const;
    void SetHostData(std::size_t index, std::int32_t v);
    std::int32_t HostAccept() const { return GetLong(kHostAccept); }
    void SetHostAccept(std::int32_t v) { SetLong(kHostAccept, v); }

    // Raw field access at a byte offset.
    std::int16_t GetInteger(std::size_t offset) const;
    void SetInteger(std::size_t offset, std::int16_t v);
    std::int32_t GetLong(std::size_t offset) const;
    void SetLong(std::size_t offset, std::int32_t v);
    float GetSingle(std::size_t offset) const;
    void SetSingle(std::size_t offset, float v);
    // A text field: the characters before the first NUL (all of them when there is none),
    // converted from code page 1253.
    std::string GetText(std::size_t offset, std::size_t width) const;
    // Writes the text in code page 1253, then a NUL, then blanks up to the width. A text that
    // does not leave room for its NUL is cut to width - 1 characters, so the field always ends.
    void SetText(std::size_t offset, std::size_t width, std::string_view utf8);

private:
    Bytes bytes_{};
};

} // namespace morvi
