#include "host/HostScript.h"

#include "host/FakeHost.h"
#include "host/TranscriptText.h"
#include "platform/bridge/Node3D.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/NumberText.h"
#include "platform/session/ScriptedSession.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace host {

using morvi::ScriptedBox;
using morvi::ScriptedBoxKind;
using morvi::Session;

namespace {

// White space as a script line has it: blanks, tabs, and the CR of a file with CRLF line ends.
constexpr const char* kWhite = " \t\r";

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string TrimWhite(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kWhite);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// The words of a line; a word in double quotes may hold blanks (the quotes are dropped).
struct LineWords {
    std::vector<std::string> words;
    bool quoteOpen = false; // the line ends inside a quote
};

LineWords Words(const std::string& line) {
    LineWords read;
    std::string word;
    bool any = false;
    for (char c : line) {
        if (c == '"') {
            read.quoteOpen = !read.quoteOpen;
            any = true;
        } else if (IsWhite(c) && !read.quoteOpen) {
            if (any)
                read.words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any)
        read.words.push_back(word);
    return read;
}

// The rest of a line after its first `count` words.
std::string RestOf(const std::string& line, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        at = line.find_first_not_of(kWhite, at);
        at = line.find_first_of(kWhite, at);
    }
    return at == std::string::npos ? std::string() : TrimWhite(line.substr(at));
}

// A position in the solution written as decimal digits only; nothing for any other word.
std::optional<std::size_t> Position(const std::string& word) {
    std::size_t position = 0;
    const char* end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, position);
    if (word.empty() || fault != std::errc() || stop != end)
        return std::nullopt;
    return position;
}

// Queues the answer of a line whose first word is "answer", with the line's number (from 1);
// answers why the line is no answer, or "" when it was queued. The words of a dialog's answer go
// to the dialog as they are written.
std::string QueueAnswer(const std::string& line, const std::vector<std::string>& words,
                        std::size_t number) {
    const std::string kind = words.size() >= 2 ? words[1] : std::string();
    if (kind == "msg" && words.size() == 3) {
        const auto result = morvi::MsgResultFromName(words[2]);
        if (!result)
            return "no such button: " + words[2];
        Session().AnswerMsg(*result, number);
        return "";
    }
    if (kind == "input") {
        Session().AnswerInput(RestOf(line, 2), number);
        return "";
    }
    if (kind == "dialog" && words.size() >= 3) {
        morvi::ScriptedDialogAnswer answer;
        answer.dialog = words[2];
        for (std::size_t i = 3; i < words.size(); ++i) {
            const std::size_t equals = words[i].find('=');
            if (equals == std::string::npos)
                return "a value without \"=\": " + words[i];
            const std::string control = words[i].substr(0, equals);
            const std::string value = words[i].substr(equals + 1);
            if (control == "tag")
                answer.tag = value;
            else
                answer.values[control] = value;
        }
        Session().AnswerDialog(answer, number);
        return "";
    }
    return "μια απάντηση γράφεται \"answer msg <κουμπί>\", \"answer input <κείμενο>\" ή "
           "\"answer dialog <όνομα> [<πεδίο>=<τιμή>]...\"";
}

// What follows a step's name.
enum class StepWords { None, Position, OnOff, PlugIn };

// What follows the step named; nothing when there is no such step.
std::optional<StepWords> WordsAfter(const std::string& step) {
    if (step == "tool" || step == "calc")
        return StepWords::PlugIn;
    if (step == "edit" || step == "reload" || step == "delete" || step == "record")
        return StepWords::Position;
    if (step == "accept")
        return StepWords::OnOff;
    if (step == "objects" || step == "printlist" || step == "parts")
        return StepWords::None;
    return std::nullopt;
}

