#include "platform/reports/ReportRenderer.h"

#include "platform/files/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <vector>

namespace morvi {

namespace {

constexpr double kBodyPointSize = 9;
constexpr double kTitlePointSize = 13;
constexpr double kLetterheadHeightMm = 18;
constexpr double kPictureHeightMm = 70;
constexpr double kIndentMm = 4;
constexpr double kColumnGapMm = 3; // between the texts of neighbouring columns
constexpr double kPageNumberHeightMm = 8;
constexpr double kMarginMm = 12;

const QString kFontFamily = QStringLiteral("DejaVu Sans");

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

double MmToDevice(double mm, const QPagedPaintDevice& device) {
    return mm * device.logicalDpiY() / 25.4;
}

// Sizes of pictures inside the text document are given at the screen's 96 dots per inch; the
// layout scales them to the device.
double MmToDocumentPicture(double mm) {
    return mm * 96 / 25.4;
}

// A picture file, or a null image when it is missing or unreadable.
QImage LoadPicture(const std::string& path) {
    if (path.empty())
        return {};
    return QImage(Q(path));
}

// A number of a text: digits, with "," or "." between them and a sign before them.
bool IsNumber(const QString& word) {
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d+(?:[.,]\\d+)*$"));
    return number.match(word).hasMatch();
}

// A word as the size words below are written: small letters without accents.
QString Folded(const QString& word) {
    QString folded;
    for (const QChar c : word.toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c == QChar(0x03C2) ? QChar(0x03C3) : c; // final sigma as sigma
    }
    return folded;
}

// The units that follow the number of a size in the print lists ("268,9 cm", "0,403 m²").
bool IsUnit(const QString& word) {
    static const QSet<QString> units = {
        QStringLiteral("mm"),   QStringLiteral("cm"),   QStringLiteral("dm"),
        QStringLiteral("m"),    QStringLiteral("km"),   QStringLiteral("mm²"),
        QStringLiteral("cm²"),  QStringLiteral("m²"),   QStringLiteral("m2"),
        QStringLiteral("m³"),   QStringLiteral("m3"),   QStringLiteral("kg"),
        QStringLiteral("gr"),   QStringLiteral("g"),    QStringLiteral("lt"),
        QStringLiteral("ml"),   QStringLiteral("%"),    QStringLiteral("τεμ."),
        QStringLiteral("τεμ"),  QStringLiteral("τμχ."), QStringLiteral("τμχ"),
        QStringLiteral("τ.μ."), QStringLiteral("μ."),   QStringLiteral("εκ."),
        QStringLiteral("χιλ."), QStringLiteral("κιλ.")};
    return units.contains(Folded(word));
}

// The label before the number of a size: an abbreviation ("Μήκ.", "Εμβ."), a word ending in ":"
// ("Μήκος:"), or a size named in full ("Ύψος").
bool IsLabel(const QString& word) {
    static const QSet<QString> names = {
        QStringLiteral("μηκοσ"),  QStringLiteral("πλατοσ"),    QStringLiteral("υψοσ"),
        QStringLiteral("παχοσ"),  QStringLiteral("βαθοσ"),     QStringLiteral("εμβαδον"),
        QStringLiteral("εμβαδο"), QStringLiteral("διαμετροσ"), QStringLiteral("βαροσ"),
        QStringLiteral("ογκοσ"),  QStringLiteral("περιμετροσ")};
    if (word.isEmpty() || IsNumber(word) || IsUnit(word))
        return false;
    const bool abbreviation = word.size() >= 2 && word.front().isLetter() &&
                              (word.endsWith(QLatin1Char('.')) || word.endsWith(QLatin1Char(':')));
    return abbreviation || names.contains(Folded(word));
}

// The room a run of text takes on a line: its advance, and the ink of its last glyph where that
// reaches past the advance.
double RunWidth(const QFontMetricsF& metrics, const QString& run) {
    return run.isEmpty()
               ? 0
               : metrics.horizontalAdvance(run) - std::min(0.0, metrics.rightBearing(run.back()));
}

// A size stays on one line with its label and its unit ("Μήκ. 268,9 cm") where that fits a line
// of its cell (`fits`): the blanks inside it do not break. Where the whole size does not fit, its
// label stays with its number if that fits, else its number with its unit; else every blank may
// break. Other blanks are left as they are, so that a cell wraps at them and never inside a word
// or number that fits a line on its own.
QString KeepSizesTogether(const QString& text, const std::function<bool(const QString&)>& fits) {
    const QStringList words = text.split(QLatin1Char(' '));
    const qsizetype count = words.size();
    std::vector<bool> joined(static_cast<std::size_t>(count), false); // the blank before word i
    const auto run = [&](qsizetype first, qsizetype last) {
        return words.mid(first, last - first + 1).join(QLatin1Char(' '));
    };
    const auto join = [&](qsizetype first, qsizetype last) {
        if (!fits(run(first, last)))
            return false;
        for (qsizetype i = first + 1; i <= last; ++i)
            joined[static_cast<std::size_t>(i)] = true;
        return true;
    };
    for (qsizetype i = 0; i < count; ++i) {
        if (!IsNumber(words[i]))
            continue;
        const qsizetype first = i > 0 && IsLabel(words[i - 1]) ? i - 1 : i;
        const qsizetype last = i + 1 < count && IsUnit(words[i + 1]) ? i + 1 : i;
        if (first < last && !join(first, last) && first < i && i < last && !join(first, i))
            join(i, last);
    }
    QString kept = words.front();
    for (qsizetype i = 1; i < count; ++i) {
        kept += joined[static_cast<std::size_t>(i)] ? QChar(QChar::Nbsp) : QLatin1Char(' ');
        kept += words[i];
    }
    return kept;
}

// Where a cell's text may break: a line may break after a hyphen between two characters
// ("1000-1001-1002"), so that a long list of numbers wraps between its numbers instead of inside
// one (a zero-width space follows it; a minus sign before a number stays with it).
QString Breakable(QString text) {
    static const QRegularExpression hyphen(QStringLiteral("(?<=\\S)-(?=\\S)"));
    return text.replace(hyphen, QStringLiteral("-\u200B"));
}

QTextCharFormat TextFormat(double pointSize, bool bold) {
    QTextCharFormat format;
    QFont font(kFontFamily);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    format.setFont(font);
    return format;
}

// Inserts a picture scaled to the height given, as a resource of the document.
void InsertPicture(QTextCursor& cursor, const QImage& image, const QString& name, double height) {
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setHeight(height);
    format.setWidth(height * image.width() / std::max(1, image.height()));
    cursor.insertImage(format);
}

// A borderless table of one row: the letterhead picture and its text.
void InsertLetterhead(QTextCursor& cursor, const ReportLetterhead& letterhead, double height) {
    const QImage picture = LoadPicture(letterhead.picture);
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(2);
    QTextTable* table = cursor.insertTable(1, 2, format);
    if (!picture.isNull()) {
        QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
        InsertPicture(cell, picture, QStringLiteral("report://letterhead"), height);
    }
    table->cellAt(0, 1).firstCursorPosition().insertText(Q(letterhead.text),
                                                         TextFormat(kBodyPointSize + 1, true));
    cursor.movePosition(QTextCursor::End);
}

void InsertParagraph(QTextCursor& cursor, const std::string& text, const QTextCharFormat& format) {
    QTextBlockFormat block;
    block.setTopMargin(4);
    cursor.insertBlock(block, format);
    cursor.insertText(Q(text), format);
}

void InsertHeaderFields(QTextCursor& cursor, const std::vector<ReportField>& fields) {
    if (fields.empty())
        return;
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(1);
    QTextTable* table = cursor.insertTable(static_cast<int>(fields.size()), 2, format);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int row = static_cast<int>(i);
        table->cellAt(row, 0).firstCursorPosition().insertText(Q(fields[i].label + ":"),
                                                               TextFormat(kBodyPointSize, true));
        table->cellAt(row, 1).firstCursorPosition().insertText(Q(fields[i].value),
                                                               TextFormat(kBodyPointSize, false));
    }
    cursor.movePosition(QTextCursor::End);
}

// A group opens a new table when it starts a page or carries a picture.
bool OpensTable(const ReportGroup& group) {
    return group.newPage || !group.picture.empty();
}

QRectF PageArea(const QPagedPaintDevice& device) {
    return QRectF(0, 0, device.width(), device.height());
}

// A horizontal strip of the report as the pages show it: a band of one of the laid-out texts (a
// table row, the column titles, the head of the report, a picture, the closing lines) or an
// empty gap. Pages break between bands; only a band taller than a page is cut.
struct Band {
    const QTextDocument* text = nullptr; // nullptr: an empty gap
    double top = 0;                      // where the band starts in its text
    double height = 0;
    bool pageBefore = false;   // starts a page
    bool row = false;          // a table row: on a new page the column titles come above it
    bool ruled = false;        // a rule below it (the last row of a group, the column titles)
    bool keepWithNext = false; // the column titles stay on the page of the row below them
};

// Where a band stands on its page: from `y` down, `height` of its text from `top`.
struct Slice {
    const QTextDocument* text = nullptr;
    double top = 0;
    double height = 0;
    double y = 0;
};

struct Page {
    std::vector<Slice> slices;
    std::vector<double> rules; // the y of each rule's lower edge
};

// Rows go into tables of at most this many rows, each laid out on its own, so that laying out
// a report grows with its rows.
constexpr int kRowsPerTable = 48;

struct ColumnTable {
    const ReportDocument& report;
    double indentStep;
    double columnGap;
    QTextCharFormat plain = TextFormat(kBodyPointSize, false);
    QTextCharFormat bold = TextFormat(kBodyPointSize, true);

