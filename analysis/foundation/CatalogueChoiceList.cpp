/*
 * Keeps the catalogue choice's entries in a vector whose positions, counted from 1, are the
 * positions the list-box items carry. Every lookup trims the ids and compares them exactly. The
 * two list boxes are filtered views of the same entries, sorted without regard to letter case.
 * Marking, finding and the button answers all go through PositionOf and At, so an id or position
 * that names no entry gives 0, nullptr or the "Επιστροφή" answer.
 */
#include "analysis/foundation/CatalogueChoiceList.h"

#include <algorithm>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

namespace analysis {

using morvi::CompareNoCase;
using morvi::FitWidth;
using morvi::HostObjRecord;
using morvi::SingleText;
using morvi::Trim;

bool CatalogueChoiceList::AddCatalogueEntry(std::string_view name, std::string_view uid,
                                            CatalogueState state, bool installed) {
    // The duplicate check uses the trimmed comparison, so "ABC" and "ABC  " count as one catalogue
    // and the state given by the first call stays.
    if (Find(uid) != nullptr) {
        return false;
    }
    entries_.push_back({FitWidth(name, CatalogueChoiceEntry::kNameWidth),
                        FitWidth(uid, CatalogueChoiceEntry::kUidWidth), state, installed});
    return true;
}

bool CatalogueChoiceList::MarkCatalogueAnalysed(std::string_view uid, float price) {
    const int position = PositionOf(uid);
    if (position == 0) {
        return false;
    }
    // A position counted from 1 becomes a vector index; 0 has already been turned away above.
    CatalogueChoiceEntry* entry = &entries_[static_cast<std::size_t>(position) - 1];
    // An entry that is not installed keeps state 1, and an entry already in state 2 is left alone,
    // so a second stored analysis never appends a second price.
    if (entry->Installed && entry->State != CatalogueState::Analysed) {
        entry->State = CatalogueState::Analysed;
        // The blank-filled name is trimmed first so that the price follows the text directly:
        // "Oak" with price 12.5 becomes "Oak (" + SingleText(12.5) + ")", then is blank-filled
        // back to 30; a long name is cut, losing the end of the price.
        entry->Name = FitWidth(Trim(entry->Name) + " (" + SingleText(price) + ")",
                               CatalogueChoiceEntry::kNameWidth);
    }
    return true;
}

void CatalogueChoiceList::RememberStaleHostObj(const HostObjRecord& record) {
    stale_.push_back(record);
}

int CatalogueChoiceList::PositionOf(std::string_view uid) const {
    const std::string wanted = Trim(uid);
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const auto& entry) { return Trim(entry.Uid) == wanted; });
    // Gives the index plus one so that 0 can mean "none"; when ids repeat, the first match wins.
    return found == entries_.end() ? 0 : static_cast<int>(found - entries_.begin()) + 1;
}

const CatalogueChoiceEntry* CatalogueChoiceList::Find(std::string_view uid) const {
    return At(PositionOf(uid));
}

const CatalogueChoiceEntry* CatalogueChoiceList::At(int position) const {
    if (position < 1 || static_cast<std::size_t>(position) > entries_.size()) {
        return nullptr;
    }
    return &entries_[static_cast<std::size_t>(position) - 1];
}

void CatalogueChoiceList::Clear() {
    // The stale records are dropped together with the entries, so a new load starts with nothing
    // to delete.
    entries_.clear();
    stale_.clear();
}

std::vector<CatalogueListItem> CatalogueChoiceList::List1Items() const {
    return ItemsWhere(false);
}

std::vector<CatalogueListItem> CatalogueChoiceList::List2Items() const {
    return ItemsWhere(true);
}

std::vector<CatalogueListItem> CatalogueChoiceList::ItemsWhere(bool notAnalysable) const {
    std::vector<CatalogueListItem> items;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Only NotAnalysable is tested, so entries in states 0 and 2 both go to List1.
        if ((entries_[i].State == CatalogueState::NotAnalysable) == notAnalysable) {
            items.push_back({Trim(entries_[i].Name), static_cast<int>(i) + 1});
        }
    }
    // The stable sort keeps names that are equal apart from case in the order they were found;
    // Position still names the entry, not its place in the sorted list.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return CompareNoCase(a.Text, b.Text) < 0;
    });
    return items;
}

CatalogueActivation CatalogueChoiceActivation(std::size_t list1Count) {
    if (list1Count == 0) {
        return CatalogueActivation::Return;
    }
    // Example: 0 items gives Return, 1 item gives Analyse at once, and 2 or more wait for the
    // user.
    return list1Count == 1 ? CatalogueActivation::Analyse : CatalogueActivation::Wait;
}

CatalogueChoiceAnswer AnalyseCatalogueAnswer(const CatalogueChoiceList& list, int position) {
    const CatalogueChoiceEntry* entry = list.At(position);
    if (entry == nullptr) {
        return ReturnAnswer();
    }
    // Gives the 36-character blank-filled TIM_UID as it is stored, not trimmed.
    return {"OK", entry->Uid};
}

CatalogueChoiceAnswer ReturnAnswer() {
    return {"CANCEL", kCatalogueNotFound};
}

} // namespace analysis
