#pragma once
// The wardrobe editor's window "Brimo 25mm": the toolbar of modes, the item list and the parts
// list, the properties, the view of the wardrobe and the three exit buttons. It holds only what
// it shows; BrimoEditor decides. Made on the current design (which builds every node), shown
// modally, read through Tag() ("OK", "BACK", "CANCEL") once hidden, and destroyed, which closes
// its scenes and keeps the doors' state.
#include <QDialog>
#include <QMap>
#include <QString>

#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/EditorView.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;

namespace morvi {
class SpreadGrid;
}

namespace wardrobe {

class ScenePicture;

class BrimoMainFrm : public QDialog, public EditorView {
    Q_OBJECT
public:
    explicit BrimoMainFrm(QWidget* parent = nullptr);
    ~BrimoMainFrm() override;

    QString Tag() const { return QString::fromStdString(editor_.Tag()); }
    BrimoEditor& Editor() { return editor_; }
    // The toolbar button of a key.
    QAction* ToolbarButton(const QString& key) const { return buttons_.value(key); }

    // EditorView
    std::int32_t ViewWindow() const override { return viewHandle_; }
    std::int32_t PickWindow() const override { return pickHandle_; }
    int ViewWidth() const override;
    int ViewHeight() const override;
    void FocusView() override;
    void BuildAllNodes(const std::string& caption, const std::string& label,
                       std::int32_t count) override;
    void PrintPartsList() override;
    void Refresh() override;
    void HideWindow() override { hide(); }

    void reject() override {} // neither Escape nor the frame leaves: the buttons do

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeToolbar();
    void MakeItemList();
    void LayOut();
    int PropertiesWidth() const;
    void ShowPartsList();
    void ShowProperties();

    QToolBar* Toolbar1_;
    QGroupBox* Frame2_;
    QListWidget* ListView1_;
    morvi::SpreadGrid* Spread1_;
    QGroupBox* Frame1_;
    morvi::SpreadGrid* PropSpread_;
    QLabel* Label2_;
    ScenePicture* Pic1_;
    QWidget* Pic1p_;
    QPushButton* Command10_[3];
    QMap<QString, QAction*> buttons_;
    std::int32_t viewHandle_ = 0;
    std::int32_t pickHandle_ = 0;
    int partsListShown_ = -1;
    int propertiesShown_ = -1;
    BrimoEditor editor_{*this};
};

} // namespace wardrobe
