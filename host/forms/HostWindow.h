#pragma once
// The stand-in host's window: the solution's objects in ObjectList (the kind by its name, the
// title, the price in the system's number format; every column as wide as its widest text and
// the list wide enough to show them all), beside them the node trees the host holds in 3D
// (View3D; a click there selects the object), and the menus that run a plug-in's tool, edit,
// reload or delete the selected object, and run a plug-in's calculation. Objects the host could
// not keep after one of these (or after the opening's reloads) are reported in a box with the
// reason. It is the host's main window that the plug-ins disable and focus.
#include <QMainWindow>

class QTableWidget;

namespace host {

class SolutionView;
class StandInHost;

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(StandInHost& host, QWidget* parent = nullptr);

    QTableWidget* ObjectList;
    SolutionView* View3D;

    // Fills ObjectList from the solution and draws the node trees anew.
    void ShowObjects();

private:
    // After a menu that keeps the objects: says in a box why they could not be kept, if so.
    void SayIfUnkept();
    void FitObjectList();
    void ShowNodes();
    void OnObject(const char* what);
    std::size_t SelectedPosition() const;

    StandInHost& host_;
};

} // namespace host
