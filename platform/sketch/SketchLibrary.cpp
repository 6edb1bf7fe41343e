/*
 * Reads a sketch library text line by line into numbered sketches, collecting every fault with its
 * line number. LibraryParser keeps the sketch being read in current_. SKETCH opens it; SIZES,
 * FRAME, LINE, RECT and ARC add to it; END, the next SKETCH or the end of the text stores it in
 * the map by number. ReadSketchLibrary loads a whole file and passes it to ParseSketchLibrary, and
 * EffectiveSizes merges a drawing's sizes with the sketch's SIZES values.
 */
#include "platform/sketch/SketchLibrary.h"

#include "platform/text/Utf8.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace morvi {

namespace {

// Everything from the first ";" is dropped, then blanks at both ends. A trailing '\r' goes too, so
// files with CRLF line ends read the same.
std::string_view StripComment(std::string_view line) {
    const std::size_t semicolon = line.find(';');
    if (semicolon != std::string_view::npos)
        line = line.substr(0, semicolon);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

// The command word and the rest of the line.
std::pair<std::string, std::string_view> SplitCommand(std::string_view line) {
    // The command word is folded to upper case, so "sketch" and "Sketch" both match "SKETCH".
    std::size_t end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    std::string_view rest = line.substr(end);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    return {FoldCase(line.substr(0, end)), rest};
}

// Comma-separated expressions; nothing (with error) when one is faulty or the count is wrong.
std::optional<std::vector<SketchExpr>> ParseArgs(std::string_view text, std::size_t count,
                                                 std::string& error) {
    // The text is split at every comma and each piece is parsed. A trailing comma, as in "0, 0,
    // L,", leaves an empty piece, which fails with "expression ends early". An empty argument list
    // fails the same way.
    std::vector<SketchExpr> args;
    while (true) {
        const std::size_t comma = text.find(',');
        std::optional<SketchExpr> expr = SketchExpr::Parse(text.substr(0, comma), error);
        if (!expr)
            return std::nullopt;
        args.push_back(std::move(*expr));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (args.size() != count) {
        error =
            std::to_string(count) + " values expected, " + std::to_string(args.size()) + " given";
        return std::nullopt;
    }
    return args;
}

class LibraryParser {
public:
    SketchLibrary Run(std::string_view text) {
        std::size_t start = 0;
        // Using <= reads a last line that has no '\n'. A text ending in '\n' gives one extra empty
        // line, which Line skips.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            ++lineNo_;
            Line(StripComment(text.substr(start, end - start)));
            start = end + 1;
        }
        // A sketch still open at the end is stored by Close with its fault, so it is kept but
        // never drawn.
        if (current_)
            Fault("sketch " + std::to_string(current_->number) + " has no END");
        Close();
        return std::move(library_);
    }

private:
    void Line(std::string_view line) {
        if (line.empty())
            return;
        auto [command, rest] = SplitCommand(line);
        // SKETCH is checked before current_ because it is the one command allowed outside a
        // sketch.
        if (command == "SKETCH")
            return Open(rest);
        if (!current_)
            return Fault("\"" + command + "\" outside a sketch");
        if (command == "END")
            return Close();
        std::string error;
        // SIZES is evaluated once with all sizes 0, and a failed value counts as 0: "SIZES L, 56,
        // 1.8" gives 0, 56 and 1.8.
        if (command == "SIZES") {
            auto args = ParseArgs(rest, 3, error);
            if (args)
                current_->defaultSizes =
                    SketchSizes{(*args)[0].Eval({}).value_or(0), (*args)[1].Eval({}).value_or(0),
                                (*args)[2].Eval({}).value_or(0)};
        } else if (command == "FRAME") {
            // A later FRAME in the same sketch replaces an earlier one.
            auto args = ParseArgs(rest, 4, error);
            if (args)
                current_->frame = std::move(*args);
        } else if (command == "LINE" || command == "RECT" || command == "ARC") {
            const bool arc = command == "ARC";
            auto args = ParseArgs(rest, arc ? 5 : 4, error);
            if (args)
                current_->shapes.push_back({arc                 ? SketchShapeKind::Arc
                                            : command == "RECT" ? SketchShapeKind::Rect
                                                                : SketchShapeKind::Line,
                                            std::move(*args)});
        } else {
            error = "unknown command \"" + command + "\"";
        }
        // A faulty line adds nothing to the sketch but marks it with the fault.
        if (!error.empty())
            Fault(error);
    }

    // A SKETCH line while a sketch is open stores the open one with a "has no END" fault first.
    void Open(std::string_view rest) {
        if (current_) {
            Fault("sketch " + std::to_string(current_->number) + " has no END");
            Close();
        }
        std::size_t digits = rest.find_first_of(" \t");
        if (digits == std::string_view::npos)
            digits = rest.size();
        int number = 0;
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + digits, number);
        // The number runs up to the first blank: "SKETCH 11 Name" gives 11 and "Name". "1a" and
        // "-3" are both refused.
        if (digits == 0 || ec != std::errc() || end != rest.data() + digits || number < 0) {
            // The lines up to END belong to no sketch; they are read and dropped.
            Fault("no sketch number");
            current_ = Sketch{};
            current_->number = -1;
            return;
        }
        current_ = Sketch{};
        current_->number = number;
        current_->name = Trim(rest.substr(digits));
    }

    // Close drops the placeholder numbered -1. For a number already stored, the first sketch is
    // kept; the message gives the line where the second one closed and is not attached to either
    // sketch.
    void Close() {
        if (!current_)
            return;
        if (current_->number >= 0) {
            if (library_.sketches.count(current_->number) != 0)
                library_.errors.push_back("line " + std::to_string(lineNo_) + ": sketch " +
                                          std::to_string(current_->number) +
                                          " given twice; the first one is kept");
            else
                library_.sketches.emplace(current_->number, std::move(*current_));
        }
        current_.reset();
    }

    // Every fault goes to the library's list; only the first one is kept on the open sketch.
    void Fault(const std::string& why) {
        const std::string text = "line " + std::to_string(lineNo_) + ": " + why;
        library_.errors.push_back(text);
        if (current_ && current_->error.empty())
            current_->error = text;
    }

    SketchLibrary library_;
    std::optional<Sketch> current_;
    int lineNo_ = 0;
};

} // namespace

SketchLibrary ParseSketchLibrary(std::string_view text) {
    return LibraryParser().Run(text);
}

// The file is read in binary, so bytes reach the parser unchanged. A directory is refused like an
// unreadable file. Parse faults are not reported through error but through the result's errors.
std::optional<SketchLibrary> ReadSketchLibrary(const std::filesystem::path& file,
                                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file)) {
        error = "cannot read the sketch library " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSketchLibrary(text.str());
}

// Each size is replaced on its own: given 0, 50, 0 with SIZES 60, 56, 1.8 gives 60, 50, 1.8. A
// negative size is replaced as well.
SketchSizes EffectiveSizes(const Sketch& sketch, const SketchSizes& given) {
    if (!sketch.defaultSizes)
        return given;
    const SketchSizes& fallback = *sketch.defaultSizes;
    return {given.L > 0 ? given.L : fallback.L, given.W > 0 ? given.W : fallback.W,
            given.S > 0 ? given.S : fallback.S};
}

} // namespace morvi
