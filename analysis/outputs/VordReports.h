#pragma once
// The four reports of the print list: three lists (VordReport01 to VordReport03) and the
// objects' production sheets (VordReport04), made from the print table in tree order and the
// report header values, and shown in a viewer window (OutputDialogs).
//
// Every report has the letterhead (the picture "label0.bmp" of the data-files folder beside the
// first line of "logod.txt"), the caption, the customer and the order, the rows indented by
// their level in groups of the top rows, each group ruled off, and ends with "<total kind>: <sum
// of the material rows' price>". Numbers show as the analysis window shows them: prices (held
// with "." in the print table) and the total in the system's number format. VordReport01 also ends
// with the first line of "dfooter.txt" (not in edition "VELDA"); VordReport02 and VordReport03
// repeat the letterhead on every page and may break the page at every change of model between top
// rows; VordReport04 puts every top group on a sheet of its own with the object's picture
// (pic3d\NNN.bmp, by the number `des3`). Missing files show nothing and ask nothing.
#include <string>
#include <vector>

#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/outputs/PrintTable.h"
#include "platform/reports/ReportDocument.h"

namespace analysis {

enum class VordReportKind { Report01, Report02, Report03, Report04 };

// The captions that the output chooser gives the viewer windows.
inline constexpr const char* kReport01Caption = "Μοντέλο/Τύπος, Περιγραφή, Διαστάσεις, Ποσότητα";
inline constexpr const char* kReport02Caption = "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις";
inline constexpr const char* kReport03Caption =
    "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις, Τιμή";
inline constexpr const char* kReport04Caption = "Δελτία Παραγωγής Αντικειμένων";

// Where a report finds its files: the data-files folder and the picture folder, Windows-style
// texts ending in "\" as DataFolders() holds them.
struct ReportFolders {
    std::string files;
    std::string pictures;
};

// The report of the rows given. newPage: break the page at every change of model between top
// rows (VordReport02 and VordReport03 only).
morvi::ReportDocument BuildVordReport(VordReportKind kind, const std::string& caption,
                                      const ReportHeaderValues& header, bool newPage,
                                      const std::vector<PrintRow>& rows,
                                      const ReportFolders& folders);

// The picture file name of an object's number: the number's text left-padded with "0" to three
// characters, ".bmp" ("007.bmp", "1234.bmp"); "" for a number not above 0.
std::string ObjectPictureName(double number);

// The first line of a text file in code page 1253; "" when it is missing or empty.
std::string FirstLineOfFile(const std::string& localPath);

// The reports of the output chooser's buttons Command6, Command7, Command8 and Command2: each
// reads the print table and the header values and shows its viewer. A print table that cannot
// be read shows one message and no report.
void VordReport01();
void VordReport02(bool newPageCheckB);
void VordReport03(bool newPageCheckC);
void VordReport04();

} // namespace analysis
