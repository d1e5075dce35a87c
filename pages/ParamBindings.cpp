// The parameter pages' controls, each bound to the ECU variable it writes.

#include "MainGUI.h"
