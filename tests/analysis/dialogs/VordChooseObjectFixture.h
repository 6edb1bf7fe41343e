#pragma once
// A host main folder for the item-register browser's tests: catalogue 5 (with 6 beside it) in
// files/QuellDB2.mdb, open as the analysis' catalogue database; the sketch database
// files/QuellScetches.mdb; a sketch library files/rull.lib; pictures in pic3d/ and one picture
// outside it. The remembered specification ids start at 0.
//
// The register of catalogue 5 (the class codes CA SC GR SG AS SA; sizes L W H and the fixed
// value ST; 2D and 3D sketch codes; own specifications or a shared set; handle):
//   101 AB-101  1 1 1 1 0 0  L56.5 W60  H72 ST18  2D 12  3D 1 (pic3d/001.bmp)  own     handle 1
//   102 AB-102  1 1 1 1 0 0  L56.5 W60  H72 ST18  2D 0   3D 0                   own     handle 0
//   103 AB-103  1 1 1 1 0 0  L60   W60  H72 ST18  2D 283 3D 4 (missing file)    set 20  handle 2
//   104 ABX     1 1 1 1 0 0  L40   W600 H72 ST18  2D 284 3D 2 (..\outside.bmp) set 21  handle 6
//   105 XY-105  1 1 1 1 0 0  L40   W56  H72 ST16  own, without rows
//   106 XY-106  1 1 1 1 0 0  L40   W56  H72 ST19
//   107 A'B     1 1 1 1 0 0  L45   W600 H72 ST18  2D 0   3D 3 (an absolute name)
//   108 A%B     1 1 1 1 0 0  L50   W600 H72 ST18
//   109 (Null)  1 2 ...      never seen: no code
//   110 OLD     1 2 ...      never seen: inactive
//   120 NT-120  2 3 1 1 1 1  subcategory 3 has a blank caption
//   130 Z-130   0 1 1 1 1 1  category 0
// Catalogue 6 holds 111 (1 2 ...), never seen from catalogue 5.
#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/dialogs/LastSpecIds.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "common/CatalogueLookups.h"
#include "platform/db/Database.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

inline const char* const kBrowserCatalogue = R"sql(
INSERT INTO TIM_INFO VALUES (5, 'C5C5C5C5-0000-4000-8000-000000000005', 'Κουζίνες Δοκιμής', '1.0', 978, 0);
INSERT INTO TIM_INFO VALUES (6, 'C6C6C6C6-0000-4000-8000-000000000006', 'Άλλος', '1.0', 978, 0);
INSERT INTO TIM_INFO VALUES (7, 'C7C7C7C7-0000-4000-8000-000000000007', 'Άδειος', '1.0', 978, 0);
INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR, TPAR_ST) VALUES
    (5, 'CA', 0, 1, 'ΚΟΥΖΙΝΑ', 1), (5, 'CA', 0, 2, 'ΝΤΟΥΛΑΠΑ', 1),
    (5, 'SC', 0, 1, 'ΒΑΣΗΣ', 1), (5, 'SC', 0, 2, 'ΚΡΕΜΑΣΤΟ', 1), (5, 'SC', 0, 3, '', 1),
    (5, 'GR', 0, 1, 'ΜΟΝΟ', 1), (5, 'SG', 0, 1, 'ΜΕ ΠΟΡΤΑ', 1),
    (5, 'AS', 0, 1, 'ΑΠΛΟ', 1), (5, 'SA', 0, 1, 'ΤΥΠΙΚΟ', 1),
    (5, 'MD', 0, 1, 'ΛΕΥΚΟ', 1), (5, 'MD', 0, 2, 'ΜΠΕΖ', 1), (5, 'MD', 0, 3, 'ΓΚΡΙ', 1),
    (5, 'MD', 0, 4, 'ΚΑΡΥΔΙΑ', 1), (5, 'MD', 0, 5, 'ΒΕΡΟΝΑ', 1), (5, 'MD', 0, 6, 'ΔΡΥΣ', 1),
    (5, 'MD', 0, 7, 'ΜΙΛΑΝΟ', 1),
    (5, 'CT', 0, 1, 'ΜΕΛΑΜΙΝΗ', 1), (5, 'CT', 0, 2, 'ΛΑΚΑ', 1),
    (5, 'CL', 0, 1, 'ΛΕΥΚΟ', 1), (5, 'CL', 0, 2, 'ΜΑΥΡΟ', 1), (5, 'CL', 0, 3, 'ΚΟΚΚΙΝΟ', 1),
    (5, 'EA', 0, 1, 'ΑΡΙΣΤΕΡΑ', 1), (5, 'EA', 0, 2, 'ΔΕΞΙΑ', 1), (5, 'EA', 0, 3, 'ΠΑΝΩ', 1),
    (5, 'EA', 0, 4, 'ΚΑΤΩ', 1), (5, 'EA', 0, 5, 'ΚΕΝΤΡΟ', 1);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_ST, TOBJ_DES2, TOBJ_DES3,
                    TOBJ_SMODEL, TOBJ_HANDLE) VALUES
    (101, 5, 'AB-101', 1, 1, 1, 1, 0, 0, 56.5, 60, 72, 18, 1, 12, 1, 0, 1),
    (102, 5, 'AB-102', 1, 1, 1, 1, 0, 0, 56.5, 60, 72, 18, 1, 0, 0, 0, 0),
    (103, 5, 'AB-103', 1, 1, 1, 1, 0, 0, 60, 60, 72, 18, 1, 283, 4, 20, 2),
    (104, 5, 'ABX', 1, 1, 1, 1, 0, 0, 40, 600, 72, 18, 1, 284, 2, 21, 6),
    (105, 5, 'XY-105', 1, 1, 1, 1, 0, 0, 40, 56, 72, 16, 1, 0, 0, 0, 0),
    (106, 5, 'XY-106', 1, 1, 1, 1, 0, 0, 40, 56, 72, 19, 1, 0, 0, 0, 0),
    (107, 5, 'A''B', 1, 1, 1, 1, 0, 0, 45, 600, 72, 18, 1, 0, 3, 0, 0),
    (108, 5, 'A%B', 1, 1, 1, 1, 0, 0, 50, 600, 72, 18, 1, 0, 0, 0, 0),
    (109, 5, NULL, 1, 2, 1, 1, 0, 0, 40, 56, 72, 18, 1, 0, 0, 0, 0),
    (110, 5, 'OLD', 1, 2, 1, 1, 0, 0, 40, 56, 72, 18, 0, 0, 0, 0, 0),
    (111, 6, 'AB-111', 1, 2, 1, 1, 0, 0, 40, 56, 72, 18, 1, 0, 0, 0, 0),
    (120, 5, 'NT-120', 2, 3, 1, 1, 1, 1, 100, 60, 240, 25, 1, 0, 0, 0, 0),
    (130, 5, 'Z-130', 0, 1, 1, 1, 1, 1, 10, 10, 10, 1, 1, 0, 0, 0, 0);
