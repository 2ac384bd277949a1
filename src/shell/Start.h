#pragma once

// Creates the standing windows in start order and sets the process formats.
void createWindows();