// Why the words are not a step as the script's lines are written; "" when they are one.
std::string StepError(const std::vector<std::string>& words) {
    const std::string& step = words[0];
    const std::optional<StepWords> after = WordsAfter(step);
    if (!after)
        return "no such step: " + step;
    switch (*after) {
    case StepWords::None:
        return words.size() == 1 ? "" : "το βήμα " + step + " δεν παίρνει τίποτα μετά";
    case StepWords::Position:
        return words.size() == 2 && Position(words[1])
                   ? ""
                   : "το βήμα " + step + " παίρνει τη θέση ενός αντικειμένου (1, 2, ...)";
    case StepWords::OnOff:
        return words.size() == 2 && (words[1] == "on" || words[1] == "off")
                   ? ""
                   : "το βήμα " + step + " παίρνει on ή off";
    case StepWords::PlugIn:
        return words.size() >= 2 ? "" : "το βήμα " + step + " παίρνει το όνομα ενός πρόσθετου";
    }
    return "";
}

// A box on its line, its texts as the transcript shows them.
std::string BoxLine(const ScriptedBox& box) {
    const std::string text = TranscriptText(box.text);
    const std::string answer = TranscriptText(box.answer);
    switch (box.kind) {
    case ScriptedBoxKind::Message:
        return "message \"" + text + "\"" +
               (box.title.empty() ? "" : " [" + TranscriptText(box.title) + "]") + " -> " + answer;
    case ScriptedBoxKind::Input:
        return "input \"" + text + "\" -> \"" + answer + "\"";
    case ScriptedBoxKind::Dialog:
        return "dialog " + text + " -> " + (answer.empty() ? "(no tag)" : answer);
    case ScriptedBoxKind::Refusal:
        return "dialog " + text + " -> refused";
    }
    return text;
}

// The rows of a query on the print database, or nothing after a line that says why.
std::optional<morvi::Recordset> PrintDbRows(const StandInHost& host, const std::string& sql,
                                            std::ostream& out) {
    const std::string path =
        (std::filesystem::path(host.Settings().mainFolder) / "files" / "prndb.mdb").string();
    morvi::Database db;
    std::optional<morvi::Recordset> rows;
    if (db.Open(path, true))
        rows = db.OpenRecordset(sql);
    if (!rows)
        out << "  the print database cannot be read: " << TranscriptText(path) << "\n";
    return rows;
}

void PrintList(const StandInHost& host, std::ostream& out) {
    std::optional<morvi::Recordset> rows =
        PrintDbRows(host,
                    "SELECT descr, model, posot, price FROM prn1 ORDER BY parentkey, "
                    "parentkey1, parentkey2, parentkey3, parentkey4, parentkey5, "
                    "parentkey6, parentkey7, parentkey8, parentkey9, parentkey10, "
                    "parentkey11, parentkey12, tmpkey",
                    out);
    if (!rows)
        return;
    for (; !rows->Eof(); rows->MoveNext()) {
        out << "  " << TranscriptText(morvi::TrimRight(rows->Field("descr").AsText())) << " | "
            << TranscriptText(morvi::Trim(rows->Field("model").AsText())) << " | "
            << TranscriptText(morvi::Trim(rows->Field("posot").AsText())) << " | "
            << TranscriptText(morvi::Trim(rows->Field("price").AsText())) << "\n";
    }
}

// The wardrobe parts the last export wrote: count, class codes, nominal and real sizes (cm) and
// model, type and colour, one line per row.
void PrintParts(const StandInHost& host, std::ostream& out) {
    std::optional<morvi::Recordset> rows = PrintDbRows(host, "SELECT * FROM TimObjs", out);
    if (!rows)
        return;
    auto sizes = [&rows](const char* const(&names)[4]) {
        std::string text;
        for (const char* name : names)
            text +=
                (text.empty() ? "" : " x ") + morvi::SingleTextDot(rows->Field(name).AsSingle());
        return text;
    };
    for (; !rows->Eof(); rows->MoveNext()) {
        std::string codes;
        for (const char* name : {"TOBJ_CA", "TOBJ_SC", "TOBJ_GR", "TOBJ_SG", "TOBJ_AS", "TOBJ_SA"})
            codes += (codes.empty() ? "" : ".") + std::to_string(rows->Field(name).AsLong());
        out << "  " << morvi::SingleTextDot(rows->Field("NoofItems").AsSingle()) << " x " << codes
            << " " << sizes({"TOBJ_L", "TOBJ_W", "TOBJ_H", "TOBJ_ST"}) << " real "
            << sizes({"Rsize_L", "Rsize_W", "Rsize_H", "Rsize_ST"}) << " spec "
            << rows->Field("ID_SMD_MD").AsLong() << "," << rows->Field("ID_SMD_CT").AsLong() << ","
            << rows->Field("ID_SMD_CL").AsLong() << "\n";
    }
    if (rows->RecordCount() == 0)
        out << "  (no parts)\n";
}