    int ColumnCount() const { return static_cast<int>(report.columns.size()); }

    // No borders: every cell has the same padding, so a row's band starts that padding above
    // its text; the rules are drawn by the pages.
    QTextTableFormat Format() const {
        QTextTableFormat format;
        format.setBorder(0);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(2);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        int total = 0;
        for (const ReportColumn& column : report.columns)
            total += std::max(1, column.width);
        QList<QTextLength> widths;
        for (const ReportColumn& column : report.columns)
            widths.append(QTextLength(QTextLength::PercentageLength,
                                      100.0 * std::max(1, column.width) / total));
        format.setColumnWidthConstraints(widths);
        return format;
    }

    void SetCell(QTextTable* table, int row, int column, const QString& text, bool strong,
                 int indent) const {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(report.columns[static_cast<std::size_t>(column)].align ==
                                   ReportAlign::Right
                               ? Qt::AlignRight
                               : Qt::AlignLeft);
        // Half the gap on each side that has a neighbour, so that a right-aligned number never
        // runs into the text of the column after it.
        const double half = columnGap / 2;
        block.setLeftMargin((column > 0 ? half : 0) +
                            (column == report.indentColumn ? indent * indentStep : 0));
        block.setRightMargin(column + 1 < ColumnCount() ? half : 0);
        cursor.setBlockFormat(block);
        cursor.insertText(text, strong ? bold : plain);
    }

