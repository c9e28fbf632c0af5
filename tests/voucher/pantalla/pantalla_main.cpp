// Main of the tests of windows that place themselves by the screen, on a counter's screen of
// 1366 x 768.
#include "support/MainEnPantalla.h"

int main(int argc, char** argv) { return qxtest::MainEnPantalla(argc, argv, QSize(1366, 768)); }
