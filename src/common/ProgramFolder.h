#pragma once
#include <QString>

// The folder of the executable with its trailing separator; tests point it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);
