#pragma once
// What the catalogue choice decides, without a window: the catalogues that the solution uses,
// in the order found, each with its state, the stored analyses to delete as stale, the items of
// the two list boxes, what the dialog does when it is activated and the answers of its buttons.
//
// States: 0 in use and analysable (List1); 1 in use but not analysable, because the catalogue
// has no structure links or is not installed (List2); 2 analysable with a stored analysis, the
// name followed by " (" + its price + ")" (List1).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/HostObjRecord.h"

namespace analysis {

enum class CatalogueState : std::int16_t { Analysable = 0, NotAnalysable = 1, Analysed = 2 };

struct CatalogueChoiceEntry {
    static constexpr std::size_t kNameWidth = 30;
    static constexpr std::size_t kUidWidth = 36;

    std::string Name; // 30 characters, blank-filled
    std::string Uid;  // TIM_UID, 36 characters, blank-filled
    CatalogueState State = CatalogueState::Analysable;
    // False for a catalogue of the solution that is not installed: it stays not analysable,
    // even with a stored analysis.
    bool Installed = true;
};

// One item of a list box: the entry's name, trimmed, and its position in the list (from 1).
struct CatalogueListItem {
    std::string Text;
    int Position = 0;
    bool operator==(const CatalogueListItem&) const = default;
};

// What the dialog does when it is activated.
enum class CatalogueActivation { Wait, Analyse, Return };

// The dialog's answer: Tag "OK" or "CANCEL" and Catalogue2Analyse_UID.
struct CatalogueChoiceAnswer {
    std::string Tag;
    std::string Catalogue2Analyse_UID;
    bool operator==(const CatalogueChoiceAnswer&) const = default;
};

inline constexpr const char* kCatalogueNotFound = "NOT_FOUND";

class CatalogueChoiceList {
public:
    // Appends an entry (name and id cut and blank-filled to their widths) unless an entry's
    // trimmed id equals the trimmed id exactly: then nothing changes and the answer is false.
    // The first occurrence of a catalogue fixes its state.
    bool AddCatalogueEntry(std::string_view name, std::string_view uid, CatalogueState state,
                           bool installed = true);
    // The catalogue has a stored analysis of this price. The first entry with the id (trimmed,
    // exact) gets state 2 and its name + " (" + price + ")", cut to 30 characters; answers true.
    // An entry not installed, or already in state 2, stays as it is (answer true: the catalogue
    // is in use). No such entry: false.
    bool MarkCatalogueAnalysed(std::string_view uid, float price);
    // Keeps a copy of a listed analysis record to delete as stale.
    void RememberStaleHostObj(const morvi::HostObjRecord& record);

    // The position (from 1) of the entry of a trimmed id (exact comparison); 0 when none.
    int PositionOf(std::string_view uid) const;
    // The entry of a trimmed id (exact comparison); nullptr when there is none.
    const CatalogueChoiceEntry* Find(std::string_view uid) const;
    // The entry at a position from 1; nullptr out of range.
    const CatalogueChoiceEntry* At(int position) const;
    const std::vector<CatalogueChoiceEntry>& Entries() const { return entries_; }
    const std::vector<morvi::HostObjRecord>& StaleObjects() const { return stale_; }
    void Clear();

    // The items of List1 (states 0 and 2) and List2 (state 1), sorted as a sorted list box
    // sorts them (letter case ignored; equal texts in the order found).
    std::vector<CatalogueListItem> List1Items() const;
    std::vector<CatalogueListItem> List2Items() const;

private:
    std::vector<CatalogueListItem> ItemsWhere(bool notAnalysable) const;

    std::vector<CatalogueChoiceEntry> entries_;
    std::vector<morvi::HostObjRecord> stale_;
};

// No item in List1: act as "Επιστροφή"; exactly one: act as "Ανάλυση καταλόγου"; else wait.
CatalogueActivation CatalogueChoiceActivation(std::size_t list1Count);

// "Ανάλυση καταλόγου" with the entry at a position: Tag "OK" and its 36-character TIM_UID.
// A position that names no entry answers as "Επιστροφή".
CatalogueChoiceAnswer AnalyseCatalogueAnswer(const CatalogueChoiceList& list, int position);
// "Επιστροφή": Tag "CANCEL", "NOT_FOUND".
CatalogueChoiceAnswer ReturnAnswer();

} // namespace analysis