    static QString CellText(const ReportRow& line, int column) {
        const auto index = static_cast<std::size_t>(column);
        return index < line.cells.size() ? Breakable(Q(line.cells[index])) : QString();
    }

    void SetRow(QTextTable* table, int row, const ReportRow& line) const {
        for (int c = 0; c < ColumnCount(); ++c)
            SetCell(table, row, c, CellText(line, c), line.strong, line.indent);
    }

    // Once the table is laid out: the sizes of a row's cells kept together where they fit a
    // line of their cell as laid out.
    void KeepSizes(QTextTable* table, int row, const ReportRow& line,
                   const QPaintDevice& device) const {
        const QTextCharFormat& format = line.strong ? bold : plain;
        const QFontMetricsF metrics(format.font(), &device);
        for (int c = 0; c < ColumnCount(); ++c) {
            const QTextTableCell cell = table->cellAt(row, c);
            const QTextLayout* layout = cell.firstCursorPosition().block().layout();
            if (layout == nullptr || layout->lineCount() == 0)
                continue;
            const double width = layout->lineAt(0).width();
            const QString text = CellText(line, c);
            const QString kept = KeepSizesTogether(
                text, [&](const QString& run) { return RunWidth(metrics, run) <= width; });
            if (kept == text)
                continue;
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cursor.insertText(kept, format);
        }
    }

