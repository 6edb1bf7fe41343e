/*
 * Builds the texts of the recipe-choice dialog from a mismatch reason code and database rows: the
 * heading and lines of the candidate list, the design object's caption, and the answer strings.
 * Reasons 0 to 5 pick a candidate format. Every other code falls to the default branches, which
 * give the nothing-matches heading and no lines. CandidateLines runs CandidateLine over the whole
 * recordset and moves its cursor.
 */
#include "analysis/dialogs/ItemNotFoundReason.h"

#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ParamLists.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

namespace analysis {

using morvi::Recordset;
using morvi::SingleText;
using morvi::SingleTextDot;
using morvi::TrimLeft;

namespace {

// Sizes are read as single-precision values and shown in the system's number text, with leading
// blanks trimmed.
std::string SizeText(const Recordset& row, std::string_view field) {
    return TrimLeft(SingleText(row.Field(field).AsSingle()));
}

} // namespace

bool ReasonListsCandidates(int reason) {
    // Relies on the reasons 0 to 5 being contiguous, so 99 or a negative code lists nothing.
    return reason >= kSeveralExactMatches && reason <= kAllSizesDiffer;
}

std::string CandidateListHeading(int reason) {
    switch (reason) {
    case kSeveralExactMatches:
        return "Βρέθηκαν περισσότερες από μία εγγραφές στο μητρώο ειδών";
    case kLengthDiffers:
        return "Βρέθηκαν αντικείμενα με διαφορετικό μήκος";
    case kWidthDiffers:
        return "Βρέθηκαν αντικείμενα με διαφορετικό πλάτος";
    case kHeightDiffers:
        return "Βρέθηκαν αντικείμενα με διαφορετικό ύψος";
    case kFourthSizeDiffers:
        return "Βρέθηκαν αντικείμενα με διαφορετικό μήκος σταθερού";
    case kAllSizesDiffer:
        return "Βρέθηκαν αντικείμενα με διαφορετικές διαστάσεις";
    default:
        return "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν";
    }
}

std::string CandidateLine(int reason, const Recordset& row) {
    switch (reason) {
    case kSeveralExactMatches:
        // "Eνεργό" begins with the Latin capital E, as the system has always shown it.
        return row.Field("TOBJ_ST").AsLong() == 0 ? "Status : Ανενεργό"
                                                  : "Status : E"
                                                    "νεργό";
    case kLengthDiffers:
        return "Μήκος : " + SizeText(row, "TOBJ_L");
    case kWidthDiffers:
        return "Πλάτος : " + SizeText(row, "TOBJ_W");
    case kHeightDiffers:
        return "Ύψος : " + SizeText(row, "TOBJ_H");
    case kFourthSizeDiffers:
        return "Σταθερό : " + SizeText(row, "TOBJ_STAU");
    case kAllSizesDiffer:
        // The brackets hold length, width and height in that order, and the fourth size follows
        // after "Σταθερό:".
        return "Διαστάσεις : (" + SizeText(row, "TOBJ_L") + "," + SizeText(row, "TOBJ_W") + "," +
               SizeText(row, "TOBJ_H") + ") Σταθερό:" + SizeText(row, "TOBJ_STAU");
    default:
        return {};
    }
}

std::vector<std::string> CandidateLines(int reason, Recordset& candidates) {
    std::vector<std::string> lines;
    if (!ReasonListsCandidates(reason))
        return lines;
    // The loop starts at MoveFirst, so any earlier cursor position is ignored, and it leaves the
    // recordset at Eof.
    for (candidates.MoveFirst(); !candidates.Eof(); candidates.MoveNext())
        lines.push_back(CandidateLine(reason, candidates));
    return lines;
}

std::string DesignObjectCaption(const AnalyshClass& item) {
    // The loop indexes codes by kind, so kParamCA must be 0 and the kinds up to kParamSA must be
    // six consecutive values in this order.
    const int codes[] = {item.ca, item.sc, item.gr, item.sg, item.ass, item.sa};
    std::string caption;
    for (int kind = kParamCA; kind <= kParamSA; ++kind) {
        if (kind != kParamCA)
            caption += ", ";
        caption += GetParamText(kind, codes[kind]);
    }
    // Each of the four numbers is trimmed of leading blanks before it is joined into the caption.
    return caption + " (" + TrimLeft(SingleTextDot(item.l)) + "x" +
           TrimLeft(SingleTextDot(item.w)) + "x" + TrimLeft(SingleTextDot(item.h)) + ") (" +
           TrimLeft(SingleText(item.st)) + ")";
}

std::string SelectedCandidateAnswer(int line) {
    return kSelectedCandidateAnswer + std::to_string(line);
}

std::string RegisterObjectAnswer(std::string_view label3Tag) {
    const std::string id = TrimLeft(label3Tag);
    // Trimming first means a tag of only blanks also counts as empty.
    return id.empty() ? std::string() : kRegisterObjectAnswer + id;
}

} // namespace analysis
