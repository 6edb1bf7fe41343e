#pragma once
// An open catalogue for the tests of the question dialogs: catalogue 7 with captions for every
// code the tests show, register objects, structure rows, materials and a sub-structure with
// items of every kind; catalogue 8 beside it with rows under the same ids, which must never
// show. Also a work list (design object at 1, a sub-structure under it at 2) and a pic3d folder.
// Everything is reset when the test ends. Beside it: the expected lines of the recipe choice, a
// browser answering from a queue, and the fixture of the question forms' tests.
#include <QColor>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/dialogs/ObjectCard.h"
#include "analysis/dialogs/SVordSelectionRows.h"
#include "analysis/dialogs/VordDialogs.h"
#include "analysis/dialogs/forms/QtVordDialogs.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "platform/numbers/NumberText.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

inline constexpr const char* kDialogsCatalogueSql = R"sql(
INSERT INTO TIM_INFO VALUES (7, 'A7A7A7A7-0000-4000-8000-000000000007', 'Έπιπλα Δοκιμής', '1', 978, 0);
INSERT INTO TIM_INFO VALUES (8, 'B8B8B8B8-0000-4000-8000-000000000008', 'Άλλος κατάλογος', '1', 978, 1);
INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR, TPAR_ST) VALUES
    (7, 'CA', 0, 1, 'Ντουλάπια', 1), (7, 'CA', 0, 2, 'Συρταριέρες', 1),
    (7, 'SC', 0, 1, 'Επιδαπέδια', 1), (7, 'SC', 0, 2, 'Κρεμαστά', 1),
    (7, 'GR', 0, 1, 'Ομάδα Α1', 1), (7, 'SG', 0, 1, 'Ομάδα Β1', 1),
    (7, 'AS', 0, 1, 'Σετ', 1), (7, 'SA', 0, 1, 'Λευκό', 1),
    (7, 'MD', 0, 1, 'ΛΕΥΚΑ', 1), (7, 'MD', 0, 2, 'ΔΡΥΣ', 1), (7, 'MD', 0, 3, 'ΚΑΡΥΔΙΑ', 1),
    (7, 'CT', 0, 1, 'ΑΠΛΟΣ', 1), (7, 'CT', 0, 2, 'ΔΙΠΛΟΣ', 0),
    (7, 'CL', 0, 1, 'ΑΣΠΡΟ', 1), (7, 'CL', 0, 2, 'ΜΑΥΡΟ', 1), (7, 'CL', 0, 3, 'ΓΚΡΙ', 1),
    (7, 'CL', 0, 4, 'ΚΟΚΚΙΝΟ', 1), (7, 'CL', 0, 5, 'ΜΠΛΕ', 1), (7, 'CL', 0, 6, 'ΠΡΑΣΙΝΟ', 1),
    (7, 'CL', 0, 7, 'ΚΙΤΡΙΝΟ', 1), (7, 'CL', 0, 8, 'ΚΑΦΕ', 1), (7, 'CL', 0, 9, 'ΡΟΖ', 1),
    (7, 'CL', 0, 10, 'ΜΩΒ', 1), (7, 'CL', 0, 11, 'ΠΟΡΤΟΚΑΛΙ', 1), (7, 'CL', 0, 12, 'ΜΠΕΖ', 1),
    (8, 'MD', 0, 1, 'ΑΛΛΟΥ ΚΑΤΑΛΟΓΟΥ', 1);
INSERT INTO TIMOBJ (ID_TIMOBJ, TIM_ID, TOBJ_CODE, TOBJ_CA, TOBJ_SC, TOBJ_GR, TOBJ_SG, TOBJ_AS,
                    TOBJ_SA, TOBJ_L, TOBJ_W, TOBJ_H, TOBJ_STAU, TOBJ_ST) VALUES
    (1234, 7, 'K60', 1, 2, 1, 1, 1, 1, 60, 58.5, 72, 1.8, 1),
    (10, 7, 'A', 1, 2, 0, 0, 0, 0, 40, 30, 72, 1.6, 1),
    (11, 7, 'B', 1, 2, 0, 0, 0, 0, 45.5, 32, 80, 1.8, 0),
    (12, 7, 'C', 1, 2, 0, 0, 0, 0, 100, 35, 90.25, 2, 1),
    (1234, 8, 'X', 2, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1);
INSERT INTO VORD (ID_VORD, TIM_ID, ID_YLIKO, PER_VORD) VALUES
    (1, 7, 1, 'ΠΛΑΪΝΟ'), (2, 7, 99, 'ΧΩΡΙΣ ΥΛΙΚΟ'), (3, 8, 1, 'ΑΛΛΟ');
