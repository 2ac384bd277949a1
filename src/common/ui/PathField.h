#pragma once

class QLineEdit;

// A read-only field that holds a file's full path shows the end of it, the file name, where the
// whole path does not fit, and the whole path as its tooltip; it comes back to the end whenever
// the user leaves it. Only the display moves: the field's text stays the whole path.
void ShowPathEnd(QLineEdit* field);
