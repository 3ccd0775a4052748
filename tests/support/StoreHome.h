#pragma once
// A temporary XDG_CONFIG_HOME with the program's settings store placed in it, as start-up places
// it: tests read back the real file.

#include "TempConfigHome.h"

#include "app/SorvaneApp.h"

struct StoreHome {
    TempConfigHome home;
    CSorvaneApp app;
    StoreHome() { app.InitProfileStore(); }
};
