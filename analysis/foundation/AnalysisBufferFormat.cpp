/*
 * Writes the current analysis into a transfer buffer and reads it back through the shared value
 * stream, whose buffer handle and ReadFailed, WriteFailed and UnfitValue fields these functions
 * set and test. A stored analysis is a head (signature, then for the current signature the
 * catalogue name, version, uid and currency), the profit percentage, a line count, and per line
 * its position, a 0, its key and the fields of LineFields. Writing and reading restart the stream
 * at the start of its current buffer, so callers point the stream at the buffer first, as
 * CreateAnalysisBuffer and LoadAnalysisFromHostObj do.
 */
#include "analysis/foundation/AnalysisBufferFormat.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/CatalogueLookups.h"
#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace analysis {

using morvi::CatalogueInfo;
using morvi::CharCount;
using morvi::CurrentCatalogue;
using morvi::FitTransString;
using morvi::FitWidth;
using morvi::IO_BYTE;
using morvi::IO_DOUBLE;
using morvi::IO_INTEGER;
using morvi::IO_LONG;
using morvi::IO_SINGLE;
using morvi::IO_STRING;
using morvi::kTransDamagedMessage;
using morvi::kTransStringMax;
using morvi::LoadPrev72DefaultCatalogue;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::NotFiniteName;
using morvi::ReadTransByte;
using morvi::ReadTransDouble;
using morvi::ReadTransInteger;
using morvi::ReadTransLong;
using morvi::ReadTransSingle;
using morvi::ReadTransString;
using morvi::SingleText;
using morvi::StartTransStream;
using morvi::TransBoolean;
using morvi::TransValueStream;
using morvi::Ui;
using morvi::WriteTransItem;

namespace {

// An Ok-only box with no title or icon; every message of this file goes through it.
void ShowError(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "", MsgIcon::None);
}

// The fields of one stored line after its position, its constant 0 and its key, in their
// stored order and kinds. One list for the writer and the reader, so the two cannot drift.
template <class Io> void LineFields(Io& io, AnalyshClass& line) {
    io.Byte(line.status);
    io.Long(line.Parent);
    io.Long(line.Creator);
    io.Byte(line.ctype);
    io.Byte(line.qtype);
    io.Long(line.RECID);
    io.Integer(line.ca);
    io.Integer(line.sc);
    io.Integer(line.gr);
    io.Integer(line.sg);
    io.Integer(line.ass);
    io.Integer(line.sa);
    io.Single(line.l);
    io.Single(line.w);
    io.Single(line.h);
    io.Single(line.st);
    // A slot kept in the stored layout: the writer puts 0 and the reader reads and drops the
    // value.
    io.ZeroLong();
    io.Integer(line.Md);
    io.Integer(line.CT);
    io.Integer(line.cl);
    io.Single(line.price);
    io.Integer(line.tk);
    io.Integer(line.handle);
    io.Text(line.code);
    io.Long(line.IDRedir);
    io.Byte(line.TypeRedir);
    io.Text(line.descr);
    io.Text(line.Name);
    io.Long(line.fun_l);
    io.Long(line.fun_w);
    io.Long(line.fun_h);
    io.Long(line.fun_st);
    io.ZeroLong();
    io.Long(line.fun_noofitems);
    io.Integer(line.handle_indication);
    // The captions go through a copy, kept when reading changed them.
    const ColumnCaptions before = line.captions ? *line.captions : ColumnCaptions();
    ColumnCaptions captions = before;
    for (std::string& text : captions.headers)
        io.Text(text);
    for (std::string& text : captions.footers)
        io.Text(text);
    // On writing the texts are unchanged, so lines of one catalogue row keep sharing their
    // captions. On reading into a fresh line, a new record is made only when some text is not
    // empty, so all-empty captions stay nullptr.
    if (captions != before)
        line.captions = std::make_shared<const ColumnCaptions>(std::move(captions));
    for (std::string* text :
         {&line.colfun1, &line.colfun2, &line.colfun3, &line.colfun4, &line.colfun5}) {
        io.Text(*text);
    }
    io.Text(line.TimhFun);
    io.Text(line.notes);
    // Stored as an integer through TransBoolean; the reader takes any non-zero value as true.
    io.Boolean(line.show);
    io.Text(line.prnfl);
    io.Long(line.yl_id);
    io.Byte(line.yl_omad_allow);
    io.Byte(line.yl_omad_type);
    io.Double(line.yl_omad_diast);
    io.Single(line.yl_omad_pros_mhkos);
    io.Long(line.yl_promid);
    io.Text(line.yl_prom_name);
    io.Text(line.yl_per_prom);
    io.Double(line.yl_timh);
    io.Integer(line.yl_trop_kostol);
}

// A text as a stream holds it: a longer one is cut, after the stream's own message.
void WriteText(const std::string& text) {
    // A text longer than kTransStringMax by CharCount shows a message box and is written fitted by
    // FitTransString; writing goes on, so the analysis is still stored.
    if (CharCount(text) > kTransStringMax) {
        ShowError("Error: IO_STRING too big");
        WriteTransItem(FitTransString(text), IO_STRING);
    } else {
        WriteTransItem(text, IO_STRING);
    }
}

