#include "app/AboutDlg.h"

#include "platform/language/language.h"
#include "platform/ui/form_room.h"
#include "res/menu.h"
#include "res/resource.h"

#include <QLabel>
#include <QPushButton>

namespace {

using platform::language::Tr;

// Dialog 100 is laid out in units of an 8-point sans-serif font: 6 x 13 pixels a base unit.
QRect Dlu(int x, int y, int cx, int cy) {
    auto h = [](int units) { return (units * 6 + 2) / 4; };
    auto v = [](int units) { return (units * 13 + 4) / 8; };
    return {h(x), v(y), h(cx), v(cy)};
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Sorvane", "About Sorvane")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Dlu(0, 0, 217, 55).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(LoadResIcon(IDR_MAINFRAME).pixmap(32, 32));
    QList<platform::ui::RoomItem> room{{icon, Dlu(11, 17, 20, 20)}};
    icon->setAccessibleName(
        Tr(QT_TRANSLATE_NOOP("Sorvane", "Sorvane icon"))); // a picture says nothing aloud

    const struct {
        const char* text;
        QRect where;
    } lines[] = {
        {QT_TRANSLATE_NOOP("Sorvane", "Sorvane Version 1.0"), Dlu(40, 10, 119, 8)},
        {QT_TRANSLATE_NOOP("Sorvane", "Copyright (C) 2026"), Dlu(40, 24, 119, 8)},
        {QT_TRANSLATE_NOOP("Sorvane", "A test terminal for one serial port"), Dlu(40, 37, 152, 11)},
    };
    for (const auto& line : lines) {
        auto* label = new QLabel(Tr(line.text), this);
        label->setTextFormat(Qt::PlainText); // ampersands shown as they are
        label->setGeometry(line.where);
        room.append({label, line.where, false, true});
    }

    auto* ok = new QPushButton(Tr(QT_TRANSLATE_NOOP("Sorvane", "OK")), this);
    ok->setDefault(true);
    ok->setGeometry(Dlu(178, 7, 32, 14));
    room.append({ok, ok->geometry(), false, true});
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Each line takes the room its words need where the box is free (the dialog's own font is
    // taller than its units were written for), and the box grows taller for a language whose
    // last line needs more lines; a right-to-left language reads the box from the right: the
    // icon on the right, the button on the left.
    const int margin = Dlu(0, 0, 4, 4).width();
    platform::ui::GiveRoom(room, rect().adjusted(0, 0, 0, height()), margin, QSize(6, 2));
    int bottom = height();
    for (const platform::ui::RoomItem& item : std::as_const(room))
        bottom = std::max(bottom, item.rect.bottom() + 1 + margin);
    setFixedHeight(bottom);
    platform::ui::Place(room, width(), isRightToLeft());
}
