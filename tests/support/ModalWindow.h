#pragma once
#include "common/ui/Modal.h"
#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

// Puts back the fixture's guard: a modal window that no test expects fails the test.
void FailOnUnexpectedModal();

// Runs open; the modal window it shows must be a T, handed to act while it is up. Returns
// whether it was shown; the guard against unexpected windows is back afterwards.
template <class T>
bool WithModal(const std::function<void()>& open, const std::function<void(T*)>& act)
{
    bool shown = false;
    setModalHandler([&](QDialog* d) {
        auto* w = qobject_cast<T*>(d);
        if (!w) {
            ADD_FAILURE() << "unexpected modal window " << d->objectName().toStdString();
            d->reject();
            return;
        }
        shown = true;
        act(w);
    });
    open();
    FailOnUnexpectedModal();
    return shown;
}
