#pragma once
// Runs a piece of a GUI test from inside a running event loop, as the stand-in host runs a
// plug-in's tool from its window's menu: objects deleted later by what it does wait for that
// loop, and a modal form it opens runs a nested loop above it.
#include <QEventLoop>
#include <QTimer>
#include <functional>

inline void RunInsideEventLoop(const std::function<void()>& work) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        work();
        loop.quit();
    });
    loop.exec();
}
