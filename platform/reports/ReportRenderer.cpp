#include "platform/reports/ReportRenderer.h"

#include "platform/files/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace morvi {

namespace {

constexpr double kBodyPointSize = 9;
constexpr double kTitlePointSize = 13;
constexpr double kLetterheadHeightMm = 18;
constexpr double kPictureHeightMm = 70;
constexpr double kIndentMm = 4;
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

struct ColumnTable {
    const ReportDocument& report;
    double indentStep;
    QTextCharFormat plain = TextFormat(kBodyPointSize, false);
    QTextCharFormat bold = TextFormat(kBodyPointSize, true);

    int ColumnCount() const { return static_cast<int>(report.columns.size()); }

    QTextTableFormat Format() const {
        QTextTableFormat format;
        format.setBorder(0);
        format.setBorderCollapse(true);
        format.setCellPadding(2);
        format.setHeaderRowCount(1);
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

    void SetCell(QTextTable* table, int row, int column, const std::string& text, bool strong,
                 int indent, bool ruled) const {
        QTextTableCell cell = table->cellAt(row, column);
        if (ruled) {
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setBottomBorder(1);
            format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBottomBorderBrush(Qt::black);
            cell.setFormat(format);
        }
        QTextCursor cursor = cell.firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(report.columns[static_cast<std::size_t>(column)].align ==
                                   ReportAlign::Right
                               ? Qt::AlignRight
                               : Qt::AlignLeft);
        if (column == report.indentColumn)
            block.setLeftMargin(indent * indentStep);
        cursor.setBlockFormat(block);
        cursor.insertText(Q(text), strong ? bold : plain);
    }

    // One table holding the column titles and the rows of groups [first, last).
    void Insert(QTextCursor& cursor, std::size_t first, std::size_t last) const {
        int rows = 1;
        for (std::size_t g = first; g < last; ++g)
            rows += static_cast<int>(report.groups[g].rows.size());
        QTextTable* table = cursor.insertTable(rows, ColumnCount(), Format());
        for (int c = 0; c < ColumnCount(); ++c)
            SetCell(table, 0, c, report.columns[static_cast<std::size_t>(c)].title, true, 0, true);
        int row = 1;
        for (std::size_t g = first; g < last; ++g) {
            const std::vector<ReportRow>& groupRows = report.groups[g].rows;
            for (std::size_t r = 0; r < groupRows.size(); ++r, ++row) {
                const ReportRow& line = groupRows[r];
                for (int c = 0; c < ColumnCount(); ++c) {
                    const auto index = static_cast<std::size_t>(c);
                    SetCell(table, row, c, index < line.cells.size() ? line.cells[index] : "",
                            line.strong, line.indent, r + 1 == groupRows.size());
                }
            }
        }
        cursor.movePosition(QTextCursor::End);
    }
};

// A group opens a new table when it starts a page or carries a picture.
bool OpensTable(const ReportGroup& group) {
    return group.newPage || !group.picture.empty();
}

void InsertGroups(QTextCursor& cursor, const ReportDocument& report,
                  const QPagedPaintDevice& device) {
    if (report.columns.empty())
        return;
    const ColumnTable tables{report, MmToDevice(kIndentMm, device)};
    std::size_t first = 0;
    do {
        std::size_t last = first + 1;
        while (last < report.groups.size() && !OpensTable(report.groups[last]))
            ++last;
        // The block before the table carries the page break (a break on the table itself leaves
        // its top edge on the page before) and the group's picture.
        QTextBlockFormat block;
        if (first < report.groups.size() && report.groups[first].newPage)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(block);
        const QImage picture =
            first < report.groups.size() ? LoadPicture(report.groups[first].picture) : QImage();
        if (!picture.isNull())
            InsertPicture(cursor, picture, QStringLiteral("report://picture%1").arg(first),
                          MmToDocumentPicture(kPictureHeightMm));
        tables.Insert(cursor, first, std::min(last, report.groups.size()));
        first = last;
    } while (first < report.groups.size());
}

double BodyTop(const ReportDocument& report, const QPagedPaintDevice& device) {
    return report.letterhead.everyPage ? MmToDevice(kLetterheadHeightMm + 3, device) : 0;
}

QRectF PageArea(const QPagedPaintDevice& device) {
    return QRectF(0, 0, device.width(), device.height());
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

} // namespace

std::unique_ptr<QTextDocument> BuildReportText(const ReportDocument& report,
                                               QPagedPaintDevice& device) {
    auto text = std::make_unique<QTextDocument>();
    text->documentLayout()->setPaintDevice(&device);
    QFont font(kFontFamily);
    font.setPointSizeF(kBodyPointSize);
    text->setDefaultFont(font);
    text->setDocumentMargin(0);
    const QRectF area = PageArea(device);
    text->setPageSize(QSizeF(area.width(), area.height() - BodyTop(report, device) -
                                               MmToDevice(kPageNumberHeightMm, device)));

    // One edit block: the layout runs once at its end, not after every insertion.
    QTextCursor cursor(text.get());
    cursor.beginEditBlock();
    if (!report.letterhead.everyPage)
        InsertLetterhead(cursor, report.letterhead, MmToDocumentPicture(kLetterheadHeightMm));
    InsertParagraph(cursor, report.title, TextFormat(kTitlePointSize, true));
    InsertHeaderFields(cursor, report.header);
    InsertGroups(cursor, report, device);
    if (!report.closing.empty())
        InsertParagraph(cursor, report.closing, TextFormat(kBodyPointSize + 1, true));
    if (!report.footer.empty())
        InsertParagraph(cursor, report.footer, TextFormat(kBodyPointSize, false));
    cursor.endEditBlock();
    return text;
}

bool PaintReport(const ReportDocument& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const std::unique_ptr<QTextDocument> text = BuildReportText(report, device);
    const double top = BodyTop(report, device);
    const QSizeF body = text->pageSize();
    const int pages = std::max(1, text->pageCount());
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        if (report.letterhead.everyPage)
            PaintLetterhead(painter, report.letterhead, device);
        painter.save();
        const QRectF slice(0, page * body.height(), body.width(), body.height());
        painter.translate(0, top - slice.top());
        // A line lying on the edge between two pages belongs to the lower one only.
        painter.setClipRect(slice.adjusted(0, 0, 0, -1));
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice;
        context.palette.setColor(QPalette::Text, Qt::black);
        text->documentLayout()->draw(&painter, context);
        painter.restore();
        PaintPageNumber(painter, page + 1, pages, device);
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
            error = "the report could not be drawn";
            return false;
        }
    }
    return WriteFileWhole(
        path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), error);
}

} // namespace morvi