INSERT INTO YLIKO (ID_YLIKO, TIM_ID, PER_YLIKO) VALUES
    (1, 7, 'ΜΕΛΑΜΙΝΗ 18mm'), (2, 7, NULL), (1, 8, 'ΑΛΛΟΥ ΚΑΤΑΛΟΓΟΥ'), (99, 8, 'ΑΛΛΟΥ 99');
INSERT INTO SVORD (ID_SVORD, TIM_ID, SVORD_TYPE, PER_SVORD) VALUES
    (5, 7, 1, 'ΧΕΡΟΥΛΙΑ'), (40, 7, 3, 'ΕΞΑΡΤΗΜΑΤΑ'), (6, 8, 1, 'ΑΛΛΟΥ');
INSERT INTO SVORD_ITEM (ID_SVORD_ITEM, TIM_ID, ID_SVORD, SVORD_REDIR_TYPE, ID_SVORD_REDIR) VALUES
    (1, 7, 40, 0, 1), (2, 7, 40, 1, 5), (3, 7, 40, 2, 1234), (4, 7, 40, 5, 1), (5, 7, 40, 0, 2),
    (6, 7, 41, 2, 10), (7, 7, 41, 0, 1), (8, 7, 41, 1, 6);
)sql";

class DialogsTestCatalogue {
public:
    DialogsTestCatalogue() {
        morvi::ResetNumberSettings();
        analysis::ResetAnalysisState();
        analysis::ResetVordDialogs();
        ok_ = folder_.MakeCatalogue(kDialogsCatalogueSql);
        analysis::InitParamTables();
        morvi::CurrentCatalogue().TIM_ID = 7;
        ok_ = ok_ && analysis::OpenCatalogueDb();
        std::filesystem::create_directories(folder_.Main() / "pic3d");
    }
    ~DialogsTestCatalogue() {
        analysis::CloseCatalogueDb();
        analysis::ResetChooseObjectDialog();
        analysis::ResetAnalysisState();
        analysis::ResetVordDialogs();
        morvi::ResetNumberSettings();
    }
    DialogsTestCatalogue(const DialogsTestCatalogue&) = delete;
    DialogsTestCatalogue& operator=(const DialogsTestCatalogue&) = delete;

    bool Ok() const { return ok_; }
    CatalogueTestFolder& Folder() { return folder_; }

    // Writes a picture of one colour into pic3d under that name.
    void WritePicture(const std::string& name, const QColor& colour = Qt::red) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString((folder_.Main() / "pic3d" / name).string()), "BMP");
    }

    // The rows of a query on the open catalogue (empty when it fails).
    static morvi::Recordset Rows(const std::string& sql) {
        std::optional<morvi::Recordset> rows = analysis::CatalogueDb().OpenRecordset(sql);
        return rows ? *rows : morvi::Recordset();
    }

    // Register objects 10, 11, 12 of catalogue 7 (status 1, 0, 1; sizes (40, 30, 72, 1.6),
    // (45.5, 32, 80, 1.8), (100, 35, 90.25, 2)), the candidates of the recipe choice,
    // positioned on their last row: the lines start from the first row wherever the rows stand.
    static morvi::Recordset CandidateRows() {
        morvi::Recordset rows =
            Rows("SELECT * FROM TIMOBJ WHERE TIM_ID=7 AND ID_TIMOBJ IN (10, 11, 12) "
                 "ORDER BY ID_TIMOBJ");
        rows.MoveLast();
        return rows;
    }

    // The items of a sub-structure (40: five items, 41: three) in the order the engine queries
    // them, positioned on their last row.
    static morvi::Recordset SubStructureItems(int svord) {
        morvi::Recordset rows =
            Rows("SELECT * FROM SVORD_ITEM WHERE ID_SVORD =" + std::to_string(svord) +
                 " AND TIM_ID=7 ORDER BY ID_SVORD_ITEM");
        rows.MoveLast();
        return rows;
    }

    // Work list: 1 the design object D (register object 1234's classes, Md 3, CT 1, cl 12,
    // sizes 60 x 58.5 x 72 and 1.8, notes "5"); 2 a sub-structure S under it (id 40, question
    // type 3, named "ΕΞΑΡΤΗΜΑΤΑ"). Answers the design object.
    static std::shared_ptr<analysis::AnalyshClass> MakeWorkList() {
        analysis::AnalyshCollection& list = analysis::Analysis().AnalyshWorkList;
        list = analysis::AnalyshCollection();
        std::shared_ptr<analysis::AnalyshClass> design = list.Add();
        design->ctype = analysis::kItemDesignObject;
        design->ca = 1;
        design->sc = 2;
        design->gr = 1;
        design->sg = 1;
        design->ass = 1;
        design->sa = 1;
        design->l = 60;
        design->w = 58.5F;
        design->h = 72;
        design->st = 1.8F;
        design->colfun1 = "60";
        design->colfun2 = "58,5";
        design->colfun3 = "72";
        design->colfun4 = "1,8";
        design->Md = 3;
        design->CT = 1;
        design->cl = 12;
        design->notes = "5";
        design->Creator = 1;
        std::shared_ptr<analysis::AnalyshClass> sub = list.Add();
        sub->ctype = analysis::kItemSubStructure;
        sub->Parent = 1;
        sub->Creator = 1;
        sub->RECID = 40;
        sub->qtype = 3;
        sub->Name = "ΕΞΑΡΤΗΜΑΤΑ";
        return design;
    }

    // Label2 of the chooser and the sub-structure dialog for that design object.
    static constexpr const char* kRootCaption = "Ντουλάπια,Κρεμαστά,Ομάδα Α1,Ομάδα Β1,Σετ,Λευκό,"
                                                "(60x58,5x72),(1,8),ΚΑΡΥΔΙΑ,ΑΠΛΟΣ,ΜΠΕΖ";

    // The kind and description of each grid row of sub-structure 40.
    static std::vector<analysis::SVordGridRow> SubStructure40Rows() {
        return {
            {"Υλικό", "ΜΕΛΑΜΙΝΗ 18mm"},
            {"Ημιέτοιμο", "ΧΕΡΟΥΛΙΑ"},
            {"Αντικ.Μητρώου",
             "Ντουλάπια, Κρεμαστά, Ομάδα Α1, Ομάδα Β1, Σετ, Λευκό (60x58,5x72) (1,8)"},
            {"", ""}, // kind 5
            {"Υλικό", "<Το υλικό δεν βρέθηκε στο μητρώο ειδών>"},
        };
    }

