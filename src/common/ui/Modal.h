#pragma once
#include <functional>

class QDialog;

// Runs a per-use window modally and returns its result. Test seam: the handler, when set, is
// called with the shown dialog instead of exec(); it fills, clicks and closes it.
int runModal(QDialog* dialog);
void setModalHandler(std::function<void(QDialog*)> handler);
