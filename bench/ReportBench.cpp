// Laying out and writing a report of a realistic size as a PDF file: the material list of a
// shop's order, rows in groups of about a dozen under their object, four or five columns.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <string>

#include "platform/reports/ReportRenderer.h"

namespace {

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / "morvi-report-bench";
}

std::string Letterhead() {
    const std::filesystem::path file = Folder() / "label0.bmp";
    if (!std::filesystem::exists(file)) {
        std::filesystem::create_directories(Folder());
        QImage picture(120, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(QString::fromStdString(file.string()), "BMP");
    }
    return file.string();
}

// A list of `rows` rows: an object row in bold, then its parts and materials indented.
morvi::ReportDocument ListOf(int rows, bool everyPage, bool withPrice) {
    morvi::ReportDocument report;
    report.title = "Περιγραφή, Μοντέλο/Τύπος, Ποσότητα, Διαστάσεις";
    report.letterhead = {Letterhead(), "ΕΠΙΠΛΑ ΜΟΡΒΗ Α.Ε.", everyPage};
    report.header = {{"Πελάτης", "Γιάννης Παπαδόπουλος"},
                     {"Παραγγελία", "ΚΟΥΖΙΝΑ ΚΑΙ ΝΤΟΥΛΑΠΑ"},
                     {"Λίστα", "Ανάλυση Υλικών"}};
    report.columns = {{"Περιγραφή", 7, morvi::ReportAlign::Left},
                      {"Μοντέλο/Τύπος", 5, morvi::ReportAlign::Left},
                      {"Ποσότητα", 3, morvi::ReportAlign::Right},
                      {"Διαστάσεις", 6, morvi::ReportAlign::Left}};
    if (withPrice)
        report.columns.push_back({"Τιμή", 3, morvi::ReportAlign::Right});
    for (int i = 0; i < rows; ++i) {
        if (i % 12 == 0)
            report.groups.emplace_back();
        morvi::ReportRow row;
        const bool object = i % 12 == 0;
        row.strong = object;
        row.indent = object ? 0 : 1 + i % 3;
        row.cells = {object ? "ΝΤΟΥΛΑΠΙ ΚΟΥΖΙΝΑΣ " + std::to_string(i / 12)
                            : "ΠΛΑΪΝΟ ΜΟΛΥΒΔΟΣΥΝΘΕΤΟ " + std::to_string(i),
                     "ΜΟΝΤΕΛΟ " + std::to_string(i / 36), std::to_string(1 + i % 4),
                     object ? "60x58x72" : "Μ18 72x56 (2) ΚΑΝΤ 0,4"};
        if (withPrice)
            row.cells.push_back(object ? "" : std::to_string(10 + i % 90) + ".5");
        report.groups.back().rows.push_back(row);
    }
    report.closing = "Γενικό Σύνολο: 1234,5";
    report.footer = "ΤΕΛΟΣ ΑΝΑΦΟΡΑΣ";
    return report;
}

void WriteList(benchmark::State& state, bool everyPage, bool withPrice) {
    const morvi::ReportDocument report =
        ListOf(static_cast<int>(state.range(0)), everyPage, withPrice);
    const std::string pdf = (Folder() / "report.pdf").string();
    for (auto _ : state) {
        std::string error;
        if (!morvi::WriteReportPdf(report, pdf, error))
            state.SkipWithError(error.c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The first list: the letterhead once, four columns.
void WriteFirstList(benchmark::State& state) {
    WriteList(state, false, false);
}
BENCHMARK(WriteFirstList)->Arg(100)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The third list: the letterhead on every page, five columns with the price.
void WriteThirdList(benchmark::State& state) {
    WriteList(state, true, true);
}
BENCHMARK(WriteThirdList)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
