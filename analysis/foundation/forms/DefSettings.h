#pragma once
// The settings dialog of the analysis window ("Ρυθμίσεις/Προδιαγραφές"): the profit percentage,
// the stored values of the catalogue's structure parameters asked once for all orders, and the
// clearing of the answers kept for all orders.
//
// The caller puts the profit percentage into Text1, shows the dialog modally and reads Tag, Text1
// and the new values once it has hidden itself: Tag is "CANCEL" after "Άκυρο" and empty after
// "Οκ". RunDefSettings does all of that; what the answer changes is decided by plain code
// (DefSettingsEffects.h), which the scripted side calls too.
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "analysis/foundation/RegistrySettings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace morvi {
class SpreadGrid;
} // namespace morvi

namespace analysis {

class DefSettings : public QDialog {
    Q_OBJECT
public:
    // Lists the parameters (name and catalogue default) with the values stored for the
    // catalogue of unique id timUid, whose registry keys the dialog writes.
    DefSettings(const std::vector<VordParamSetting>& askOnceParameters, std::string timUid,
                QWidget* owner = nullptr);

    QString Tag() const { return tag_; }
    // Every listed parameter with the value in its "Νέα τιμή" cell.
    std::vector<VordParamSetting> NewValues() const;

    QLabel* Label1;
    QLineEdit* Text1; // the profit percentage
    QLabel* Label2;
    morvi::SpreadGrid* Spread1; // parameter, value at opening, new value
    QPushButton* Command2;      // "Ακύρωση Προεπιλογών"
    QPushButton* Command1_0;    // "Οκ"
    QPushButton* Command1_1;    // "Άκυρο"

public slots:
    // Closing the window some other way is "Άκυρο".
    void reject() override;

private:
    void FillGrid(const std::vector<VordParamSetting>& settings);
    void Command1_Click(int index);
    void Command2_Click();

    std::string timUid_;
    QString tag_;
};

// Shows DefSettings over owner for the catalogue and applies what it was left with
// (ApplyDefSettings, DefSettingsEffects.h). Gives the dialog's Tag.
QString RunDefSettings(QWidget* owner, const std::vector<VordParamSetting>& askOnceParameters,
                       const std::string& timUid);

} // namespace analysis
