/*
 * Asks what to do about a design object that has no matching register record. The user can choose
 * a candidate's recipe from a list, mark the object as a special construction with a note, or pick
 * another register object through the register browser. The constructor builds the layout and ends
 * on the special-construction option. The caller then runs InitializeFromAnalMat, which names the
 * object and lists the candidates for the reason code t. "Συνέχεια" checks the checked option,
 * sets the answer tag and accepts; when the option lacks its choice it shows a message and keeps
 * the form open.
 */
#include "analysis/dialogs/forms/VordItemNotFound.h"

#include "analysis/dialogs/ChooseObjectDialog.h"
#include "analysis/dialogs/ItemNotFoundReason.h"
#include "analysis/dialogs/forms/QuestionDialogParts.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/GetTimObjRowDescr.h"
#include "platform/ui/UiService.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace analysis {

using morvi::MsgButtons;
using morvi::Recordset;
using morvi::Ui;

namespace {

// The property on Label3 that holds the ID_TIMOBJ of the register object chosen through Command3.
constexpr const char* kTagProperty = "Tag";
constexpr int kListHeightPx = 120;
constexpr int kLabelWidthPx = 460;

QRadioButton* NamedOption(int index, const QString& text, QWidget* parent) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(QStringLiteral("Option1_%1").arg(index));
    return option;
}

} // namespace

VordItemNotFound::VordItemNotFound(QWidget* owner)
    : QDialog(owner, QuestionFormFlags()),
      Label1_1(NamedLabel(QStringLiteral("Label1_1"),
                          QStringLiteral("Δεν βρέθηκε εγγραφή στο μητρώο ειδών που να ταιριάζει "
                                         "με το αντικείμενο:"),
                          this)),
      Label2(NamedLabel(QStringLiteral("Label2"), QString(), this)),
      Option1_0(NamedOption(
          0, QStringLiteral("Θα επιλέξω την συνταγή ενός από αυτά που ταιριάζουν περισσότερο"),
          this)),
      Label4(NamedLabel(QStringLiteral("Label4"), QString(), this)), List1(new QListWidget(this)),
      Option1_1(NamedOption(1,
                            QStringLiteral("Δεν θέλω ανάλυση για το συγκεκριμένο αντικείμενο (να "
                                           "μαρκαριστεί σαν ειδική κατασκευή)"),
                            this)),
      Text1(new QLineEdit(QString::fromUtf8(kSpecialNoteInitialText), this)),
      Option1_2(NamedOption(
          2, QStringLiteral("Θα επιλέξω την συνταγή άλλου αντικειμένου του μητρώου ειδών"), this)),
      Label3(NamedLabel(QStringLiteral("Label3"), QString(), this)),
      Command3(
          NamedButton(QStringLiteral("Command3"), QStringLiteral("  Μητρώο       ειδών"), this)),
      Command1(NamedButton(QStringLiteral("Command1"), QStringLiteral("Συνέχεια"), this)) {
    InitQuestionForm(this, QStringLiteral("VordItemNotFound"), QStringLiteral("Επιλογή συνταγής"));

    Label2->setWordWrap(true);
    Label2->setMinimumWidth(kLabelWidthPx);
    Label4->setFrameShape(QFrame::Box); // a single border
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedHeight(kListHeightPx);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(kSpecialNoteMaxChars);
    Label3->setWordWrap(true);
    Label3->setProperty(kTagProperty, QString());
    Option1_0->setChecked(true); // as designed; the load below chooses the special construction

    auto* other = new QGridLayout;
    other->addWidget(Label3, 0, 0);
    other->addWidget(Command3, 0, 1);
    other->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_1);
    layout->addWidget(Label2);
    layout->addSpacing(6);
    layout->addWidget(Option1_0);
    layout->addWidget(Label4);
    layout->addWidget(List1);
    layout->addWidget(Option1_1);
    layout->addWidget(Text1);
    layout->addWidget(Option1_2);
    layout->addLayout(other);
    layout->addSpacing(6);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border

    // The toggled handlers are connected only after Option1_0 is checked above, so that earlier
    // check runs no Option1_Click.
    const QRadioButton* options[] = {Option1_0, Option1_1, Option1_2};
    for (int index = 0; index < 3; ++index) {
        connect(options[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                Option1_Click(index);
        });
    }
    connect(List1, &QListWidget::itemClicked, this, &VordItemNotFound::List1_ItemCheck);
    connect(List1, &QListWidget::itemActivated, this, &VordItemNotFound::List1_ItemCheck);
    connect(Command3, &QPushButton::clicked, this, &VordItemNotFound::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &VordItemNotFound::Command1_Click);

    // Form_Load
    SetQuestionFormFonts(this);
    Option1_1->setChecked(true); // runs Option1_Click(1)
}

