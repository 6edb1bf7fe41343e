/*
 * Finds a work item and its root design object in the work list, builds the root's description
 * from parameter captions and the colfun texts, and derives a picture file name and its local path
 * from an object's notes. ObjectPicturePath builds on ObjectPictureName, which does the number
 * parsing and zero padding.
 */
#include "analysis/dialogs/RootDesignObject.h"

#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/AnalyshCollection.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ParamLists.h"
#include "common/DataFolders.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"

namespace analysis {

using morvi::DataFolders;
using morvi::DoubleText;
using morvi::JoinWindowsPath;
using morvi::ReadNumber;
using morvi::ToLocalPath;

namespace {

constexpr std::size_t kPictureDigits = 3;

} // namespace

WorkItemChain WorkItemAndRoot(const AnalyshCollection& workList, std::int32_t position) {
    WorkItemChain chain;
    // The root is looked up by the position stored in the item's Creator field; when the item is
    // missing, root stays nullptr.
    chain.item = workList.Item(position).get();
    if (chain.item != nullptr)
        chain.root = workList.Item(chain.item->Creator).get();
    return chain;
}

std::string RootObjectCaption(const AnalyshClass& root) {
    // classCodes is indexed by the parameter kind, so kParamCA to kParamSA must run from 0 to 5 in
    // this order.
    const int classCodes[] = {root.ca, root.sc, root.gr, root.sg, root.ass, root.sa};
    std::string caption;
    for (int kind = kParamCA; kind <= kParamSA; ++kind)
        caption += GetParamText(kind, classCodes[kind]) + ",";
    caption +=
        "(" + root.colfun1 + "x" + root.colfun2 + "x" + root.colfun3 + "),(" + root.colfun4 + "),";
    caption += GetParamText(kParamMD, root.Md) + "," + GetParamText(kParamCT, root.CT) + "," +
               GetParamText(kParamCL, root.cl);
    return caption;
}

std::optional<std::string> ObjectPictureName(std::string_view notes) {
    const double number = ReadNumber(notes);
    // The negated comparison also rejects a NaN, because every comparison with NaN is false.
    if (!(number > 0))
        return std::nullopt;
    std::string text = DoubleText(number);
    if (text.size() > kPictureDigits)
        return std::nullopt;
    // Pads on the left up to three characters: 45 becomes "045", so the name is "045.bmp". A text
    // of four or more characters was already refused above.
    text.insert(0, kPictureDigits - text.size(), '0');
    return text + ".bmp";
}

std::optional<std::string> ObjectPicturePath(std::string_view notes) {
    const std::optional<std::string> name = ObjectPictureName(notes);
    if (!name)
        return std::nullopt;
    // The name is joined to the pictures folder with Windows separators, then converted to a path
    // on this system.
    return ToLocalPath(JoinWindowsPath(DataFolders().Pictures, *name)).string();
}

} // namespace analysis
