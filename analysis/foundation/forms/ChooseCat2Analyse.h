#pragma once
// The choice of the catalogue to analyse, shown before the analysis window. Its load collects
// the catalogues that the solution uses (ChooseCat2AnalyseLoad.h) and lists them: List1 those
// that can be analysed, List2 (disabled) those that cannot. When it shows, a single analysable
// catalogue is taken at once and none ends it at once; otherwise the user chooses.
//
//     ChooseCat2Analyse form(owner);
//     form.Load(ParentClientFilename, ParentClientSolution, EnumObjRecord);
//     form.exec();
//     uid = form.Catalogue2Analyse_UID(); // 36 characters, or "NOT_FOUND"
#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>

#include "analysis/foundation/CatalogueChoiceList.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace analysis {

class ChooseCat2Analyse : public QDialog {
    Q_OBJECT
public:
    explicit ChooseCat2Analyse(QWidget* owner = nullptr);

    // The load: collects the catalogues (deleting stale analyses) and fills both lists. False
    // when a database or a query failed (reported): the lists stay empty and the form answers
    // "NOT_FOUND" when it shows.
    bool Load(const std::string& solutionDb, std::int32_t solutionNo,
              morvi::HostObjRecord& enumRecord);
    // Fills both lists from a catalogue list and selects List1's first item.
    void ShowCatalogues(const CatalogueChoiceList& list);

    // "OK" or "CANCEL" once answered; empty before.
    QString Tag() const { return tag_; }
    // The chosen catalogue's TIM_UID (36 characters), or "NOT_FOUND".
    QString Catalogue2Analyse_UID() const { return uid_; }

    const CatalogueChoiceList& Catalogues() const { return list_; }

public slots:
    // Esc and closing the window act as "Επιστροφή".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    void Command1_Click(int index);
    void Answer(const CatalogueChoiceAnswer& answer);

    QLabel* Label1;
    QListWidget* List2;
    QFrame* Line1;
    QLabel* Label2;
    QListWidget* List1;
    QPushButton* Command1_0;
    QPushButton* Command1_1;

    CatalogueChoiceList list_;
    QString tag_;
    QString uid_ = QString::fromLatin1(kCatalogueNotFound);
    bool activated_ = false;
};

} // namespace analysis