// Called after construction and before the form is shown; res is read only to build the candidate
// lines for reason t.
void VordItemNotFound::InitializeFromAnalMat(const AnalyshClass& item, Recordset& res,
                                             std::int16_t t) {
    Label2->setText(QString::fromStdString(DesignObjectCaption(item)));
    FillCandidateList(res, t);
}

void VordItemNotFound::FillCandidateList(Recordset& res, std::int16_t t) {
    Label4->setText(QString::fromStdString(CandidateListHeading(t)));
    // For a reason that offers no candidates, the list stays empty and its option cannot be
    // chosen, leaving the special construction checked.
    if (!ReasonListsCandidates(t)) {
        Option1_0->setEnabled(false);
        Option1_1->setChecked(true);
        return;
    }
    for (const std::string& line : CandidateLines(t, res)) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), List1);
        // The ticks change only through List1_ItemCheck, so that at most one line is ticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

void VordItemNotFound::Option1_Click(int index) {
    // Only the control of the checked option takes input; the others keep their contents but are
    // disabled.
    List1->setEnabled(index == 0);
    Text1->setEnabled(index == 1);
    Label3->setEnabled(index == 2);
    Command3->setEnabled(index == 2);
}

void VordItemNotFound::List1_ItemCheck(QListWidgetItem* line) {
    // Clearing every line first keeps at most one line ticked. A second click on the ticked line
    // leaves it ticked.
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(Qt::Unchecked);
    line->setCheckState(Qt::Checked);
}

QString VordItemNotFound::Label3Tag() const {
    return Label3->property(kTagProperty).toString();
}

void VordItemNotFound::Command3_Click() {
    // The register browser runs modally; no value means it was left without a choice.
    std::optional<Recordset> chosen = ChooseRegisterObject();
    if (!chosen)
        return; // cancelled: Label3 keeps what it showed
    chosen->MoveFirst();
    Label3->setText(QString::fromStdString(GetTimObjRowDescr(*chosen)));
    // The row's ID_TIMOBJ is the only value kept for the answer; the text shown is just its
    // description.
    Label3->setProperty(kTagProperty, QString::fromStdString(chosen->Field("ID_TIMOBJ").AsText()));
}

// Returns the index of the ticked line, or -1 when none is ticked or the list is empty.
int VordItemNotFound::FirstTickedLine() const {
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->checkState() == Qt::Checked)
            return i;
    }
    return -1;
}

void VordItemNotFound::Command1_Click() {
    if (Option1_0->isChecked()) {
        const int line = FirstTickedLine();
        // With no ticked line the form stays open after the message, and no tag is set.
        if (line < 0) {
            Ui().MsgBox(kNoCandidateTickedMessage, MsgButtons::Ok, {});
            return;
        }
        tag_ = QString::fromStdString(SelectedCandidateAnswer(line));
    } else if (Option1_1->isChecked()) {
        tag_ = QString::fromUtf8(kSpecialConstructionAnswer);
    } else {
        // Label3's tag is empty until a register object has been chosen, so an empty answer means
        // none was picked.
        const std::string answer = RegisterObjectAnswer(Label3Tag().toStdString());
        if (answer.empty()) {
            Ui().MsgBox(kNoRegisterObjectMessage, MsgButtons::Ok, {});
            return;
        }
        tag_ = QString::fromStdString(answer);
    }
    accept(); // hides the form and ends its modal show
}

} // namespace analysis
