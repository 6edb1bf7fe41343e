/*
 * A modal settings dialog that shows the profit percentage and a grid of parameters, each with its
 * value at opening and its new value. The constructor loads the stored values into the grid. The
 * buttons set Tag and close the dialog, or clear the kept answers at once. RunDefSettings then
 * passes Tag, the grid's new values and the percentage text to ApplyDefSettings, which decides
 * what changes.
 */
#include "analysis/foundation/forms/DefSettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/foundation/DefSettingsEffects.h"
#include "platform/ui/qt/SpreadGrid.h"

namespace analysis {

using morvi::SpreadGrid;

namespace {

// Grid columns and rows are counted from 1, so these three are the only columns of a three-column
// grid.
constexpr int kNameCol = 1;
constexpr int kOpeningCol = 2;
constexpr int kNewCol = 3;

// Converts std::string to QString; fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// timUid is kept in timUid_ because both the reading of the stored values and the clearing of the
// kept answers need it.
DefSettings::DefSettings(const std::vector<VordParamSetting>& askOnceParameters, std::string timUid,
                         QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(QStringLiteral("Ποσοστό κέρδους"), this)),
      Text1(new QLineEdit(QStringLiteral("0"), this)),
      Label2(new QLabel(QStringLiteral("%"), this)), Spread1(new SpreadGrid(this)),
      Command2(new QPushButton(QStringLiteral("Ακύρωση Προεπιλογών"), this)),
      Command1_0(new QPushButton(QStringLiteral("Οκ"), this)),
      Command1_1(new QPushButton(QStringLiteral("Άκυρο"), this)), timUid_(std::move(timUid)) {
    setObjectName(QStringLiteral("DefSettings"));
    setWindowTitle(QStringLiteral("Ρυθμίσεις/Προδιαγραφές"));
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Spread1->setObjectName(QStringLiteral("Spread1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1_0->setObjectName(QStringLiteral("Command1_0"));
    Command1_1->setObjectName(QStringLiteral("Command1_1"));
    // With auto-default off, Enter in Text1 or the grid presses none of the three buttons, so the
    // dialog closes only by a click or by Esc.
    Command1_0->setAutoDefault(false);
    Command1_1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* profit = new QHBoxLayout;
    profit->addWidget(Label1);
    profit->addWidget(Text1);
    profit->addWidget(Label2);
    profit->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command1_0);
    buttons->addWidget(Command1_1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(profit);
    layout->addWidget(Spread1);
    layout->addLayout(buttons);
    setFixedSize(520, 360); // fixed border

    // The grid shows what ReadVordParamSettings gives for these parameters, not askOnceParameters
    // as passed.
    FillGrid(ReadVordParamSettings(timUid_, askOnceParameters));

    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command2, &QPushButton::clicked, this, &DefSettings::Command2_Click);
}

void DefSettings::FillGrid(const std::vector<VordParamSetting>& settings) {
    Spread1->SetMaxCols(3);
    Spread1->SetColHeaderText(kNameCol, QStringLiteral("Παράμετρος"));
    Spread1->SetColHeaderText(kOpeningCol, QStringLiteral("Αρχ.Τιμή"));
    Spread1->SetColHeaderText(kNewCol, QStringLiteral("Νέα τιμή"));
    Spread1->SetColWidth(kNameCol, 30);
    Spread1->SetColWidth(kOpeningCol, 12);
    Spread1->SetColWidth(kNewCol, 12);
    // Only the new value is stored: the name and the value at opening cannot be edited.
    Spread1->SetColLocked(kNameCol, true);
    Spread1->SetColLocked(kOpeningCol, true);
    // One row per setting; an empty list leaves a grid with headers and no rows, and NewValues
    // then gives an empty vector.
    Spread1->SetMaxRows(static_cast<int>(settings.size()));
    int row = 1;
    for (const auto& setting : settings) {
        Spread1->SetText(kNameCol, row, Q(setting.name));
        Spread1->SetText(kOpeningCol, row, Q(setting.value));
        // The new value starts equal to the value at opening, so a parameter the user leaves alone
        // comes back unchanged.
        Spread1->SetText(kNewCol, row, Q(setting.value));
        ++row;
    }
}

// Reads every row from 1 to MaxRows, pairing the locked name with whatever the user typed in the
// "Νέα τιμή" column.
std::vector<VordParamSetting> DefSettings::NewValues() const {
    std::vector<VordParamSetting> values;
    for (int row = 1; row <= Spread1->MaxRows(); ++row) {
        values.push_back({Spread1->GetText(kNameCol, row).toStdString(),
                          Spread1->GetText(kNewCol, row).toStdString()});
    }
    return values;
}

// Index 0 is "Οκ" and leaves tag_ empty; any other index marks the answer "CANCEL" and rejects.
// tag_ is set before done() so it can be read after exec() returns.
void DefSettings::Command1_Click(int index) {
    if (index != 0)
        tag_ = QStringLiteral("CANCEL");
    done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// Clears the kept answers at once and leaves the dialog open; a later "Άκυρο" does not undo the
// clearing.
void DefSettings::Command2_Click() {
    ClearKeptAnswers(timUid_);
}

// Esc and the close box are routed through Command1_Click(1) so that they set tag_ to "CANCEL" as
// "Άκυρο" does.
void DefSettings::reject() {
    Command1_Click(1);
}

QString RunDefSettings(QWidget* owner, const std::vector<VordParamSetting>& askOnceParameters,
                       const std::string& timUid) {
    DefSettings form(askOnceParameters, timUid, owner);
    // The percentage is written over the constructor's "0" before the dialog is shown, so the user
    // sees the current setting.
    form.Text1->setText(Q(ProfitPercentText(Settings().ProfitPercent)));
    form.exec();
    // ApplyDefSettings runs after every exec(), whatever the answer, and gets Tag so it can tell
    // "Οκ" (empty) from "Άκυρο" ("CANCEL").
    ApplyDefSettings(timUid, form.Tag().toStdString(), form.NewValues(),
                     form.Text1->text().toStdString());
    return form.Tag();
}

} // namespace analysis
