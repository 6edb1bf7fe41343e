#pragma once
// The stand-in host's window: the solution's objects (kind, title, price) in ObjectList, and the
// menus that run a plug-in's tool, edit, reload or delete the selected object, and run a
// plug-in's calculation. It is the host's main window that the plug-ins disable and focus.
#include <QMainWindow>

class QTableWidget;

namespace host {

class StandInHost;

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(StandInHost& host, QWidget* parent = nullptr);

    QTableWidget* ObjectList;

    // Fills ObjectList from the solution.
    void ShowObjects();

private:
    void OnObject(const char* what);
    std::size_t SelectedPosition() const;

    StandInHost& host_;
};

} // namespace host