    ReportRow Titles() const {
        ReportRow titles;
        titles.strong = true;
        for (const ReportColumn& column : report.columns)
            titles.cells.push_back(column.title);
        return titles;
    }
};

// The texts of a report laid out each on its own at the page's width, and the bands that the
// pages show in reading order.
class ReportBands {
public:
    ReportBands(const ReportDocument& report, QPagedPaintDevice& device)
        : report_(report), device_(device), tables_{report, MmToDevice(kIndentMm, device),
                                                    MmToDevice(kColumnGapMm, device)},
          width_(PageArea(device).width()) {
        AddHead();
        AddGroups();
        AddClosing();
    }

    const std::vector<Band>& Bands() const { return bands_; }
    const Band& Titles() const { return titles_; }

private:
    // A new text at the page's width, with no pages of its own.
    QTextDocument& NewText() {
        auto text = std::make_unique<QTextDocument>();
        text->documentLayout()->setPaintDevice(&device_);
        QFont font(kFontFamily);
        font.setPointSizeF(kBodyPointSize);
        text->setDefaultFont(font);
        text->setDocumentMargin(0);
        text->setTextWidth(width_);
        texts_.push_back(std::move(text));
        return *texts_.back();
    }

    // The whole of a text as one band.
    void AddWhole(const QTextDocument& text, bool pageBefore) {
        Band band;
        band.text = &text;
        band.height = text.documentLayout()->documentSize().height();
        band.pageBefore = pageBefore;
        bands_.push_back(band);
    }

    // The letterhead when it stands once, the title and the header fields.
    void AddHead() {
        QTextDocument& text = NewText();
        QTextCursor cursor(&text);
        cursor.beginEditBlock();
        if (!report_.letterhead.everyPage)
            InsertLetterhead(cursor, report_.letterhead, MmToDocumentPicture(kLetterheadHeightMm));
        InsertParagraph(cursor, report_.title, TextFormat(kTitlePointSize, true));
        InsertHeaderFields(cursor, report_.header);
        cursor.endEditBlock();
        AddWhole(text, false);
    }

    // A table's rows [first, last) laid out on their own: one band per row.
    void AddRows(const std::vector<const ReportRow*>& rows, const std::vector<bool>& ruled,
                 std::size_t first, std::size_t last) {
        QTextDocument& text = NewText();
        QTextCursor cursor(&text);
        cursor.beginEditBlock();
        QTextTable* table = cursor.insertTable(static_cast<int>(last - first),
                                               tables_.ColumnCount(), tables_.Format());
        for (std::size_t r = first; r < last; ++r)
            tables_.SetRow(table, static_cast<int>(r - first), *rows[r]);
        cursor.endEditBlock();

        const QAbstractTextDocumentLayout* layout = text.documentLayout();
        layout->documentSize(); // lays the table out: its cells' widths are known
        cursor.beginEditBlock();
        for (std::size_t r = first; r < last; ++r)
            tables_.KeepSizes(table, static_cast<int>(r - first), *rows[r], device_);
        cursor.endEditBlock();
        const QRectF frame = layout->frameBoundingRect(table);
        const auto textTop = [&](int row) {
            return layout->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block())
                .top();
        };
        const double padding = textTop(0) - frame.top();
        double top = frame.top();
        for (std::size_t r = first; r < last; ++r) {
            const double bottom =
                r + 1 < last ? textTop(static_cast<int>(r + 1 - first)) - padding : frame.bottom();
            Band band;
            band.text = &text;
            band.top = top;
            band.height = bottom - top;
            band.row = true;
            band.ruled = ruled[r];
            bands_.push_back(band);
            top = bottom;
        }
    }

    // The column titles, laid out once and shown above every table and on every page that a
    // table goes on to.
    void MakeTitles() {
        const ReportRow titles = tables_.Titles();
        AddRows({&titles}, {true}, 0, 1);
        titles_ = bands_.back();
        bands_.pop_back();
        titles_.row = false;
        titles_.keepWithNext = true;
    }

