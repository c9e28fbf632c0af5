// Main of the tests of windows that place themselves by the screen, on an older counter's screen
// of 1024 x 768.
#include "support/MainEnPantalla.h"

int main(int argc, char** argv) { return qxtest::MainEnPantalla(argc, argv, QSize(1024, 768)); }
