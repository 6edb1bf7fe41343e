#pragma once
// "Επιλογή προδιαγραφών παραγωγής": the question for the production specification of a
// sub-object when the catalogue offers several. The form shows the design object at the root of
// the chain; the caller fills Tree1 with the offered specifications (ProdSpecTree.h), sets
// Label3 to its description of the sub-object, may choose and disable frequency options, shows
// the form modally and, when Tag() is "OK", reads SelectedKey() and Frequency().
//
// "Επιλογή" (Command1) is enabled only while a colour node is selected and is the only way out;
// "Διακοπή εργασίας" (Command2) stays disabled, so the form never answers "CANCEL". Only a tree
// without any colour leaf, which the dialog service never shows, can be closed with Esc: Tag()
// stays "" then, no choice.
#include "analysis/dialogs/ProdSpecTree.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace analysis {

class AnalyshClass;
class QuestionFrequencyFrame;

class VordChooseNewProdPath : public QDialog {
    Q_OBJECT
public:
    // Loads the form: fonts, "Επιλογή" disabled, Label2 and Picture1 from the design object at
    // the root (none: both stay empty).
    explicit VordChooseNewProdPath(const AnalyshClass* root, QWidget* owner = nullptr);

    // Adds a node of Tree1 under the node keyed parentKey ("" for the top level). False, and
    // nothing added, when the key is present already or the parent is missing.
    bool AddNode(const QString& key, const QString& parentKey, const QString& text);
    // Adds the nodes in order, passing over those that AddNode refuses.
    void AddNodes(const std::vector<ProdSpecNode>& nodes);
    // The node of that key; nullptr when there is none.
    QTreeWidgetItem* FindNode(const QString& key) const;

    // The key of Tree1's selected node ("" when none is selected).
    QString SelectedKey() const;
    // The index of the chosen frequency option (QuestionFrequency).
    int Frequency() const;
    // Empty until "Επιλογή" closes the form, then "OK".
    QString Tag() const { return tag_; }

    static QString NodeKey(const QTreeWidgetItem* node);

    QLabel* Label1_3;
    QLabel* Picture1;
    QLabel* Label1_0;
    QLabel* Label2;
    QLabel* Label1_1;
    QLabel* Label3;
    QLabel* Label1_2;
    QTreeWidget* Tree1;
    QuestionFrequencyFrame* Frame1;
    QPushButton* Command1;
    QPushButton* Command2;

public slots:
    // Esc, and a close box that a window manager shows anyway, answer as "Επιλογή" while a
    // colour leaf is picked; before that they only beep (the choice is still to be made),
    // unless the tree holds no colour leaf to choose.
    void reject() override;

private:
    void Tree1_NodeClick(QTreeWidgetItem* node);
    void Command1_Click();

    QString tag_;
};

} // namespace analysis
