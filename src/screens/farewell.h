// The farewell screen in text mode.
#pragma once

// The centred white-on-blue panel shown as the program ends.
void ShowFarewell();
