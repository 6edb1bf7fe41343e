#include "common/DesignStreamHead.h"

#include "common/TransValueStream.h"
#include "platform/text/Utf8.h"

namespace morvi {

namespace {

constexpr const char* kTagStem = "BRMV1.00.00";

} // namespace

std::string DesignStreamTag(std::int16_t version) {
    return kTagStem + std::to_string(version);
}

std::optional<std::int16_t> DesignStreamVersion(std::string_view tag) {
    for (std::int16_t version = 0; version <= kDesignStreamVersion; ++version) {
        if (tag == DesignStreamTag(version)) {
            return version;
        }
    }
    return std::nullopt;
}

void WriteDesignHeadCatalogue(const CatalogueInfo& catalogue) {
    WriteTransItem(FitWidth(catalogue.TIM_NAME, CatalogueInfo::kNameWidth), IO_STRING);
    WriteTransItem(FitWidth(catalogue.TIM_VER, CatalogueInfo::kVerWidth), IO_STRING);
    WriteTransItem(FitWidth(catalogue.TIM_UID, CatalogueInfo::kUidWidth), IO_STRING);
    WriteTransItem(catalogue.TIM_CURRENCY, IO_LONG);
}

bool ReadDesignHeadCatalogue(CatalogueInfo& record) {
    const std::string name = ReadTransString();
    const std::string ver = ReadTransString();
    const std::string uid = ReadTransString();
    const std::int32_t currency = ReadTransLong();
    if (TransValueStream().ReadFailed) {
        return false;
    }
    for (const std::string* text : {&name, &ver, &uid}) {
        if (CharCount(*text) > kTransStringMax) {
            return false;
        }
    }
    record.SetName(name);
    record.SetVer(ver);
    record.SetUid(uid);
    record.TIM_CURRENCY = currency;
    return true;
}

} // namespace morvi