struct LineWriter {
    void Byte(std::uint8_t v) { WriteTransItem(v, IO_BYTE); }
    void Integer(std::int16_t v) { WriteTransItem(v, IO_INTEGER); }
    void Long(std::int32_t v) { WriteTransItem(v, IO_LONG); }
    void Single(float v) { WriteTransItem(v, IO_SINGLE); }
    void Double(double v) { WriteTransItem(v, IO_DOUBLE); }
    void Text(const std::string& v) { WriteText(v); }
    void Boolean(bool v) { WriteTransItem(TransBoolean(v), IO_INTEGER); }
    void ZeroLong() { WriteTransItem(0, IO_LONG); }
};

struct LineReader {
    void Byte(std::uint8_t& v) { v = ReadTransByte(); }
    void Integer(std::int16_t& v) { v = ReadTransInteger(); }
    void Long(std::int32_t& v) { v = ReadTransLong(); }
    void Single(float& v) { v = ReadTransSingle(); }
    void Double(double& v) { v = ReadTransDouble(); }
    void Text(std::string& v) { v = ReadTransString(); }
    void Boolean(bool& v) { v = ReadTransInteger() != 0; }
    void ZeroLong() { ReadTransLong(); }
};

bool ReadFailed() {
    return TransValueStream().ReadFailed;
}

enum class HeadRead { Ok, Damaged, UnknownSignature, NoCatalogue };

// Restarts the stream at the start of its current buffer. Under the current signature the
// catalogue fields are all read before record is touched; under the first signature no catalogue
// fields are read, and record takes the catalogue LoadPrev72DefaultCatalogue finds only when it
// answers "OK". In every other case record is left as it was.
HeadRead ReadHead(CatalogueInfo& record, std::string& signature) {
    StartTransStream(TransValueStream().TransBufferHandle);
    signature = ReadTransString();
    if (ReadFailed()) {
        return HeadRead::Damaged;
    }
    if (signature == kAnalysisSignature) {
        std::string name = ReadTransString();
        std::string version = ReadTransString();
        std::string uid = ReadTransString();
        std::int32_t currency = ReadTransLong();
        if (ReadFailed()) {
            return HeadRead::Damaged;
        }
        record.SetName(name);
        record.SetVer(version);
        record.SetUid(uid);
        record.TIM_CURRENCY = currency;
        return HeadRead::Ok;
    }
    if (signature == kAnalysisSignatureV1) {
        CatalogueInfo found = record;
        if (LoadPrev72DefaultCatalogue(found) != "OK") {
            return HeadRead::NoCatalogue;
        }
        record = found;
        return HeadRead::Ok;
    }
    return HeadRead::UnknownSignature;
}

// The lines after the head; false when the data ends before them or holds a value no writer
// makes, which `unfit` then names ("" otherwise).
bool ReadLines(AnalyshCollection& lines, std::string& unfit) {
    // A negative count is treated like a failed read.
    std::int32_t count = ReadTransLong();
    if (ReadFailed() || count < 0) {
        return false;
    }
    LineReader reader;
    for (std::int32_t i = 1; i <= count; ++i) {
        ReadTransLong();    // its position
        ReadTransInteger(); // 0
        ReadTransString();  // its key: a line read back has none
        // The key read above is discarded and the line is added under none; ClientSerial 1 matches
        // the client serial that ReadAnalysisBuffer sets.
        auto line = lines.Add();
        line->ClientSerial = 1;
        LineFields(reader, *line);
        // The reason carries the line number and the count, 3 and 10 for the third of ten lines.
        // The stream's failure flag is checked once per line, after all its fields.
        if (!TransValueStream().UnfitValue.empty()) {
            unfit = "μια τιμή της γραμμής " + std::to_string(i) + " από " + std::to_string(count) +
                    " είναι " + TransValueStream().UnfitValue;
        }
        if (ReadFailed()) {
            return false;
        }
    }
    return true;
}

// The message for damaged data, with what is wrong when that is known.
std::string DamagedMessage(const std::string& reason) {
    return reason.empty() ? std::string(kTransDamagedMessage)
                          : std::string(kTransDamagedMessage) + ": " + reason;
}

constexpr const char* kNoRoomMessage =
    "Σφάλμα: Η ανάλυση δεν χώρεσε στην περιοχή μεταφοράς της και δεν αποθηκεύτηκε.";

