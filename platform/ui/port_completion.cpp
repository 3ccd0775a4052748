#include "platform/ui/port_completion.h"

#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QSerialPortInfo>
#include <QStandardItemModel>

namespace platform::ui {

namespace {

constexpr int kNameRole = Qt::UserRole + 1; // the bare name, what completion inserts

PortLister& Lister() {
    static PortLister lister;
    return lister;
}

QList<PortChoice> SystemPorts() {
    QList<PortChoice> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        QString about = info.description();
        if (!info.manufacturer().isEmpty())
            about += (about.isEmpty() ? "" : " - ") + info.manufacturer();
        ports.append({info.portName(), about});
    }
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link :
         byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        ports.append({link.absoluteFilePath(), QStringLiteral("stable name")});
    return ports;
}

// Refreshes the completion list whenever the box gets the focus.
class CompletionRefresher : public QObject {
public:
    CompletionRefresher(QLineEdit* edit, QStandardItemModel* model)
        : QObject(edit), m_model(model) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            Fill();
        return false;
    }

public:
    void Fill() {
        m_model->clear();
        for (const PortChoice& port : ListPorts()) {
            auto* item = new QStandardItem(
                port.description.isEmpty() ? port.name : port.name + "    " + port.description);
            item->setData(port.name, kNameRole);
            m_model->appendRow(item);
        }
    }

private:
    QStandardItemModel* m_model;
};

} // namespace

PortLister SetPortLister(PortLister lister) {
    PortLister previous = std::move(Lister());
    Lister() = std::move(lister);
    return previous;
}

QList<PortChoice> ListPorts() {
    return Lister() ? Lister()() : SystemPorts();
}

void AttachPortCompletion(QWidget* widget) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit)
        return;
    auto* model = new QStandardItemModel(edit);
    auto* completer = new QCompleter(model, edit);
    completer->setCompletionRole(kNameRole);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    edit->setCompleter(completer);
    auto* refresher = new CompletionRefresher(edit, model);
    refresher->Fill();
    edit->installEventFilter(refresher);
}

} // namespace platform::ui
