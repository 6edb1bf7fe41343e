#pragma once
// Lays a ReportDocument out with Qt's text document onto pages: A4 portrait, the letterhead at
// the top of every page or once, a page number at the foot of each page. The same drawing goes
// to a PDF file, a printer or a print preview.
#include <memory>
#include <string>

#include "platform/reports/ReportDocument.h"

class QPagedPaintDevice;
class QTextDocument;

namespace morvi {

// The report's body as a text document laid out for the device's page (without the letterhead
// of every page, which PaintReport draws itself). Texts are inserted as plain text.
std::unique_ptr<QTextDocument> BuildReportText(const ReportDocument& report,
                                               QPagedPaintDevice& device);

// Draws every page of the report on the device. False when the device cannot be painted on.
bool PaintReport(const ReportDocument& report, QPagedPaintDevice& device);

// Writes the report as a PDF file. False on failure, with the reason in `error`; a failure
// leaves an earlier file of that name as it was.
bool WriteReportPdf(const ReportDocument& report, const std::string& path, std::string& error);

} // namespace morvi