INSERT INTO TIMSMODEL_BP (TIM_ID, ID_TIMOBJ, ID_SMD_MD, ID_SMD_CT, ID_SMD_CL) VALUES
    (5, 101, 0, 0, 0), (5, 101, 5, 1, 1), (5, 101, 5, 1, 2), (5, 101, 7, 2, 3),
    (5, 101, 5, 2, 1), (6, 101, 4, 1, 1);
INSERT INTO TIMSMODEL (TIM_ID, ID_SMD_ST, ID_SMD_MD, ID_SMD_CT, ID_SMD_CL) VALUES
    (5, 20, 7, 1, 1), (5, 20, 7, 1, 2), (5, 20, 5, 2, 3), (6, 20, 4, 1, 1);
)sql";

// The sketch library: sketch 11 (code 12) a rectangle, sketch 282 (code 283) a cross.
inline const char* const kBrowserSketches = "SKETCH 11\n"
                                            "RECT 0, 0, L, W\n"
                                            "END\n"
                                            "SKETCH 282\n"
                                            "FRAME 0, 0, 10, 10\n"
                                            "LINE 0, 0, 10, 10\n"
                                            "LINE 0, 10, 10, 0\n"
                                            "END\n"
                                            "SKETCH 283\n"
                                            "RECT 0, 0, 10, 10\n"
                                            "END\n";

class VordChooseObjectFixture : public CatalogueTestFolder {
public:
    explicit VordChooseObjectFixture(int timId = 5) {
        analysis::ResetLastSpecIds();
        ok_ = MakeCatalogue(kBrowserCatalogue) && MakeSketchFolder();
        analysis::InitParamTables();
        morvi::CurrentCatalogue().TIM_ID = static_cast<std::int16_t>(timId);
        ok_ = ok_ && analysis::OpenCatalogueDb();
    }
    ~VordChooseObjectFixture() { analysis::ResetLastSpecIds(); }

    bool Ok() const { return ok_; }

private:
    bool MakeSketchFolder() {
        namespace fs = std::filesystem;
        std::ofstream(Main() / "files" / "rull.lib") << kBrowserSketches;
        fs::create_directories(Main() / "pic3d");
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(QColor(0, 128, 0));
        if (!picture.save(QString::fromStdString((Main() / "pic3d" / "001.bmp").string())) ||
            !picture.save(QString::fromStdString((Main() / "outside.bmp").string())))
            return false;
        morvi::Database db;
        return db.Create((Main() / "files" / "QuellScetches.mdb").string()) &&
               db.RunScriptFile(SchemaFile("sketches.sql")) &&
               db.RunScript("INSERT INTO Scetches (Code, Type, Picture) VALUES "
                            "(12, 0, ''), (283, 0, ''), (1, 1, '001.bmp'), "
                            "(2, 1, '..\\outside.bmp'), (3, 1, '" +
                            (Main() / "outside.bmp").string() + "'), (4, 1, 'missing.bmp')");
    }

    bool ok_ = false;
};
