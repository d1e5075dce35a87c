// Compiles the generated form once inside the library, so that a form that
// does not build is reported here and not first by the main window.
#include "ui_MainGUI.h"
