#include "app/SorvaneMain.h"

int main(int argc, char** argv) {
    return SorvaneMain(argc, argv);
}
