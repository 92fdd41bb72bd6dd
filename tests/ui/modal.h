#pragma once
// Driving modal windows in widget tests: a zero-timer acts on the window that
// the next call is about to block in.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <type_traits>

// Runs `step` on the modal window of type T once exec() has shown it.
template <typename T = QWidget>
void when_modal(std::type_identity_t<std::function<void(T*)>> step)
{
    QTimer::singleShot(0, [step = std::move(step)] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(modal);
        step(modal);
    });
}

// Clicks the push button named `name` inside `window`.
inline void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    button->click();
}
