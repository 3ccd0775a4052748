#pragma once
// Completion of the serial ports present for an edit box that takes a device name. The list is
// found afresh each time the box gets the focus: the ports Qt's serial-port module sees (with
// their description and maker shown beside each name) and the stable names under
// /dev/serial/by-id/. What is typed is completed as it is written: a bare name ("ttyU") by bare
// names, a path ("/dev/ttyU", "/dev/serial/by-id/") by whole paths.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace platform::ui {

struct PortChoice {
    QString name;        // what goes into the box: a bare name under /dev, or a whole path
    QString description; // shown beside it
    QString path;        // the whole path; empty: the name's own, or /dev/<name>
};

using PortLister = std::function<QList<PortChoice>()>;

// Replaces the lister (tests give their own ports); an empty one restores the system's.
PortLister SetPortLister(PortLister lister);
QList<PortChoice> ListPorts();

void AttachPortCompletion(QWidget* edit);

} // namespace platform::ui
