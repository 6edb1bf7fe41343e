#pragma once
// The current service of one kind in a library (the boxes, a plug-in's dialogs): the one a
// caller put in place, else the Qt default when a QApplication exists, else the scripted
// default. The defaults are made when first used.
//
// A module keeps its slot in Instance() and forwards its Get/Set/Reset functions to it:
//   using DialogsSlot = ServiceSlot<Dialogs, QtDialogs, ScriptedDialogs>;
//   Dialogs& CurrentDialogs() { return DialogsSlot::Instance().Get(); }
#include <QApplication>
#include <memory>

namespace morvi {

template <class Service, class QtDefault, class ScriptedDefault> class ServiceSlot {
public:
    // The module's state: the slot of this kind of service. Symbols are hidden per library, so
    // each plug-in holds its own.
    static ServiceSlot& Instance() {
        static ServiceSlot slot;
        return slot;
    }

    Service& Get() {
        if (current_ != nullptr)
            return *current_;
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            if (!qtDefault_)
                qtDefault_ = std::make_unique<QtDefault>();
            return *qtDefault_;
        }
        if (!scriptedDefault_)
            scriptedDefault_ = std::make_unique<ScriptedDefault>();
        return *scriptedDefault_;
    }
    // Puts a service in place (not owned); nullptr goes back to the default.
    void Set(Service* service) { current_ = service; }
    // Back to the default, with a fresh scripted default.
    void Reset() {
        current_ = nullptr;
        scriptedDefault_.reset();
    }

private:
    Service* current_ = nullptr;
    std::unique_ptr<QtDefault> qtDefault_;
    std::unique_ptr<ScriptedDefault> scriptedDefault_;
};

} // namespace morvi