// The fields of an object's record that the plug-ins fill, and the node tree the host holds.
void PrintRecord(const StandInHost& host, const FakeHostObject& object, std::ostream& out) {
    const morvi::HostObjRecord& r = object.record;
    out << "  \"" << TranscriptText(r.ObjTitle()) << "\" DimX " << morvi::SingleTextDot(r.DimX())
        << " DimY " << morvi::SingleTextDot(r.DimY()) << " DimZ " << morvi::SingleTextDot(r.DimZ())
        << " ObjAttr " << r.ObjAttr() << " ObjKind " << r.ObjKind() << " CatalogueId "
        << r.CatalogueId() << " BufLength " << r.BufLength() << "\n";
    const auto nodes = host.ObjectNodes();
    const auto root = nodes.find(object.id);
    if (root == nodes.end())
        out << "  no node tree\n";
    else
        out << "  node tree: root and " << morvi::NodeChildren(root->second).size()
            << " nodes under it\n";
}

// Runs one step, its words as StepError takes them; false when it cannot be run.
bool RunStep(StandInHost& host, const std::string& line, const std::vector<std::string>& words,
             std::ostream& out, std::string& error) {
    const std::string& step = words[0];
    if (step == "objects") {
        for (const std::string& object : host.ObjectLines())
            out << "  " << TranscriptText(object) << "\n";
        if (host.ObjectLines().empty())
            out << "  (no objects)\n";
        return true;
    }
    if (step == "accept") {
        FakeHost::Instance().SetAccept(words[1] == "on");
        return true;
    }
    if (step == "printlist") {
        PrintList(host, out);
        return true;
    }
    if (step == "parts") {
        PrintParts(host, out);
        return true;
    }
    if (step == "tool" || step == "calc") {
        const PlugInLibrary* plugIn = host.FindPlugIn(RestOf(line, 1));
        if (plugIn == nullptr) {
            error = "no plug-in " + RestOf(line, 1);
            return false;
        }
        if (step == "tool") {
            out << "  answer " << host.RunTool(*plugIn) << "\n";
            return true;
        }
        const std::optional<float> total = host.Calculate(*plugIn);
        if (!total) {
            error = "the plug-in " + plugIn->Name() + " has no calculation";
            return false;
        }
        out << "  total " << morvi::SingleTextDot(*total) << "\n";
        return true;
    }
    // the steps on one object
    const std::size_t position = Position(words[1]).value_or(0);
    std::optional<std::int32_t> result;
    const auto& objects = FakeHost::Instance().Objects();
    if (step == "record" && position >= 1 && position <= objects.size()) {
        PrintRecord(host, objects[position - 1], out);
        return true;
    }
    if (step == "edit")
        result = host.EditObject(position);
    else if (step == "reload")
        result = host.ReloadObject(position);
    else if (step == "delete")
        result = host.DeleteObject(position);
    if (!result) {
        error = "no object " + words[1];
        return false;
    }
    out << "  answer " << *result << "\n";
    return true;
}

// Prints the boxes shown since the record held `shown` of them; false when one of them was
// not answered as the script says (its failure names the line of the answer it took or found in
// its way).
bool PrintBoxes(std::size_t shown, std::ostream& out) {
    bool answered = true;
    const auto& record = Session().Record();
    for (std::size_t i = shown; i < record.size(); ++i) {
        out << "  " << BoxLine(record[i]) << "\n";
        if (!record[i].failure.empty()) {
            out << "  FAILED: ";
            if (record[i].answerLine > 0)
                out << "line " << record[i].answerLine << ": ";
            out << TranscriptText(record[i].failure) << "\n";
            answered = false;
        }
    }
    return answered;
}

