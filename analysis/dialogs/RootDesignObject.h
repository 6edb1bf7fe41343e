#pragma once
// The design object at the root of a work item's chain, as the question dialogs show it: the
// production-specification chooser and the sub-structure items dialog describe it in Label2
// and show its picture in Picture1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

class AnalyshClass;
class AnalyshCollection;

// The work item at `position` and the design object at the position held in its Creator;
// nullptr for either that the list does not hold.
struct WorkItemChain {
    const AnalyshClass* item = nullptr;
    const AnalyshClass* root = nullptr;
};
WorkItemChain WorkItemAndRoot(const AnalyshCollection& workList, std::int32_t position);

// Label2's caption: the captions of ca, sc, gr, sg, ass, sa (parameter lists 0 to 5), each
// followed by ","; then "(" colfun1 "x" colfun2 "x" colfun3 "),(" colfun4 "),"; then the
// captions of Md, CT, cl (lists 6 to 8) joined by ",".
std::string RootObjectCaption(const AnalyshClass& root);

// The picture file of a design object, by its notes: the notes read as a number, when above 0,
// written without blanks and left-filled with zeros to three characters, then ".bmp" (7 gives
// "007.bmp", 123 "123.bmp"). Nothing when the number is not above 0 or its text is longer than
// three characters.
std::optional<std::string> ObjectPictureName(std::string_view notes);

// The local path of that picture in the "pic3d\" folder of DataFolders; nothing when there is
// no picture name.
std::optional<std::string> ObjectPicturePath(std::string_view notes);

} // namespace analysis
