#include "app/lib/App.h"

int main(int argc, char** argv) { return app::Run(argc, argv); }
