#pragma once
// The current service of one kind in a library (the boxes, a plug-in's dialogs): the one a
// caller put in place, else the Qt default when a QApplication exists, else the scripted
// default. The defaults are made when first used.
#include <QApplication>
#include <memory>

template <class Service, class QtDefault, class ScriptedDefault> class ServiceSlot {
public:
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