// Writes the head and every line into the current buffer from position 0. Answers why the
// analysis was not written whole ("" when it was): a number that its stored kind cannot hold
// is named; a buffer that refused the bytes is the area's want of room.
std::string WriteAnalysis() {
    // The profit percentage is checked before anything is written: StoredProfitPercent gives
    // nothing for a value outside a 16-bit integer, and WriteFailed is set so the stream shows the
    // failure too.
    auto& stream = TransValueStream();
    StartTransStream(stream.TransBufferHandle);
    const float profitPercent = Settings().ProfitPercent;
    const std::optional<std::int16_t> profit = StoredProfitPercent(profitPercent);
    if (!profit) {
        stream.WriteFailed = true;
        return "Σφάλμα: Η ανάλυση δεν αποθηκεύτηκε: το ποσοστό κέρδους " +
               SingleText(profitPercent) +
               " δεν χωρά στον ακέραιο της αποθηκευμένης ανάλυσης (από -32768 έως 32767).";
    }
    const CatalogueInfo& catalogue = CurrentCatalogue();
    const AnalyshCollection& lines = Analysis().AnalyshWorkList;
    try {
        WriteTransItem(kAnalysisSignature, IO_STRING);
        WriteTransItem(FitWidth(catalogue.TIM_NAME, CatalogueInfo::kNameWidth), IO_STRING);
        WriteTransItem(FitWidth(catalogue.TIM_VER, CatalogueInfo::kVerWidth), IO_STRING);
        WriteTransItem(FitWidth(catalogue.TIM_UID, CatalogueInfo::kUidWidth), IO_STRING);
        WriteTransItem(catalogue.TIM_CURRENCY, IO_LONG);
        WriteTransItem(*profit, IO_INTEGER);
        WriteTransItem(lines.Count(), IO_LONG);
        LineWriter writer;
        std::int32_t position = 0;
        // The range for closes the collection's gap, and positions are counted from 1 in walk
        // order, so the last one equals the count written above.
        for (const auto& line : lines) {
            WriteTransItem(++position, IO_LONG);
            WriteTransItem(0, IO_INTEGER);
            WriteText(line->key);
            LineFields(writer, *line);
        }
    } catch (const std::exception& unfit) { // a value beyond its kind's range
        stream.WriteFailed = true;
        return std::string("Σφάλμα: Η ανάλυση δεν αποθηκεύτηκε: ") + unfit.what() + ".";
    }
    // A WriteFailed set by the stream during the writes, with no throw, is reported as want of
    // room.
    return stream.WriteFailed ? kNoRoomMessage : "";
}

} // namespace

bool CreateAnalysisBuffer() {
    // A handle of 0 means no buffer was made, reported as want of room. On success the stream
    // stays on the new buffer.
    std::int32_t handle = InitTransBuffer(kAnalysisBufferSize);
    StartTransStream(handle);
    const std::string unwritten = handle != 0 ? WriteAnalysis() : kNoRoomMessage;
    if (unwritten.empty()) {
        return true;
    }
    // On failure the buffer is freed and the stream reset to handle 0 rather than left on the
    // freed handle.
    FreeTransBuffer(handle);
    StartTransStream(0);
    ShowError(unwritten);
    return false;
}

// Rewrites the stream's current buffer from its start; unlike CreateAnalysisBuffer it shows no
// message on failure, only the one for a cut text.
bool WriteAnalysisBuffer() {
    return WriteAnalysis().empty();
}

// Reads only the head, without the profit or the lines, and shows no message.
bool ReadAnalysisBufferHeader(CatalogueInfo& record) {
    std::string signature;
    return ReadHead(record, signature) == HeadRead::Ok;
}

bool ReadAnalysisBuffer() {
    auto& state = Analysis();
    // Everything is read into locals first; the state's catalogue, profit and work list change
    // only after the whole buffer was read, so a failed read leaves the loaded analysis as it was.
    CatalogueInfo head = state.BufferCatalogue;
    std::string signature;
    HeadRead headRead = ReadHead(head, signature);
    std::int16_t profit = 0;
    AnalyshCollection lines;
    std::string unfit;
    bool whole = headRead == HeadRead::Ok;
    if (whole) {
        profit = ReadTransInteger();
        whole = ReadLines(lines, unfit); // fails too when the percentage was missing
    }
    if (!whole) {
        if (headRead == HeadRead::UnknownSignature) {
            ShowError("Error: Wrong version " + signature);
        } else if (headRead != HeadRead::NoCatalogue) {
            ShowError(DamagedMessage(unfit));
        }
        return false;
    }
    state.BufferCatalogue = head;
    // The stored 16-bit percentage becomes the float setting.
    Settings().ProfitPercent = profit;
    state.AnalyshWorkList = std::move(lines);
    ClientIndex().CurrentClientSerial = 1;
    return true;
}

bool LoadAnalysisFromHostObj() {
    auto& state = Analysis();
    // The object's total is checked before its buffer is read, and AnalysisTotal is set only after
    // the read succeeded.
    const float total = state.CurrentObjRecord.ObjPrice();
    if (!std::isfinite(total)) { // no analysis is stored with such a total
        ShowError(DamagedMessage("το σύνολο της ανάλυσης είναι " + NotFiniteName(total)));
        return false;
    }
    StartTransStream(state.CurrentObjRecord.BufHandle());
    if (!ReadAnalysisBuffer()) {
        return false;
    }
    state.AnalysisTotal = total;
    return true;
}

} // namespace analysis
