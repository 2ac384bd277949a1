#pragma once
#include <QWidget>
#include <memory>

// A new card window of type W, reachable through its process-wide pointer *Global while it
// lives; the pointer is put back when it is deleted.
template <class W, W** Global>
std::shared_ptr<W> OpenCard()
{
    W* saved = *Global;
    auto* w = new W;
    *Global = w;
    return std::shared_ptr<W>(w, [saved](W* p) {
        *Global = saved;
        delete p;
    });
}

// Shows a card window maximised or at its own size, and the deadline window with the card panel
// of 2024 open, as its Apri leaves it; false when it does not show so.
bool ShowCard(QWidget* w, bool maximised);
