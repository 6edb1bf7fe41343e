/*
 * Fills a host object record from the current design parameters. FillEditedRecord writes what an
 * edit changes, and FillNewRecord wraps it with the record size, kind and entry names of a new
 * object. The buffer handle and length come from the value stream's current handle and position,
 * so the record reflects whatever was last written into it.
 */
#include "wardrobe/plugin/WardrobeRecord.h"

#include <array>

#include "common/CatalogueLookups.h"
#include "common/TransValueStream.h"
#include "platform/numbers/NumberText.h"
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

using morvi::HostObjRecord;
using morvi::SingleTextDot;

namespace {

constexpr std::array<std::int16_t, 4> kWardrobeAuxCodes = {2, 77, 36, 111};

} // namespace

std::string WardrobeTitle(float dimZ, float dimX) {
    return "BRIMO 25mm " + SingleTextDot(dimZ) + " x " + SingleTextDot(dimX);
}

void FillEditedRecord(HostObjRecord& record) {
    const DesignParameters& params = DesignParams();
    // The width is ten per section plus 25. For example, SectionsTotal 5 gives 10*5+25 = 75, and
    // the title then reads "... x 75".
    const auto dimX = static_cast<float>(10 * params.SectionsTotal.Number() + 25);
    const auto dimZ = static_cast<float>(params.S32Height.Number());
    record.SetObjTitle(WardrobeTitle(dimZ, dimX));
    record.SetDimX(dimX);
    record.SetDimY(kWardrobeDepth);
    record.SetDimZ(dimZ);
    record.SetAux88(0);
    // The four fixed codes go to AuxCode slots 0 to 3 in order.
    for (std::size_t i = 0; i < kWardrobeAuxCodes.size(); ++i)
        record.SetAuxCode(i, kWardrobeAuxCodes[i]);
    record.SetObjPrice(WardrobePrice());
    record.SetCatalogueId(morvi::CurrentCatalogue().TIM_ID);
    record.SetBufHandle(morvi::TransValueStream().TransBufferHandle);
    record.SetBufLength(morvi::TransValueStream().TransBufferPos);
}

void FillNewRecord(HostObjRecord& record) {
    record.SetRecSize(static_cast<std::int32_t>(HostObjRecord::kSize));
    FillEditedRecord(record);
    record.SetObjKind(HostObjRecord::kKindWardrobe);
    record.SetEditFunc(kEditFuncName);
    record.SetDelFunc(kDelFuncName);
    record.SetLoadFunc(kLoadFuncName);
}

} // namespace wardrobe