// Says why the objects could not be kept, when the host could not keep them since it was last
// asked; false then.
bool ReportKept(StandInHost& host, std::ostream& out) {
    const std::string unkept = host.TakeSaveError();
    if (unkept.empty())
        return true;
    out << "  FAILED: the objects could not be kept: " << TranscriptText(unkept) << "\n";
    return false;
}

// Whether a line, white space trimmed, is read at all: empty lines and notes are not.
bool Skipped(const std::string& line) {
    return line.empty() || line[0] == '#';
}

} // namespace

HostScript::HostScript(std::istream& script) {
    for (std::string line; std::getline(script, line);)
        lines_.push_back(line);
}

HostScript::Line HostScript::Read(const std::string& line, std::ostream& out) {
    // A line that is not exactly an answer or a step fails with its number; nothing of it is
    // run.
    Line read;
    const LineWords words = Words(line);
    read.words = words.words;
    read.answer = !read.words.empty() && read.words[0] == "answer";
    const bool input = read.answer && read.words.size() >= 2 && read.words[1] == "input";
    std::string error;
    if (read.words.empty() || (words.quoteOpen && !input)) // an input's text is taken as written
        error = "εισαγωγικά που δεν κλείνουν";
    else if (read.answer)
        error = QueueAnswer(line, read.words, next_ + 1);
    else
        error = StepError(read.words);
    if (!error.empty()) {
        out << "line " << next_ + 1 << ": " << TranscriptText(error) << "\n";
        ++failed_;
    }
    read.readable = error.empty();
    return read;
}

void HostScript::QueueOpeningAnswers(std::ostream& out) {
    Session().SetScripted(true);
    for (; next_ < lines_.size(); ++next_) {
        const std::string line = TrimWhite(lines_[next_]);
        if (Skipped(line))
            continue;
        const std::vector<std::string> words = Words(line).words;
        if (words.empty() || words[0] != "answer")
            return;
        Read(line, out);
    }
}

void HostScript::ReportOpening(std::size_t shown, std::ostream& out) {
    if (!PrintBoxes(shown, out))
        ++failed_;
}

void HostScript::ReportOpeningKept(StandInHost& host, std::ostream& out) {
    if (!ReportKept(host, out))
        ++failed_;
}

int HostScript::Run(StandInHost& host, std::ostream& out) {
    Session().SetScripted(true);
    for (; next_ < lines_.size(); ++next_) {
        const std::string line = TrimWhite(lines_[next_]);
        if (Skipped(line))
            continue;
        const Line read = Read(line, out);
        if (!read.readable || read.answer)
            continue;
        out << "> " << TranscriptText(line) << "\n";
        const std::size_t shown = Session().Record().size();
        FakeHost::Instance().ClearLog();
        std::ostringstream result;
        std::string error;
        const bool ran = RunStep(host, line, read.words, result, error);
        const bool answered = PrintBoxes(shown, out);
        out << result.str();
        if (!FakeHost::Instance().Log().empty()) {
            out << "  host commands:";
            for (std::int32_t command : FakeHost::Instance().CommandNumbers())
                out << " " << command;
            out << "\n";
        }
        if (!ran)
            out << "  FAILED: " << TranscriptText(error) << "\n";
        const bool kept = ReportKept(host, out);
        if (!ran || !answered || !kept)
            ++failed_;
    }
    if (Session().Pending() > 0) {
        out << "not taken: " << Session().Pending() << " answer(s)\n";
        ++failed_;
    }
    out << (failed_ == 0 ? "all steps passed\n" : std::to_string(failed_) + " step(s) failed\n");
    return failed_ == 0 ? 0 : 1;
}

int RunHostScript(StandInHost& host, std::istream& script, std::ostream& out) {
    return HostScript(script).Run(host, out);
}

} // namespace host
