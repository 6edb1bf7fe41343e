#pragma once
// Lays a ReportDocument out with Qt's text documents onto pages: A4 portrait, the letterhead at
// the top of every page or once, a page number at the foot of each page. Pages break between
// table rows (a row taller than a page is the only one cut), and a table that goes on to a new
// page shows its column titles again. Neighbouring columns keep a gap between their texts. A
// cell's text wraps at its blanks and after a hyphen, never inside a word or number that fits a
// line of the cell on its own; a size stays on one line with its label and its unit
// ("Μήκ. 268,9 cm", "Εμβ. 0,403 m²") where that fits a line of the cell. Texts are inserted as
// plain text. The same drawing goes to a PDF file, a printer or a print preview.
#include <string>

#include "platform/reports/ReportDocument.h"

class QPagedPaintDevice;

namespace morvi {

// Draws every page of the report on the device. False when the device cannot be painted on.
bool PaintReport(const ReportDocument& report, QPagedPaintDevice& device);

// Writes the report as a PDF file. False on failure, with the reason in `error`; a failure
// leaves an earlier file of that name as it was.
bool WriteReportPdf(const ReportDocument& report, const std::string& path, std::string& error);

} // namespace morvi
