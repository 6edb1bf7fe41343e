#pragma once
// Lays a ReportDocument out with Qt's text documents onto pages: A4 portrait, the letterhead at
// the top of every page or once, a page number at the foot of each page. Pages break between
// table rows (a row taller than a page is the only one cut), and a table that goes on to a new
// page shows its column titles again. Neighbouring columns keep a gap between their texts. A
// cell's text wraps after a hyphen before it wraps inside a word, and a number stays on its line
// with the word before it and the word after it, so that a size keeps its label and its unit
// ("Μήκ. 268,9 cm"); the word after a number is taken for the label of the next number where one
// follows it. Texts are inserted as plain text. The same drawing goes to a PDF file, a printer or
// a print preview.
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