    // Groups that start a page or carry a picture open a new table; before each table a gap (or
    // the group's picture), then the column titles and the rows.
    void AddGroups() {
        if (report_.columns.empty())
            return;
        MakeTitles();
        std::size_t first = 0;
        do {
            std::size_t last = first + 1;
            while (last < report_.groups.size() && !OpensTable(report_.groups[last]))
                ++last;
            last = std::min(last, report_.groups.size());
            const ReportGroup* lead = first < last ? &report_.groups[first] : nullptr;
            AddTableLead(lead, first);
            bands_.push_back(titles_);
            std::vector<const ReportRow*> rows;
            std::vector<bool> ruled;
            for (std::size_t g = first; g < last; ++g) {
                const std::vector<ReportRow>& groupRows = report_.groups[g].rows;
                for (std::size_t r = 0; r < groupRows.size(); ++r) {
                    rows.push_back(&groupRows[r]);
                    ruled.push_back(r + 1 == groupRows.size());
                }
            }
            for (std::size_t r = 0; r < rows.size(); r += kRowsPerTable)
                AddRows(rows, ruled, r, std::min(rows.size(), r + kRowsPerTable));
            first = last;
        } while (first < report_.groups.size());
    }

    // What stands before a table: the group's picture, else a gap of one line.
    void AddTableLead(const ReportGroup* group, std::size_t index) {
        const bool pageBefore = group != nullptr && group->newPage;
        const QImage picture = group != nullptr ? LoadPicture(group->picture) : QImage();
        if (picture.isNull()) {
            Band gap;
            gap.height =
                QFontMetricsF(TextFormat(kBodyPointSize, false).font(), &device_).lineSpacing();
            gap.pageBefore = pageBefore;
            bands_.push_back(gap);
            return;
        }
        QTextDocument& text = NewText();
        QTextCursor cursor(&text);
        InsertPicture(cursor, picture, QStringLiteral("report://picture%1").arg(index),
                      MmToDocumentPicture(kPictureHeightMm));
        AddWhole(text, pageBefore);
    }

    void AddClosing() {
        if (report_.closing.empty() && report_.footer.empty())
            return;
        QTextDocument& text = NewText();
        QTextCursor cursor(&text);
        cursor.beginEditBlock();
        if (!report_.closing.empty())
            InsertParagraph(cursor, report_.closing, TextFormat(kBodyPointSize + 1, true));
        if (!report_.footer.empty())
            InsertParagraph(cursor, report_.footer, TextFormat(kBodyPointSize, false));
        cursor.endEditBlock();
        AddWhole(text, false);
    }

    const ReportDocument& report_;
    QPagedPaintDevice& device_;
    const ColumnTable tables_;
    double width_;
    std::vector<std::unique_ptr<QTextDocument>> texts_;
    std::vector<Band> bands_;
    Band titles_;
};

// Lays the bands onto pages of the height given: a page breaks before a band that does not fit
// (the column titles with the row below them), before a band that starts a page, and inside a
// band only when it is taller than a page. A table that goes on to a new page shows its column
// titles again at the top.
class Pagination {
public:
    Pagination(const Band& titles, double height) : titles_(titles), height_(height) {}

    std::vector<Page> Paginate(const std::vector<Band>& bands) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Band& band = bands[i];
            if (band.pageBefore)
                NewPage(false);
            const double need =
                band.height + (band.keepWithNext && i + 1 < bands.size() ? bands[i + 1].height : 0);
            if (y_ + need > height_)
                NewPage(band.row);
            Place(band);
        }
        pages_.push_back(std::move(page_));
        return std::move(pages_);
    }

private:
    bool Empty() const { return page_.slices.empty() && y_ == 0; }

    // A new page, unless the current one is still empty; `titles`: a table goes on.
    void NewPage(bool titles) {
        if (Empty())
            return;
        pages_.push_back(std::move(page_));
        page_ = {};
        y_ = 0;
        if (titles && titles_.height < height_ / 2)
            Place(titles_);
    }

    // The band from the current place down, cut at the foot of each page it does not fit.
    void Place(const Band& band) {
        double top = band.top;
        double left = band.height;
        while (left > height_ - y_ && height_ - y_ > 0) {
            const double part = height_ - y_;
            Add(band.text, top, part);
            top += part;
            left -= part;
            NewPage(band.row);
        }
        Add(band.text, top, left);
        if (band.ruled)
            page_.rules.push_back(y_);
    }

    // A slice from the current place down; one that goes on from the slice before it in the
    // same text joins it.
    void Add(const QTextDocument* text, double top, double height) {
        if (text != nullptr) {
            Slice* last = page_.slices.empty() ? nullptr : &page_.slices.back();
            if (last != nullptr && last->text == text && last->top + last->height == top &&
                last->y + last->height == y_)
                last->height += height;
            else
                page_.slices.push_back({text, top, height, y_});
        }
        y_ += height;
    }

    const Band& titles_;
    double height_;
    std::vector<Page> pages_;
    Page page_;
    double y_ = 0;
};

