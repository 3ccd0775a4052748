#pragma once
// Menu 128, accelerator table 128 and the icons.

#include <QIcon>

#include <span>

struct MenuItem {
    const char* text; // nullptr: a separator
    int id;
};

struct MenuPopup {
    const char* text;
    std::span<const MenuItem> items;
};

struct Accelerator {
    const char* keys; // as QKeySequence reads them
    int id;
};

extern const std::span<const MenuPopup> kMainMenu;
extern const std::span<const Accelerator> kAccelerators;

// Icon 128 (the program's) or 129, each with its 32 x 32 and 16 x 16 images.
QIcon LoadResIcon(int id);
