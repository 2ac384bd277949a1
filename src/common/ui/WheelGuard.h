#pragma once

// The mouse wheel changes a combo or a spin box only while it has the focus; otherwise the wheel
// goes on to the widget behind it, and it never gives them the focus. Application-wide, for the
// widgets made before and after; installing it again does nothing.
void KeepWheelOffUnfocusedInputs();