double BodyTop(const ReportDocument& report, const QPagedPaintDevice& device) {
    return report.letterhead.everyPage ? MmToDevice(kLetterheadHeightMm + 3, device) : 0;
}

double BodyHeight(const ReportDocument& report, const QPagedPaintDevice& device) {
    return PageArea(device).height() - BodyTop(report, device) -
           MmToDevice(kPageNumberHeightMm, device);
}

void SetA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

// The letterhead at the top of a page: the picture at the left, the text beside it.
void PaintLetterhead(QPainter& painter, const ReportLetterhead& letterhead,
                     const QPagedPaintDevice& device) {
    const double height = MmToDevice(kLetterheadHeightMm, device);
    double x = 0;
    const QImage picture = LoadPicture(letterhead.picture);
    if (!picture.isNull()) {
        const double width = height * picture.width() / std::max(1, picture.height());
        painter.drawImage(QRectF(0, 0, width, height), picture);
        x = width + MmToDevice(3, device);
    }
    QFont font(kFontFamily);
    font.setPointSizeF(kBodyPointSize + 1);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(x, 0, PageArea(device).width() - x, height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Q(letterhead.text));
}

void PaintPageNumber(QPainter& painter, int page, int pages, const QPagedPaintDevice& device) {
    QFont font(kFontFamily);
    font.setPointSizeF(kBodyPointSize - 1);
    painter.setFont(font);
    const QRectF area = PageArea(device);
    const double height = MmToDevice(kPageNumberHeightMm, device);
    painter.drawText(QRectF(0, area.height() - height, area.width(), height),
                     Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Σελίδα %1 / %2").arg(page).arg(pages));
}

// Draws a slice of a text at its place below `top`: only what lies inside the slice is drawn,
// so nothing of the rows above or below it reaches the page, not even clipped.
void PaintSlice(QPainter& painter, const Slice& slice, double top, double width) {
    const QRectF area(0, slice.top, width, slice.height);
    painter.save();
    painter.translate(0, top + slice.y - slice.top);
    painter.setClipRect(area);
    QAbstractTextDocumentLayout::PaintContext context;
    // A hair inside the slice, so that a row whose edge touches it is left out.
    context.clip = area.adjusted(0, 0.5, 0, -0.5);
    context.palette.setColor(QPalette::Text, Qt::black);
    slice.text->documentLayout()->draw(&painter, context);
    painter.restore();
}

void PaintRules(QPainter& painter, const std::vector<double>& rules, double top, double width,
                const QPagedPaintDevice& device) {
    const double thickness = MmToDevice(25.4 / 96, device);
    for (const double y : rules)
        painter.fillRect(QRectF(0, top + y - thickness, width, thickness), Qt::black);
}

} // namespace

bool PaintReport(const ReportDocument& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const ReportBands bands(report, device);
    const std::vector<Page> pages =
        Pagination(bands.Titles(), BodyHeight(report, device)).Paginate(bands.Bands());
    const double top = BodyTop(report, device);
    const double width = PageArea(device).width();
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            device.newPage();
        if (report.letterhead.everyPage)
            PaintLetterhead(painter, report.letterhead, device);
        const Page& content = pages[static_cast<std::size_t>(page)];
        for (const Slice& slice : content.slices)
            PaintSlice(painter, slice, top, width);
        PaintRules(painter, content.rules, top, width, device);
        PaintPageNumber(painter, page + 1, count, device);
    }
    return painter.end();
}

bool WriteReportPdf(const ReportDocument& report, const std::string& path, std::string& error) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(Q(report.title));
        writer.setCreator(QStringLiteral("Morvi"));
        SetA4(writer);
        if (!PaintReport(report, writer)) {
            error = "η αναφορά δεν μπόρεσε να σχεδιαστεί";
            return false;
        }
    }
    return WriteFileWhole(
        path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), error);
}

} // namespace morvi