private:
    CatalogueTestFolder folder_;
    bool ok_ = false;
};

// The heading and the candidate lines of the recipe choice for each reason, the candidates
// being CandidateRows().
struct CandidateListCase {
    std::int16_t reason;
    const char* heading;
    std::vector<std::string> lines;
};
inline std::vector<CandidateListCase> CandidateListCases() {
    const char* const nothing = "Δεν βρέθηκαν αντικείμενα που να ταιριάζουν";
    return {
        {0,
         "Βρέθηκαν περισσότερες από μία εγγραφές στο μητρώο ειδών",
         {"Status : Eνεργό", "Status : Ανενεργό", "Status : Eνεργό"}},
        {1,
         "Βρέθηκαν αντικείμενα με διαφορετικό μήκος",
         {"Μήκος : 40", "Μήκος : 45,5", "Μήκος : 100"}},
        {2,
         "Βρέθηκαν αντικείμενα με διαφορετικό πλάτος",
         {"Πλάτος : 30", "Πλάτος : 32", "Πλάτος : 35"}},
        {3, "Βρέθηκαν αντικείμενα με διαφορετικό ύψος", {"Ύψος : 72", "Ύψος : 80", "Ύψος : 90,25"}},
        {4,
         "Βρέθηκαν αντικείμενα με διαφορετικό μήκος σταθερού",
         {"Σταθερό : 1,6", "Σταθερό : 1,8", "Σταθερό : 2"}},
        {5,
         "Βρέθηκαν αντικείμενα με διαφορετικές διαστάσεις",
         {"Διαστάσεις : (40,30,72) Σταθερό:1,6", "Διαστάσεις : (45,5,32,80) Σταθερό:1,8",
          "Διαστάσεις : (100,35,90,25) Σταθερό:2"}},
        {99, nothing, {}}, // any other reason lists nothing
        {6, nothing, {}},
        {7, nothing, {}},
        {-1, nothing, {}},
    };
}

// An item-register browser that answers the register objects of catalogue 7 in turn; 0 stands
// for "Επιστροφή".
class QueuedBrowser : public analysis::ChooseObjectDialog {
public:
    explicit QueuedBrowser(std::vector<int> ids) : ids_(std::move(ids)) {}
    analysis::ChooseObjectAnswer ChooseObject() override {
        const int id = ids_.at(opened_++);
        if (id == 0)
            return {analysis::kChooseObjectCancel, std::nullopt};
        return {analysis::kChooseObjectOk,
                DialogsTestCatalogue::Rows("SELECT * FROM TIMOBJ WHERE TIM_ID=7 AND ID_TIMOBJ=" +
                                           std::to_string(id))};
    }
    // How many times the browser was asked.
    std::size_t Opened() const { return opened_; }

private:
    std::vector<int> ids_;
    std::size_t opened_ = 0;
};

// A test of the question forms: the catalogue open, the work list made, the real forms.
class QuestionFormTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(catalogue_.Ok());
        DialogsTestCatalogue::MakeWorkList();
    }

    DialogsTestCatalogue catalogue_;
    analysis::QtVordDialogs dialogs_;
};
