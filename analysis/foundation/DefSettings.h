#pragma once
// The settings dialog of the analysis window ("Ρυθμίσεις/Προδιαγραφές"): the profit percentage,
// the stored values of the catalogue's structure parameters asked once for all orders, and the
// clearing of the answers kept for all orders.
//
// The caller puts the profit percentage into Text1, shows the dialog modally and reads Tag and
// Text1 once it has hidden itself: Tag is "CANCEL" after "Άκυρο" and empty after "Οκ".
// RunDefSettings does all of that.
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

    QLabel* Label1;
    QLineEdit* Text1; // the profit percentage
    QLabel* Label2;
    morvi::SpreadGrid* Spread1;     // parameter, value at opening, new value
    QPushButton* Command2;   // "Ακύρωση Προεπιλογών"
    QPushButton* Command1_0; // "Οκ"
    QPushButton* Command1_1; // "Άκυρο"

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

// Shows DefSettings over owner for the catalogue and takes the profit percentage the dialog was
// left with; "Άκυρο" keeps the profit percentage as it was. Gives the dialog's Tag.
QString RunDefSettings(QWidget* owner, const std::vector<VordParamSetting>& askOnceParameters,
                       const std::string& timUid);
// The window's "Settings" button: the settings of the open catalogue (CatalogueDb) of
// CurrentCatalogue, asked through Dialogs() (AnalysisDialogs.h).
void RunDefSettings();

} // namespace analysis
